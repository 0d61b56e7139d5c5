// Scripted run of the parents' help page: drawn with its heading's dark ink
// on the page colour, and scrolled by a drag.
#include <gtest/gtest.h>

#include "ScreenRun.h"

namespace {

using desktop::Rgba;

const Rgba kPage{246, 246, 249, 255};

// Some pixel of the box (design coordinates) is dark ink.
bool inkIn(const desktop::RgbaImage& shot, int x0, int x1, int y0, int y1) {
  for (int y = y0; y < y1; y += 2) {
    for (int x = x0; x < x1; ++x) {
      const Rgba p = ScreenRun::at(shot, static_cast<float>(x), static_cast<float>(y));
      if (p.r + p.g + p.b < 3 * 90) return true;
    }
  }
  return false;
}

TEST(HelpScreenRunTest, HelpPageIsDrawnAndScrolls) {
  ScreenRun run("help");
  ASSERT_EQ(run.start({"--screen", "help"}, "help.run"), 0) << run.errors();
  const desktop::RgbaImage shot = run.screenshot("help");
  // The window's content panel starts under its title bar (top at 720 - 60);
  // the page's margin shows the page colour, the heading is dark green ink.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(shot, 60, 600), kPage, 6));
  EXPECT_TRUE(inkIn(shot, 90, 500, 600, 650));
  // The first of the mode cards under the introduction: its coral face.
  const Rgba card = ScreenRun::at(shot, 263, 430);
  EXPECT_TRUE(card.r > 220 && card.g < 190 && card.b < 160) << int(card.r) << "," << int(card.g) << "," << int(card.b);
  // Scrolled: the page has moved under the same points.
  const desktop::RgbaImage scrolled = run.screenshot("help-scrolled");
  int changed = 0;
  for (int y = 100; y < 640; y += 10) changed += !ScreenRun::near(ScreenRun::at(shot, 200, y), ScreenRun::at(scrolled, 200, y), 6);
  EXPECT_GT(changed, 5);
}

}  // namespace
