/*
 * Moves a node by differences: each update works out how far the move should have come and adds
 * only what is new since the last one.
 */
#include "Kestrova/Actions/VQMoveByInc.h"

#include "platform/engine/2d/Node.h"

VQMoveByInc* VQMoveByInc::create(float duration, const stage::Vec2& displacement) {
  auto* action = new VQMoveByInc();
  return stage::finishCreate(action, action->initWithDuration(duration, displacement));
}

bool VQMoveByInc::initWithDuration(float duration, const stage::Vec2& displacement) {
  if (!stage::MoveBy::initWithDuration(duration, displacement)) return false;
  displacement_ = displacement;
  positionDelta_ = displacement;
  movedSoFar_ = stage::Vec2::ZERO;
  return true;
}

VQMoveByInc* VQMoveByInc::clone() const { return create(duration_, displacement_); }

void VQMoveByInc::startWithTarget(stage::Node* target) {
  stage::MoveBy::startWithTarget(target);
  positionDelta_ = displacement_;
  movedSoFar_ = stage::Vec2::ZERO;
}

void VQMoveByInc::update(float t) {
  if (!target_) return;
  // For (100, 0), t = 0.25 then 0.5 reaches 25 then 50, adding 25 twice. If an easing passes 1,
  // the next increment is negative and brings the node back.
  const stage::Vec2 reached = displacement_ * t;
  const stage::Vec2 increment = reached - movedSoFar_;
  movedSoFar_ = reached;
  target_->setPosition(target_->getPosition() + increment);
}
