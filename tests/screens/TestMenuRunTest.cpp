// The developer test menu run headless from --test-menu (window pixels,
// 1024 x 768): each item shows its node, then BACK IN THE GAME leaves for
// the home screen.
#include <gtest/gtest.h>

#include "ScreenRun.h"

namespace {

using desktop::Rgba;

const Rgba kMenuBlue{42, 137, 255, 255};

TEST(TestMenuRunTest, EachItemShowsItsNodeAndBackLeavesForHome) {
  ScreenRun run("test-menu");
  ASSERT_EQ(run.start({"--test-menu"}, "test-menu.run"), 0) << run.errors();

  const desktop::RgbaImage menu = run.screenshot("menu");
  EXPECT_TRUE(ScreenRun::near(menu.pixel(700, 300), kMenuBlue));
  // The white corner squares of one padding.
  EXPECT_TRUE(ScreenRun::near(menu.pixel(5, 5), {255, 255, 255, 255}));
  EXPECT_TRUE(ScreenRun::near(menu.pixel(1018, 762), {255, 255, 255, 255}));

  // The widget samples: the two button columns, then a modal's pink rows
  // and the recycling list, red from top to bottom at the end of its items.
  const desktop::RgbaImage ui = run.screenshot("ui");
  const Rgba alert = ui.pixel(14, 25);
  EXPECT_TRUE(alert.g > alert.r + 20 && alert.g > alert.b + 40) << "Alert";
  const Rgba modalButton = ui.pixel(1010, 25);
  EXPECT_TRUE(modalButton.g > modalButton.r + 20 && modalButton.g > modalButton.b + 40) << "ModalNode";
  EXPECT_TRUE(ScreenRun::near(run.screenshot("modal").pixel(300, 300), {221, 0, 208, 255}, 16));
  const desktop::RgbaImage end = run.screenshot("list-end");
  for (int y : {150, 430, 690}) {
    EXPECT_TRUE(ScreenRun::near(end.pixel(940, y), {255, 0, 0, 255}, 20)) << y;
  }

  // The segmented rows: white panels from x 307 at the right.
  const desktop::RgbaImage buttons = run.screenshot("buttons");
  EXPECT_TRUE(ScreenRun::near(buttons.pixel(400, 170), {255, 255, 255, 255}));
  EXPECT_TRUE(ScreenRun::near(buttons.pixel(290, 170), kMenuBlue));

  // The warning button closes the push-button column (red, 222,0,49).
  const desktop::RgbaImage column = run.screenshot("buttons2");
  EXPECT_TRUE(ScreenRun::near(column.pixel(45, 468), {222, 0, 49, 255}, 20));

  // Two swatches: VQ_MAIN_UI_COLOR first in the first column, the warning
  // red fourth in the second.
  const desktop::RgbaImage colors = run.screenshot("colors");
  EXPECT_TRUE(ScreenRun::near(colors.pixel(40, 88), {147, 183, 51, 255}, 16));
  EXPECT_TRUE(ScreenRun::near(colors.pixel(340, 172), {222, 0, 49, 255}, 16));
  const desktop::RgbaImage general = run.screenshot("app-colors");
  EXPECT_TRUE(ScreenRun::near(general.pixel(40, 88), {179, 179, 179, 255}, 16)) << "VQ_LIGHTGRAY_COLOR";

  const desktop::RgbaImage cleaned = run.screenshot("cleaned");
  EXPECT_TRUE(ScreenRun::near(cleaned.pixel(40, 88), kMenuBlue));

  // The device window: its rows' headings in light grey, values in black.
  const desktop::RgbaImage device = run.screenshot("device");
  bool heading = false, value = false;
  for (int x = 120; x < 560; ++x) {
    for (int y = 283; y < 303; ++y) {
      const Rgba p = device.pixel(x, y);
      if (x < 215 && p.r > 150 && p.r < 200 && p.g > 150 && p.g < 200) heading = true;
      if (x > 240 && p.r + p.g + p.b < 150) value = true;
    }
  }
  EXPECT_TRUE(heading) << "DEVICE";
  EXPECT_TRUE(value) << "the frame line";
  EXPECT_EQ(run.screenshot("portrait").width(), 768);

  // Home: no blue left where the menu was.
  const desktop::RgbaImage home = run.screenshot("home");
  EXPECT_FALSE(ScreenRun::near(home.pixel(700, 300), kMenuBlue, 40));
  EXPECT_FALSE(ScreenRun::near(home.pixel(512, 28), kMenuBlue, 40));
}

TEST(TestMenuRunTest, ItIsAlsoAScreenByName) {
  ScreenRun run("test-menu-named");
  ASSERT_EQ(run.start({"--screen", "test-menu"}, "splash.run"), 0) << run.errors();
  EXPECT_TRUE(ScreenRun::near(run.screenshot("splash").pixel(700, 300), kMenuBlue));
}

}  // namespace
