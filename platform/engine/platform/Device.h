// Device: the engine's device services. The accelerometer can be switched
// on and off; on the desktop nothing feeds it, so acceleration listeners
// stay silent, but the switch and its interval are kept.
//
//   stage::Device::setAccelerometerEnabled(true);
#pragma once

namespace stage {

class Device {
 public:
  Device() = delete;

  static void setAccelerometerEnabled(bool enabled);
  static bool isAccelerometerEnabled();
  // Seconds between two readings (default 1/60).
  static void setAccelerometerInterval(float seconds);
  static float getAccelerometerInterval();
};

}  // namespace stage
