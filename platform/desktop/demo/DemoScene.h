// DemoScene is the stand-in's own scene, shown until the app's launch road
// exists: a sky, a meadow, a turning sun, a greeting in the system font,
// the word "cat" in board tiles, a button that counts its taps, a name field
// to type into, all from the generated artwork. The back key sets the count
// back to zero.
//
// Named children, for whoever looks for them: "sky", "meadow", "sun",
// "title", "tiles" (the word's tiles, each a background frame with its
// letter), "button", "taps" (the count, "Taps: N"), "name" (the field).
#pragma once

#include "platform/engine/2d/Scene.h"

namespace desktop {

class DemoScene {
 public:
  // The scene, autoreleased; null when its pictures are missing (logged).
  static stage::Scene* create();

  // Where the scene's parts stand, in design coordinates.
  static constexpr float kMeadowHeight = 220.f;
  static constexpr float kSunX = 840.f, kSunY = 620.f;
  static constexpr float kTilesY = 130.f;
  static constexpr float kTitleY = 470.f, kTitleSize = 56.f;
  static constexpr float kButtonX = 380.f, kButtonY = 330.f;
  static constexpr float kFieldX = 680.f, kFieldY = 330.f;
  static constexpr float kTapsY = 260.f;
};

}  // namespace desktop
