// Node is the element of the scene graph: a box with a position, an anchor,
// a scale, a rotation, a colour and an opacity, holding children.
//
// Children are drawn and hit in order of local z, then of arrival: a child
// added later (or given a z again) comes after its siblings of the same z.
// Children of negative z are drawn before their parent, the others after it.
//
// Geometry: the anchor point is a fraction of the content size; the node's
// position is where its anchor sits in the parent (unless the anchor is
// ignored for positioning, as layers do: then the position is the node's
// bottom-left corner). Rotation is in degrees, clockwise. Scale may differ per
// axis. "World" space is the design space of the scene.
//
// Lifetime: a parent retains its children. A node is running while it is in
// the running scene: onEnter runs when it gets there, onExit when it leaves.
// Its actions and schedules are kept paused while it is not running; cleanup
// (on removal with cleanup) stops them, for the node and all its children.
// Removing nodes from inside their own callbacks is safe.
//
// Colour and opacity: getDisplayedColor/Opacity combine the node's own value
// with its parent's displayed one when the parent cascades (off for plain
// nodes, on for widgets and menus).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/engine/2d/AffineTransform.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Scheduler.h"
#include "platform/engine/base/Types.h"
#include "platform/engine/base/Vector.h"

namespace stage {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;
class GLProgram;
class GLProgramState;

class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  static Node* create();
  virtual bool init();

  // Children.
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  // The first child with the tag or name, in drawing order; null when none.
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  template <class T>
  T getChildByTag(int tag) const {
    return dynamic_cast<T>(getChildByTag(tag));
  }
  // In drawing order (sorted by z, then arrival). Containers that keep their
  // content in an inner node (scroll views) answer with that node's children.
  virtual const Vector<Node*>& getChildren() const;
  size_t getChildrenCount() const { return getChildren().size(); }
  // Appends the node and everything drawn with it, in drawing order, to
  // `out` (hidden nodes and their subtrees are left out): the order touch
  // listeners of the scene graph are ranked by.
  virtual void appendInDrawOrder(std::vector<const Node*>& out) const;
  Node* getParent() const { return parent_; }
  virtual void setParent(Node* parent) { parent_ = parent; }

  void removeFromParent() { removeFromParentAndCleanup(true); }
  virtual void removeFromParentAndCleanup(bool cleanup);
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  virtual void removeAllChildrenWithCleanup(bool cleanup);

  virtual void reorderChild(Node* child, int localZOrder);
  // Setting the z again (even the same) makes the node the latest arrival.
  virtual void setLocalZOrder(int localZOrder);
  int getLocalZOrder() const { return localZOrder_; }
  unsigned int getOrderOfArrival() const { return orderOfArrival_; }
  virtual void setGlobalZOrder(float globalZOrder) { globalZOrder_ = globalZOrder; }
  float getGlobalZOrder() const { return globalZOrder_; }
  void sortAllChildren() const;

  // Identification.
  int getTag() const { return tag_; }
  virtual void setTag(int tag) { tag_ = tag; }
  const std::string& getName() const { return name_; }
  virtual void setName(const std::string& name) { name_ = name; }
  void* getUserData() const { return userData_; }
  void setUserData(void* data) { userData_ = data; }
  Ref* getUserObject() const { return userObject_; }
  void setUserObject(Ref* object) { safeAssign(userObject_, object); }

  // Geometry.
  virtual void setPosition(const Vec2& position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return position_; }
  void getPosition(float* x, float* y) const {
    *x = position_.x;
    *y = position_.y;
  }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }
  // Position as a fraction of the parent's content size.
  void setNormalizedPosition(const Vec2& fraction);

  virtual void setAnchorPoint(const Vec2& anchor);
  const Vec2& getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const {
    return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
  }
  virtual void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }

  virtual void setScale(float scale);
  virtual void setScale(float scaleX, float scaleY);
  virtual void setScaleX(float scaleX);
  virtual void setScaleY(float scaleY);
  // The horizontal scale (the uniform one when both agree).
  float getScale() const { return scaleX_; }
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  virtual void setRotation(float degrees);
  float getRotation() const { return rotation_; }

  // The content box (0, 0, content size) in the parent's space.
  virtual Rect getBoundingBox() const;

  const AffineTransform& getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const { return getNodeToParentTransform().inverse(); }
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  // The same, with node points measured from the anchor point.
  Vec2 convertToNodeSpaceAR(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpaceAR(const Vec2& nodePoint) const;

  // Visibility.
  virtual void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  // True when the node and every ancestor are visible.
  bool isVisibleInTree() const;

  // Colour and opacity.
  virtual void setColor(const Color3B& color);
  const Color3B& getColor() const { return realColor_; }
  const Color3B& getDisplayedColor() const { return displayedColor_; }
  virtual void setOpacity(uint8_t opacity);
  uint8_t getOpacity() const { return realOpacity_; }
  uint8_t getDisplayedOpacity() const { return displayedOpacity_; }
  virtual void setCascadeColorEnabled(bool enabled);
  bool isCascadeColorEnabled() const { return cascadeColor_; }
  virtual void setCascadeOpacityEnabled(bool enabled);
  bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }
  virtual void updateDisplayedColor(const Color3B& parentColor);
  virtual void updateDisplayedOpacity(uint8_t parentOpacity);

  // Life in the running scene.
  virtual void onEnter();
  virtual void onEnterTransitionDidFinish();
  virtual void onExitTransitionDidStart();
  virtual void onExit();
  bool isRunning() const { return running_; }
  // Stops the actions and schedules of the node and all its children.
  virtual void cleanup();
  // The scene the node is in, or null.
  Scene* getScene() const;

  // Actions (see ActionManager.h).
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  void stopAllActionsByTag(int tag);
  Action* getActionByTag(int tag) const;
  size_t getNumberOfRunningActions() const;

  // Schedules (see Scheduler.h); keys are per node.
  void schedule(const SchedulerFunc& callback, const std::string& key);
  void schedule(const SchedulerFunc& callback, float interval, const std::string& key);
  void schedule(const SchedulerFunc& callback, float interval, unsigned int repeat, float delay,
                const std::string& key);
  void scheduleOnce(const SchedulerFunc& callback, float delay, const std::string& key);
  void unschedule(const std::string& key);
  bool isScheduled(const std::string& key) const;
  void unscheduleAllCallbacks();
  // Calls update(dt) every frame.
  void scheduleUpdate();
  void scheduleUpdateWithPriority(int priority);
  void unscheduleUpdate();
  virtual void update(float dt);
  // Pauses or resumes the node's actions, schedules and event listeners.
  virtual void pause();
  virtual void resume();

  // Shader program (recorded, drawn by the window's renderer).
  virtual void setGLProgram(GLProgram* program);
  GLProgram* getGLProgram() const { return program_; }
  // The program of the state (states are shared per program).
  void setGLProgramState(GLProgramState* state);
  GLProgramState* getGLProgramState() const;

  // Drawing: visit walks the tree (children of negative z, the node, then the
  // others) adding draw commands; draw adds the node's own.
  virtual void visit(Renderer* renderer, const AffineTransform& parentTransform, uint32_t parentFlags);
  virtual void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags);
  // Visits into the director's renderer, from the parent's world transform
  // (none for a node without parent): how nodes are drawn into a
  // RenderTexture between begin() and end().
  void visit();

  ActionManager* getActionManager() const;
  Scheduler* getScheduler() const;
  EventDispatcher* getEventDispatcher() const;

 protected:
  Node();
  ~Node() override;

  // Fills a quad command with the node's transform, colour and global z.
  void prepareCommand(struct DrawCommand& command, const AffineTransform& transform) const;
  // An untextured quad over the content box, prepared as above.
  struct DrawCommand contentQuadCommand(const AffineTransform& transform) const;
  virtual void onContentSizeChanged() {}

  Vector<Node*> children_;
  Node* parent_ = nullptr;
  mutable bool childrenDirty_ = false;

  int tag_ = INVALID_TAG;
  std::string name_;
  void* userData_ = nullptr;
  Ref* userObject_ = nullptr;

  int localZOrder_ = 0;
  unsigned int orderOfArrival_ = 0;
  float globalZOrder_ = 0.f;

  Vec2 position_;
  Vec2 anchorPoint_;
  Size contentSize_;
  float scaleX_ = 1.f;
  float scaleY_ = 1.f;
  float rotation_ = 0.f;
  bool ignoreAnchorPointForPosition_ = false;
  mutable AffineTransform transform_;
  mutable bool transformDirty_ = true;

  bool visible_ = true;
  bool running_ = false;

  Color3B realColor_;
  Color3B displayedColor_;
  uint8_t realOpacity_ = 255;
  uint8_t displayedOpacity_ = 255;
  bool cascadeColor_ = false;
  bool cascadeOpacity_ = false;

  GLProgram* program_ = nullptr;

 private:
  void addChildHelper(Node* child, int localZOrder, int tag, const std::string& name, bool setTag);
  void detachChild(Node* child, bool cleanup);
  void updateCascadeColor();
  void updateCascadeOpacity();
};

}  // namespace stage
