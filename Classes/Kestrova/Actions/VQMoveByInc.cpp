#include "Kestrova/Actions/VQMoveByInc.h"

#include "platform/engine/2d/Node.h"

VQMoveByInc* VQMoveByInc::create(float duration, const stage::Vec2& displacement) {
  auto* action = new VQMoveByInc();
  return stage::finishCreate(action, action->initWithDuration(duration, displacement));
}

bool VQMoveByInc::initWithDuration(float duration, const stage::Vec2& displacement) {
  if (!stage::MoveBy::initWithDuration(duration, displacement)) return false;
  displacement_ = displacement;
  return true;
}

VQMoveByInc* VQMoveByInc::clone() const { return create(duration_, displacement_); }

void VQMoveByInc::startWithTarget(stage::Node* target) {
  stage::MoveBy::startWithTarget(target);
  positionDelta_ = displacement_;
  movedSoFar_ = stage::Vec2(0.f, 0.f);
}

void VQMoveByInc::update(float t) {
  if (!target_) return;
  const stage::Vec2 done = displacement_ * t;
  const stage::Vec2 increment = done - movedSoFar_;
  movedSoFar_ = done;
  target_->setPosition(target_->getPosition() + increment);
}
