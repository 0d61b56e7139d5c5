// The one seedable random source. Shuffles, the parental gate and particle
// effects draw from it so tests can fix the sequence with seed().
#pragma once

#include <cstdint>
#include <random>

namespace stage {

class Random {
 public:
  static Random& get();

  void seed(uint64_t value) { engine_.seed(value); }
  // Seeds from the clock in force (calendar and monotonic time), so each
  // start draws differently; a ManualClock makes it repeatable.
  void seedFromClock();
  // Uniform integer in [low, high].
  int nextInt(int low, int high);
  // Uniform real in [0, 1).
  double nextDouble();
  // Uniform real in [-1, 1], as the engine's rand_minus1_1.
  float minus1To1() { return static_cast<float>(nextDouble() * 2.0 - 1.0); }
  std::mt19937_64& engine() { return engine_; }

 private:
  Random() : engine_(0x5eed) {}
  std::mt19937_64 engine_;
};

}  // namespace stage
