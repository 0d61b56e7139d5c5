// The Scheduler runs timed callbacks once per frame, on the engine's thread.
//
// A callback belongs to a target (usually a node) and is named by a key; a
// target can have one callback per key. Scheduling a key again replaces the
// earlier one, so cancelling and re-scheduling gives exactly one firing.
// Callbacks of a paused target do not advance; nodes keep theirs paused while
// they are not in the running scene.
//
// Removing callbacks (even the running one, or every callback of the target)
// from inside a callback is safe. Callbacks added during an update first run
// in the next frame.
//
// performFunctionInMainThread() is the one thread-safe entry: other threads
// queue work there and the director runs it at the start of the next frame.
#pragma once

#include <climits>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace stage {

using SchedulerFunc = std::function<void(float)>;

constexpr unsigned int kRepeatForever = UINT_MAX - 1;

class Scheduler {
 public:
  Scheduler();
  ~Scheduler();
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;

  // Fires `callback` after `delay` seconds, then every `interval` seconds,
  // `repeat` more times (0 = once, kRepeatForever = until unscheduled).
  // An interval of 0 fires every frame.
  void schedule(const SchedulerFunc& callback, void* target, float interval, unsigned int repeat,
                float delay, bool paused, const std::string& key);
  void schedule(const SchedulerFunc& callback, void* target, float interval, bool paused,
                const std::string& key) {
    schedule(callback, target, interval, kRepeatForever, 0.f, paused, key);
  }
  void scheduleOnce(const SchedulerFunc& callback, void* target, float delay, bool paused,
                    const std::string& key) {
    schedule(callback, target, 0.f, 0, delay, paused, key);
  }

  // The per-frame update of a target; lower priorities run first.
  void scheduleUpdate(const SchedulerFunc& callback, void* target, int priority, bool paused);
  void unscheduleUpdate(void* target);

  void unschedule(const std::string& key, void* target);
  void unscheduleAllForTarget(void* target);
  void unscheduleAll();
  bool isScheduled(const std::string& key, const void* target) const;

  void pauseTarget(void* target);
  void resumeTarget(void* target);
  bool isTargetPaused(const void* target) const;

  // Slows or speeds every callback; 1 is real time.
  void setTimeScale(float scale) { timeScale_ = scale; }
  float getTimeScale() const { return timeScale_; }

  // One frame of `dt` seconds.
  void update(float dt);

  // Seconds until a callback is due: 0 when one runs every frame (a
  // per-frame update, an interval of 0), the time left to the next firing
  // otherwise, infinity when nothing is scheduled. Paused targets and
  // `ignoring` (the action manager's own update) do not count.
  double nextCallIn(const void* ignoring = nullptr) const;

  // Thread-safe: queues work for the start of the next frame, then calls
  // the wake-up (a frame loop waiting for events is woken by it).
  void performFunctionInMainThread(std::function<void()> function);
  void setWakeUp(std::function<void()> wakeUp);
  bool hasFunctionsToPerform() const;
  // Runs what was queued (the director does this first in every frame).
  void runFunctionsToBePerformed();
  void removeAllFunctionsToBePerformed();

 private:
  struct Timer;
  struct UpdateEntry;

  Timer* findTimer(const std::string& key, const void* target) const;
  void compact();

  std::vector<std::unique_ptr<Timer>> timers_;
  std::vector<std::unique_ptr<Timer>> addedTimers_;
  std::vector<std::unique_ptr<UpdateEntry>> updates_;
  std::vector<std::unique_ptr<UpdateEntry>> addedUpdates_;
  std::vector<const void*> pausedTargets_;
  bool updating_ = false;
  float timeScale_ = 1.f;

  mutable std::mutex functionsMutex_;
  std::vector<std::function<void()>> functionsToPerform_;
  std::function<void()> wakeUp_;
};

}  // namespace stage
