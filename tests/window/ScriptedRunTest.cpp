// A scripted offscreen run: the script's steps reach the app through the
// binding in a phone host's order, and screenshots hold the drawn frame.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "platform/desktop/app/DesktopApp.h"
#include "platform/desktop/app/EngineBinding.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/TransitionScene.h"
#include "platform/desktop/image/RgbaImage.h"
#include "platform/desktop/script/RunScript.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Random.h"
#include "platform/engine/renderer/DrawCommand.h"
#include "platform/testing/EngineHarness.h"

namespace {

using desktop::TouchPhase;

// Keeps every host call as a string in one list, so that a test can compare the order across kinds
// of calls. Touches go to their own lists and do not show up between the others.
struct Recorder {
  std::vector<std::string> calls;
  std::vector<std::pair<TouchPhase, stage::Vec2>> touches;
  std::vector<int> touchIds;

  // The callbacks hold `this`, so the recorder must stay where it is and outlive the app that uses
  // the binding; the tests declare it before the app for that reason. A test may replace single
  // callbacks in the returned copy, and what it replaces is then no longer recorded.
  desktop::AppBinding binding() {
    desktop::AppBinding b;
    b.activityStart = [this] { calls.push_back("activityStart"); };
    b.appInit = [this] { calls.push_back("appInit"); };
    b.glContextAttributes = [this] {
      calls.push_back("glContextAttributes");
      return desktop::SurfaceAttributes{};
    };
    b.launch = [this] {
      calls.push_back("launch");
      // True lets the run go on to the script; on false the run ends with 1, as the last test here
      // shows.
      return true;
    };
    b.enterBackground = [this] { calls.push_back("enterBackground"); };
    b.activityStop = [this] { calls.push_back("activityStop"); };
    b.activityResume = [this] { calls.push_back("activityResume"); };
    b.enterForeground = [this] { calls.push_back("enterForeground"); };
    b.frameSizeChanged = [this](int w, int h) {
      calls.push_back("frameSizeChanged " + std::to_string(w) + "x" + std::to_string(h));
    };
    b.touch = [this](int id, TouchPhase phase, const stage::Vec2& p) {
      // Pushed together with the touch, so touchIds[i] is the finger of touches[i].
      touchIds.push_back(id);
      touches.emplace_back(phase, p);
    };
    b.backKey = [this] { calls.push_back("back"); };
    b.insertText = [this](const std::string& text) { calls.push_back("text " + text); };
    return b;
  }
};

class ScriptedRunTest : public ::testing::Test {
 protected:
  // A script with errors passes through here without a complaint: it is run() that answers it with
  // 1.
  desktop::DesktopOptions options(const std::string& script) {
    desktop::DesktopOptions o;
    o.headless = true;
    o.script = desktop::parseRunScript(script);
    o.screenshotFolder = engine_.writablePath() + "shots";
    return o;
  }

  // One engine for each test. A run ends its director, so a test that runs an app several times
  // sets up a fresh harness for each run.
  stage::harness::EngineHarness engine_;
};

TEST_F(ScriptedRunTest, StartsLikeAPhoneHostThenFollowsTheSteps) {
  Recorder recorder;
  desktop::DesktopApp app(options("background\nforeground\nkey back\ntype Ann 2\nresize 2048 1536\n"),
                          recorder.binding());
  EXPECT_EQ(app.run(), 0);
  // One step can make two calls, and their order matters: "background" gives enterBackground and
  // then activityStop, "foreground" gives activityResume and then enterForeground. The surface
  // attributes are asked for after appInit and before launch. "type" passes on the rest of its
  // line, blanks included.
  const std::vector<std::string> expected{
      "activityStart", "appInit", "glContextAttributes", "launch", "enterBackground", "activityStop",
      "activityResume", "enterForeground", "back", "text Ann 2", "frameSizeChanged 2048x1536"};
  EXPECT_EQ(recorder.calls, expected);
  // The recorder's frameSizeChanged only takes a note, so the view's new size comes from the app
  // itself and not from the binding.
  EXPECT_EQ(stage::Director::getInstance()->getOpenGLView()->getFrameSize(), stage::Size(2048, 1536));
}

TEST_F(ScriptedRunTest, TouchesArriveInDesignCoordinatesWhateverTheFrameSize) {
  Recorder recorder;
  // At 1024 x 768 a pixel is a design unit (y flipped); at 2048 x 1536 two
  // pixels are one.
  desktop::DesktopApp app(options("tap 100 68\nresize 2048 1536\ndrag 200 136 600 136 0.1\n"), recorder.binding());
  ASSERT_EQ(app.run(), 0);
  // Two touches from the tap, then at least began, one move and ended from the drag. The indices
  // below rely on this.
  ASSERT_GE(recorder.touches.size(), 5u);
  EXPECT_EQ(recorder.touches[0].first, TouchPhase::Began);
  // Script points count down from the top: 68 down is 768 - 68 = 700 up. After the resize the
  // drag's start 200, 136 halves to 100, 68 and so lands on the same design point; its end at x
  // 600 becomes 300.
  EXPECT_TRUE(recorder.touches[0].second.fuzzyEquals(stage::Vec2(100, 700), 0.01f));
  EXPECT_EQ(recorder.touches[1].first, TouchPhase::Ended);
  EXPECT_EQ(recorder.touches[2].first, TouchPhase::Began);
  EXPECT_TRUE(recorder.touches[2].second.fuzzyEquals(stage::Vec2(100, 700), 0.01f));
  EXPECT_EQ(recorder.touches.back().first, TouchPhase::Ended);
  EXPECT_TRUE(recorder.touches.back().second.fuzzyEquals(stage::Vec2(300, 700), 0.01f));
  // Touches 0 and 1 are the tap, 2 begins the drag and the last one ends it; whatever lies between
  // must be a move. Writing i + 1 on the left avoids taking 1 from an unsigned size.
  for (size_t i = 3; i + 1 < recorder.touches.size(); ++i) EXPECT_EQ(recorder.touches[i].first, TouchPhase::Moved);
  // One finger from began to ended.
  for (int id : recorder.touchIds) EXPECT_EQ(id, 0);
}

TEST_F(ScriptedRunTest, ScreenshotHoldsTheDrawnFrame) {
  Recorder recorder;
  desktop::AppBinding binding = recorder.binding();
  // The lower-left quarter of the design in orange.
  auto list = std::make_shared<stage::DrawList>();
  stage::DrawCommand quad;
  quad.quad = stage::Rect(0, 0, 512, 384);
  quad.color = stage::Color4B(255, 140, 0, 255);
  list->commands.push_back(quad);
  // The same list is handed out for every frame, so both screenshots show the same picture and
  // differ in scale only.
  binding.drawList = [list] { return list; };
  desktop::DesktopApp app(options("wait 0.1\nscreenshot first\nresize 480 360\nscreenshot small\n"), binding);
  ASSERT_EQ(app.run(), 0);
  ASSERT_EQ(app.screenshots().size(), 2u);
  const desktop::RgbaImage first = desktop::readPng(app.screenshots()[0]);
  ASSERT_EQ(first.width(), 1024);
  ASSERT_EQ(first.height(), 768);
  // Image rows count from the top, so row 700 is about 68 up in the design, below the quad's edge
  // at 384. The second point lies right of 512 and above 384, where nothing is drawn and the frame
  // stays black.
  EXPECT_EQ(first.pixel(100, 700), (desktop::Rgba{255, 140, 0, 255}));
  EXPECT_EQ(first.pixel(900, 100), (desktop::Rgba{0, 0, 0, 255}));
  const desktop::RgbaImage small = desktop::readPng(app.screenshots()[1]);
  ASSERT_EQ(small.width(), 480);
  ASSERT_EQ(small.height(), 360);
  // 480 x 360 has the design's 4:3 shape, so there are no bars. The quad now covers the left 240
  // columns and the lower 180 rows: 50, 330 is inside it and 430, 30 is outside.
  EXPECT_EQ(small.pixel(50, 330), (desktop::Rgba{255, 140, 0, 255}));
  EXPECT_EQ(small.pixel(430, 30), (desktop::Rgba{0, 0, 0, 255}));
}

TEST_F(ScriptedRunTest, AHeadlessRunDatesByTheWallClockFromItsStartOnByFrames) {
  stage::harness::EngineHarness fresh;  // a run ends the director
  stage::Clock::install(nullptr);       // the program's start: the system clock
  Recorder recorder;
  desktop::AppBinding binding = recorder.binding();
  int64_t atLaunch = 0;
  // Times are kept in whole seconds, so a gap of 30 s can read one off: 10.9 kept as 10 and 41.0
  // kept as 41 give 31. Hence the tolerance of 1 at the end.
  std::vector<int64_t> atTouch;
  binding.launch = [&] {
    atLaunch = stage::Clock::get().secondsSince1970();
    return true;
  };
  binding.touch = [&](int, TouchPhase, const stage::Vec2&) { atTouch.push_back(stage::Clock::get().secondsSince1970()); };
  // Read from a clock object of its own, so whatever clock the run installs can not shift the
  // bounds around the launch.
  const int64_t before = stage::SystemClock().secondsSince1970();
  desktop::DesktopApp app(options("wait 30\ntap 10 10\n"), binding);
  ASSERT_EQ(app.run(), 0);
  const int64_t after = stage::SystemClock().secondsSince1970();
  EXPECT_GE(atLaunch, before);
  EXPECT_LE(atLaunch, after);
  // Guards front(), which must not be called on an empty vector.
  ASSERT_FALSE(atTouch.empty());
  // 30 s of frames later, however fast they were drawn.
  EXPECT_NEAR(static_cast<double>(atTouch.front() - atLaunch), 30.0, 1.0);
}

TEST_F(ScriptedRunTest, ASeedReplacesTheLaunchsClockSeed) {
  // The app seeds from the clock at its launch; the first finger draws.
  auto firstDraw = [&](std::optional<uint64_t> seed) {
    stage::harness::EngineHarness fresh;  // a run ends the director
    Recorder recorder;
    desktop::AppBinding binding = recorder.binding();
    // Seeds from the clock in every run, with or without a seed in the options. The draws below
    // can match mt19937_64(99) only if that seed wins over this call.
    binding.launch = [] {
      stage::Random::get().seedFromClock();
      return true;
    };
    std::vector<uint64_t> draws;
    // Each phase of the tap draws once; only the first draw is compared.
    binding.touch = [&](int, TouchPhase, const stage::Vec2&) { draws.push_back(stage::Random::get().engine()()); };
    desktop::DesktopOptions o = options("wait 0.5\ntap 10 10\n");
    o.seed = seed;
    desktop::DesktopApp app(o, binding);
    EXPECT_EQ(app.run(), 0);
    // 0 stands for a run in which no touch arrived.
    return draws.empty() ? 0 : draws.front();
  };
  // Ties the engine to the standard generator: the first finger must get the very first number
  // after seeding, so a draw made between the seeding and the touch would fail here.
  EXPECT_EQ(firstDraw(99), std::mt19937_64(99)());
  EXPECT_EQ(firstDraw(99), firstDraw(99));
  EXPECT_NE(firstDraw(100), firstDraw(99));
  EXPECT_NE(firstDraw(std::nullopt), std::mt19937_64(99)());
}

TEST_F(ScriptedRunTest, ResizesDuringASlideTransitionLeaveTheNewSceneInAFittedFrame) {
  Recorder recorder;
  desktop::AppBinding binding = recorder.binding();
  desktop::bindEngine(binding);
  stage::Scene* incoming = nullptr;
  // Set after bindEngine, so this launch stays whatever that call put into the binding. `incoming`
  // is filled during the run and read after it.
  binding.launch = [&incoming] {
    stage::Scene* first = stage::Scene::create();
    first->addChild(stage::LayerColor::create(stage::Color4B(200, 40, 40, 255)));
    stage::Director::getInstance()->runWithScene(first);
    incoming = stage::Scene::create();
    incoming->addChild(stage::LayerColor::create(stage::Color4B(40, 40, 200, 255)));
    stage::Director::getInstance()->replaceScene(stage::TransitionSlideInR::create(0.5f, incoming));
    return true;
  };
  // The slide takes 0.5 s and the sizes change after 0.2 s, in the middle of it: a tall frame, a
  // very wide one, a single pixel, then the one that stays. Another 0.6 s carries the run past the
  // end of the slide before the screenshot.
  desktop::DesktopApp app(options("wait 0.2\nresize 600 760\nresize 4000 300\nresize 1 1\nresize 768 1024\n"
                                  "wait 0.6\nscreenshot after\n"),
                          binding);
  ASSERT_EQ(app.run(), 0);
  EXPECT_EQ(stage::Director::getInstance()->getRunningScene(), incoming);
  // The 4:3 design fitted into 768 x 1024 is 768 wide and 768 * 3 / 4 = 576 high. That leaves bars
  // of (1024 - 576) / 2 = 224 rows above and below, so row 10 is bar and row 512 is the middle of
  // the scene.
  EXPECT_EQ(stage::Director::getInstance()->getOpenGLView()->getFrameSize(), stage::Size(768, 576));
  const desktop::RgbaImage shot = desktop::readPng(app.screenshots().back());
  EXPECT_EQ(shot.pixel(384, 10), (desktop::Rgba{0, 0, 0, 255}));  // the bar
  EXPECT_EQ(shot.pixel(384, 512), (desktop::Rgba{40, 40, 200, 255}));
}

TEST_F(ScriptedRunTest, ScriptWithErrorsIsNotRun) {
  Recorder recorder;
  desktop::DesktopApp app(options("tap 1 2\nsqueeze 3\n"), recorder.binding());
  EXPECT_EQ(app.run(), 1);
  // The first step is a good one, yet not even activityStart is called: one bad line refuses the
  // whole script before the app starts.
  EXPECT_TRUE(recorder.calls.empty());
}

TEST_F(ScriptedRunTest, QuitEndsTheRunBeforeTheRemainingSteps) {
  Recorder recorder;
  desktop::DesktopApp app(options("quit\nkey back\n"), recorder.binding());
  // Quitting is a normal end and gives 0, unlike a failed launch.
  EXPECT_EQ(app.run(), 0);
  EXPECT_EQ(std::count(recorder.calls.begin(), recorder.calls.end(), "back"), 0);
}

TEST_F(ScriptedRunTest, AppThatDoesNotLaunchEndsTheRunWithAFailure) {
  Recorder recorder;
  desktop::AppBinding binding = recorder.binding();
  binding.launch = [] { return false; };
  desktop::DesktopApp app(options("key back\n"), binding);
  EXPECT_EQ(app.run(), 1);
}

}  // namespace
