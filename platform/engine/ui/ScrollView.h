// ScrollView shows a part of a larger inner container and scrolls it by
// dragging. Children added to the scroll view go into the inner container.
//
// The inner container is never smaller than the view; when its size is set
// its top edge is kept at the top of the view. Drags move it within its
// bounds (no bounce, no inertia). The view clips its content. A drag that
// starts on a child widget is passed to the view as well; once the finger
// has moved more than a small distance (0.05 inch) the view takes it over
// and the child's tap ends cancelled.
#pragma once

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
  // Scrolls at once (the headless engine does not animate scrolling).
  void scrollToTop(float time, bool attenuated);
  void scrollToBottom(float time, bool attenuated);

  void setBounceEnabled(bool enabled) { bounceEnabled_ = enabled; }
  bool isBounceEnabled() const { return bounceEnabled_; }
  void setInertiaScrollEnabled(bool enabled) { inertiaEnabled_ = enabled; }
  void setScrollBarEnabled(bool enabled) { scrollBarEnabled_ = enabled; }
  bool isScrollBarEnabled() const { return scrollBarEnabled_; }
  void setScrollBarWidth(float width) { scrollBarWidth_ = width; }
  float getScrollBarWidth() const { return scrollBarWidth_; }
  void setScrollBarPositionFromCorner(const Vec2& position) { scrollBarCorner_ = position; }
  void setScrollBarColor(const Color3B& color) { scrollBarColor_ = color; }
  void setScrollBarAutoHideEnabled(bool enabled) { scrollBarAutoHide_ = enabled; }
  bool isScrolling() const { return dragging_; }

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
  Color3B scrollBarColor_;
  bool dragging_ = false;
  Vec2 lastTouch_;
};

}  // namespace stage::ui
