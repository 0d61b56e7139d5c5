/*
 * Keeps the current, previous and first location of one finger and converts the current one back
 * to window pixels.
 */
#include "platform/engine/events/Touch.h"

#include "platform/engine/base/Director.h"

namespace stage {

Touch* Touch::create(int id, const Vec2& location) {
  auto* touch = new Touch();
  touch->id_ = id;
  touch->location_ = touch->previous_ = touch->start_ = location;
  return finishCreate(touch, true);
}

// previous_ must be taken before location_ is overwritten, or getDelta would be zero; start_
// stays.
void Touch::setTouchInfo(int id, const Vec2& location) {
  id_ = id;
  previous_ = location_;
  location_ = location;
}

Vec2 Touch::getLocationInView() const {
  Director* director = Director::getInstance();
  GLView* view = director->getOpenGLView();
  const Vec2 origin = director->getVisibleOrigin();
  const float sx = view ? view->getScaleX() : 1.f;
  const float sy = view ? view->getScaleY() : 1.f;
  const float frameHeight = view ? view->getFrameSize().height : director->getWinSize().height;
  // With origin (0, 0), scale 2 and frame height 600, (10, 100) becomes (20, 400).
  return {(location_.x - origin.x) * sx, frameHeight - (location_.y - origin.y) * sy};
}

}  // namespace stage
