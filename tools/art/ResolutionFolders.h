// The resolution folders every generated picture is made for. A picture for
// "ipad" is drawn at design size, "ipadhd" at twice that, "sd" at 0.46875
// (the resource height 360 of the small folder over the design height 768).
#pragma once

#include <array>
#include <cmath>

namespace art {

struct ResolutionFolder {
  const char* name;
  float scale;
};

inline constexpr std::array<ResolutionFolder, 3> kResolutionFolders{{
    {"sd", 0.46875f},
    {"ipad", 1.f},
    {"ipadhd", 2.f},
}};

// Pixels of a design length in a folder; never below one pixel.
inline int pixelsFor(float designLength, float scale) {
  const long pixels = std::lround(designLength * scale);
  return pixels < 1 ? 1 : static_cast<int>(pixels);
}

}  // namespace art
