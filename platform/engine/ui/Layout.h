// Layout is a widget container: an optional background colour, and an
// optional clip of its children to its content box (a scissor box in the
// draw list; hits outside it miss its child widgets too). It is anchored at
// its bottom-left corner, takes the size it is given and does not listen to
// touches unless asked. Children are placed by their own positions.
#pragma once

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
  void setLayoutType(Type type) { layoutType_ = type; }
  Type getLayoutType() const { return layoutType_; }

  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;
  void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

 protected:
  Layout() = default;
  Widget* createCloneInstance() override { return Layout::create(); }
  void copySpecialProperties(Widget* model) override;

  bool clippingEnabled_ = false;
  BackGroundColorType backgroundType_ = BackGroundColorType::NONE;
  Color3B backgroundColor_;
  Color3B gradientEnd_;
  uint8_t backgroundOpacity_ = 255;
  Type layoutType_ = Type::ABSOLUTE;
};

}  // namespace stage::ui
