// Action is something a node does over time (see ActionManager.h for how it
// runs). Node::runAction(action) starts it on the node:
//   startWithTarget(node) once, then step(dt) every frame until isDone(),
//   then stop().
//
// FiniteTimeAction adds a duration. Instant actions (duration 0) act in
// their first step; interval actions (ActionInterval.h) spread update(t)
// over their duration.
//
// clone() gives a fresh copy that can run on another node; reverse() the
// action that undoes it (null when it has none).
#pragma once

#include "platform/engine/base/Ref.h"

namespace stage {

class Node;

class Action : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  virtual Action* clone() const = 0;
  virtual Action* reverse() const { return nullptr; }
  virtual bool isDone() const { return true; }
  virtual void startWithTarget(Node* target);
  virtual void stop();
  virtual void step(float dt);
  // t is the progress, 0 to 1.
  virtual void update(float t);

  Node* getTarget() const { return target_; }
  void setTarget(Node* target) { target_ = target; }
  Node* getOriginalTarget() const { return originalTarget_; }
  int getTag() const { return tag_; }
  void setTag(int tag) { tag_ = tag; }

 protected:
  Action() = default;

  Node* target_ = nullptr;
  Node* originalTarget_ = nullptr;
  int tag_ = INVALID_TAG;
};

class FiniteTimeAction : public Action {
 public:
  float getDuration() const { return duration_; }
  void setDuration(float duration) { duration_ = duration; }
  FiniteTimeAction* clone() const override = 0;
  FiniteTimeAction* reverse() const override { return nullptr; }

 protected:
  float duration_ = 0.f;
};

}  // namespace stage
