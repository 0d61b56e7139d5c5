/*
 * Copies a retained node's position, plus a fixed offset, to the action's target at each step. The
 * factories and the shorter init all lead to initWithTargetAndOffset, which refuses a null node
 * before any field changes.
 */
#include "Kestrova/Actions/VQFollow.h"

#include "platform/engine/2d/Node.h"
#include "platform/engine/base/Log.h"

VQFollow* VQFollow::create(stage::Node* followed, const stage::Rect& rect) {
  return createWithOffset(followed, 0.f, 0.f, rect);
}

VQFollow* VQFollow::createWithOffset(stage::Node* followed, float offsetX, float offsetY,
                                     const stage::Rect& rect) {
  auto* action = new VQFollow();
  return stage::finishCreate(action, action->initWithTargetAndOffset(followed, offsetX, offsetY, rect));
}

bool VQFollow::initWithTarget(stage::Node* followed, const stage::Rect& rect) {
  return initWithTargetAndOffset(followed, 0.f, 0.f, rect);
}

bool VQFollow::initWithTargetAndOffset(stage::Node* followed, float offsetX, float offsetY,
                                       const stage::Rect& rect) {
  if (!followed) {
    stage::log("\n## VQERROR::VQFollow::initWithTargetAndOffset the followed node is null");
    return false;
  }
  stage::safeAssign(followed_, followed);
  offset_ = stage::Vec2(offsetX, offsetY);
  worldRect_ = rect;
  return true;
}

VQFollow::~VQFollow() { stage::safeRelease(followed_); }

VQFollow* VQFollow::clone() const {
  return createWithOffset(followed_, offset_.x, offset_.y, worldRect_);
}

// Without a followed node the action counts as done.
bool VQFollow::isDone() const { return !followed_ || !followed_->isRunning(); }

// Clears the target first, so a later step returns without moving anything.
void VQFollow::stop() {
  target_ = nullptr;
  stage::Action::stop();
}

void VQFollow::step(float) {
  if (!target_ || !followed_) return;
  // Positions are passed on without conversion between parents: (100, 50) with offset (4, -4) puts
  // the target at (104, 46).
  target_->setPosition(followed_->getPosition() + offset_);
}
