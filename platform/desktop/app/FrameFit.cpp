/*
 * Shrinks at most one side of the window's box, then centres it.
 */
#include "platform/desktop/app/FrameFit.h"

#include <algorithm>
#include <cmath>

namespace desktop {

namespace {

constexpr double kNarrowest = 4.0 / 3.0;
constexpr double kWidest = 2.4;

}  // namespace

FrameBox fitFrame(int windowWidth, int windowHeight) {
  // Raising both sides to at least 1 keeps a zero height out of the division below.
  const int width = std::max(windowWidth, 1), height = std::max(windowHeight, 1);
  FrameBox box{0, 0, width, height};
  const double shape = static_cast<double>(width) / static_cast<double>(height);
  if (shape < kNarrowest) {
    box.height = std::clamp(static_cast<int>(std::lround(width / kNarrowest)), 1, height);
  } else if (shape > kWidest) {
    // A 3000x1000 window has shape 3, so the width becomes 2400 and x 300.
    box.width = std::clamp(static_cast<int>(std::lround(height * kWidest)), 1, width);
  }
  box.x = (width - box.width) / 2;
  box.y = (height - box.height) / 2;
  return box;
}

}  // namespace desktop
