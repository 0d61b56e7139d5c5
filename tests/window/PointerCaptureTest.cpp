// The window's pointer in a real SDL window (SDL's offscreen video driver):
// a mouse drag that leaves the window keeps its moves and ends at the
// release outside, with points beyond the design area passed on; losing the
// window's focus cancels every finger down, mouse and touch screen alike.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "platform/desktop/app/DesktopApp.h"
#include "platform/desktop/app/EngineBinding.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/EventListener.h"
#include "platform/engine/events/Touch.h"
#include "platform/testing/EngineHarness.h"

namespace {

struct Heard {
  std::string phase;
  int id;
  stage::Vec2 at;
};

class PointerCaptureTest : public ::testing::Test {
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

  // Runs the window; `events` are pushed into SDL's queue 0.1 s in, and the
  // run ends 0.3 s later. Returns what an all-at-once listener heard.
  std::vector<Heard> run(const std::vector<SDL_Event>& events) {
    std::vector<Heard> heard;
    desktop::AppBinding binding;
    desktop::bindEngine(binding);
    binding.launch = [&heard, events] {
      stage::Scene* scene = stage::Scene::create();
      auto* layer = stage::LayerColor::create(stage::Color4B(40, 90, 160, 255));
      scene->addChild(layer);
      auto* listener = stage::EventListenerTouchAllAtOnce::create();
      auto record = [&heard](const char* phase) {
        return [&heard, phase](const std::vector<stage::Touch*>& touches, stage::Event*) {
          for (stage::Touch* t : touches) heard.push_back({phase, t->getID(), t->getLocation()});
        };
      };
      listener->onTouchesBegan = record("began");
      listener->onTouchesMoved = record("moved");
      listener->onTouchesEnded = record("ended");
      listener->onTouchesCancelled = record("cancelled");
      stage::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, layer);
      stage::Director::getInstance()->runWithScene(scene);
      scene->scheduleOnce(
          [events](float) {
            for (SDL_Event event : events) SDL_PushEvent(&event);
          },
          0.1f, "push");
      scene->scheduleOnce([](float) { stage::Director::getInstance()->end(); }, 0.4f, "end");
      return true;
    };
    desktop::DesktopOptions options;
    options.headless = false;
    desktop::DesktopApp app(options, binding);
    EXPECT_EQ(app.run(), 0);
    return heard;
  }

  static SDL_Event mouseButton(Uint32 type, int x, int y) {
    SDL_Event event{};
    event.type = type;
    event.button.which = 0;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.x = x;
    event.button.y = y;
    return event;
  }
  static SDL_Event mouseMotion(int x, int y) {
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.which = 0;
    event.motion.x = x;
    event.motion.y = y;
    return event;
  }
  static SDL_Event finger(Uint32 type, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = 7;
    event.tfinger.x = x;
    event.tfinger.y = y;
    return event;
  }
  static SDL_Event focusLost() {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    return event;
  }

  stage::harness::EngineHarness engine_;
  std::optional<std::string> oldDriver_;
};

TEST_F(PointerCaptureTest, AMouseDragLeavingTheWindowEndsAtItsReleaseOutside) {
  const std::vector<Heard> heard = run({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 400), mouseMotion(-40, 380),
                                        mouseButton(SDL_MOUSEBUTTONUP, -60, 900)});
  ASSERT_EQ(heard.size(), 3u);
  EXPECT_EQ(heard[0].phase, "began");
  EXPECT_EQ(heard[1].phase, "moved");
  EXPECT_FLOAT_EQ(heard[1].at.x, -40.f);  // beyond the left edge, passed on
  EXPECT_EQ(heard[2].phase, "ended");
  EXPECT_FLOAT_EQ(heard[2].at.x, -60.f);
  EXPECT_FLOAT_EQ(heard[2].at.y, 768.f - 900.f);  // below the bottom edge
}

TEST_F(PointerCaptureTest, LosingTheFocusCancelsEveryFingerDown) {
  const std::vector<Heard> heard = run({mouseButton(SDL_MOUSEBUTTONDOWN, 100, 400),
                                        finger(SDL_FINGERDOWN, 0.5f, 0.5f), focusLost(), mouseMotion(120, 400),
                                        mouseButton(SDL_MOUSEBUTTONUP, 120, 400)});
  std::vector<int> cancelled;
  for (const Heard& h : heard) {
    if (h.phase == "cancelled") cancelled.push_back(h.id);
    // Nothing of the cancelled fingers comes after the focus went.
    EXPECT_NE(h.phase, "moved");
    EXPECT_NE(h.phase, "ended");
  }
  std::sort(cancelled.begin(), cancelled.end());
  EXPECT_EQ(cancelled, (std::vector<int>{0, 1}));
}

}  // namespace
