#include "platform/engine/base/Random.h"

namespace stage {

Random& Random::get() {
  static Random instance;
  return instance;
}

int Random::nextInt(int low, int high) {
  if (high <= low) return low;
  std::uniform_int_distribution<int> dist(low, high);
  return dist(engine_);
}

double Random::nextDouble() {
  std::uniform_real_distribution<double> dist(0.0, 1.0);
  return dist(engine_);
}

}  // namespace stage
