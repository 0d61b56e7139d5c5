// VQNodeMaker: the in-house pieces of panels and forms, built the same way
// everywhere: tinted 9-slice title and content panels, title and plain
// labels, 1-point grey borders, the green slider and switch, and the
// full-screen background. Every node returned is autoreleased and not added
// anywhere; sizes are design units.
//
//   addChild(VQNodeMaker::doBackground("ui/colors-bg.png"), 1, kBackgroundTag);
//   panel->addChild(VQNodeMaker::tinyBorderWithSize(panel->getContentSize()));
//
// A picture that can not be loaded gives null (doBackground logs it).
#pragma once

#include <string>

#include "platform/engine/base/Types.h"

namespace stage {
class Label;
class Node;
class Sprite;
namespace ui {
class CheckBox;
class Scale9Sprite;
class Slider;
}  // namespace ui
}  // namespace stage
class VQLayerColor;

class VQNodeMaker {
 public:
  VQNodeMaker() = delete;

  // A 9-slice of the picture at the size, tinted VQ_MAIN_UI_COLOR, anchored
  // at its centre.
  static stage::ui::Scale9Sprite* titleWithImageAndSize(const std::string& picture, const stage::Size& size);
  // The same tinted VQ_CONTENT_BACK_COLOR, anchored at its bottom centre.
  static stage::ui::Scale9Sprite* contentWithImageAndSize(const std::string& picture, const stage::Size& size);
  // White, centred text at the device font size, anchored at its centre.
  static stage::Label* titleWithString(const std::string& text);
  // Text at the device font size, anchored at its centre, engine colours.
  static stage::Label* titleButtonWithString(const std::string& text);
  // A system-font label of the text, font size and colour (the size is not
  // used); both argument orders are in use.
  static stage::Label* labelWithSize(const stage::Size& size, const std::string& text, float fontSize,
                                     const stage::Color3B& color);
  static stage::Label* labelWithSize(const stage::Size& size, const std::string& text, const stage::Color3B& color,
                                     float fontSize);
  // A 1-high line of VQ_VIEW_TINY_BORDER_COLOR as wide as the size, along
  // the top edge of a box of that size (y = height + 0.5), or along its
  // bottom (y = 0) when atBottom.
  static VQLayerColor* tinyBorderWithSize(const stage::Size& size);
  static VQLayerColor* tinyBorderWithSizeAndBottom(const stage::Size& size, bool atBottom);
  // The green slider and switch ("vqui/vq-slider-*.png", "vqui/vq-switch-*.png").
  static stage::ui::Slider* createSlider();
  static stage::ui::CheckBox* createCheckBox();
  // The picture stretched over the visible area, baked upright into one
  // sprite at the screen centre (VQHelp::resizeToFitScreen); null with
  // "Error: doBackground >NAME< not found" when it can not be loaded.
  static stage::Sprite* doBackground(const std::string& picture);
  // A debugging hook: draws nothing.
  static void drawMarkerAtPos(stage::Node*, const stage::Vec2&, const stage::Color4F&, bool, const stage::Vec2&,
                              bool) {}
};
