/*
 * Draws every number from one shared Mersenne Twister engine, so a result depends on the seed and
 * on all draws made before it.
 */
#include "platform/engine/base/Random.h"

#include "platform/engine/base/Clock.h"

namespace stage {

Random& Random::get() {
  static Random instance;
  return instance;
}

void Random::seedFromClock() {
  const Clock& clock = Clock::get();
  const auto seconds = static_cast<uint64_t>(clock.secondsSince1970());
  const auto nanos = static_cast<uint64_t>(clock.monotonicSeconds() * 1e9);
  // seed_seq keeps 32 bits per value, so each 64-bit time goes in as two halves.
  std::seed_seq mixed{static_cast<uint32_t>(seconds), static_cast<uint32_t>(seconds >> 32),
                      static_cast<uint32_t>(nanos), static_cast<uint32_t>(nanos >> 32)};
  engine_.seed(mixed);
}

int Random::nextInt(int low, int high) {
  // nextInt(5, 3) returns 5 and does not advance the engine.
  if (high <= low) return low;
  std::uniform_int_distribution<int> dist(low, high);
  return dist(engine_);
}

double Random::nextDouble() {
  std::uniform_real_distribution<double> dist(0.0, 1.0);
  return dist(engine_);
}

}  // namespace stage
