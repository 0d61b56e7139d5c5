// The app from its own start, headless: splash, loading, home, into the free
// board and back; and a start with write access refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "HomeShot.h"
#include "ScreenRun.h"

namespace {

using desktop::Rgba;
using homeshot::expectHome;
using homeshot::kCoral;
using homeshot::kFaces;

TEST(AppStartRunTest, FromTheSplashToHomeIntoTheBoardAndBack) {
  ScreenRun run("app-start");
  ASSERT_EQ(run.start({}, "app-start.run"), 0) << run.errors();
  // The splash picture's first tile, on the splash and the loading screen.
  for (const char* name : {"splash", "loading"}) {
    EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot(name), 60, 478), kCoral)) << name;
  }
  // The loading screen's green progress bubble, low in the middle.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("loading"), 150, 100), {147, 183, 51, 255}, 16));
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(run.screenshot("splash"), 150, 100), {147, 183, 51, 255}, 16));
  // The first start installed the voice.
  EXPECT_TRUE(std::filesystem::exists(run.dataRoot() + "ttsversion.txt"));
  expectHome(run.screenshot("home"));
  // The board has taken the screen: no mode card is left.
  EXPECT_FALSE(homeshot::showsAModeCard(run.screenshot("board")));
  expectHome(run.screenshot("home-again"));
}

TEST(AppStartRunTest, AVoicesRootThatIsAFileIsReplacedByTheInstalledVoice) {
  ScreenRun run("voice-root-file");
  std::filesystem::create_directories(run.dataRoot() + "tts");
  std::ofstream(run.dataRoot() + "tts/voice") << "not a folder";
  std::ofstream(run.dataRoot() + "ttsversion.txt") << "159";
  ASSERT_EQ(run.start({}, "app-start.run"), 0) << run.errors();
  EXPECT_TRUE(std::filesystem::is_regular_file(run.dataRoot() + "tts/voice/160/voices.ini"));
  std::ifstream version(run.dataRoot() + "ttsversion.txt");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(version), {}), "160");
  expectHome(run.screenshot("home"));
}

TEST(AppStartRunTest, WithWritingRefusedTheAppWaitsOnTheLaunchScreen) {
  ScreenRun run("refused-start");
  run.environment("TALKBOARD_REFUSE", "write");
  ASSERT_EQ(run.start({}, "refused-start.run"), 0) << run.errors();
  const desktop::RgbaImage shot = run.screenshot("refused");
  EXPECT_FALSE(std::filesystem::exists(run.dataRoot() + "ttsversion.txt"));
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(shot, kFaces[0].x, kFaces[0].y), kFaces[0].color, 16));
  // The permissions card: its green top and white bottom, before and after
  // its "OK" asked the host again and was refused.
  for (const char* name : {"refused", "refused-again"}) {
    SCOPED_TRACE(name);
    const desktop::RgbaImage card = run.screenshot(name);
    EXPECT_TRUE(ScreenRun::near(ScreenRun::at(card, 300, 600), {147, 183, 51, 255}));
    EXPECT_TRUE(ScreenRun::near(ScreenRun::at(card, 400, 160), {255, 255, 255, 255}));
  }
  // In between, the new card is still on its way up from below.
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(run.screenshot("refused-moving"), 400, 160), {255, 255, 255, 255}));
}

TEST(AppStartRunTest, EachScreenOfTheFlowOpensByName) {
  struct Case {
    const char* screen;
    float x, y;
    Rgba color;
  };
  for (const Case& c : {Case{"splash", 60, 478, kCoral}, Case{"loading", 60, 478, kCoral},
                        Case{"home", kFaces[0].x, kFaces[0].y, kFaces[0].color}}) {
    SCOPED_TRACE(c.screen);
    ScreenRun run(std::string("named-") + c.screen);
    ASSERT_EQ(run.start({"--screen", c.screen}, "named.run"), 0) << run.errors();
    EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("named"), c.x, c.y), c.color, 16));
  }
}

}  // namespace
