/*
 * Keeps two kinds of callbacks, per-frame updates and keyed timers, and runs the updates first in
 * each frame. Removal only marks an entry dead while update() is running, and additions go to side
 * lists; update() sweeps and merges them at its end, so the lists it walks do not change under it.
 * Targets are compared by address and never dereferenced. Work queued from other threads sits
 * apart under its own mutex; the rest has no lock and belongs to one thread.
 */
#include "platform/engine/base/Scheduler.h"

#include <algorithm>
#include <limits>

namespace stage {

// elapsed counts toward the delay first and toward the interval after that. A dead timer no longer
// fires or matches a lookup, and stays in memory until the next sweep.
struct Scheduler::Timer {
  SchedulerFunc callback;
  void* target = nullptr;
  std::string key;
  float interval = 0.f;
  unsigned int repeat = 0;
  float delay = 0.f;
  float elapsed = 0.f;
  unsigned int timesExecuted = 0;
  bool waitingForDelay = false;
  bool dead = false;
};

struct Scheduler::UpdateEntry {
  SchedulerFunc callback;
  void* target = nullptr;
  int priority = 0;
  bool dead = false;
};

// Both are defined here because destroying the unique_ptr lists needs the complete Timer and
// UpdateEntry types.
Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

void Scheduler::schedule(const SchedulerFunc& callback, void* target, float interval,
                         unsigned int repeat, float delay, bool paused, const std::string& key) {
  // Keeps at most one live timer for each key and target.
  unschedule(key, target);
  auto timer = std::make_unique<Timer>();
  timer->callback = callback;
  timer->target = target;
  timer->key = key;
  // A negative interval becomes 0, which means every frame.
  timer->interval = std::max(0.f, interval);
  timer->repeat = repeat;
  timer->delay = std::max(0.f, delay);
  timer->waitingForDelay = delay > 0.f;
  // This pauses all callbacks of the target, not just this one. Passing false does not resume a
  // target that is already paused.
  if (paused) pauseTarget(target);
  if (updating_) {
    addedTimers_.push_back(std::move(timer));
  } else {
    timers_.push_back(std::move(timer));
  }
}

void Scheduler::scheduleUpdate(const SchedulerFunc& callback, void* target, int priority,
                               bool paused) {
  unscheduleUpdate(target);
  auto entry = std::make_unique<UpdateEntry>();
  entry->callback = callback;
  entry->target = target;
  entry->priority = priority;
  if (paused) pauseTarget(target);
  auto& list = updating_ ? addedUpdates_ : updates_;
  list.push_back(std::move(entry));
  if (!updating_) {
    // The stable sort keeps entries of equal priority in the order they were added.
    std::stable_sort(updates_.begin(), updates_.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
  }
}

void Scheduler::unscheduleUpdate(void* target) {
  for (auto* list : {&updates_, &addedUpdates_}) {
    for (auto& entry : *list) {
      // Marks the side list too, so an update added and removed within one frame never runs.
      if (entry->target == target) entry->dead = true;
    }
  }
  if (!updating_) compact();
}

Scheduler::Timer* Scheduler::findTimer(const std::string& key, const void* target) const {
  for (const auto* list : {&timers_, &addedTimers_}) {
    for (const auto& timer : *list) {
      if (!timer->dead && timer->target == target && timer->key == key) return timer.get();
    }
  }
  return nullptr;
}

// findTimer() skips dead timers, so each pass kills one live match and the loop ends when none is
// left.
void Scheduler::unschedule(const std::string& key, void* target) {
  while (Timer* timer = findTimer(key, target)) timer->dead = true;
  if (!updating_) compact();
}

void Scheduler::unscheduleAllForTarget(void* target) {
  for (auto* list : {&timers_, &addedTimers_}) {
    for (auto& timer : *list) {
      if (timer->target == target) timer->dead = true;
    }
  }
  unscheduleUpdate(target);
  // Forgets the pause as well, so a later object at the same address does not start out paused.
  pausedTargets_.erase(std::remove(pausedTargets_.begin(), pausedTargets_.end(), target),
                       pausedTargets_.end());
  if (!updating_) compact();
}

void Scheduler::unscheduleAll() {
  for (auto* list : {&timers_, &addedTimers_}) {
    for (auto& timer : *list) timer->dead = true;
  }
  for (auto* list : {&updates_, &addedUpdates_}) {
    for (auto& entry : *list) entry->dead = true;
  }
  pausedTargets_.clear();
  if (!updating_) compact();
}

bool Scheduler::isScheduled(const std::string& key, const void* target) const {
  return findTimer(key, target) != nullptr;
}

void Scheduler::pauseTarget(void* target) {
  if (!isTargetPaused(target)) pausedTargets_.push_back(target);
}

void Scheduler::resumeTarget(void* target) {
  pausedTargets_.erase(std::remove(pausedTargets_.begin(), pausedTargets_.end(), target),
                       pausedTargets_.end());
}

bool Scheduler::isTargetPaused(const void* target) const {
  return std::find(pausedTargets_.begin(), pausedTargets_.end(), target) != pausedTargets_.end();
}

// Frees dead entries, so it must not run while update() may still hold a pointer to one. The side
// lists are filtered when they are merged.
void Scheduler::compact() {
  timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->dead; }),
                timers_.end());
  updates_.erase(
      std::remove_if(updates_.begin(), updates_.end(), [](const auto& u) { return u->dead; }),
      updates_.end());
}

void Scheduler::update(float rawDt) {
  const float dt = rawDt * timeScale_;
  updating_ = true;

  // Index loops: callbacks may add entries, which go to the added lists.
  for (size_t i = 0; i < updates_.size(); ++i) {
    UpdateEntry* entry = updates_[i].get();
    // Checked just before each call, so a callback can stop or pause others that come later in the
    // same frame.
    if (entry->dead || isTargetPaused(entry->target)) continue;
    SchedulerFunc callback = entry->callback;  // the entry may die inside
    callback(dt);
  }

  for (size_t i = 0; i < timers_.size(); ++i) {
    Timer* timer = timers_[i].get();
    if (timer->dead || isTargetPaused(timer->target)) continue;
    timer->elapsed += dt;
    // Runs the callback once and tells whether the timer may go on; false means that was its last
    // firing or the callback removed it.
    auto fire = [&](float passed) {
      SchedulerFunc callback = timer->callback;
      ++timer->timesExecuted;
      // The first firing is not counted as a repeat: with repeat 2, timesExecuted reaches 3 > 2 on
      // the third call, which is the last.
      const bool last = timer->repeat != kRepeatForever && timer->timesExecuted > timer->repeat;
      // Marked before the call, so inside its last callback the timer already reads as not
      // scheduled.
      if (last) timer->dead = true;
      callback(passed);
      return !last && !timer->dead;
    };
    if (timer->waitingForDelay) {
      if (timer->elapsed < timer->delay) continue;
      // Time past the delay counts toward the first interval: a delay of 1 reached at 1.25 leaves
      // 0.25.
      timer->elapsed -= timer->delay;
      timer->waitingForDelay = false;
      if (!fire(timer->delay)) continue;
    }
    if (timer->interval <= 0.f) {
      // The first firing happens even in a frame of zero length; later ones need time to have
      // passed.
      if (timer->timesExecuted == 0 || timer->elapsed > 0.f) {
        const float passed = timer->elapsed;
        timer->elapsed = 0.f;
        fire(passed);
      }
      continue;
    }
    // Catches up after a long frame: with interval 0.5 and 1.25 elapsed it fires twice, passing
    // 0.5 each time, and carries 0.25 over.
    while (timer->elapsed >= timer->interval && !timer->dead) {
      timer->elapsed -= timer->interval;
      if (!fire(timer->interval)) break;
    }
  }

  // Cleared before the sweep and merge, once no callback is running, so later calls change the
  // main lists directly.
  updating_ = false;
  compact();
  for (auto& timer : addedTimers_) {
    if (!timer->dead) timers_.push_back(std::move(timer));
  }
  addedTimers_.clear();
  bool addedAny = false;
  for (auto& entry : addedUpdates_) {
    if (!entry->dead) {
      updates_.push_back(std::move(entry));
      addedAny = true;
    }
  }
  addedUpdates_.clear();
  if (addedAny) {
    std::stable_sort(updates_.begin(), updates_.end(),
                     [](const auto& a, const auto& b) { return a->priority < b->priority; });
  }
}

bool Scheduler::hasFunctionsToPerform() const {
  std::lock_guard<std::mutex> lock(functionsMutex_);
  return !functionsToPerform_.empty();
}

double Scheduler::nextCallIn(const void* ignoring) const {
  constexpr double kNever = std::numeric_limits<double>::infinity();
  // With time stopped or negative no callback comes due, and the division below needs a positive
  // scale.
  if (timeScale_ <= 0.f) return kNever;
  double next = kNever;
  for (const auto* list : {&updates_, &addedUpdates_}) {
    for (const auto& entry : *list) {
      if (!entry->dead && entry->target != ignoring && !isTargetPaused(entry->target)) return 0.0;
    }
  }
  for (const auto* list : {&timers_, &addedTimers_}) {
    for (const auto& timer : *list) {
      if (timer->dead || isTargetPaused(timer->target)) continue;
      float left = 0.f;
      if (timer->waitingForDelay) {
        left = timer->delay - timer->elapsed;
      } else if (timer->interval > 0.f) {
        left = timer->interval - timer->elapsed;
      }
      // Converts scaled time to real time: 1 second left at scale 0.5 is 2 real seconds. An
      // overdue timer counts as 0.
      next = std::min(next, std::max(0.0, static_cast<double>(left)) / static_cast<double>(timeScale_));
    }
  }
  return next;
}

void Scheduler::setWakeUp(std::function<void()> wakeUp) {
  std::lock_guard<std::mutex> lock(functionsMutex_);
  wakeUp_ = std::move(wakeUp);
}

void Scheduler::performFunctionInMainThread(std::function<void()> function) {
  std::lock_guard<std::mutex> lock(functionsMutex_);
  functionsToPerform_.push_back(std::move(function));
  // Called after the push, so a woken loop finds the work. The mutex is still held, so the wake-up
  // must not call back into these queue methods.
  if (wakeUp_) wakeUp_();
}

void Scheduler::runFunctionsToBePerformed() {
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard<std::mutex> lock(functionsMutex_);
    // Taking the whole batch lets functions run without the lock. They may queue more work, which
    // waits for the next call, and clearing the queue does not stop a batch already taken.
    batch.swap(functionsToPerform_);
  }
  for (auto& function : batch) function();
}

void Scheduler::removeAllFunctionsToBePerformed() {
  std::lock_guard<std::mutex> lock(functionsMutex_);
  functionsToPerform_.clear();
}

}  // namespace stage
