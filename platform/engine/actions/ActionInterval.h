// Interval actions spread over a duration.
//
// Timing: each step adds the frame's dt to the elapsed time (the frame an
// action is first stepped in counts whole) and calls update(t) with
// t = elapsed / duration clamped to [0, 1]. The action is done once the
// elapsed time reaches the duration; its last update is exactly update(1).
// A zero duration gives update(1) in the first step.
//
// Composition:
// - Sequence runs its members one after the other, splitting time by their
//   durations; each member ends with update(1) before the next starts, and an
//   instant member acts in the frame whose time passes its place.
// - Spawn runs its members together and lasts as long as the longest.
// - Repeat runs its member n times; RepeatForever never ends (time left over
//   at the end of one round carries into the next).
// - TargetedAction runs its member on another node.
#pragma once

#include <vector>

#include "platform/engine/actions/Action.h"
#include "platform/engine/base/Vector.h"

namespace stage {

class ActionInterval : public FiniteTimeAction {
 public:
  bool initWithDuration(float duration);
  bool isDone() const override;
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  double getElapsed() const { return elapsed_; }
  ActionInterval* clone() const override = 0;
  ActionInterval* reverse() const override { return nullptr; }

 protected:
  double elapsed_ = 0.0;
};

class DelayTime : public ActionInterval {
 public:
  static DelayTime* create(float duration);
  DelayTime* clone() const override { return create(duration_); }
  DelayTime* reverse() const override { return create(duration_); }
};

class Sequence : public ActionInterval {
 public:
  // Null members are skipped; an empty sequence fails (null).
  static Sequence* create(const Vector<FiniteTimeAction*>& actions);
  template <class... A>
  static Sequence* create(A*... actions) {
    Vector<FiniteTimeAction*> list;
    (list.pushBack(actions), ...);
    return create(list);
  }
  bool initWithActions(const Vector<FiniteTimeAction*>& actions);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Sequence* clone() const override;
  Sequence* reverse() const override;

 private:
  Vector<FiniteTimeAction*> actions_;
  std::vector<float> ends_;  // cumulative end time of each member
  size_t next_ = 0;          // members before this one are finished
  bool currentStarted_ = false;
};

class Spawn : public ActionInterval {
 public:
  static Spawn* create(const Vector<FiniteTimeAction*>& actions);
  template <class... A>
  static Spawn* create(A*... actions) {
    Vector<FiniteTimeAction*> list;
    (list.pushBack(actions), ...);
    return create(list);
  }
  bool initWithActions(const Vector<FiniteTimeAction*>& actions);

  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Spawn* clone() const override;
  Spawn* reverse() const override;

 private:
  Vector<FiniteTimeAction*> actions_;
  std::vector<bool> finished_;
};

class Repeat : public ActionInterval {
 public:
  static Repeat* create(FiniteTimeAction* action, unsigned int times);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  Repeat* clone() const override;
  Repeat* reverse() const override;
  ~Repeat() override;

 private:
  FiniteTimeAction* inner_ = nullptr;
  unsigned int times_ = 1;
  unsigned int completed_ = 0;
};

class RepeatForever : public ActionInterval {
 public:
  static RepeatForever* create(ActionInterval* action);
  void startWithTarget(Node* target) override;
  void stop() override;
  void step(float dt) override;
  bool isDone() const override { return false; }
  RepeatForever* clone() const override;
  RepeatForever* reverse() const override;
  ActionInterval* getInnerAction() const { return inner_; }
  ~RepeatForever() override;

 private:
  ActionInterval* inner_ = nullptr;
};

// Runs `action` on `target` whatever node the TargetedAction runs on.
class TargetedAction : public ActionInterval {
 public:
  static TargetedAction* create(Node* target, FiniteTimeAction* action);
  void startWithTarget(Node* target) override;
  void stop() override;
  void update(float t) override;
  TargetedAction* clone() const override;
  TargetedAction* reverse() const override;
  ~TargetedAction() override;

 private:
  Node* forcedTarget_ = nullptr;
  FiniteTimeAction* inner_ = nullptr;
};

}  // namespace stage
