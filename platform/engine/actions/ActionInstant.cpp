/*
 * Performs single actions on a node or calls a function, all through update(), whose t is ignored.
 * Run on its own, an action gets there through step(), which also marks it done; a Sequence or
 * other composite calls update() directly.
 */
#include "platform/engine/actions/ActionInstant.h"

#include "platform/engine/2d/Node.h"

namespace stage {

void ActionInstant::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  done_ = false;
}

void ActionInstant::step(float) {
  // Set before update(), because the call may destroy this action and no member may be written
  // afterwards.
  done_ = true;
  update(1.f);
}

CallFunc* CallFunc::create(std::function<void()> function) {
  auto* action = new CallFunc();
  action->function_ = std::move(function);
  return finishCreate(action, true);
}

void CallFunc::update(float) {
  if (!function_) return;
  // The local copy keeps the callable and its captures alive until the call returns.
  std::function<void()> function = function_;  // the action may die inside
  function();
}

CallFunc* CallFunc::clone() const { return create(function_); }

RemoveSelf* RemoveSelf::create(bool cleanup) {
  auto* action = new RemoveSelf();
  action->cleanup_ = cleanup;
  return finishCreate(action, true);
}

void RemoveSelf::update(float) {
  if (target_) target_->removeFromParentAndCleanup(cleanup_);
}

Show* Show::create() { return finishCreate(new Show(), true); }
void Show::update(float) {
  if (target_) target_->setVisible(true);
}
// Defined here because the header declares Hide only after Show.
ActionInstant* Show::reverse() const { return Hide::create(); }

Hide* Hide::create() { return finishCreate(new Hide(), true); }
void Hide::update(float) {
  if (target_) target_->setVisible(false);
}

ToggleVisibility* ToggleVisibility::create() { return finishCreate(new ToggleVisibility(), true); }
void ToggleVisibility::update(float) {
  if (target_) target_->setVisible(!target_->isVisible());
}

Place* Place::create(const Vec2& position) {
  auto* action = new Place();
  action->position_ = position;
  return finishCreate(action, true);
}
void Place::update(float) {
  // A stacking move running on the same node takes this jump as an outside shift and carries on
  // from it.
  if (target_) target_->setPosition(position_);
}

}  // namespace stage
