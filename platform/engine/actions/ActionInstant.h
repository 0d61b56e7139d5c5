// Instant actions: no duration, they act once in their first step (inside a
// Sequence, in the frame that reaches them).
#pragma once

#include <functional>

#include "platform/engine/actions/Action.h"
#include "platform/engine/base/Types.h"

namespace stage {

class ActionInstant : public FiniteTimeAction {
 public:
  bool isDone() const override { return done_; }
  void startWithTarget(Node* target) override;
  void step(float dt) override;
  ActionInstant* clone() const override = 0;

 private:
  bool done_ = false;
};

// Calls a function (which may remove or release the target).
class CallFunc : public ActionInstant {
 public:
  static CallFunc* create(std::function<void()> function);
  void update(float t) override;
  CallFunc* clone() const override;
  CallFunc* reverse() const override { return clone(); }

 private:
  std::function<void()> function_;
};

// Removes the target from its parent, with cleanup.
class RemoveSelf : public ActionInstant {
 public:
  static RemoveSelf* create(bool cleanup = true);
  void update(float t) override;
  RemoveSelf* clone() const override { return create(cleanup_); }
  RemoveSelf* reverse() const override { return clone(); }

 private:
  bool cleanup_ = true;
};

class Show : public ActionInstant {
 public:
  static Show* create();
  void update(float t) override;
  Show* clone() const override { return create(); }
  ActionInstant* reverse() const override;
};

class Hide : public ActionInstant {
 public:
  static Hide* create();
  void update(float t) override;
  Hide* clone() const override { return create(); }
  ActionInstant* reverse() const override { return Show::create(); }
};

class ToggleVisibility : public ActionInstant {
 public:
  static ToggleVisibility* create();
  void update(float t) override;
  ToggleVisibility* clone() const override { return create(); }
  ToggleVisibility* reverse() const override { return clone(); }
};

// Moves the target to a position.
class Place : public ActionInstant {
 public:
  static Place* create(const Vec2& position);
  void update(float t) override;
  Place* clone() const override { return create(position_); }

 private:
  Vec2 position_;
};

}  // namespace stage
