// ScrollView shows a part of a larger inner container and scrolls it by
// dragging. Children added to the scroll view go into the inner container.
//
// The inner container is never smaller than the view; when its size is set
// its top edge is kept at the top of the view. Drags move it within its
// bounds (no bounce). The view clips its content. A drag that starts on a
// child widget is passed to the view as well; once the finger has moved more
// than a small distance (0.05 inch) the view takes it over and the child's
// tap ends cancelled.
//
// A flick (inertia on, the default) carries on at the finger's speed of its
// last tenth of a second, slowing down within about a second, and stops at
// the ends. scrollToTop/Bottom move there over the time given (easing out
// when attenuated); a new touch stops either movement.
//
// The scroll bar (on by default, when there is more to see than the view
// holds) is drawn over the content along the right edge (vertical) or the
// bottom edge (horizontal), `width` thick, `positionFromCorner` in from the
// bottom-right corner, its length the part of the content in view. With
// auto-hide on (the default) it shows while the content moves and fades
// soon after; with auto-hide off it is always drawn.
#pragma once

#include <vector>

#include "platform/engine/ui/Layout.h"

namespace stage::ui {

class ScrollView : public Layout {
 public:
  enum class Direction { NONE, VERTICAL, HORIZONTAL, BOTH };

  static ScrollView* create();
  bool init() override;

  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }

  Layout* getInnerContainer() const { return inner_; }
  void setInnerContainerSize(const Size& size);
  const Size& getInnerContainerSize() const;
  void setInnerContainerPosition(const Vec2& position);
  const Vec2& getInnerContainerPosition() const;

  void jumpToTop();
  void jumpToBottom();
  void jumpToLeft();
  void jumpToRight();
  // Moves to the end over `time` seconds (at once when 0 or less).
  void scrollToTop(float time, bool attenuated);
  void scrollToBottom(float time, bool attenuated);
  // True while a flick or a scrollTo movement runs.
  bool isAutoScrolling() const { return autoScroll_ != AutoScroll::NONE; }

  void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
  bool isBounceEnabled() const { return bounceEnabled_; }
  void setInertiaScrollEnabled(bool enabled) { inertiaEnabled_ = enabled; }
  bool isInertiaScrollEnabled() const { return inertiaEnabled_; }
  void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
  bool isScrollBarEnabled() const { return scrollBarEnabled_; }
  void setScrollBarWidth(float width) { scrollBarWidth_ = width; }
  float getScrollBarWidth() const { return scrollBarWidth_; }
  void setScrollBarPositionFromCorner(const Vec2& position) { scrollBarCorner_ = position; }
  const Vec2& getScrollBarPositionFromCorner() const { return scrollBarCorner_; }
  void setScrollBarColor(const Color3B& color) { scrollBarColor_ = color; }
  const Color3B& getScrollBarColor() const { return scrollBarColor_; }
  void setScrollBarOpacity(uint8_t opacity) { scrollBarOpacity_ = opacity; }
  uint8_t getScrollBarOpacity() const { return scrollBarOpacity_; }
  void setScrollBarAutoHideEnabled(bool enabled) { scrollBarAutoHide_ = enabled; }
  bool isScrollBarAutoHideEnabled() const { return scrollBarAutoHide_; }
  bool isScrolling() const { return dragging_; }

  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;

  // Children go to the inner container.
  void addChild(Node* child) override;
  void addChild(Node* child, int localZOrder) override;
  void addChild(Node* child, int localZOrder, int tag) override;
  void addChild(Node* child, int localZOrder, const std::string& name) override;
  void removeChild(Node* child, bool cleanup = true) override;
  void removeAllChildrenWithCleanup(bool cleanup) override;
  const Vector<Node*>& getChildren() const override;

  bool onTouchBegan(Touch* touch, Event* event) override;
  void onTouchMoved(Touch* touch, Event* event) override;
  void onTouchEnded(Touch* touch, Event* event) override;
  void onTouchCancelled(Touch* touch, Event* event) override;
  void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) override;

 protected:
  ScrollView() = default;
  void onSizeChanged() override;
  Widget* createCloneInstance() override { return ScrollView::create(); }
  void copySpecialProperties(Widget* model) override;
  // Moves the inner container by a drag, kept inside its bounds.
  void scrollBy(const Vec2& delta);
  Vec2 clampPosition(const Vec2& position) const;
  float cancelDistance() const;

  Layout* inner_ = nullptr;
  Direction direction_ = Direction::VERTICAL;
  bool bounceEnabled_ = false;
  bool inertiaEnabled_ = true;
  bool scrollBarEnabled_ = true;
  bool scrollBarAutoHide_ = true;
  float scrollBarWidth_ = 4.f;
  Vec2 scrollBarCorner_;
  Color3B scrollBarColor_{52, 65, 87};
  uint8_t scrollBarOpacity_ = 100;
  bool dragging_ = false;
  Vec2 lastTouch_;

 private:
  enum class AutoScroll { NONE, TO_TARGET, FLICK };
  struct Sample {
    double time;
    Vec2 location;
  };
  void moveInner(const Vec2& position);
  void startTouch(const Vec2& location);
  void trackTouch(const Vec2& location);
  // The finger lifts (a flick may follow) or is cancelled.
  void endTouch(bool flick);
  void startAutoScroll(const Vec2& target, float time, bool attenuated);
  void stopAutoScroll();
  // The per-frame work while something moves or the bar fades.
  void tick(float dt);
  void wake();
  void drawScrollBar(Renderer* renderer, const AffineTransform& transform);
  float barOpacity() const;

  bool touching_ = false;
  double clock_ = 0.0;           // seconds of ticks, for the finger's speed
  std::vector<Sample> samples_;  // the finger's recent places (world)
  AutoScroll autoScroll_ = AutoScroll::NONE;
  Vec2 autoStart_, autoTarget_;
  float autoTime_ = 0.f, autoElapsed_ = 0.f;
  bool autoAttenuated_ = false;
  Vec2 velocity_;                // flick speed, inner-container space per second
  float sinceMoved_ = 1e9f;      // seconds since the content last moved
};

}  // namespace stage::ui
