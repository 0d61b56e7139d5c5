// Widget is the base of the touchable controls (buttons, layouts, scroll
// views, sliders, check boxes).
//
// Touch: a widget with touch enabled listens one touch at a time and
// swallows what it claims. It claims a touch that begins inside its content
// box when it and every ancestor are visible, it and every widget ancestor
// are enabled, and the point lies inside every clipping ancestor (a layout
// with clipping on, a ClippingRectangleNode). It is highlighted while the
// finger is inside; whether it ends inside is judged where it lifts. The
// events it reports are
//   BEGAN 0, MOVED 1, ENDED 2 (released inside), CANCELED 3 (released
//   outside, cancelled, or a scroll view took the drag over).
// A touch inside a scroll view is passed to it as well (interceptTouchEvent),
// so a drag beyond a small distance scrolls and cancels the child's tap.
//
// Size: with ignoreContentAdaptWithSize(true) the widget keeps the size of
// its picture (getVirtualRendererSize) whatever content size is set.
//
// Protected children are the widget's own parts (its pictures, its title):
// drawn, entered and cleaned up with it, but not among getChildren().
// Widgets cascade colour and opacity to their children.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/2d/Node.h"
#include "platform/engine/events/EventListener.h"

namespace stage::ui {

enum class TextureResType { LOCAL = 0, PLIST = 1 };

// Layout parameters of a widget (kept for callers; absolute layout only).
class LayoutParameter : public Ref {
 public:
  static LayoutParameter* create();
};

class Widget : public Node {
 public:
  enum class TouchEventType { BEGAN = 0, MOVED = 1, ENDED = 2, CANCELED = 3 };
  using TouchEventCallback = std::function<void(Ref*, TouchEventType)>;
  using ClickCallback = std::function<void(Ref*)>;

  static Widget* create();
  bool init() override;

  void addTouchEventListener(const TouchEventCallback& callback) { touchCallback_ = callback; }
  void addClickEventListener(const ClickCallback& callback) { clickCallback_ = callback; }

  virtual void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  virtual void setEnabled(bool enabled);
  bool isEnabled() const { return enabled_; }
  void setBright(bool bright);
  bool isBright() const { return bright_; }
  virtual void setHighlighted(bool highlighted);
  bool isHighlighted() const { return highlighted_; }
  void setSwallowTouches(bool swallow);
  bool isSwallowTouches() const;
  // Whether touches are also passed to the enclosing scroll view.
  void setPropagateTouchEvents(bool propagate) { propagateTouchEvents_ = propagate; }
  bool isPropagateTouchEvents() const { return propagateTouchEvents_; }

  // Inside the content box (a world point).
  virtual bool hitTest(const Vec2& worldPoint) const;
  // Visible, enabled and inside every clipping ancestor.
  bool isClippingParentContainsPoint(const Vec2& worldPoint) const;
  bool isAncestorsVisibleAndEnabled() const;

  const Vec2& getTouchBeganPosition() const { return touchBeganPosition_; }
  const Vec2& getTouchMovePosition() const { return touchMovePosition_; }
  const Vec2& getTouchEndPosition() const { return touchEndPosition_; }

  virtual bool onTouchBegan(Touch* touch, Event* event);
  virtual void onTouchMoved(Touch* touch, Event* event);
  virtual void onTouchEnded(Touch* touch, Event* event);
  virtual void onTouchCancelled(Touch* touch, Event* event);
  // A child widget's touch, seen by a container (scroll views take drags).
  virtual void interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch);

  void ignoreContentAdaptWithSize(bool ignore);
  bool isIgnoreContentAdaptWithSize() const { return ignoreSize_; }
  void setContentSize(const Size& size) override;
  void setSize(const Size& size) { setContentSize(size); }
  virtual Size getVirtualRendererSize() const { return contentSize_; }
  virtual Node* getVirtualRenderer() { return this; }

  virtual LayoutParameter* getLayoutParameter() const { return layoutParameter_; }
  void setLayoutParameter(LayoutParameter* parameter) { safeAssign(layoutParameter_, parameter); }

  // A copy of the widget and its widget children.
  Widget* clone();

  // Protected children.
  void addProtectedChild(Node* child, int localZOrder = 0, int tag = INVALID_TAG);
  void removeProtectedChild(Node* child, bool cleanup = true);
  Node* getProtectedChildByTag(int tag) const;
  const Vector<Node*>& getProtectedChildren() const { return protectedChildren_; }

  void onEnter() override;
  void onExit() override;
  void cleanup() override;
  void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) override;
  void appendInDrawOrder(std::vector<const Node*>& out) const override;
  // A scroll view took the drag over: the touch ends cancelled, wherever it is.
  void cancelTap();
  // Children whose box lies wholly outside `rect` (the widget's own space)
  // are not visited: a scroll view's inner container skips the rows it does
  // not show. A child drawing beyond its own box must not rely on this.
  void setChildCullRect(const Rect& rect) {
    childCullRect_ = rect;
    childCull_ = true;
  }
  void clearChildCullRect() { childCull_ = false; }
  void setCascadeColorEnabled(bool enabled) override;
  void setCascadeOpacityEnabled(bool enabled) override;
  void updateDisplayedColor(const Color3B& parentColor) override;
  void updateDisplayedOpacity(uint8_t parentOpacity) override;

 protected:
  Widget() = default;
  ~Widget() override;

  virtual void initRenderer() {}
  virtual void onSizeChanged() {}
  virtual void onPressStateChangedToNormal() {}
  virtual void onPressStateChangedToPressed() {}
  virtual void onPressStateChangedToDisabled() {}
  virtual Widget* createCloneInstance();
  virtual void copySpecialProperties(Widget* model);
  virtual void copyClonedWidgetChildren(Widget* model);
  void copyProperties(Widget* model);

  virtual void pushDownEvent();
  virtual void moveEvent();
  virtual void releaseUpEvent();
  virtual void cancelUpEvent();
  void propagateTouchEvent(TouchEventType event, Touch* touch);

  bool touchEnabled_ = false;
  bool enabled_ = true;
  bool bright_ = true;
  bool highlighted_ = false;
  bool ignoreSize_ = false;
  bool propagateTouchEvents_ = true;
  bool swallowTouches_ = true;
  bool tapCancelled_ = false;
  Size customSize_;
  Vec2 touchBeganPosition_;
  Vec2 touchMovePosition_;
  Vec2 touchEndPosition_;
  EventListenerTouchOneByOne* touchListener_ = nullptr;
  TouchEventCallback touchCallback_;
  ClickCallback clickCallback_;
  LayoutParameter* layoutParameter_ = nullptr;
  Vector<Node*> protectedChildren_;
  mutable bool protectedDirty_ = false;
  Rect childCullRect_;
  bool childCull_ = false;

 private:
  void updateBrightState();
  void sortProtectedChildren() const;
};

}  // namespace stage::ui
