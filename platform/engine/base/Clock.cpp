/*
 * Hands out the installed clock, or one shared SystemClock when there is none, and reads system
 * time through std::chrono.
 */
#include "platform/engine/base/Clock.h"

#include <chrono>

namespace stage {
namespace {
// The function-local static is built on first use, so install() does not depend on static
// initialisation order.
std::shared_ptr<Clock>& installed() {
  static std::shared_ptr<Clock> clock;
  return clock;
}
}  // namespace

Clock& Clock::get() {
  static SystemClock system;
  auto& clock = installed();
  return clock ? *clock : system;
}

void Clock::install(std::shared_ptr<Clock> clock) { installed() = std::move(clock); }

double SystemClock::monotonicSeconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

int64_t SystemClock::secondsSince1970() const {
  using namespace std::chrono;
  return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

}  // namespace stage
