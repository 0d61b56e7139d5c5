// EngineHarness gives each test a fresh engine: a headless GL view of the
// chosen frame size with the 1024x768 no-border design resolution, a manual
// clock, a seeded random source, a writable folder of its own, and frames
// stepped by hand.
//
//   EngineHarness engine({1920, 1080});
//   engine.step();          // one frame of 1/60 s
//   engine.advance(2.0);    // as many frames as 2 s take
#pragma once

#include <memory>
#include <string>

#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Types.h"

namespace stage::harness {

class EngineHarness {
 public:
  explicit EngineHarness(Size frameSize = Size(1024.f, 768.f));
  ~EngineHarness();
  EngineHarness(const EngineHarness&) = delete;
  EngineHarness& operator=(const EngineHarness&) = delete;

  // Runs `frames` frames of `dt` seconds each, moving the clock first.
  void step(int frames = 1, float dt = 1.f / 60.f);
  // Runs frames of 1/60 s until `seconds` have passed (the last one shorter).
  void advance(double seconds);

  ManualClock& clock() { return *clock_; }
  // A fresh folder for this test, ending with "/"; removed afterwards.
  const std::string& writablePath() const { return writablePath_; }

 private:
  std::shared_ptr<ManualClock> clock_;
  std::string writablePath_;
};

// A fresh empty folder under the system's temporary folder, ending with "/".
std::string makeTempDirectory(const std::string& prefix);

}  // namespace stage::harness
