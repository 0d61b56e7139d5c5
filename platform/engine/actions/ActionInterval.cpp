/*
 * Keeps time for actions with a duration and builds composites out of other actions.
 * ActionInterval::step() turns elapsed time into t and calls update(); Sequence, Spawn, Repeat and
 * TargetedAction convert that t for their members and drive them with startWithTarget(), update()
 * and stop(), not with step(). RepeatForever instead steps its member, since it needs the time
 * left over after a round. Members can run code that stops or releases the composite, so the
 * updating loops hold a reference to themselves and check target_ before going on.
 */
#include "platform/engine/actions/ActionInterval.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/2d/Node.h"

namespace stage {

namespace {
// Frame steps are floats; a hair of slack keeps 60 steps of 1/60 s at 1 s.
constexpr double kTimeSlack = 1e-6;

// Members hold running state, so a cloned composite needs its own copies rather than shared
// pointers.
Vector<FiniteTimeAction*> cloneMembers(const Vector<FiniteTimeAction*>& members) {
  Vector<FiniteTimeAction*> copies;
  for (FiniteTimeAction* member : members) copies.pushBack(member->clone());
  return copies;
}

// Every member's reverse, last first when `backwards`; false when one has none.
bool reverseMembers(const Vector<FiniteTimeAction*>& members, bool backwards,
                    Vector<FiniteTimeAction*>& reversed) {
  const auto& list = members.data();
  for (size_t i = 0; i < list.size(); ++i) {
    FiniteTimeAction* r = list[backwards ? list.size() - 1 - i : i]->reverse();
    // The list may be partly filled at this point; callers drop it on false.
    if (!r) return false;
    reversed.pushBack(r);
  }
  return true;
}
}  // namespace

// ---- ActionInterval ------------------------------------------------------

bool ActionInterval::initWithDuration(float duration) {
  // A negative duration counts as zero.
  duration_ = std::max(0.f, duration);
  elapsed_ = 0.0;
  return true;
}

// Uses the same slack as step(), so the frame that sends update(1) is also the one that reports
// done. A zero duration is done even before its first step.
bool ActionInterval::isDone() const { return elapsed_ + kTimeSlack >= duration_; }

void ActionInterval::startWithTarget(Node* target) {
  FiniteTimeAction::startWithTarget(target);
  elapsed_ = 0.0;
}

void ActionInterval::step(float dt) {
  elapsed_ += dt;
  float t = 1.f;
  if (duration_ > 0.f && elapsed_ + kTimeSlack < duration_) {
    // The lower clamp matters only if a negative dt takes the elapsed time below zero.
    t = static_cast<float>(std::clamp(elapsed_ / duration_, 0.0, 1.0));
  }
  // Stays last: update() may release this action, so no member is read after it.
  update(t);
}

// ---- DelayTime -----------------------------------------------------------

DelayTime* DelayTime::create(float duration) {
  auto* action = new DelayTime();
  return finishCreate(action, action->initWithDuration(duration));
}

// ---- Sequence ------------------------------------------------------------

Sequence* Sequence::create(const Vector<FiniteTimeAction*>& actions) {
  auto* action = new Sequence();
  return finishCreate(action, action->initWithActions(actions));
}

bool Sequence::initWithActions(const Vector<FiniteTimeAction*>& actions) {
  if (actions.empty()) return false;
  actions_ = actions;
  float total = 0.f;
  ends_.clear();
  for (FiniteTimeAction* member : actions_) {
    // Durations 1, 0 and 2 give ends 1, 1 and 3; a member's start is its end minus its duration.
    total += member->getDuration();
    ends_.push_back(total);
  }
  return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Members are not started here but when their turn comes, so a MoveTo reads the position its
  // predecessor left.
  next_ = 0;
  currentStarted_ = false;
}

void Sequence::stop() {
  // Finished members were already stopped in update(), and later ones have not started.
  if (next_ < actions_.size() && currentStarted_) actions_.at(next_)->stop();
  ActionInterval::stop();
}

void Sequence::update(float t) {
  Node* target = target_;
  retain();  // a member may stop this sequence
  // At the end the exact duration is used, so rounding can't hold back the last member.
  const float now = t >= 1.f ? duration_ : t * duration_;
  const size_t count = actions_.size();
  // One long frame may finish several members. With durations 1, 0 and 2, t = 0.5 means 1.5 s: the
  // first two get update(1) and stop, and the third gets (1.5 - 1) / 2 = 0.25. A smaller t later
  // does not reopen finished members; only startWithTarget() does.
  while (next_ < count) {
    FiniteTimeAction* member = actions_.at(next_);
    const float start = ends_[next_] - member->getDuration();
    const bool passed = t >= 1.f || now + kTimeSlack >= ends_[next_];
    // A member can finish on the slack alone, a hair before its end; the next one then waits for a
    // later frame.
    if (!passed && now < start) break;
    if (!currentStarted_) {
      member->startWithTarget(target);
      currentStarted_ = true;
    }
    if (!passed) {
      const float d = member->getDuration();
      member->update(d > 0.f ? std::clamp((now - start) / d, 0.f, 1.f) : 1.f);
      break;
    }
    member->update(1.f);
    member->stop();
    currentStarted_ = false;
    ++next_;
    if (!target_) break;  // stopped from inside a member
  }
  // This may drop the last reference, so nothing may follow it.
  release();
}

Sequence* Sequence::clone() const { return create(cloneMembers(actions_)); }

Sequence* Sequence::reverse() const {
  Vector<FiniteTimeAction*> reversed;
  // One member without a reverse makes the whole result null.
  return reverseMembers(actions_, true, reversed) ? create(reversed) : nullptr;
}

// ---- Spawn ---------------------------------------------------------------

Spawn* Spawn::create(const Vector<FiniteTimeAction*>& actions) {
  auto* action = new Spawn();
  return finishCreate(action, action->initWithActions(actions));
}

bool Spawn::initWithActions(const Vector<FiniteTimeAction*>& actions) {
  if (actions.empty()) return false;
  actions_ = actions;
  float longest = 0.f;
  for (FiniteTimeAction* member : actions_) longest = std::max(longest, member->getDuration());
  return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // Gives finished_ one flag per member, which update() and stop() index.
  finished_.assign(actions_.size(), false);
  for (FiniteTimeAction* member : actions_) member->startWithTarget(target);
}

void Spawn::stop() {
  for (size_t i = 0; i < actions_.size(); ++i) {
    if (!finished_[i]) actions_.at(i)->stop();
  }
  ActionInterval::stop();
}

void Spawn::update(float t) {
  retain();
  const float now = t >= 1.f ? duration_ : t * duration_;
  for (size_t i = 0; i < actions_.size() && target_; ++i) {
    if (finished_[i]) continue;
    FiniteTimeAction* member = actions_.at(i);
    const float d = member->getDuration();
    // A zero-length member ends at once, which also keeps the division below away from d = 0. With
    // durations 1 and 2, t = 0.75 means 1.5 s: the first gets 1 and the second 0.75.
    const bool ends = t >= 1.f || now + kTimeSlack >= d;
    member->update(ends ? 1.f : now / d);
    if (ends) {
      // Marked before the stop, so a Spawn::stop() reached from there skips this member.
      finished_[i] = true;
      member->stop();
    }
  }
  release();
}

Spawn* Spawn::clone() const { return create(cloneMembers(actions_)); }

Spawn* Spawn::reverse() const {
  Vector<FiniteTimeAction*> reversed;
  // The order is kept because the members run together.
  return reverseMembers(actions_, false, reversed) ? create(reversed) : nullptr;
}

// ---- Repeat --------------------------------------------------------------

Repeat* Repeat::create(FiniteTimeAction* inner, unsigned int times) {
  if (!inner || times == 0) return nullptr;
  auto* action = new Repeat();
  action->inner_ = inner;
  // Held until the destructor releases it.
  inner->retain();
  action->times_ = times;
  return finishCreate(action, action->initWithDuration(inner->getDuration() * static_cast<float>(times)));
}

Repeat::~Repeat() { safeRelease(inner_); }

void Repeat::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  completed_ = 0;
  inner_->startWithTarget(target);
}

void Repeat::stop() {
  // After the last round update() has already stopped the member.
  if (completed_ < times_) inner_->stop();
  ActionInterval::stop();
}

void Repeat::update(float t) {
  retain();
  const float d = inner_->getDuration();
  // Rounds finished by now: all of them at t = 1, and for an instant member.
  const double rounds = (t >= 1.f || d <= 0.f) ? times_ : std::floor(t * duration_ / d + kTimeSlack);
  // With a member of 2 s run 3 times, t = 0.5 means 3 s, so 1.5 rounds floor to 1. The slack here
  // is a fraction of a round, not seconds.
  const unsigned int done = static_cast<unsigned int>(std::min<double>(rounds, times_));
  // Catches up on every round the frame passed, so each one still gets its update(1) and stop.
  while (completed_ < done && target_) {
    inner_->update(1.f);
    inner_->stop();
    ++completed_;
    // The last round is not restarted, which leaves the member stopped as stop() expects.
    if (completed_ < times_) inner_->startWithTarget(target_);
  }
  if (completed_ < times_ && target_) {
    // A zero-length member never gets here with a live target, since the loop has completed all
    // its rounds. In the example above, the second round gets (3 - 2) / 2 = 0.5.
    const float local = (t * duration_ - static_cast<float>(completed_) * d) / d;
    inner_->update(std::clamp(local, 0.f, 1.f));
  }
  release();
}

Repeat* Repeat::clone() const { return create(inner_->clone(), times_); }

Repeat* Repeat::reverse() const {
  FiniteTimeAction* r = inner_->reverse();
  return r ? create(r, times_) : nullptr;
}

// ---- RepeatForever -------------------------------------------------------

RepeatForever* RepeatForever::create(ActionInterval* inner) {
  if (!inner) return nullptr;
  auto* action = new RepeatForever();
  action->inner_ = inner;
  inner->retain();
  // The duration is that of one round, but isDone() ignores it.
  return finishCreate(action, action->initWithDuration(inner->getDuration()));
}

RepeatForever::~RepeatForever() { safeRelease(inner_); }

void RepeatForever::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  inner_->startWithTarget(target);
}

void RepeatForever::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void RepeatForever::step(float dt) {
  retain();
  inner_->step(dt);
  // A round of zero length would spin; it runs once per frame instead.
  int guard = 0;
  // Repeats because a long frame can cover several rounds; at most 1000 restarts happen per frame.
  while (target_ && inner_->isDone() && guard++ < 1000) {
    // Read before the restart resets the elapsed time. A 1 s member at 0.9 s stepped by 0.25
    // leaves 0.15 for the next round; finishing on the slack can make this slightly negative,
    // hence the max below.
    const double over = inner_->getElapsed() - inner_->getDuration();
    inner_->stop();
    inner_->startWithTarget(target_);
    if (inner_->getDuration() <= 0.f) break;
    inner_->step(static_cast<float>(std::max(0.0, over)));
  }
  release();
}

RepeatForever* RepeatForever::clone() const { return create(inner_->clone()); }

RepeatForever* RepeatForever::reverse() const {
  ActionInterval* r = inner_->reverse();
  return r ? create(r) : nullptr;
}

// ---- TargetedAction ------------------------------------------------------

TargetedAction* TargetedAction::create(Node* target, FiniteTimeAction* inner) {
  if (!target || !inner) return nullptr;
  auto* action = new TargetedAction();
  action->forcedTarget_ = target;
  // Both the node and the member are held until the destructor, so the node outlives its place in
  // the scene if need be.
  target->retain();
  action->inner_ = inner;
  inner->retain();
  return finishCreate(action, action->initWithDuration(inner->getDuration()));
}

TargetedAction::~TargetedAction() {
  safeRelease(inner_);
  safeRelease(forcedTarget_);
}

void TargetedAction::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  // The base keeps the node this action runs on; only the member is given the forced one.
  inner_->startWithTarget(forcedTarget_);
}

void TargetedAction::stop() {
  inner_->stop();
  ActionInterval::stop();
}

void TargetedAction::update(float t) { inner_->update(t); }

// The copy gets its own member but acts on the same node.
TargetedAction* TargetedAction::clone() const { return create(forcedTarget_, inner_->clone()); }

TargetedAction* TargetedAction::reverse() const {
  FiniteTimeAction* r = inner_->reverse();
  return r ? create(forcedTarget_, r) : nullptr;
}

}  // namespace stage
