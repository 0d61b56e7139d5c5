// The app from its own start, headless: splash, loading, home, into the free
// board and back; and a start with write access refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ScreenRun.h"

namespace {

using desktop::Rgba;

// The plain face of each mode card, right of its picture: the card's centre
// plus (76.5, -12.75) at 1024x768 (scale 0.85). Colours of the cards'
// gradients there.
struct Face {
  const char* name;
  float x, y;
  Rgba color;
};
const Face kFaces[] = {
    {"free board", 232 + 76.5f, 768 - 369 - 12.75f, {248, 131, 96, 255}},
    {"practice", 605 + 76.5f, 768 - 217.5f - 12.75f, {106, 181, 109, 255}},
    {"spelling quiz", 610.5f + 76.5f, 768 - 638.5f - 12.75f, {53, 171, 227, 255}},
    {"scrambled", 812 + 76.5f, 768 - 410.5f - 12.75f, {128, 94, 195, 255}},
};
// For Parents' green circle, the users card's white, the title's first tile.
constexpr float kParentsX = 38.25f, kParentsY = 64.6f;
constexpr float kUsersX = 250, kUsersY = 108.4f;
constexpr float kTitleX = 242, kTitleY = 728;
const Rgba kCoral{255, 138, 101, 255};
const Rgba kParentsGreen{147, 183, 51, 255};

bool white(Rgba p) { return p.r > 238 && p.g > 238 && p.b > 238; }

void expectHome(const desktop::RgbaImage& shot) {
  for (const Face& face : kFaces) {
    EXPECT_TRUE(ScreenRun::near(ScreenRun::at(shot, face.x, face.y), face.color, 16)) << face.name;
  }
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(shot, kParentsX, kParentsY), kParentsGreen)) << "For Parents";
  EXPECT_TRUE(white(ScreenRun::at(shot, kUsersX, kUsersY))) << "users card";
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(shot, kTitleX, kTitleY), kCoral)) << "title";
}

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
  const desktop::RgbaImage board = run.screenshot("board");
  for (const Face& face : kFaces) {
    EXPECT_FALSE(ScreenRun::near(ScreenRun::at(board, face.x, face.y), face.color, 16)) << face.name;
  }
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
