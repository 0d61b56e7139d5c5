// The window's frame loop, in a real SDL window (SDL's offscreen video driver,
// asked for by name): a still screen is drawn once and the loop sleeps until
// the next timer or queued host call, while an animation is drawn frame by
// frame. The bounds are loose: they tell "drawn only on a change" from
// "drawn every frame", not how fast the machine is.
#include <gtest/gtest.h>

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>

#include "platform/desktop/app/DesktopApp.h"
#include "platform/desktop/app/EngineBinding.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/base/Director.h"
#include "platform/testing/EngineHarness.h"

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

class WindowLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (const char* old = std::getenv("SDL_VIDEODRIVER")) oldDriver_ = old;
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
  }
  void TearDown() override {
    if (oldDriver_) {
      setenv("SDL_VIDEODRIVER", oldDriver_->c_str(), 1);
    } else {
      unsetenv("SDL_VIDEODRIVER");
    }
  }

  // Runs the window until the director ends; `build` fills the first scene.
  desktop::DesktopApp& run(const std::function<void(stage::Scene*)>& build) {
    desktop::AppBinding binding;
    desktop::bindEngine(binding);
    binding.launch = [build] {
      stage::Scene* scene = stage::Scene::create();
      scene->addChild(stage::LayerColor::create(stage::Color4B(40, 90, 160, 255)), 0, 1);
      stage::Director::getInstance()->runWithScene(scene);
      build(scene);
      return true;
    };
    desktop::DesktopOptions options;
    options.headless = false;
    app_.emplace(options, binding);
    started_ = Clock::now();
    EXPECT_EQ(app_->run(), 0);
    return *app_;
  }
  static void endAfter(stage::Scene* scene, float seconds) {
    scene->scheduleOnce([](float) { stage::Director::getInstance()->end(); }, seconds, "end");
  }

  stage::harness::EngineHarness engine_;
  std::optional<std::string> oldDriver_;
  std::optional<desktop::DesktopApp> app_;
  Clock::time_point started_;
};

TEST_F(WindowLoopTest, StillScreenIsDrawnOnceAndWakesForItsTimer) {
  double changedAt = -1.0;
  const desktop::DesktopApp& app = run([&](stage::Scene* scene) {
    scene->scheduleOnce(
        [&, scene](float) {
          changedAt = secondsSince(started_);
          scene->getChildByTag(1)->setColor(stage::Color3B(200, 60, 40));
        },
        0.3f, "change");
    endAfter(scene, 1.5f);
  });
  // The timer fired on time, not at the end of a sleep of a second.
  EXPECT_GT(changedAt, 0.25);
  EXPECT_LT(changedAt, 0.9);
  // The first frame and the change: a couple of draws, not 70.
  EXPECT_GE(app.framesDrawn(), 2u);
  EXPECT_LE(app.framesDrawn(), 5u);
  EXPECT_LT(app.framesRun(), 25u);
}

TEST_F(WindowLoopTest, AnimationIsDrawnFrameByFrame) {
  const desktop::DesktopApp& app = run([](stage::Scene* scene) {
    scene->getChildByTag(1)->runAction(stage::MoveBy::create(0.5f, stage::Vec2(300, 0)));
    endAfter(scene, 0.8f);
  });
  // Every frame of the move shows a new place: all of them are drawn (0.5 s
  // is 30 frames at 60 a second; fewer on a busy machine).
  EXPECT_GE(app.framesDrawn(), 5u);
  // Only the few frames after it, on the still screen, are not.
  EXPECT_LE(app.framesRun() - app.framesDrawn(), 6u);
}

TEST_F(WindowLoopTest, HostCallQueuedFromAnotherThreadWakesTheLoop) {
  std::atomic<double> queuedAt{-1.0};
  double deliveredAt = -1.0;
  std::thread host;
  run([&](stage::Scene* scene) {
    host = std::thread([&] {
      std::this_thread::sleep_for(std::chrono::milliseconds(300));
      queuedAt = secondsSince(started_);
      stage::Director::getInstance()->getScheduler()->performFunctionInMainThread(
          [&] { deliveredAt = secondsSince(started_); });
    });
    endAfter(scene, 1.5f);
  });
  host.join();
  ASSERT_GT(deliveredAt, 0.0);
  // Delivered at once, not after the rest of a sleep of a second.
  EXPECT_LT(deliveredAt - queuedAt, 0.5);
}

}  // namespace
