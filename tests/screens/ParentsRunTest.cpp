// Scripted runs of the parents' area: For Parents and Other Apps over the
// home screen, each behind its gate, answered as the seed makes it ask.
#include <gtest/gtest.h>

#include "ScreenRun.h"

namespace {

using desktop::Rgba;

const Rgba kGreen{147, 183, 51, 255};        // title bars
const Rgba kButtonGreen{127, 158, 44, 255};  // push buttons and gate keys

TEST(ParentsRunTest, ForParentsOpensBehindTheGateAndClosesBackToHome) {
  ScreenRun run("parents");
  ASSERT_EQ(run.start({"--screen", "parents"}, "parents.run"), 0) << run.errors();
  const desktop::RgbaImage gate = run.screenshot("gate");
  // The title bar, and the gate's key 7.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(gate, 300, 690), kGreen, 16));
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(gate, 215, 500), kButtonGreen, 16));
  const desktop::RgbaImage menu = run.screenshot("menu");
  // The Email Us button; where the gate's key 7 was, the white Help row.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(menu, 85, 337), kButtonGreen, 16));
  const Rgba help = ScreenRun::at(menu, 300, 548);
  EXPECT_TRUE(help.r > 240 && help.g > 240 && help.b > 240);
  // The help page: its colour in the margin and its heading's dark ink.
  const desktop::RgbaImage page = run.screenshot("help");
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(page, 60, 600), {246, 246, 249, 255}, 6));
  bool ink = false;
  for (int x = 85; x < 600 && !ink; ++x) {
    for (int y = 585; y < 625 && !ink; y += 2) {
      const Rgba p = ScreenRun::at(page, static_cast<float>(x), static_cast<float>(y));
      ink = p.r + p.g + p.b < 3 * 90;
    }
  }
  EXPECT_TRUE(ink) << "the help page's heading";
  // Back from the page: the menu's Email Us button again.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("menu-again"), 85, 337), kButtonGreen, 16));
  // Closed: the home screen's free-board card shows again.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("closed"), 308.5f, 386.25f), {248, 131, 96, 255}, 16));
}

TEST(ParentsRunTest, OtherAppsShowsTheGridAndATapAsksForTheStorePage) {
  ScreenRun run("other-apps");
  run.environment("TALKBOARD_ONLINE", "1");
  ASSERT_EQ(run.start({"--screen", "other-apps"}, "other-apps.run"), 0) << run.errors();
  const desktop::RgbaImage grid = run.screenshot("grid");
  // The first icon's blue card and the third's green one, top row.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(grid, 140, 600), {126, 207, 247, 255}, 20));
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(grid, 780, 600), {157, 209, 160, 255}, 20));
  // The name buttons under them.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(grid, 100, 424), kButtonGreen, 16));
  EXPECT_NE(run.errors().find("store page not available on this computer: "
                              "market://details?id=com.kestrova.talkboard.fr"),
            std::string::npos)
      << run.errors();
}

}  // namespace
