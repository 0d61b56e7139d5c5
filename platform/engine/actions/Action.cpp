/*
 * Default behaviour for actions: remember the target, do nothing per step, and drop the target on
 * stop.
 */
#include "platform/engine/actions/Action.h"

namespace stage {

void Action::startWithTarget(Node* target) {
  originalTarget_ = target;
  target_ = target;
}

void Action::stop() { target_ = nullptr; }

void Action::step(float) {}

void Action::update(float) {}

}  // namespace stage
