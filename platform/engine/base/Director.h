// The Director runs the frame loop: it owns the GL view, the scheduler and
// the running scene, and mainLoop(dt) is one frame:
//   1. deliver the calls queued from other threads (host callbacks),
//   2. run the scheduler (timers, updates and the actions),
//   3. apply a pending scene replacement,
//   4. build the draw list of the running scene,
//   5. drain the autorelease pool.
// While the animation is stopped (the app is in the background) a frame only
// delivers queued calls and drains the pool.
//
// Tests call mainLoop with a fixed step; nothing in the core reads the wall
// clock directly (see Clock.h).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/GLView.h"
#include "platform/engine/base/Scheduler.h"
#include "platform/engine/base/Types.h"

namespace stage {

class Director {
 public:
  static Director* getInstance();

  void setOpenGLView(GLView* view);
  GLView* getOpenGLView() const { return glView_; }

  // The design resolution (the size scenes are laid out in).
  Size getWinSize() const;
  Size getVisibleSize() const;
  Vec2 getVisibleOrigin() const;

  void setContentScaleFactor(float scale);
  float getContentScaleFactor() const { return contentScaleFactor_; }

  void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
  double getAnimationInterval() const { return animationInterval_; }
  void startAnimation() { animating_ = true; }
  void stopAnimation() { animating_ = false; }
  bool isAnimating() const { return animating_; }

  Scheduler* getScheduler() const { return scheduler_.get(); }

  // Empties the texture and sprite-frame caches (each registers its purge).
  void purgeCachedData();
  void addPurgeHandler(std::function<void()> handler);

  // Asks the frame loop to end; the desktop window closes after the frame.
  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }

  void mainLoop(float dt);
  unsigned int getTotalFrames() const { return totalFrames_; }
  float getDeltaTime() const { return deltaTime_; }

  // Back to a fresh director: no view, no schedules, no queued calls. Used by
  // the test harness between tests.
  void reset();

 private:
  Director();

  GLView* glView_ = nullptr;
  std::unique_ptr<Scheduler> scheduler_;
  std::vector<std::function<void()>> purgeHandlers_;
  float contentScaleFactor_ = 1.f;
  double animationInterval_ = 1.0 / 60.0;
  bool animating_ = true;
  bool ended_ = false;
  unsigned int totalFrames_ = 0;
  float deltaTime_ = 0.f;
};

}  // namespace stage
