/*
 * Keeps a tree of nodes, works out where and in what colour they appear, and walks them through
 * entering, leaving and drawing. Child order and local transforms are cached behind dirty flags:
 * setters mark them stale, and the next reader rebuilds them. Colour and opacity go the other way
 * and are pushed down the tree as soon as they change. Actions, schedules and event listeners live
 * in the director's services, filed under the node as target, so entering resumes them, leaving
 * pauses them and destruction removes them. Code that calls handlers loops over a copy of the
 * child list, because handlers may change it.
 */
#include "platform/engine/2d/Node.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/2d/Scene.h"
#include "platform/engine/actions/Action.h"
#include "platform/engine/actions/ActionManager.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/renderer/DrawCommand.h"
#include "platform/engine/renderer/GLProgram.h"
#include "platform/engine/renderer/Renderer.h"

namespace stage {

namespace {
// One counter serves all nodes, so a higher number means a later arrival whichever parent is
// involved. Nodes start at 0 and take a number when added or given a z.
unsigned int nextOrderOfArrival = 1;
constexpr float kPi = 3.14159265358979323846f;
}  // namespace

Node::Node() = default;

Node::~Node() {
  // Children may still point at us; they lose their parent, not their life.
  for (Node* child : children_) child->parent_ = nullptr;
  children_.clear();
  Director* director = Director::getInstance();
  // The services know this node by its address. Entries left behind would be run later on a
  // destroyed node.
  director->getScheduler()->unscheduleAllForTarget(this);
  director->getActionManager()->removeAllActionsFromTarget(this);
  director->getEventDispatcher()->removeEventListenersForTarget(this);
  safeRelease(userObject_);
  safeRelease(program_);
}

Node* Node::create() {
  auto* node = new Node();
  return finishCreate(node, node->init());
}

bool Node::init() { return true; }

ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }
EventDispatcher* Node::getEventDispatcher() const {
  return Director::getInstance()->getEventDispatcher();
}

// ---- children ------------------------------------------------------------

void Node::addChild(Node* child) { addChild(child, child ? child->localZOrder_ : 0); }

void Node::addChild(Node* child, int localZOrder) {
  // The child keeps the tag it has; with the last argument false the helper doesn't touch it.
  addChildHelper(child, localZOrder, child ? child->tag_ : INVALID_TAG, "", false);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  addChildHelper(child, localZOrder, tag, "", true);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  addChildHelper(child, localZOrder, INVALID_TAG, name, false);
  // The name is set after the helper returns, so under a running parent the child's onEnter runs
  // before it has this name. A tag, by contrast, is set before onEnter.
  if (child && child->parent_ == this) child->setName(name);
}

// Common path of the addChild overloads. Null, the node itself and a child that already has a
// parent are turned away with the tree unchanged, so moving a node means removing it first.
void Node::addChildHelper(Node* child, int localZOrder, int tag, const std::string& name,
                          bool setTag) {
  (void)name;
  if (!child || child == this) return;
  if (child->parent_) {
    log("Node: child already has a parent; not added");
    return;
  }
  children_.pushBack(child);
  child->localZOrder_ = localZOrder;
  child->orderOfArrival_ = nextOrderOfArrival++;
  childrenDirty_ = true;
  if (setTag) child->setTag(tag);
  // The parent link and the inherited colour and opacity are in place before the enter handlers
  // run, so those can already look up the scene, world positions and displayed values.
  child->setParent(this);
  if (cascadeColor_) child->updateDisplayedColor(displayedColor_);
  if (cascadeOpacity_) child->updateDisplayedOpacity(displayedOpacity_);
  // Under a running parent the child enters at once, with both calls in a row. Otherwise it waits
  // for the parent's own onEnter.
  if (running_) {
    child->onEnter();
    child->onEnterTransitionDidFinish();
  }
}

// Sorts on demand, then returns the live list, not a copy. Adding or removing children while
// looping over it changes the list being walked.
const Vector<Node*>& Node::getChildren() const {
  sortAllChildren();
  return children_;
}

void Node::appendInDrawOrder(std::vector<const Node*>& out) const {
  if (!visible_) return;
  sortAllChildren();
  const auto& children = children_.data();
  // The index carries over between the two loops, which relies on the sort above. Children with z
  // -1, 0 and 2 give: the -1 child, this node, the 0 child, the 2 child. It must match the order
  // in visit, or touches would be ranked differently from what is drawn.
  size_t i = 0;
  for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) children[i]->appendInDrawOrder(out);
  out.push_back(this);
  for (; i < children.size(); ++i) children[i]->appendInDrawOrder(out);
}

// Const because the order is treated as a cache. Code that changes the z or arrival number of a
// child in the list has to set childrenDirty_, or the old order stays. Entries (z 0, arrival 5),
// (z 0, arrival 3) and (z -1, arrival 9) sort to the z -1 child, then arrival 3, then arrival 5.
void Node::sortAllChildren() const {
  if (!childrenDirty_) return;
  auto& data = const_cast<std::vector<Node*>&>(children_.data());
  std::stable_sort(data.begin(), data.end(), [](const Node* a, const Node* b) {
    if (a->localZOrder_ != b->localZOrder_) return a->localZOrder_ < b->localZOrder_;
    return a->orderOfArrival_ < b->orderOfArrival_;
  });
  childrenDirty_ = false;
}

Node* Node::getChildByTag(int tag) const {
  // Untagged nodes carry INVALID_TAG, so searching for it would return some arbitrary untagged
  // child. An empty name is refused below for the same reason.
  if (tag == INVALID_TAG) return nullptr;
  for (Node* child : getChildren()) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  if (name.empty()) return nullptr;
  for (Node* child : getChildren()) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

void Node::removeFromParentAndCleanup(bool cleanup) {
  // Goes through the parent's virtual removeChild, which lets a parent such as Menu forget the
  // child first.
  if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->parent_ != this || !children_.contains(child)) return;
  detachChild(child, cleanup);
}

// Does the removal itself; callers have checked that the child belongs here. Exit handlers and
// cleanup run while the parent link still stands, so they can still reach the parent and the
// scene. The link and the list entry go last.
void Node::detachChild(Node* child, bool cleanup) {
  child->retain();  // alive through its own exit handlers
  if (running_ && child->running_) {
    child->onExitTransitionDidStart();
    child->onExit();
  }
  if (cleanup) child->cleanup();
  child->setParent(nullptr);
  children_.eraseObject(child);
  child->release();
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* child = getChildByTag(tag)) removeChild(child, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* child = getChildByName(name)) removeChild(child, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  retain();
  // detachChild edits children_, so the loop runs over a copy. An exit handler may have removed a
  // later sibling already, hence the parent check on each one. Children are detached directly,
  // without calling removeChild.
  Vector<Node*> old(children_);
  for (Node* child : old) {
    if (child->parent_ == this) detachChild(child, cleanup);
  }
  release();
}

void Node::reorderChild(Node* child, int localZOrder) {
  if (!child || child->parent_ != this) return;
  child->localZOrder_ = localZOrder;
  // A fresh arrival number puts the child last among siblings of the same z, even when its z
  // hasn't changed.
  child->orderOfArrival_ = nextOrderOfArrival++;
  childrenDirty_ = true;
}

void Node::setLocalZOrder(int localZOrder) {
  if (parent_) {
    // The parent must hear of the change so that it marks its list for sorting. A node without a
    // parent is in no list and just stores the values.
    parent_->reorderChild(this, localZOrder);
  } else {
    localZOrder_ = localZOrder;
    orderOfArrival_ = nextOrderOfArrival++;
  }
}

// ---- geometry ------------------------------------------------------------

void Node::setPosition(const Vec2& position) {
  position_ = position;
  // Only the node's own matrix goes stale. Descendants need no marking, since world transforms are
  // composed on request.
  transformDirty_ = true;
}

// Converted to points once, at the time of the call: (0.5, 0.25) in a 200x100 parent gives (100,
// 25). A later resize of the parent doesn't move the node, and without a parent the result is (0,
// 0).
void Node::setNormalizedPosition(const Vec2& fraction) {
  const Size parentSize = parent_ ? parent_->contentSize_ : Size::ZERO;
  setPosition(fraction.x * parentSize.width, fraction.y * parentSize.height);
}

void Node::setAnchorPoint(const Vec2& anchor) {
  anchorPoint_ = anchor;
  transformDirty_ = true;
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchorPointForPosition_ = ignore;
  transformDirty_ = true;
}

void Node::setContentSize(const Size& size) {
  // An equal size returns early, so onContentSizeChanged runs on real changes only.
  if (size == contentSize_) return;
  contentSize_ = size;
  // The anchor in points is a fraction of the size, so a resize shifts the matrix too.
  transformDirty_ = true;
  onContentSizeChanged();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  transformDirty_ = true;
}

void Node::setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
void Node::setScaleY(float scaleY) { setScale(scaleX_, scaleY); }

void Node::setRotation(float degrees) {
  rotation_ = degrees;
  transformDirty_ = true;
}

const AffineTransform& Node::getNodeToParentTransform() const {
  if (!transformDirty_) return transform_;
  const Vec2 anchor = getAnchorPointInPoints();
  float x = position_.x;
  float y = position_.y;
  if (ignoreAnchorPointForPosition_) {
    // Shifting by the anchor puts the bottom-left corner of an unscaled, unrotated node on its
    // position. Scale and rotation still pivot on the anchor.
    x += anchor.x;
    y += anchor.y;
  }
  float cosR = 1.f;
  float sinR = 0.f;
  if (rotation_ != 0.f) {
    // The sign is flipped because positive degrees turn clockwise while y points up. At 90 degrees
    // the sine is -1, and the node's x axis points down.
    const float radians = -rotation_ * kPi / 180.f;
    cosR = std::cos(radians);
    sinR = std::sin(radians);
  }
  AffineTransform t;
  t.a = cosR * scaleX_;
  t.b = sinR * scaleX_;
  t.c = -sinR * scaleY_;
  t.d = cosR * scaleY_;
  // Picks the offset that lands the anchor on (x, y) after scaling and rotating. For a 100x50 node
  // with a middle anchor at (200, 100) and scale 2, tx is 200 - 2 * 50 = 100 and ty is 100 - 2 *
  // 25 = 50, so local (50, 25) maps back to (200, 100).
  t.tx = x - (t.a * anchor.x + t.c * anchor.y);
  t.ty = y - (t.b * anchor.x + t.d * anchor.y);
  transform_ = t;
  transformDirty_ = false;
  return transform_;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // Climbs to the root, putting each ancestor's matrix outside the product so far. The result
  // isn't cached, so the cost grows with depth.
  for (const Node* p = parent_; p; p = p->parent_) t = p->getNodeToParentTransform().concat(t);
  return t;
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().applyToRect(Rect(Vec2::ZERO, contentSize_));
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertToNodeSpaceAR(const Vec2& worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(const Vec2& nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

bool Node::isVisibleInTree() const {
  for (const Node* n = this; n; n = n->parent_) {
    if (!n->visible_) return false;
  }
  return true;
}

// ---- colour --------------------------------------------------------------

void Node::setColor(const Color3B& color) {
  realColor_ = color;
  displayedColor_ = color;
  updateCascadeColor();
}

void Node::updateCascadeColor() {
  // A parent that doesn't cascade counts as white, which leaves the node's own colour as it is.
  const Color3B parentColor =
      parent_ && parent_->cascadeColor_ ? parent_->displayedColor_ : Color3B::WHITE;
  updateDisplayedColor(parentColor);
}

// Starts from the node's own colour on every call, so repeated updates don't darken it further.
// The division truncates: 200 under a parent's 128 gives 25600 / 255 = 100, and under 255 it stays
// 200. The walk down stops at a node that doesn't cascade.
void Node::updateDisplayedColor(const Color3B& parentColor) {
  displayedColor_.r = static_cast<uint8_t>(realColor_.r * parentColor.r / 255);
  displayedColor_.g = static_cast<uint8_t>(realColor_.g * parentColor.g / 255);
  displayedColor_.b = static_cast<uint8_t>(realColor_.b * parentColor.b / 255);
  if (cascadeColor_) {
    for (Node* child : children_) child->updateDisplayedColor(displayedColor_);
  }
}

void Node::setCascadeColorEnabled(bool enabled) {
  if (cascadeColor_ == enabled) return;
  cascadeColor_ = enabled;
  if (enabled) {
    updateCascadeColor();
  } else {
    // Sends white so that the children drop the inherited tint and show their own colours again.
    for (Node* child : children_) child->updateDisplayedColor(Color3B::WHITE);
  }
}

void Node::setOpacity(uint8_t opacity) {
  realOpacity_ = opacity;
  displayedOpacity_ = opacity;
  updateCascadeOpacity();
}

void Node::updateCascadeOpacity() {
  const uint8_t parentOpacity =
      parent_ && parent_->cascadeOpacity_ ? parent_->displayedOpacity_ : 255;
  updateDisplayedOpacity(parentOpacity);
}

void Node::updateDisplayedOpacity(uint8_t parentOpacity) {
  // Same arithmetic as for colour: 128 under a parent's 128 gives 16384 / 255 = 64.
  displayedOpacity_ = static_cast<uint8_t>(realOpacity_ * parentOpacity / 255);
  if (cascadeOpacity_) {
    for (Node* child : children_) child->updateDisplayedOpacity(displayedOpacity_);
  }
}

void Node::setCascadeOpacityEnabled(bool enabled) {
  if (cascadeOpacity_ == enabled) return;
  cascadeOpacity_ = enabled;
  if (enabled) {
    updateCascadeOpacity();
  } else {
    for (Node* child : children_) child->updateDisplayedOpacity(255);
  }
}

// ---- life ----------------------------------------------------------------

void Node::onEnter() {
  sortAllChildren();
  Vector<Node*> snapshot(children_);
  for (Node* child : snapshot) {
    // Children enter before the node itself is resumed and marked running. The checks skip a child
    // that an earlier handler removed or that has already entered.
    if (child->parent_ == this && !child->running_) child->onEnter();
  }
  resume();
  running_ = true;
}

void Node::onEnterTransitionDidFinish() {
  sortAllChildren();
  Vector<Node*> snapshot(children_);
  for (Node* child : snapshot) {
    if (child->parent_ == this) child->onEnterTransitionDidFinish();
  }
}

void Node::onExitTransitionDidStart() {
  sortAllChildren();
  Vector<Node*> snapshot(children_);
  for (Node* child : snapshot) {
    if (child->parent_ == this) child->onExitTransitionDidStart();
  }
}

void Node::onExit() {
  sortAllChildren();
  Vector<Node*> snapshot(children_);
  for (Node* child : snapshot) {
    if (child->parent_ == this && child->running_) child->onExit();
  }
  // Actions and schedules are only paused here, so a node removed without cleanup takes them up
  // again when it next enters.
  pause();
  running_ = false;
}

// Stops actions and schedules down the whole subtree. Children stay attached, and event listeners
// are not touched.
void Node::cleanup() {
  stopAllActions();
  unscheduleAllCallbacks();
  Vector<Node*> snapshot(children_);
  for (Node* child : snapshot) child->cleanup();
}

Scene* Node::getScene() const {
  // The root decides: it is cast to Scene, so a detached subtree with a plain node on top gives
  // null. A scene returns itself.
  const Node* top = this;
  while (top->parent_) top = top->parent_;
  return dynamic_cast<Scene*>(const_cast<Node*>(top));
}

// ---- actions -------------------------------------------------------------

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // On a node that isn't running the action is added paused, and onEnter's resume sets it going.
  getActionManager()->addAction(action, this, !running_);
  return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
void Node::stopAllActionsByTag(int tag) { getActionManager()->removeAllActionsByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }
size_t Node::getNumberOfRunningActions() const {
  return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

// ---- schedules -----------------------------------------------------------

void Node::schedule(const SchedulerFunc& callback, const std::string& key) {
  schedule(callback, 0.f, kRepeatForever, 0.f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, const std::string& key) {
  schedule(callback, interval, kRepeatForever, 0.f, key);
}

void Node::schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                    const std::string& key) {
  getScheduler()->schedule(callback, this, interval, repeat, delay, !running_, key);
}

void Node::scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key) {
  // Zero repeats after the first run make it a single call once the delay has passed.
  schedule(callback, 0.f, 0, delay, key);
}

void Node::unschedule(const std::string& key) { getScheduler()->unschedule(key, this); }
bool Node::isScheduled(const std::string& key) const { return getScheduler()->isScheduled(key, this); }
void Node::unscheduleAllCallbacks() { getScheduler()->unscheduleAllForTarget(this); }

void Node::scheduleUpdate() { scheduleUpdateWithPriority(0); }

void Node::scheduleUpdateWithPriority(int priority) {
  // The lambda holds a bare this and calls the virtual update; the destructor asks the scheduler
  // to drop what is filed under this target.
  getScheduler()->scheduleUpdate([this](float dt) { update(dt); }, this, priority, !running_);
}

void Node::unscheduleUpdate() { getScheduler()->unscheduleUpdate(this); }
void Node::update(float) {}

// pause and resume have to cover the same three services, or one of them would stay stopped after
// the node enters again.
void Node::pause() {
  getScheduler()->pauseTarget(this);
  getActionManager()->pauseTarget(this);
  getEventDispatcher()->pauseEventListenersForTarget(this, false);
}

void Node::resume() {
  getScheduler()->resumeTarget(this);
  getActionManager()->resumeTarget(this);
  getEventDispatcher()->resumeEventListenersForTarget(this, false);
}

void Node::setGLProgram(GLProgram* program) { safeAssign(program_, program); }

// A null state clears the program.
void Node::setGLProgramState(GLProgramState* state) { setGLProgram(state ? state->getGLProgram() : nullptr); }

GLProgramState* Node::getGLProgramState() const { return GLProgramState::getOrCreateWithGLProgram(program_); }

// ---- drawing -------------------------------------------------------------

void Node::visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags) {
  // A hidden node hides its whole subtree, since the children are never visited.
  if (!visible_) return;
  // The product is made once per node and handed down, which spares each child the climb to the
  // root. Drawing then needs the same sorted order and split at z 0 as appendInDrawOrder.
  const AffineTransform transform = parentTransform.concat(getNodeToParentTransform());
  sortAllChildren();
  const auto& children = children_.data();
  size_t i = 0;
  for (; i < children.size() && children[i]->localZOrder_ < 0; ++i) {
    children[i]->visit(renderer, transform, parentFlags);
  }
  draw(renderer, transform, parentFlags);
  for (; i < children.size(); ++i) children[i]->visit(renderer, transform, parentFlags);
}

void Node::draw(Renderer*, const AffineTransform&, uint32_t) {}

void Node::visit() {
  const AffineTransform parent = parent_ ? parent_->getNodeToWorldTransform() : AffineTransform::IDENTITY;
  visit(Director::getInstance()->getRenderer(), parent, 0);
}

// Fills the fields that draw commands share; kind and shape are left to the caller. It takes the
// displayed colour and opacity, so whatever cascading ancestors contribute is included.
void Node::prepareCommand(DrawCommand& command, const AffineTransform& transform) const {
  command.globalZ = globalZOrder_;
  command.transform = transform;
  command.color = Color4B(displayedColor_, displayedOpacity_);
  command.program = program_;
  command.owner = this;
}

DrawCommand Node::contentQuadCommand(const AffineTransform& transform) const {
  DrawCommand command;
  command.kind = DrawCommand::Kind::QUAD;
  prepareCommand(command, transform);
  // The quad is in the node's own space and starts at (0, 0); the command's transform places it.
  command.quad = Rect(Vec2::ZERO, contentSize_);
  return command;
}

}  // namespace stage
