/*
 * A container widget that can draw a colour behind its children, show a background picture and
 * clip what it holds to its own box. The picture is a protected child, rebuilt when the file
 * changes and placed again when the size or the scale-9 setting changes. The colour is a quad
 * added in draw, and clipping wraps the whole visit in a scissor.
 */
#include "platform/engine/ui/Layout.h"

#include "platform/engine/2d/ClippingRectangleNode.h"
#include "platform/engine/renderer/Renderer.h"

namespace stage::ui {

Layout* Layout::create() {
  auto* layout = new Layout();
  return finishCreate(layout, layout->init());
}

bool Layout::init() {
  if (!Widget::init()) return false;
  ignoreContentAdaptWithSize(false);
  setContentSize(Size::ZERO);
  setAnchorPoint(Vec2::ZERO);
  return true;
}

// A model that isn't a Layout changes nothing here. The picture comes last, because building it
// reads the scale-9 flag and the tint copied just before.
void Layout::copySpecialProperties(Widget* model) {
  if (auto* layout = dynamic_cast<Layout*>(model)) {
    clippingEnabled_ = layout->clippingEnabled_;
    backgroundType_ = layout->backgroundType_;
    backgroundColor_ = layout->backgroundColor_;
    gradientEnd_ = layout->gradientEnd_;
    backgroundOpacity_ = layout->backgroundOpacity_;
    layoutType_ = layout->layoutType_;
    backgroundScale9_ = layout->backgroundScale9_;
    backgroundImageColor_ = layout->backgroundImageColor_;
    setBackGroundImage(layout->backgroundFile_);
  }
}

void Layout::setBackGroundImage(const std::string& file) {
  if (backgroundImage_) {
    removeProtectedChild(backgroundImage_, true);
    backgroundImage_ = nullptr;
  }
  // Kept even if the sprite can't be created, so a copy of this layout tries the same file.
  backgroundFile_ = file;
  if (file.empty()) return;
  backgroundImage_ = Scale9Sprite::create(file);
  if (!backgroundImage_) return;
  backgroundImage_->setColor(backgroundImageColor_);
  // The negative order puts the picture behind the content.
  addProtectedChild(backgroundImage_, -1, INVALID_TAG);
  placeBackGroundImage();
}

void Layout::setBackGroundImageScale9Enabled(bool enabled) {
  backgroundScale9_ = enabled;
  placeBackGroundImage();
}

void Layout::setBackGroundImageColor(const Color3B& color) {
  backgroundImageColor_ = color;
  if (backgroundImage_) backgroundImage_->setColor(color);
}

void Layout::onSizeChanged() {
  Widget::onSizeChanged();
  placeBackGroundImage();
}

void Layout::placeBackGroundImage() {
  if (!backgroundImage_) return;
  backgroundImage_->setScale9Enabled(backgroundScale9_);
  // Stretches a scale-9 picture over the whole layout; any other keeps its original size. Both are
  // centred, at (100, 50) in a 200 by 100 layout.
  backgroundImage_->setContentSize(backgroundScale9_ ? contentSize_ : backgroundImage_->getOriginalSize());
  backgroundImage_->setPosition(contentSize_.width / 2.f, contentSize_.height / 2.f);
}

void Layout::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  if (!clippingEnabled_) {
    Widget::visit(renderer, parentTransform, parentFlags);
    return;
  }
  // Worked out here only for the scissor; Widget::visit is still given the parent's transform. The
  // push and the pop must stay paired, which is why the early returns come before the push.
  const AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
  pushScissorForNode(renderer, this, Rect(Vec2::ZERO, contentSize_), transform);
  Widget::visit(renderer, parentTransform, parentFlags);
  renderer->popScissor(globalZOrder_, this);
}

void Layout::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
  // Leaves out just the colour; the picture is a child and doesn't depend on this.
  if (backgroundType_ == BackGroundColorType::NONE) return;
  DrawCommand command = contentQuadCommand(transform);
  // Each channel is scaled by the displayed tint: 200 under a tint of 128 gives 200 * 128 / 255 =
  // 100.
  command.color = Color4B(static_cast<uint8_t>(backgroundColor_.r * displayedColor_.r / 255),
                          static_cast<uint8_t>(backgroundColor_.g * displayedColor_.g / 255),
                          static_cast<uint8_t>(backgroundColor_.b * displayedColor_.b / 255),
                          static_cast<uint8_t>(backgroundOpacity_ * displayedOpacity_ / 255));
  renderer->addCommand(std::move(command));
}

}  // namespace stage::ui
