// VQMoveByInc: a timed move by a fixed displacement that adds only its own
// increment to the target's position at each frame. Several of them, and a
// finger drag, can act on one node at once: each adds exactly its own
// displacement over its duration and the other movements stay in effect.
//
//   tile->runAction(stage::EaseOut::create(VQMoveByInc::create(0.3f, {100, 0}), 2.f));
#pragma once

#include "platform/engine/actions/ActionGeometry.h"

class VQMoveByInc : public stage::MoveBy {
 public:
  // Null when the duration is refused.
  static VQMoveByInc* create(float duration, const stage::Vec2& displacement);
  bool initWithDuration(float duration, const stage::Vec2& displacement);

  VQMoveByInc* clone() const override;
  // Never reversed.
  VQMoveByInc* reverse() const override { return nullptr; }
  // A start (also a second one) begins again with nothing moved.
  void startWithTarget(stage::Node* target) override;
  void update(float t) override;

 private:
  using stage::MoveBy::initWithDuration;
  stage::Vec2 displacement_;
  stage::Vec2 movedSoFar_;
};
