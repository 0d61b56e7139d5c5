/*
 * Keeps the accelerometer switch and its interval in two atomics, so different threads may set and
 * read them.
 */
#include "platform/engine/platform/Device.h"

#include <atomic>

namespace stage {
namespace {

std::atomic<bool> accelerometerOn{false};
std::atomic<float> accelerometerInterval{1.f / 60.f};

}  // namespace

void Device::setAccelerometerEnabled(bool enabled) { accelerometerOn = enabled; }
bool Device::isAccelerometerEnabled() { return accelerometerOn; }
void Device::setAccelerometerInterval(float seconds) {
  // Zero, a negative value or NaN leaves the old interval.
  if (seconds > 0.f) accelerometerInterval = seconds;
}
float Device::getAccelerometerInterval() { return accelerometerInterval; }

}  // namespace stage
