// Layout is a widget container: an optional background colour, and an
// optional clip of its children to its content box (a scissor box in the
// draw list; hits outside it miss its child widgets too). It is anchored at
// its bottom-left corner, takes the size it is given and does not listen to
// touches unless asked. Children are placed by their own positions.
//
// A background image (a protected child under every child) either fills the
// content box as a 9-slice or, with 9-slice off, keeps its own size at the
// centre; its colour tints it. Clones take the same image, switch and tint.
#pragma once

#include <string>

#include "platform/engine/ui/Scale9Sprite.h"
#include "platform/engine/ui/Widget.h"

namespace stage::ui {

class Layout : public Widget {
 public:
  enum class BackGroundColorType { NONE, SOLID, GRADIENT };
  enum class Type { ABSOLUTE, VERTICAL, HORIZONTAL, RELATIVE };

  static Layout* create();
  bool init() override;

  virtual void setClippingEnabled(bool enabled) { clippingEnabled_ = enabled; }
  bool isClippingEnabled() const { return clippingEnabled_; }

  void setBackGroundColorType(BackGroundColorType type) { backgroundType_ = type; }
  BackGroundColorType getBackGroundColorType() const { return backgroundType_; }
  void setBackGroundColor(const Color3B& color) { backgroundColor_ = color; }
  void setBackGroundColor(const Color3B& start, const Color3B& end) {
    backgroundColor_ = start;
    gradientEnd_ = end;
  }
  const Color3B& getBackGroundColor() const { return backgroundColor_; }
  void setBackGroundColorOpacity(uint8_t opacity) { backgroundOpacity_ = opacity; }
  uint8_t getBackGroundColorOpacity() const { return backgroundOpacity_; }
  // An empty name removes the image; a picture that can not be loaded
  // leaves none.
  void setBackGroundImage(const std::string& file);
  const std::string& getBackGroundImageFile() const { return backgroundFile_; }
  void setBackGroundImageScale9Enabled(bool enabled);
  bool isBackGroundImageScale9Enabled() const { return backgroundScale9_; }
  void setBackGroundImageColor(const Color3B& color);
  const Color3B& getBackGroundImageColor() const { return backgroundImageColor_; }
  // The image's node, or null.
  Scale9Sprite* getBackGroundImage() const { return backgroundImage_; }

  void setLayoutType(Type type) { layoutType_ = type; }
  Type getLayoutType() const { return layoutType_; }

  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;
  void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

 protected:
  Layout() = default;
  Widget* createCloneInstance() override { return Layout::create(); }
  void copySpecialProperties(Widget* model) override;
  void onSizeChanged() override;

 private:
  void placeBackGroundImage();

 protected:

  bool clippingEnabled_ = false;
  BackGroundColorType backgroundType_ = BackGroundColorType::NONE;
  Color3B backgroundColor_;
  Color3B gradientEnd_;
  uint8_t backgroundOpacity_ = 255;
  Type layoutType_ = Type::ABSOLUTE;
  std::string backgroundFile_;
  bool backgroundScale9_ = false;
  Color3B backgroundImageColor_{255, 255, 255};
  Scale9Sprite* backgroundImage_ = nullptr;
};

}  // namespace stage::ui
