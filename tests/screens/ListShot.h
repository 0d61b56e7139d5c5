// ListShot: what a screenshot of the Word List window at 1024x768 shows,
// read at design points (y up): a list row's green icon, a label's dark ink
// along a line, the white text of a green header.
//
//   EXPECT_TRUE(listshot::listIconAt(shot, listshot::rowY(0)));
//   EXPECT_GT(listshot::inkBetween(shot, 72, 110, 567), 3);
#pragma once

#include "ScreenRun.h"

namespace listshot {

inline constexpr desktop::Rgba kBarGreen{147, 183, 51, 255};  // the table's title bar, list icons

// The centre of the table's row i (rows of 60 from y 569 down).
inline constexpr float rowY(int i) { return 569.f - 60.f * static_cast<float>(i); }

// Dark ink along a row of design points, as a label's letters leave it.
inline int inkBetween(const desktop::RgbaImage& shot, float x0, float x1, float y) {
  int ink = 0;
  for (float x = x0; x < x1; x += 1.f) ink += ScreenRun::at(shot, x, y).r < 100 ? 1 : 0;
  return ink;
}

// White letters along a row of design points over a coloured band.
inline int whiteInkBetween(const desktop::RgbaImage& shot, float x0, float x1, float y) {
  int ink = 0;
  for (float x = x0; x < x1; x += 1.f) {
    const desktop::Rgba p = ScreenRun::at(shot, x, y);
    ink += p.r > 238 && p.g > 238 && p.b > 238 ? 1 : 0;
  }
  return ink;
}

// A list row's icon, tinted green, at the left of the row whose centre is y.
inline bool listIconAt(const desktop::RgbaImage& shot, float y) {
  for (float x = 80; x < 104; x += 1.f) {
    if (ScreenRun::near(ScreenRun::at(shot, x, y), kBarGreen, 24)) return true;
  }
  return false;
}

}  // namespace listshot
