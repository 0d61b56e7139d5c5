// The Director runs the frame loop: it owns the GL view, the scheduler and
// the running scene, and mainLoop(dt) is one frame:
//   1. deliver the calls queued from other threads (host callbacks),
//   2. run the scheduler (timers, updates and the actions),
//   3. apply a pending scene replacement,
//   4. build the draw list of the running scene,
//   5. drain the autorelease pool.
// The action manager runs inside step 2, as the scheduler's first update.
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

class ActionManager;
class EventDispatcher;
class Renderer;
class Scene;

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
  ActionManager* getActionManager() const { return actionManager_.get(); }
  EventDispatcher* getEventDispatcher() const { return eventDispatcher_.get(); }
  // Keeps the draw list of the last frame (see Renderer.h).
  Renderer* getRenderer() const { return renderer_.get(); }

  // Scenes. The first scene runs at once; a replacement takes effect in the
  // next frame (step 3), never inside the caller's stack. A replacement
  // asked while a transition runs waits until it ends. The scene left is
  // exited and cleaned up.
  void runWithScene(Scene* scene);
  void replaceScene(Scene* scene);
  Scene* getRunningScene() const { return runningScene_; }
  // The scene waiting to replace the running one, if any.
  Scene* getNextScene() const { return nextScene_; }
  // True while a transition scene runs (input is off meanwhile).
  bool isInTransition() const;
  // Called by a transition at its end: its incoming scene takes over in the
  // next frame's step 3.
  void transitionDidFinish(Scene* inScene);
  // Builds the draw list of the running scene now (step 4 of a frame).
  void drawScene();

  // Empties the texture and sprite-frame caches (each registers its purge).
  void purgeCachedData();
  void addPurgeHandler(std::function<void()> handler);

  // Asks the frame loop to end; the desktop window closes after the frame.
  void end() { ended_ = true; }
  bool isEnded() const { return ended_; }

  void mainLoop(float dt);

  // Seconds until a frame has something to do: 0 while an action runs, a
  // callback runs every frame, a scene is waiting to come in or a transition
  // runs, or work is queued from another thread; the time to the next timer
  // otherwise; infinity when nothing is due (then only input, a resize or
  // queued work can change the screen). A frame loop may sleep that long.
  double getTimeToNextFrameWork() const;
  unsigned int getTotalFrames() const { return totalFrames_; }
  float getDeltaTime() const { return deltaTime_; }

  // Back to a fresh director: no view, no scene, no schedules, actions,
  // listeners or queued calls, empty caches. Used by the test harness
  // between tests.
  void reset();

 private:
  Director();
  ~Director();
  void setNextScene(Scene* incoming);
  void applyPendingScene();
  void scheduleActionManager();

  GLView* glView_ = nullptr;
  std::unique_ptr<Scheduler> scheduler_;
  std::unique_ptr<ActionManager> actionManager_;
  std::unique_ptr<EventDispatcher> eventDispatcher_;
  std::unique_ptr<Renderer> renderer_;
  Scene* runningScene_ = nullptr;
  Scene* nextScene_ = nullptr;
  Scene* transitionHandover_ = nullptr;
  std::vector<std::function<void()>> purgeHandlers_;
  float contentScaleFactor_ = 1.f;
  double animationInterval_ = 1.0 / 60.0;
  bool animating_ = true;
  bool ended_ = false;
  unsigned int totalFrames_ = 0;
  float deltaTime_ = 0.f;
};

}  // namespace stage
