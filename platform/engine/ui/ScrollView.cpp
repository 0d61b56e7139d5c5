/*
 * Moves an inner container behind a clipped view by finger, by flick or over a set time. Touches
 * arrive at the view itself through the onTouch methods or from child widgets through
 * interceptTouchEvent; both move the content with scrollBy and leave samples from which endTouch
 * works out a flick. Drags, flicks and timed scrolls all pass through moveInner, which clamps the
 * position and restarts the scroll bar's timer. wake starts the tick, which runs the clock and the
 * animations and unschedules itself once nothing needs it.
 */
#include "platform/engine/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/base/Director.h"
#include "platform/engine/events/Touch.h"
#include "platform/engine/renderer/DrawCommand.h"
#include "platform/engine/renderer/Renderer.h"

namespace stage::ui {

namespace {

constexpr const char* kTickKey = "stage.ScrollView.tick";
// A flick takes the finger's speed over its last tenth of a second; a finger
// that stood still a moment before lifting throws nothing.
constexpr double kSpeedWindow = 0.1;
constexpr double kStillTime = 0.08;
// The flick slows by e every 0.3 s and stops below 20 points a second.
constexpr float kFlickSlowing = 0.3f;
// Also the least speed that starts a flick in endTouch, so that none begins only to stop at the
// next tick.
constexpr float kStopSpeed = 20.f;
constexpr float kFastestFlick = 6000.f;
// An auto-hidden bar stays a moment after the content stops, then fades.
constexpr float kBarHold = 0.5f;
constexpr float kBarFade = 0.3f;

}  // namespace

ScrollView* ScrollView::create() {
  auto* view = new ScrollView();
  return finishCreate(view, view->init());
}

bool ScrollView::init() {
  inner_ = Layout::create();
  if (!inner_ || !Layout::init()) return false;
  // The position formulas here take the container's position to be its bottom-left corner, so this
  // anchor must stay zero.
  inner_->setAnchorPoint(Vec2::ZERO);
  // addChild forwards to inner_, so the container itself has to be attached as a protected child.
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
  // The container is never made smaller than the view. In a 300 x 400 view, content of 300 x 1000
  // starts at y = 400 - 1000 = -600, while content 100 high is raised to 400 and sits at 0.
  const Size fitted(std::max(size.width, contentSize_.width), std::max(size.height, contentSize_.height));
  inner_->setContentSize(fitted);
  // Top edge at the top of the view, left edge at the left.
  setInnerContainerPosition(Vec2(0.f, contentSize_.height - fitted.height));
}

const Size& ScrollView::getInnerContainerSize() const { return inner_->getContentSize(); }

// Sets the position as given, without the clamp of moveInner and without showing an auto-hidden
// bar again.
void ScrollView::setInnerContainerPosition(const Vec2& position) { inner_->setPosition(position); }

const Vec2& ScrollView::getInnerContainerPosition() const { return inner_->getPosition(); }

void ScrollView::jumpToTop() {
  // A scroll still running would pull the container away again at the next tick.
  stopAutoScroll();
  setInnerContainerPosition(Vec2(inner_->getPositionX(), contentSize_.height - inner_->getContentSize().height));
}

void ScrollView::jumpToBottom() {
  stopAutoScroll();
  setInnerContainerPosition(Vec2(inner_->getPositionX(), 0.f));
}
void ScrollView::jumpToLeft() {
  stopAutoScroll();
  setInnerContainerPosition(Vec2(0.f, inner_->getPositionY()));
}
void ScrollView::jumpToRight() {
  stopAutoScroll();
  setInnerContainerPosition(Vec2(contentSize_.width - inner_->getContentSize().width, inner_->getPositionY()));
}

void ScrollView::scrollToTop(float time, bool attenuated) {
  startAutoScroll(Vec2(inner_->getPositionX(), contentSize_.height - inner_->getContentSize().height), time,
                  attenuated);
}

void ScrollView::scrollToBottom(float time, bool attenuated) {
  startAutoScroll(Vec2(inner_->getPositionX(), 0.f), time, attenuated);
}

void ScrollView::startAutoScroll(const Vec2& target, float time, bool attenuated) {
  stopAutoScroll();
  // A time of zero or less, or one that is not a number, moves at once; tick divides by the time
  // and must not see it.
  if (!(time > 0.f)) {
    moveInner(target);
    return;
  }
  autoScroll_ = AutoScroll::TO_TARGET;
  autoStart_ = inner_->getPosition();
  // Clamped before the start, so that the easing runs over the distance really travelled and does
  // not hit an end early.
  autoTarget_ = clampPosition(target);
  autoTime_ = time;
  autoElapsed_ = 0.f;
  autoAttenuated_ = attenuated;
  wake();
}

void ScrollView::stopAutoScroll() {
  autoScroll_ = AutoScroll::NONE;
  velocity_ = Vec2::ZERO;
}

void ScrollView::moveInner(const Vec2& position) {
  const Vec2 clamped = clampPosition(position);
  // A push against an end changes nothing and so leaves sinceMoved_ alone, which lets the bar
  // fade.
  if (clamped == inner_->getPosition()) return;
  inner_->setPosition(clamped);
  sinceMoved_ = 0.f;
  wake();
}

void ScrollView::wake() {
  // Several paths call this while the tick may be running already; the key keeps it to one tick
  // per view.
  if (getScheduler()->isScheduled(kTickKey, this)) return;
  schedule([this](float dt) { tick(dt); }, kTickKey);
}

void ScrollView::tick(float dt) {
  // The clock advances only while the tick is scheduled. That is enough, because sample times are
  // compared only within one touch and startTouch wakes the tick.
  clock_ += dt;
  sinceMoved_ += dt;
  if (autoScroll_ == AutoScroll::TO_TARGET) {
    autoElapsed_ += dt;
    const float t = std::min(autoElapsed_ / autoTime_, 1.f);
    // The attenuated curve starts fast and ends slowly: at half the time it has covered 1 - 0.5 *
    // 0.5 * 0.5 = 0.875 of the way, the linear one 0.5.
    const float f = autoAttenuated_ ? 1.f - (1.f - t) * (1.f - t) * (1.f - t) : t;
    moveInner(autoStart_ + (autoTarget_ - autoStart_) * f);
    if (t >= 1.f) stopAutoScroll();
  } else if (autoScroll_ == AutoScroll::FLICK) {
    const Vec2 before = inner_->getPosition();
    scrollBy(velocity_ * dt);
    // The exponential makes the slowing independent of the frame rate: 1000 points a second falls
    // to about 368 after 0.3 s, in one step or in many.
    velocity_ = velocity_ * std::exp(-dt / kFlickSlowing);
    // Stopped by an end, or slow enough to call it still.
    if (inner_->getPosition() == before || velocity_.length() < kStopSpeed) stopAutoScroll();
  }
  const bool barFading = scrollBarEnabled_ && scrollBarAutoHide_ && sinceMoved_ < kBarHold + kBarFade;
  // A resting finger keeps the tick alive, since endTouch needs the clock to tell how long it
  // stood still.
  if (!touching_ && autoScroll_ == AutoScroll::NONE && !barFading) unschedule(kTickKey);
}

float ScrollView::barOpacity() const {
  if (!scrollBarEnabled_) return 0.f;
  if (!scrollBarAutoHide_ || (touching_ && dragging_) || sinceMoved_ <= kBarHold) return 1.f;
  // Full up to 0.5 s after the last move and gone at 0.8 s; at 0.65 s it is 1 - 0.15 / 0.3 = 0.5.
  return std::clamp(1.f - (sinceMoved_ - kBarHold) / kBarFade, 0.f, 1.f);
}

void ScrollView::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
  // The view clips its content: rows wholly outside it are not walked.
  const Vec2 at = inner_->getPosition();
  // The view's box in the container's own coordinates: with the container at y = -600 and a view
  // 400 high, it covers 600 to 1000, the top of the content.
  inner_->setChildCullRect(Rect(-at.x, -at.y, contentSize_.width, contentSize_.height));
  Layout::visit(renderer, parentTransform, parentFlags);
  // The bar's commands are added after those of the content.
  if (visible_) drawScrollBar(renderer, parentTransform.concat(getNodeToParentTransform()));
}

void ScrollView::drawScrollBar(Renderer* renderer, const AffineTransform& transform) {
  const float shown = barOpacity();
  if (shown <= 0.f || scrollBarWidth_ <= 0.f) return;
  const Size view = contentSize_;
  const Size content = inner_->getContentSize();
  const Vec2 position = inner_->getPosition();
  auto add = [&](const Rect& bar) {
    DrawCommand command;
    command.kind = DrawCommand::Kind::QUAD;
    prepareCommand(command, transform);
    command.program = nullptr;
    command.quad = bar;
    command.color = Color4B(scrollBarColor_,
                            static_cast<uint8_t>(std::lround(shown * scrollBarOpacity_ * displayedOpacity_ / 255.f)));
    renderer->addCommand(std::move(command));
  };
  // Along a track of length `track`, a bar as long as the part in view, at
  // `done` (0 at the start of the content, 1 at its end).
  auto place = [&](float track, float seen, float done, float* length) {
    *length = std::clamp(track * seen, std::min(2.f * scrollBarWidth_, track), track);
    // The bar is at least twice as long as it is wide, unless the track is shorter. What is left
    // of the track is shared out by done: a track of 400 with 0.4 in view gives a length of 160
    // and a start between 0 and 240.
    return (track - *length) * std::clamp(done, 0.f, 1.f);
  };
  const bool vertical = direction_ == Direction::VERTICAL || direction_ == Direction::BOTH;
  const bool horizontal = direction_ == Direction::HORIZONTAL || direction_ == Direction::BOTH;
  if (vertical && content.height > view.height) {
    const float track = view.height - 2.f * scrollBarCorner_.y;
    // The top of the content is in view when the container sits lowest.
    const float done = (position.y - (view.height - content.height)) / (content.height - view.height);
    float length = 0.f;
    // For a view of 400 and content of 1000, y = -600 gives done = 0, -300 gives 0.5 and 0 gives
    // 1. The test for content larger than the view also keeps that division from having a zero
    // divisor.
    const float fromTop = place(track, view.height / content.height, done, &length);
    // Corner margins that use up the whole view leave no track, and then no bar is added.
    if (track > 0.f) {
      add(Rect(view.width - scrollBarCorner_.x - scrollBarWidth_,
               view.height - scrollBarCorner_.y - fromTop - length, scrollBarWidth_, length));
    }
  }
  if (horizontal && content.width > view.width) {
    const float track = view.width - 2.f * scrollBarCorner_.x;
    const float done = -position.x / (content.width - view.width);
    float length = 0.f;
    const float fromLeft = place(track, view.width / content.width, done, &length);
    if (track > 0.f) add(Rect(scrollBarCorner_.x + fromLeft, scrollBarCorner_.y, length, scrollBarWidth_));
  }
}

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
    scrollBarOpacity_ = view->scrollBarOpacity_;
    scrollBarAutoHide_ = view->scrollBarAutoHide_;
    setInnerContainerSize(view->getInnerContainerSize());
  }
}

// ---- children ------------------------------------------------------------

void ScrollView::addChild(Node* child) { inner_->addChild(child); }
// Children belong to the container, so their parent is inner_ and not this view; ListView relies
// on that to find the item under a touch.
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
  // Content 1000 high in a view of 400 may move between -600 and 0. The min with 0 keeps the lower
  // bound from passing the upper one, which std::clamp requires.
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
  // Turning the vector into a rotated view's space can bring the locked axis back, so the lock is
  // applied again. In a view scaled by 2, a drag of 100 moves the content by 50.
  Vec2 move = local;
  if (direction_ == Direction::VERTICAL) move.x = 0.f;
  if (direction_ == Direction::HORIZONTAL) move.y = 0.f;
  moveInner(inner_->getPosition() + move);
}

void ScrollView::startTouch(const Vec2& location) {
  // A finger put down catches content that is still moving.
  stopAutoScroll();
  touching_ = true;
  samples_.clear();
  samples_.push_back({clock_, location});
  wake();
}

void ScrollView::trackTouch(const Vec2& location) {
  // Touches handled between two ticks get the same time, which endTouch has to allow for.
  samples_.push_back({clock_, location});
  // Only the last moments count.
  while (samples_.size() > 2 && samples_.front().time < clock_ - 4 * kSpeedWindow) samples_.erase(samples_.begin());
}

void ScrollView::endTouch(bool flick) {
  // Cleared before the tests below, so that a touch without a flick also lets the tick stop.
  // dragging_ is read next, so callers may reset it only after this call.
  touching_ = false;
  if (!flick || !inertiaEnabled_ || !dragging_ || direction_ == Direction::NONE || samples_.size() < 2) return;
  const Sample& last = samples_.back();
  // A finger that stood still a moment before lifting throws nothing.
  size_t moved = samples_.size() - 1;
  while (moved > 0 && samples_[moved - 1].location == last.location) --moved;
  // samples_[moved - 1] is the last sample at a different place. If the finger left that place at
  // 1.00 and lifts at 1.10, the 0.1 s exceeds kStillTime and there is no flick.
  if (moved == 0 || last.time - samples_[moved - 1].time > kStillTime) return;
  // The oldest place within the window; when all came in this frame, the
  // newest one before it.
  size_t from = samples_.size() - 1;
  while (from > 0 && samples_[from - 1].time >= last.time - kSpeedWindow) --from;
  while (from > 0 && samples_[from].time >= last.time) --from;
  // Samples at 1.00 and 1.09 s that lie 90 points apart give a span of 0.09 and a speed of 1000
  // points a second. A span of zero means that no earlier sample exists to measure from.
  const double span = last.time - samples_[from].time;
  if (span <= 0.0) return;
  Vec2 speed = (last.location - samples_[from].location) * static_cast<float>(1.0 / span);
  if (direction_ == Direction::VERTICAL) speed.x = 0.f;
  if (direction_ == Direction::HORIZONTAL) speed.y = 0.f;
  const float fast = speed.length();
  if (fast < kStopSpeed) return;
  // Both parts are scaled alike, so the direction is kept.
  if (fast > kFastestFlick) speed = speed * (kFastestFlick / fast);
  velocity_ = speed;
  autoScroll_ = AutoScroll::FLICK;
  wake();
}

float ScrollView::cancelDistance() const {
  GLView* view = Director::getInstance()->getOpenGLView();
  const float dpi = view ? view->getDPI() : 132.f;
  const float scale = view ? view->getScaleX() : 1.f;
  // A twentieth of an inch in screen pixels, divided by the view's scale to match touch locations:
  // 320 dpi at scale 2 gives 16 / 2 = 8.
  return 0.05f * dpi / (scale > 0.f ? scale : 1.f);
}

bool ScrollView::onTouchBegan(Touch* touch, Event* event) {
  const bool hit = Layout::onTouchBegan(touch, event);
  if (hit) {
    dragging_ = false;
    lastTouch_ = touch->getLocation();
    startTouch(lastTouch_);
  }
  return hit;
}

void ScrollView::onTouchMoved(Touch* touch, Event* event) {
  Layout::onTouchMoved(touch, event);
  // A touch on the view itself drags from its first move; the cancel distance applies only in
  // interceptTouchEvent.
  dragging_ = true;
  scrollBy(touch->getLocation() - lastTouch_);
  lastTouch_ = touch->getLocation();
  trackTouch(lastTouch_);
}

void ScrollView::onTouchEnded(Touch* touch, Event* event) {
  Layout::onTouchEnded(touch, event);
  trackTouch(touch->getLocation());
  endTouch(true);
  dragging_ = false;
}

void ScrollView::onTouchCancelled(Touch* touch, Event* event) {
  Layout::onTouchCancelled(touch, event);
  endTouch(false);
  dragging_ = false;
}

void ScrollView::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  switch (event) {
    case TouchEventType::BEGAN:
      dragging_ = false;
      lastTouch_ = touch->getLocation();
      startTouch(lastTouch_);
      break;
    case TouchEventType::MOVED: {
      const float offset = sender->getTouchBeganPosition().distance(touch->getLocation());
      // The distance only has to be passed once: after that dragging_ keeps the scroll going, even
      // if the finger returns to where it began.
      if (offset > cancelDistance() || dragging_) {
        // The child gives up its tap, so that lifting the finger after a scroll does not press it.
        if (sender != this) sender->cancelTap();
        dragging_ = true;
        scrollBy(touch->getLocation() - lastTouch_);
      }
      // Updated below the cancel distance too, so the content does not jump when the drag starts.
      // With a distance of 8 and moves to 3, 6 and 9, only the last step of 3 scrolls.
      lastTouch_ = touch->getLocation();
      trackTouch(lastTouch_);
      break;
    }
    case TouchEventType::ENDED:
      // The order matters: the lifting place must be sampled before endTouch measures the speed,
      // and dragging_ reset after it.
      trackTouch(touch->getLocation());
      endTouch(true);
      dragging_ = false;
      break;
    case TouchEventType::CANCELED:
      endTouch(false);
      dragging_ = false;
      break;
  }
  // The drag is ours: enclosing containers do not see it.
}

}  // namespace stage::ui
