/*
 * Creates the shared parts of panels and forms, leaving it to the caller to place and add them.
 * The two panel makers go through one tinting helper and the label makers through one system-font
 * helper, so a change in a helper reaches all of its users. Failures are passed on as null, which
 * callers have to check before using a node.
 */
#include "Kestrova/Widgets/VQNodeMaker.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/ui/CheckBox.h"
#include "platform/engine/ui/Scale9Sprite.h"
#include "platform/engine/ui/Slider.h"

namespace {

constexpr const char* kSliderBar = "vqui/vq-slider-back-off.png";
constexpr const char* kSliderBall = "vqui/vq-slider-circle.png";
constexpr const char* kSliderProgress = "vqui/vq-slider-back-on.png";
constexpr const char* kSwitchOff = "vqui/vq-switch-off.png";
constexpr const char* kSwitchOn = "vqui/vq-switch-on.png";

stage::ui::Scale9Sprite* tintedPanel(const std::string& picture, const stage::Size& size,
                                     const stage::Color3B& tint) {
  stage::ui::Scale9Sprite* panel = stage::ui::Scale9Sprite::create(picture);
  if (!panel) return nullptr;
  // Slicing is turned on before the size is set, so that the size stretches the middle of the
  // picture and leaves its corners unscaled.
  panel->setScale9Enabled(true);
  panel->setContentSize(size);
  panel->setColor(tint);
  return panel;
}

stage::Label* systemLabel(const std::string& text, float fontSize) {
  return stage::Label::createWithSystemFont(text, "", fontSize);
}

}  // namespace

stage::ui::Scale9Sprite* VQNodeMaker::titleWithImageAndSize(const std::string& picture, const stage::Size& size) {
  return tintedPanel(picture, size, VQ_MAIN_UI_COLOR);
}

stage::ui::Scale9Sprite* VQNodeMaker::contentWithImageAndSize(const std::string& picture, const stage::Size& size) {
  stage::ui::Scale9Sprite* panel = tintedPanel(picture, size, VQ_CONTENT_BACK_COLOR);
  // With this anchor the panel's position is the middle of its bottom edge, and a taller panel
  // grows upwards from there.
  if (panel) panel->setAnchorPoint(stage::Vec2::ANCHOR_MIDDLE_BOTTOM);
  return panel;
}

stage::Label* VQNodeMaker::titleWithString(const std::string& text) {
  stage::Label* label = systemLabel(text, VQDevice::getInstance()->getFontSize());
  if (!label) return nullptr;
  // Only a starting colour: a caller may replace it and the font size afterwards, as VQMessageNode
  // does.
  label->setTextColor(stage::Color4B(VQ_TITLE_UI_COLOR, 255));
  label->setHorizontalAlignment(stage::TextAlignment::CENTER);
  label->setAnchorPoint(stage::Vec2::ANCHOR_MIDDLE);
  return label;
}

stage::Label* VQNodeMaker::titleButtonWithString(const std::string& text) {
  stage::Label* label = systemLabel(text, VQDevice::getInstance()->getFontSize());
  // The text colour is left alone here, unlike in titleWithString.
  if (label) label->setAnchorPoint(stage::Vec2::ANCHOR_MIDDLE);
  return label;
}

// The size is neither stored nor applied, so the text does not wrap to it. A caller that needs
// wrapping sets the label's dimensions or line width itself.
stage::Label* VQNodeMaker::labelWithSize(const stage::Size&, const std::string& text, float fontSize,
                                         const stage::Color3B& color) {
  stage::Label* label = systemLabel(text, fontSize);
  if (label) label->setTextColor(stage::Color4B(color, 255));
  return label;
}

// The overloads are told apart by the type of their third argument, a number or a colour. This one
// only reorders, so both give the same label.
stage::Label* VQNodeMaker::labelWithSize(const stage::Size& size, const std::string& text, const stage::Color3B& color,
                                         float fontSize) {
  return labelWithSize(size, text, fontSize, color);
}

VQLayerColor* VQNodeMaker::tinyBorderWithSize(const stage::Size& size) {
  return tinyBorderWithSizeAndBottom(size, false);
}

VQLayerColor* VQNodeMaker::tinyBorderWithSizeAndBottom(const stage::Size& size, bool atBottom) {
  VQLayerColor* line = VQLayerColor::create(VQ_VIEW_TINY_BORDER_COLOR, size.width, 1.f);
  // The line's own rectangle runs from 0 to 1 above its position. For a box 40 high the top line
  // therefore covers 40.5 to 41.5, just outside the box, while the bottom line covers 0 to 1,
  // inside it.
  if (line) line->setPosition(0.f, atBottom ? 0.f : size.height + 0.5f);
  return line;
}

stage::ui::Slider* VQNodeMaker::createSlider() {
  stage::ui::Slider* slider = stage::ui::Slider::create();
  if (!slider) return nullptr;
  slider->loadBarTexture(kSliderBar);
  // The ball keeps the same picture while it is pressed.
  slider->loadSlidBallTextures(kSliderBall, kSliderBall, "");
  slider->loadProgressBarTexture(kSliderProgress);
  slider->setTouchEnabled(true);
  // One tint set on the slider as a whole; the pictures themselves stay neutral.
  slider->setColor(VQ_MAIN_UI_COLOR);
  return slider;
}

stage::ui::CheckBox* VQNodeMaker::createCheckBox() {
  // The off picture serves as the box and the on picture as the mark drawn over it, so the on
  // picture has to cover the off one for the switch to look changed.
  stage::ui::CheckBox* box = stage::ui::CheckBox::create(kSwitchOff, kSwitchOff, kSwitchOn, kSwitchOff, kSwitchOn);
  if (box) box->setColor(VQ_MAIN_UI_COLOR);
  return box;
}

// Callers must keep the sprite returned here, which comes from the resizing step and need not be
// the one loaded first.
stage::Sprite* VQNodeMaker::doBackground(const std::string& picture) {
  stage::Sprite* sprite = stage::Sprite::create(picture);
  if (!sprite) {
    stage::log("Error: doBackground >%s< not found", picture.c_str());
    return nullptr;
  }
  return VQHelp::resizeToFitScreen(sprite);
}
