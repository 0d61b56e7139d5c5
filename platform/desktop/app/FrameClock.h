// FrameClock is the clock of a headless run: it stands still between frames
// and moves by each frame's step, so what the app times by the clock (the
// loading screen's least time, speech and quiz timing) follows the frames as
// timers do, however fast or slow the machine makes them; a script gives the
// same run every time. It starts at the time the system clock tells. Other
// threads may read it while the frame thread moves it.
#pragma once

#include <atomic>
#include <cstdint>

#include "platform/engine/base/Clock.h"

namespace desktop {

class FrameClock final : public stage::Clock {
 public:
  FrameClock();
  double monotonicSeconds() const override { return monotonic_.load(); }
  int64_t secondsSince1970() const override;
  void advance(double seconds);

 private:
  const double start_;
  const int64_t epochStart_;
  std::atomic<double> monotonic_;
};

}  // namespace desktop
