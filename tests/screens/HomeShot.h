// HomeShot: what a screenshot of the home screen at 1024x768 shows, checked
// at design points: each mode card's face, For Parents' green circle, the
// users card's white and the title's first tile.
//
//   expectHome(run.screenshot("home"));
//   EXPECT_FALSE(showsAModeCard(run.screenshot("board")));
#pragma once

#include <gtest/gtest.h>

#include "ScreenRun.h"

namespace homeshot {

// The plain face of each mode card, right of its picture: the card's centre
// plus (76.5, -12.75) at 1024x768 (scale 0.85). Colours of the cards'
// gradients there.
struct Face {
  const char* name;
  float x, y;
  desktop::Rgba color;
};
inline constexpr Face kFaces[] = {
    {"free board", 232 + 76.5f, 768 - 369 - 12.75f, {248, 131, 96, 255}},
    {"practice", 605 + 76.5f, 768 - 217.5f - 12.75f, {106, 181, 109, 255}},
    {"spelling quiz", 610.5f + 76.5f, 768 - 638.5f - 12.75f, {53, 171, 227, 255}},
    {"scrambled", 812 + 76.5f, 768 - 410.5f - 12.75f, {128, 94, 195, 255}},
};
// For Parents' green circle, the users card's white, the title's first tile.
inline constexpr float kParentsX = 38.25f, kParentsY = 64.6f;
inline constexpr float kUsersX = 250, kUsersY = 108.4f;
inline constexpr float kTitleX = 242, kTitleY = 728;
inline constexpr desktop::Rgba kCoral{255, 138, 101, 255};
inline constexpr desktop::Rgba kParentsGreen{147, 183, 51, 255};

inline bool white(desktop::Rgba p) { return p.r > 238 && p.g > 238 && p.b > 238; }

inline void expectHome(const desktop::RgbaImage& shot) {
  for (const Face& face : kFaces) {
    EXPECT_TRUE(ScreenRun::near(ScreenRun::at(shot, face.x, face.y), face.color, 16)) << face.name;
  }
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(shot, kParentsX, kParentsY), kParentsGreen)) << "For Parents";
  EXPECT_TRUE(white(ScreenRun::at(shot, kUsersX, kUsersY))) << "users card";
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(shot, kTitleX, kTitleY), kCoral)) << "title";
}

// Whether any mode card's face shows (a screen that took the whole frame
// shows none).
inline bool showsAModeCard(const desktop::RgbaImage& shot) {
  for (const Face& face : kFaces) {
    if (ScreenRun::near(ScreenRun::at(shot, face.x, face.y), face.color, 16)) return true;
  }
  return false;
}

}  // namespace homeshot
