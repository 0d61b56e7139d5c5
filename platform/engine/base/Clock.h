// The one clock of the engine. Nothing in the core reads the wall clock
// directly: monotonic time drives timers and speech timing, and the calendar
// time stamps dates. Tests install a ManualClock and move it by hand.
#pragma once

#include <cstdint>
#include <memory>

namespace stage {

class Clock {
 public:
  virtual ~Clock() = default;
  // Seconds from an arbitrary start, never going back.
  virtual double monotonicSeconds() const = 0;
  // Whole seconds since 1970-01-01 00:00 UTC.
  virtual int64_t secondsSince1970() const = 0;

  // The clock in force (the system clock unless one was installed).
  static Clock& get();
  // Installs a clock; null restores the system clock.
  static void install(std::shared_ptr<Clock> clock);
};

class SystemClock final : public Clock {
 public:
  double monotonicSeconds() const override;
  int64_t secondsSince1970() const override;
};

// A clock that moves only when told; the director advances it by each frame's
// step when it is installed, so timers and time stamps agree in tests.
class ManualClock final : public Clock {
 public:
  explicit ManualClock(double monotonic = 0.0, int64_t epoch = 1767225600)
      : monotonic_(monotonic), epochStart_(epoch) {}
  double monotonicSeconds() const override { return monotonic_; }
  int64_t secondsSince1970() const override {
    return epochStart_ + static_cast<int64_t>(monotonic_);
  }
  void advance(double seconds) { monotonic_ += seconds; }
  void setEpoch(int64_t epoch) { epochStart_ = epoch; }
  void setMonotonic(double seconds) { monotonic_ = seconds; }

 private:
  double monotonic_;
  int64_t epochStart_;
};

}  // namespace stage
