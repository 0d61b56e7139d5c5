/*
 * Maps the design area onto the frame. Changing the frame size, design size or policy recomputes
 * the scales in updateScale(), and the visible area and point conversion are derived from them on
 * demand.
 */
#include "platform/engine/base/GLView.h"

#include <algorithm>

namespace stage {

GLView* GLView::createHeadless(const std::string& name, const Size& frameSize) {
  auto* view = new GLView();
  view->name_ = name;
  view->frameSize_ = frameSize;
  view->updateScale();
  view->autorelease();
  return view;
}

void GLView::setFrameSize(float width, float height) {
  frameSize_ = Size(width, height);
  updateScale();
}

void GLView::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
  // A size that is not positive leaves the old size and policy in force, which keeps the scale
  // divisions valid.
  if (width <= 0.f || height <= 0.f) return;
  designSize_ = Size(width, height);
  policy_ = policy;
  updateScale();
}

void GLView::updateScale() {
  if (designSize_.width <= 0.f || designSize_.height <= 0.f) return;
  scaleX_ = frameSize_.width / designSize_.width;
  scaleY_ = frameSize_.height / designSize_.height;
  if (policy_ == ResolutionPolicy::NO_BORDER) {
    // A 1920x1080 frame with a 1024x768 design gives scales 1.875 and 1.40625. Taking 1.875 leaves
    // 1024x576 visible, with its origin at (0, 96).
    scaleX_ = scaleY_ = std::max(scaleX_, scaleY_);
  } else if (policy_ == ResolutionPolicy::SHOW_ALL) {
    scaleX_ = scaleY_ = std::min(scaleX_, scaleY_);
  }
}

Size GLView::getVisibleSize() const {
  if (policy_ != ResolutionPolicy::NO_BORDER) return designSize_;
  return Size(frameSize_.width / scaleX_, frameSize_.height / scaleY_);
}

Vec2 GLView::getVisibleOrigin() const {
  if (policy_ != ResolutionPolicy::NO_BORDER) return Vec2::ZERO;
  const Size visible = getVisibleSize();
  return Vec2((designSize_.width - visible.width) / 2.f,
              (designSize_.height - visible.height) / 2.f);
}

Vec2 GLView::convertFramePointToDesign(const Vec2& framePoint) const {
  // The design area is centred in the frame; undo that offset and the scale.
  const float viewW = designSize_.width * scaleX_;
  const float viewH = designSize_.height * scaleY_;
  // Offsets are negative where the design area overflows the frame. In that example offsetY is
  // (1080 - 1440) / 2 = -180, so the frame's top edge becomes 768 - 96 = 672.
  const float offsetX = (frameSize_.width - viewW) / 2.f;
  const float offsetY = (frameSize_.height - viewH) / 2.f;
  const float x = (framePoint.x - offsetX) / scaleX_;
  const float yDown = (framePoint.y - offsetY) / scaleY_;
  return Vec2(x, designSize_.height - yDown);
}

}  // namespace stage
