#include "platform/engine/ui/ScrollView.h"

#include <algorithm>

#include "platform/engine/base/Director.h"
#include "platform/engine/events/Touch.h"

namespace stage::ui {

ScrollView* ScrollView::create() {
  auto* view = new ScrollView();
  return finishCreate(view, view->init());
}

bool ScrollView::init() {
  inner_ = Layout::create();
  if (!inner_ || !Layout::init()) return false;
  inner_->setAnchorPoint(Vec2::ZERO);
  addProtectedChild(inner_, 1);
  setClippingEnabled(true);
  setTouchEnabled(true);
  return true;
}

void ScrollView::onSizeChanged() {
  Layout::onSizeChanged();
  if (!inner_) return;
  setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerSize(const Size& size) {
  if (!inner_) return;
  const Size fitted(std::max(size.width, contentSize_.width), std::max(size.height, contentSize_.height));
  inner_->setContentSize(fitted);
  // Top edge at the top of the view, left edge at the left.
  setInnerContainerPosition(Vec2(0.f, contentSize_.height - fitted.height));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

void ScrollView::setInnerContainerPosition(const Vec2& position) { inner_->setPosition(position); }

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::jumpToTop() {
  setInnerContainerPosition(Vec2(inner_->getPositionX(), contentSize_.height - inner_->getContentSize().height));
}

void ScrollView::jumpToBottom() { setInnerContainerPosition(Vec2(inner_->getPositionX(), 0.f)); }
void ScrollView::jumpToLeft() { setInnerContainerPosition(Vec2(0.f, inner_->getPositionY())); }
void ScrollView::jumpToRight() {
  setInnerContainerPosition(Vec2(contentSize_.width - inner_->getContentSize().width, inner_->getPositionY()));
}
void ScrollView::scrollToTop(float, bool) { jumpToTop(); }
void ScrollView::scrollToBottom(float, bool) { jumpToBottom(); }

void ScrollView::copySpecialProperties(Widget* model) {
  Layout::copySpecialProperties(model);
  if (auto* view = dynamic_cast<ScrollView*>(model)) {
    direction_ = view->direction_;
    bounceEnabled_ = view->bounceEnabled_;
    inertiaEnabled_ = view->inertiaEnabled_;
    scrollBarEnabled_ = view->scrollBarEnabled_;
    scrollBarWidth_ = view->scrollBarWidth_;
    scrollBarCorner_ = view->scrollBarCorner_;
    scrollBarColor_ = view->scrollBarColor_;
    setInnerContainerSize(view->getInnerContainerSize());
  }
}

// ---- children ------------------------------------------------------------

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
void ScrollView::addChild(Node* child, int localZOrder) { inner_->addChild(child, localZOrder); }
void ScrollView::addChild(Node* child, int localZOrder, int tag) { inner_->addChild(child, localZOrder, tag); }
void ScrollView::addChild(Node* child, int localZOrder, const std::string& name) {
  inner_->addChild(child, localZOrder, name);
}
void ScrollView::removeChild(Node* child, bool cleanup) { inner_->removeChild(child, cleanup); }
void ScrollView::removeAllChildrenWithCleanup(bool cleanup) { inner_->removeAllChildrenWithCleanup(cleanup); }
const Vector<Node*>& ScrollView::getChildren() const { return inner_->getChildren(); }

// ---- dragging ------------------------------------------------------------

Vec2 ScrollView::clampPosition(const Vec2& position) const {
  const Size innerSize = inner_->getContentSize();
  const float minX = std::min(0.f, contentSize_.width - innerSize.width);
  const float minY = std::min(0.f, contentSize_.height - innerSize.height);
  return Vec2(std::clamp(position.x, minX, 0.f), std::clamp(position.y, minY, 0.f));
}

void ScrollView::scrollBy(const Vec2& delta) {
  Vec2 d = delta;
  if (direction_ == Direction::VERTICAL) d.x = 0.f;
  if (direction_ == Direction::HORIZONTAL) d.y = 0.f;
  if (direction_ == Direction::NONE) return;
  // Scaled or rotated views: the drag in the view's own space.
  const Vec2 local = getWorldToNodeTransform().applyToVector(d);
  Vec2 move = local;
  if (direction_ == Direction::VERTICAL) move.x = 0.f;
  if (direction_ == Direction::HORIZONTAL) move.y = 0.f;
  inner_->setPosition(clampPosition(inner_->getPosition() + move));
}

float ScrollView::cancelDistance() const {
  GLView* view = Director::getInstance()->getOpenGLView();
  const float dpi = view ? view->getDPI() : 132.f;
  const float scale = view ? view->getScaleX() : 1.f;
  return 0.05f * dpi / (scale > 0.f ? scale : 1.f);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
  const bool hit = Layout::onTouchBegan(touch, event);
  if (hit) {
    dragging_ = false;
    lastTouch_ = touch->getLocation();
  }
  return hit;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
  Layout::onTouchMoved(touch, event);
  dragging_ = true;
  scrollBy(touch->getLocation() - lastTouch_);
  lastTouch_ = touch->getLocation();
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
  Layout::onTouchEnded(touch, event);
  dragging_ = false;
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
  Layout::onTouchCancelled(touch, event);
  dragging_ = false;
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  switch (event) {
    case TouchEventType::BEGAN:
      dragging_ = false;
      lastTouch_ = touch->getLocation();
      break;
    case TouchEventType::MOVED: {
      const float offset = sender->getTouchBeganPosition().distance(touch->getLocation());
      if (offset > cancelDistance() || dragging_) {
        if (sender != this) sender->cancelTap();
        dragging_ = true;
        scrollBy(touch->getLocation() - lastTouch_);
      }
      lastTouch_ = touch->getLocation();
      break;
    }
    case TouchEventType::ENDED:
    case TouchEventType::CANCELED:
      dragging_ = false;
      break;
  }
  // The drag is ours: enclosing containers do not see it.
}

}  // namespace stage::ui
