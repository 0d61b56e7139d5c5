// Scripted runs of the screens opened by name: the home base, the launch
// screen, and the refusals of the option.
#include <gtest/gtest.h>

#include "ScreenRun.h"
#include "platform/desktop/app/FrameFit.h"

namespace {

using desktop::Rgba;

// The "More Apps" button's green label band, left of its label, and its
// light card, as HomeBaseLayer places the button at 1024x768 (bottom-right,
// scale 1.1: centre (892, 96.8)).
constexpr float kBandX = 800, kBandY = 22;
constexpr float kCardX = 905, kCardY = 150;
const Rgba kBandGreen{127, 158, 44, 255};

bool isSky(Rgba p) { return p.b > p.r && p.b > 200 && p.r > 180; }
bool isMeadow(Rgba p) { return p.g > p.r && p.g > p.b && p.g > 180; }

TEST(ScreenTableRunTest, HomeOnlineShowsTheBackgroundUprightAndMoreAppsInTheCorner) {
  ScreenRun run("home");
  run.environment("TALKBOARD_ONLINE", "1");
  ASSERT_EQ(run.start({"--screen", "home"}, "home.run"), 0) << run.errors();
  const desktop::RgbaImage shot = run.screenshot("home");
  ASSERT_EQ(shot.width(), 1024);
  // The baked background is upright: sky at the top, hills at the bottom.
  EXPECT_TRUE(isSky(ScreenRun::at(shot, 512, 740)));
  EXPECT_TRUE(isMeadow(ScreenRun::at(shot, 300, 15)));
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(shot, kBandX, kBandY), kBandGreen));
  const Rgba card = ScreenRun::at(shot, kCardX, kCardY);
  EXPECT_GT(card.r + card.g + card.b, 3 * 230);
  // The label's white ink on the band.
  bool ink = false;
  for (int x = 860; x < 950 && !ink; ++x) {
    const Rgba p = ScreenRun::at(shot, static_cast<float>(x), kBandY);
    ink = p.r > 230 && p.g > 230 && p.b > 230;
  }
  EXPECT_TRUE(ink);

  // A portrait window shows the whole landscape design between black bars.
  const desktop::RgbaImage portrait = run.screenshot("home-portrait");
  ASSERT_EQ(portrait.width(), 768);
  const desktop::FrameBox frame = desktop::fitFrame(portrait.width(), portrait.height());
  EXPECT_EQ(portrait.pixel(384, 20), (Rgba{0, 0, 0, 255}));
  EXPECT_TRUE(isSky(portrait.pixel(384, frame.y + 20)));
}

TEST(ScreenTableRunTest, HomeOfflineHasNoMoreAppsButton) {
  ScreenRun run("home-offline");
  ASSERT_EQ(run.start({"--screen", "home"}, "home.run"), 0) << run.errors();
  const desktop::RgbaImage shot = run.screenshot("home");
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(shot, kBandX, kBandY), kBandGreen));
  EXPECT_TRUE(isMeadow(ScreenRun::at(shot, kBandX, kBandY)));
  EXPECT_TRUE(isMeadow(ScreenRun::at(shot, kCardX, 60)));
}

TEST(ScreenTableRunTest, SplashLooksAsTheAppsOwnStart) {
  ScreenRun named("splash-named");
  ASSERT_EQ(named.start({"--screen", "splash"}, "splash.run"), 0) << named.errors();
  ScreenRun own("splash-own");
  ASSERT_EQ(own.start({}, "splash.run"), 0) << own.errors();
  const desktop::RgbaImage a = named.screenshot("splash");
  const desktop::RgbaImage b = own.screenshot("splash");
  ASSERT_EQ(a.width(), b.width());
  ASSERT_EQ(a.height(), b.height());
  int differing = 0;
  for (int y = 8; y < a.height(); y += 16) {
    for (int x = 8; x < a.width(); x += 16) differing += ScreenRun::near(a.pixel(x, y), b.pixel(x, y), 3) ? 0 : 1;
  }
  EXPECT_EQ(differing, 0);
  EXPECT_TRUE(isSky(ScreenRun::at(a, 512, 740)));
}

TEST(ScreenTableRunTest, UnknownNameListsTheKnownOnesBeforeAnyWindow) {
  ScreenRun run("nosuch");
  EXPECT_NE(run.start({"--screen", "nosuch"}, "splash.run"), 0);
  EXPECT_NE(run.errors().find("unknown screen nosuch; known screens: "), std::string::npos) << run.errors();
  EXPECT_NE(run.errors().find("home"), std::string::npos);
  EXPECT_NE(run.errors().find("splash"), std::string::npos);
  EXPECT_FALSE(run.hasScreenshot("splash"));
}

TEST(ScreenTableRunTest, ScreenWithTheDemoIsRefused) {
  ScreenRun run("demo-refused");
  EXPECT_NE(run.start({"--screen", "home", "--demo"}, "splash.run"), 0);
  EXPECT_NE(run.errors().find("--screen and --demo"), std::string::npos) << run.errors();
  EXPECT_FALSE(run.hasScreenshot("splash"));
}

}  // namespace
