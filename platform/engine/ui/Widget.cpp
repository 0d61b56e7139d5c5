/*
 * Turns touches into highlight changes and callbacks, and keeps the widget's own parts in step
 * with it. While touch is enabled, a listener feeds the four onTouch methods, which tell the
 * parent widgets first and then run this widget's callbacks. highlighted_ ties these steps
 * together: a container that takes over a drag clears it through cancelTap, and the release then
 * counts as cancelled. The enabled, bright and highlighted flags meet in updateBrightState, which
 * picks one of three appearance hooks for subclasses. Entering, leaving, cleanup, drawing, colour
 * and opacity are overridden so that protectedChildren_ follows along with the ordinary children.
 */
#include "platform/engine/ui/Widget.h"

#include <algorithm>

#include "platform/engine/2d/ClippingRectangleNode.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/Touch.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/ScrollView.h"

namespace stage::ui {


LayoutParameter* LayoutParameter::create() { return finishCreate(new LayoutParameter(), true); }

Widget* Widget::create() {
  auto* widget = new Widget();
  return finishCreate(widget, widget->init());
}

Widget::~Widget() {
  // The listener's lambdas hold a bare this, so it must leave the dispatcher before the widget is
  // gone.
  if (touchListener_) {
    getEventDispatcher()->removeEventListener(touchListener_);
    safeRelease(touchListener_);
  }
  safeRelease(layoutParameter_);
  // A part may outlive the widget if someone else holds a reference, so its parent pointer is
  // cleared rather than left dangling.
  for (Node* child : protectedChildren_) child->setParent(nullptr);
}

bool Widget::init() {
  if (!Node::init()) return false;
  // The parts come first: setBright calls an appearance hook and ignoreContentAdaptWithSize asks
  // for the picture's size, and a subclass may answer both from what initRenderer built. Calling
  // them here and not in the constructor lets the virtual calls reach the subclass.
  initRenderer();
  setBright(true);
  ignoreContentAdaptWithSize(true);
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setCascadeColorEnabled(true);
  setCascadeOpacityEnabled(true);
  return true;
}

// ---- touch ---------------------------------------------------------------

void Widget::setTouchEnabled(bool enabled) {
  // Without this check, enabling twice would register a second listener and each touch would
  // arrive twice.
  if (enabled == touchEnabled_) return;
  touchEnabled_ = enabled;
  EventDispatcher* dispatcher = getEventDispatcher();
  if (enabled) {
    auto* listener = EventListenerTouchOneByOne::create();
    listener->setSwallowTouches(swallowTouches_);
    listener->onTouchBegan = [this](Touch* t, Event* e) { return onTouchBegan(t, e); };
    listener->onTouchMoved = [this](Touch* t, Event* e) { onTouchMoved(t, e); };
    listener->onTouchEnded = [this](Touch* t, Event* e) { onTouchEnded(t, e); };
    listener->onTouchCancelled = [this](Touch* t, Event* e) { onTouchCancelled(t, e); };
    safeAssign(touchListener_, static_cast<EventListenerTouchOneByOne*>(listener));
    // The listener is tied to this node in the scene graph, so its turn for a touch follows the
    // widget's place in the scene.
    dispatcher->addEventListenerWithSceneGraphPriority(touchListener_, this);
  } else if (touchListener_) {
    dispatcher->removeEventListener(touchListener_);
    safeRelease(touchListener_);
  }
}

void Widget::setSwallowTouches(bool swallow) {
  // Remembered even without a listener, since setTouchEnabled builds a new one from this value
  // each time touch is switched on.
  swallowTouches_ = swallow;
  if (touchListener_) touchListener_->setSwallowTouches(swallow);
}

bool Widget::isSwallowTouches() const { return swallowTouches_; }

void Widget::setEnabled(bool enabled) {
  enabled_ = enabled;
  // Sets bright_ as well, so enabling a widget also undoes an earlier setBright(false).
  setBright(enabled);
}

void Widget::setBright(bool bright) {
  bright_ = bright;
  updateBrightState();
}

void Widget::setHighlighted(bool highlighted) {
  if (highlighted == highlighted_) return;
  highlighted_ = highlighted;
  updateBrightState();
}

void Widget::updateBrightState() {
  // Disabled wins over pressed: setBright(true) on a widget with enabled_ false still shows the
  // disabled look, and a highlight set meanwhile shows only once both flags are true again.
  if (!bright_ || !enabled_) {
    onPressStateChangedToDisabled();
  } else if (highlighted_) {
    onPressStateChangedToPressed();
  } else {
    onPressStateChangedToNormal();
  }
}

bool Widget::hitTest(const Vec2& worldPoint) const {
  // The conversion undoes the position, scale and rotation of the widget and its ancestors, so the
  // box test stays a plain one. With a content size of 100 by 40, local (50, 20) is a hit and
  // local (50, 45) is not.
  const Vec2 local = convertToNodeSpace(worldPoint);
  return Rect(Vec2::ZERO, contentSize_).containsPoint(local);
}

bool Widget::isClippingParentContainsPoint(const Vec2& worldPoint) const {
  // The walk starts at the parent, so the widget's own clipping plays no part. One clipping
  // ancestor that misses the point is enough to refuse it; ancestors that do not clip are passed
  // over.
  for (const Node* p = parent_; p; p = p->getParent()) {
    const auto* layout = dynamic_cast<const Layout*>(p);
    if (layout && layout->isClippingEnabled() && !layout->hitTest(worldPoint)) return false;
    const auto* clipper = dynamic_cast<const ClippingRectangleNode*>(p);
    if (clipper && clipper->isClippingEnabled() &&
        !clipper->getClippingRegion().containsPoint(clipper->convertToNodeSpace(worldPoint))) {
      return false;
    }
  }
  return true;
}

bool Widget::isAncestorsVisibleAndEnabled() const {
  if (!isVisibleInTree()) return false;
  // Only ancestors are checked for being enabled; onTouchBegan tests the widget's own enabled_
  // itself. Ancestors that are not widgets have no such flag and are skipped.
  for (const Node* p = parent_; p; p = p->getParent()) {
    const auto* widget = dynamic_cast<const Widget*>(p);
    if (widget && !widget->isEnabled()) return false;
  }
  return true;
}

bool Widget::onTouchBegan(Touch* touch, Event*) {
  touchBeganPosition_ = touch->getLocation();
  // Cleared for each new touch, or a tap cancelled by an earlier drag would keep the highlight off
  // for good.
  tapCancelled_ = false;
  const bool hit = enabled_ && isAncestorsVisibleAndEnabled() && hitTest(touchBeganPosition_) &&
                   isClippingParentContainsPoint(touchBeganPosition_);
  // Returning false leaves the touch unclaimed, so the other three handlers are not called for it.
  if (!hit) return false;
  setHighlighted(true);
  retain();  // the callbacks may remove us
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::BEGAN, touch);
  pushDownEvent();
  release();
  return true;
}

void Widget::onTouchMoved(Touch* touch, Event*) {
  touchMovePosition_ = touch->getLocation();
  retain();
  // Sliding out drops the highlight and sliding back restores it, unless cancelTap was called
  // during this touch. It is set before the parents hear of the move, so a container that calls
  // cancelTap in answer has the last word.
  setHighlighted(!tapCancelled_ && hitTest(touchMovePosition_) &&
                 isClippingParentContainsPoint(touchMovePosition_));
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::MOVED, touch);
  moveEvent();
  release();
}

void Widget::onTouchEnded(Touch* touch, Event*) {
  touchEndPosition_ = touch->getLocation();
  retain();
  // The parents are told before the outcome is judged. If one of them calls cancelTap here,
  // highlighted_ is false below and the touch ends as CANCELED, without a click.
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::ENDED, touch);
  // Judged where the finger lifts: the last move may have been elsewhere.
  const bool inside = highlighted_ && hitTest(touchEndPosition_) &&
                      isClippingParentContainsPoint(touchEndPosition_);
  setHighlighted(false);
  if (inside) {
    releaseUpEvent();
  } else {
    cancelUpEvent();
  }
  release();
}

void Widget::onTouchCancelled(Touch* touch, Event*) {
  // Holds the widget until the last line, as a parent or callback may drop the final reference on
  // the way.
  retain();
  if (propagateTouchEvents_) propagateTouchEvent(TouchEventType::CANCELED, touch);
  setHighlighted(false);
  cancelUpEvent();
  release();
}

void Widget::interceptTouchEvent(TouchEventType event, Widget* sender, Touch* touch) {
  // By default a widget only relays the event upwards, with the sender unchanged. For a button in
  // a layout in a scroll view, the layout passes it on and the scroll view still sees the button
  // as sender. The relay stops at a widget with propagation off or at a parent that is not a
  // widget.
  if (auto* parent = dynamic_cast<Widget*>(parent_)) {
    if (propagateTouchEvents_) parent->interceptTouchEvent(event, sender, touch);
  }
}

void Widget::propagateTouchEvent(TouchEventType event, Touch* touch) {
  if (auto* parent = dynamic_cast<Widget*>(parent_)) parent->interceptTouchEvent(event, this, touch);
}

void Widget::pushDownEvent() {
  if (touchCallback_) {
    // Runs a copy, because the callback may set another listener on this widget, which would
    // destroy the function while it is still running. The other event methods do the same.
    TouchEventCallback callback = touchCallback_;
    callback(this, TouchEventType::BEGAN);
  }
}

void Widget::moveEvent() {
  if (touchCallback_) {
    TouchEventCallback callback = touchCallback_;
    callback(this, TouchEventType::MOVED);
  }
}

void Widget::releaseUpEvent() {
  if (touchCallback_) {
    TouchEventCallback callback = touchCallback_;
    callback(this, TouchEventType::ENDED);
  }
  // The click follows ENDED and is looked up only now, so a click listener changed by the touch
  // callback already counts for this release.
  if (clickCallback_) {
    ClickCallback callback = clickCallback_;
    callback(this);
  }
}

void Widget::cancelUpEvent() {
  if (touchCallback_) {
    TouchEventCallback callback = touchCallback_;
    callback(this, TouchEventType::CANCELED);
  }
}

// ---- size ----------------------------------------------------------------

void Widget::ignoreContentAdaptWithSize(bool ignore) {
  ignoreSize_ = ignore;
  // Goes to the Node version directly, because the override below would overwrite customSize_ with
  // the picture's size.
  Node::setContentSize(ignore ? getVirtualRendererSize() : customSize_);
  onSizeChanged();
}

void Widget::setContentSize(const Size& size) {
  // Kept even while it is ignored. With a 64 by 64 picture and ignoreSize_ on, setting 200 by 50
  // leaves the widget at 64 by 64; switching ignoring off later gives it 200 by 50.
  customSize_ = size;
  Node::setContentSize(ignoreSize_ ? getVirtualRendererSize() : size);
  onSizeChanged();
}

// ---- cloning -------------------------------------------------------------

Widget* Widget::createCloneInstance() { return Widget::create(); }

void Widget::copySpecialProperties(Widget*) {}

void Widget::copyClonedWidgetChildren(Widget* model) {
  for (Node* child : model->getChildren()) {
    // Children that are not widgets have no clone() and are left out of the copy.
    if (auto* widget = dynamic_cast<Widget*>(child)) {
      if (Widget* copy = widget->clone()) addChild(copy, widget->getLocalZOrder(), widget->getTag());
    }
  }
}

void Widget::copyProperties(Widget* model) {
  setEnabled(model->isEnabled());
  setVisible(model->isVisible());
  // Must follow setEnabled, which overwrites bright_: an enabled model that was dimmed by
  // setBright(false) would otherwise come out bright.
  setBright(model->isBright());
  setTouchEnabled(model->isTouchEnabled());
  setSwallowTouches(model->isSwallowTouches());
  setPropagateTouchEvents(model->isPropagateTouchEvents());
  setName(model->getName());
  setTag(model->getTag());
  setLocalZOrder(model->getLocalZOrder());
  setGlobalZOrder(model->getGlobalZOrder());
  setAnchorPoint(model->getAnchorPoint());
  setPosition(model->getPosition());
  setScale(model->getScaleX(), model->getScaleY());
  setRotation(model->getRotation());
  setIgnoreAnchorPointForPosition(model->isIgnoreAnchorPointForPosition());
  setCascadeColorEnabled(model->isCascadeColorEnabled());
  setCascadeOpacityEnabled(model->isCascadeOpacityEnabled());
  setColor(model->getColor());
  setOpacity(model->getOpacity());
  touchCallback_ = model->touchCallback_;
  clickCallback_ = model->clickCallback_;
  // The copy refers to the same parameter object as the model, not to a duplicate.
  setLayoutParameter(model->getLayoutParameter());
  copySpecialProperties(model);
  customSize_ = model->customSize_;
  // Comes after copySpecialProperties, so that a size taken from the picture is that of the copied
  // picture, and after customSize_, which is applied when the size is not ignored.
  ignoreContentAdaptWithSize(model->isIgnoreContentAdaptWithSize());
  copyClonedWidgetChildren(model);
}

Widget* Widget::clone() {
  // Subclasses override createCloneInstance to return their own type; the remaining steps are then
  // the same for all of them.
  Widget* copy = createCloneInstance();
  if (copy) copy->copyProperties(this);
  return copy;
}

// ---- protected children --------------------------------------------------

void Widget::addProtectedChild(Node* child, int localZOrder, int tag) {
  // A node that already has a parent is refused silently; it has to be removed there first.
  if (!child || child->getParent()) return;
  protectedChildren_.pushBack(child);
  child->setLocalZOrder(localZOrder);  // also gives a fresh arrival
  if (tag != INVALID_TAG) child->setTag(tag);
  child->setParent(this);
  protectedDirty_ = true;
  if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
  if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
  // A part added to a running widget has missed the widget's own entering, so it is entered here.
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

void Widget::removeProtectedChild(Node* child, bool cleanup) {
  if (!child || !protectedChildren_.contains(child)) return;
  // Erasing from the list may drop the last reference, so the child is held until the end. It
  // leaves the scene before its cleanup, while its parent is still set.
  child->retain();
  if (running_ && child->isRunning()) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  child->setParent(nullptr);
  protectedChildren_.eraseObject(child);
  child->release();
}

Node* Widget::getProtectedChildByTag(int tag) const {
  for (Node* child : protectedChildren_) {
    if (child->getTag() == tag) return child;
  }
  return nullptr;
}

void Widget::sortProtectedChildren() const {
  if (!protectedDirty_) return;
  // Sorting is put off until the order is needed, which includes const callers; hence the mutable
  // flag and the cast. Equal z-orders keep their order of arrival.
  auto& data = const_cast<std::vector<Node*>&>(protectedChildren_.data());
  std::stable_sort(data.begin(), data.end(), [](const Node* a, const Node* b) {
    if (a->getLocalZOrder() != b->getLocalZOrder()) return a->getLocalZOrder() < b->getLocalZOrder();
    return a->getOrderOfArrival() < b->getOrderOfArrival();
  });
  protectedDirty_ = false;
}

void Widget::onEnter() {
  // Iterates over a copy, which also holds references, so a part may be added or removed by an
  // onEnter without upsetting the loop.
  Vector<Node*> parts(protectedChildren_);
  for (Node* child : parts) {
    if (!child->isRunning()) child->onEnter();
  }
  Node::onEnter();
}

void Widget::onExit() {
  Vector<Node*> parts(protectedChildren_);
  for (Node* child : parts) {
    if (child->isRunning()) child->onExit();
  }
  Node::onExit();
}

void Widget::cleanup() {
  Node::cleanup();
  Vector<Node*> parts(protectedChildren_);
  for (Node* child : parts) child->cleanup();
}

void Widget::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
  if (!visible_) return;
  const AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
  sortAllChildren();
  sortProtectedChildren();
  const auto& children = children_.data();
  const auto& parts = protectedChildren_.data();
  size_t i = 0;
  size_t j = 0;
  // The order is parts below zero, children below zero, the widget itself, the other parts, the
  // other children. With parts at -1 and 0 and children at -1 and 5, it runs part -1, child -1,
  // own drawing, part 0, child 5.
  for (; j < parts.size() && parts[j]->getLocalZOrder() < 0; ++j) parts[j]->visit(renderer, transform, parentFlags);
  auto shown = [this](const Node* child) {
    // The child's bounding box is in this widget's space, as is the cull rectangle, so they
    // compare directly. Parts are not culled.
    return !childCull_ || childCullRect_.intersectsRect(child->getBoundingBox());
  };
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
    if (shown(children[i])) children[i]->visit(renderer, transform, parentFlags);
  }
  draw(renderer, transform, parentFlags);
  for (; j < parts.size(); ++j) parts[j]->visit(renderer, transform, parentFlags);
  for (; i < children.size(); ++i) {
    if (shown(children[i])) children[i]->visit(renderer, transform, parentFlags);
  }
}

void Widget::cancelTap() {
  // Lasts until the next touch begins, so later moves of this finger cannot bring the highlight
  // back.
  tapCancelled_ = true;
  setHighlighted(false);
}

void Widget::appendInDrawOrder(std::vector<const Node*>& out) const {
  if (!visible_) return;
  sortAllChildren();
  sortProtectedChildren();
  const auto& children = children_.data();
  const auto& parts = protectedChildren_.data();
  size_t i = 0;
  size_t j = 0;
  // Must keep the same order as visit. The cull rectangle is not applied here, so children skipped
  // in drawing are still listed.
  for (; j < parts.size() && parts[j]->getLocalZOrder() < 0; ++j) parts[j]->appendInDrawOrder(out);
  for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) children[i]->appendInDrawOrder(out);
  out.push_back(this);
  for (; j < parts.size(); ++j) parts[j]->appendInDrawOrder(out);
  for (; i < children.size(); ++i) children[i]->appendInDrawOrder(out);
}

void Widget::setCascadeColorEnabled(bool enabled) {
  Node::setCascadeColorEnabled(enabled);
  // With cascading off, the parts go back to plain white, and below to full opacity, rather than
  // keeping the last tint they were given.
  for (Node* child : protectedChildren_) child->updateDisplayedColor(enabled ? displayedColor_ : Color3B::WHITE);
}

void Widget::setCascadeOpacityEnabled(bool enabled) {
  Node::setCascadeOpacityEnabled(enabled);
  for (Node* child : protectedChildren_) child->updateDisplayedOpacity(enabled ? displayedOpacity_ : 255);
}

void Widget::updateDisplayedColor(const Color3B& parentColor) {
  // The base call comes first because it works out displayedColor_, which the parts are then
  // given.
  Node::updateDisplayedColor(parentColor);
  if (cascadeColor_) {
    for (Node* child : protectedChildren_) child->updateDisplayedColor(displayedColor_);
  }
}

void Widget::updateDisplayedOpacity(uint8_t parentOpacity) {
  Node::updateDisplayedOpacity(parentOpacity);
  if (cascadeOpacity_) {
    for (Node* child : protectedChildren_) child->updateDisplayedOpacity(displayedOpacity_);
  }
}

}  // namespace stage::ui
