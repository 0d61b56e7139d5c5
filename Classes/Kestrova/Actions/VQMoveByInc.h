// VQMoveByInc: a timed move by a fixed displacement that adds, at each
// frame, only its own increment to the target's position. Several moves, and
// a finger drag, can therefore act on one node at once and each adds exactly
// its displacement over its duration.
//
//   tile->runAction(EaseOut::create(VQMoveByInc::create(0.3f, Vec2(100, 0)), 2.f));
//
// Timing and the done test are the interval action's. It is never reversed
// (reverse() gives null). A copy, or a second start, begins again at the
// node's current position.
#pragma once

#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/base/Types.h"

class VQMoveByInc : public stage::MoveBy {
 public:
  // Null when the interval cannot be initialised with the duration.
  static VQMoveByInc* create(float duration, const stage::Vec2& displacement);
  bool initWithDuration(float duration, const stage::Vec2& displacement);

  VQMoveByInc* clone() const override;
  VQMoveByInc* reverse() const override { return nullptr; }
  void startWithTarget(stage::Node* target) override;
  void update(float t) override;

  const stage::Vec2& getDisplacement() const { return displacement_; }

 private:
  VQMoveByInc() = default;

  stage::Vec2 displacement_;
  // The part of the displacement already applied to the target.
  stage::Vec2 movedSoFar_;
};
