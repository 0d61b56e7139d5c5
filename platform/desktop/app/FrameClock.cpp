/*
 * Takes its starting times from the system clock, then moves only through advance.
 */
#include "platform/desktop/app/FrameClock.h"

#include <cmath>

namespace desktop {

FrameClock::FrameClock()
    : start_(stage::SystemClock().monotonicSeconds()),
      epochStart_(stage::SystemClock().secondsSince1970()),
      monotonic_(start_) {}

int64_t FrameClock::secondsSince1970() const {
  return epochStart_ + static_cast<int64_t>(std::floor(monotonic_.load() - start_));
}

void FrameClock::advance(double seconds) {
  // Load and store are separate steps, so only one thread may advance the clock.
  if (seconds > 0.0) monotonic_.store(monotonic_.load() + seconds);
}

}  // namespace desktop
