/*
 * Runs one frame at a time and moves scenes in and out between the scheduler's work and drawing.
 * Scene requests are parked in nextScene_ or transitionHandover_, and applyPendingScene() later
 * passes one to setNextScene(), which does the exit and enter calls. Only a first scene, with none
 * running, skips the wait. Each of the three scene pointers owns a reference, which moves along
 * with the scene.
 */
#include "platform/engine/base/Director.h"

#include <climits>
#include <limits>

#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/2d/TransitionScene.h"
#include "platform/engine/actions/ActionManager.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/TouchInput.h"
#include "platform/engine/label/BitmapFont.h"
#include "platform/engine/renderer/GLProgram.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/engine/renderer/TextureCache.h"

namespace stage {

Director* Director::getInstance() {
  // Allocated once and never deleted, so it stays usable while static objects are destroyed at
  // exit.
  static Director* instance = new Director();
  return instance;
}

Director::Director()
    : scheduler_(std::make_unique<Scheduler>()),
      actionManager_(std::make_unique<ActionManager>()),
      eventDispatcher_(std::make_unique<EventDispatcher>()),
      renderer_(std::make_unique<Renderer>()) {
  scheduleActionManager();
  addPurgeHandler([] { TextureCache::getInstance()->removeAllTextures(); });
  addPurgeHandler([] { SpriteFrameCache::getInstance()->removeSpriteFrames(); });
  addPurgeHandler([] { BitmapFont::clearCache(); });
}

Director::~Director() = default;

void Director::scheduleActionManager() {
  ActionManager* actions = actionManager_.get();
  // INT_MIN puts actions ahead of other updates. The manager's pointer is the key, and
  // getTimeToNextFrameWork() passes the same one to nextCallIn(), so that this every-frame update
  // does not itself keep the loop awake.
  scheduler_->scheduleUpdate([actions](float dt) { actions->update(dt); }, actions, INT_MIN, false);
}

void Director::runWithScene(Scene* scene) {
  if (!scene) return;
  if (runningScene_) {
    replaceScene(scene);
    return;
  }
  scene->retain();
  setNextScene(scene);
}

void Director::replaceScene(Scene* scene) {
  if (!scene) return;
  if (!runningScene_) {
    runWithScene(scene);
    return;
  }
  // A second request made before the first is applied replaces it, and the first scene is never
  // entered.
  safeAssign(nextScene_, scene);
}

bool Director::isInTransition() const {
  return dynamic_cast<TransitionScene*>(runningScene_) != nullptr;
}

// Takes over one reference to incoming. From scene A to transition T, A is not exited but handed
// to T as its out scene, and T enters. From T to its incoming scene B, T is exited and cleaned up,
// but B gets no second onEnter().
void Director::setNextScene(Scene* incoming) {
  const bool runningIsTransition = dynamic_cast<TransitionScene*>(runningScene_) != nullptr;
  const bool newIsTransition = dynamic_cast<TransitionScene*>(incoming) != nullptr;
  // A transition exits the scene it leaves itself, at its end.
  if (runningScene_ && !newIsTransition) {
    runningScene_->onExitTransitionDidStart();
    runningScene_->onExit();
    runningScene_->cleanup();
  }
  Scene* outgoing = runningScene_;
  if (newIsTransition) static_cast<TransitionScene*>(incoming)->setOutScene(outgoing);
  runningScene_ = incoming;  // takes the caller's reference
  if (outgoing) outgoing->release();
  // The scene a transition hands over has entered already.
  if (!runningIsTransition) {
    incoming->onEnter();
    incoming->onEnterTransitionDidFinish();
  }
}

void Director::transitionDidFinish(Scene* inScene) {
  if (inScene) safeAssign(transitionHandover_, inScene);
}

void Director::applyPendingScene() {
  // A handover goes alone: a replacement asked for during the transition stays in nextScene_ until
  // the following frame, when the transition is no longer the running scene.
  if (transitionHandover_) {
    Scene* incoming = transitionHandover_;
    transitionHandover_ = nullptr;
    setNextScene(incoming);
    return;
  }
  if (nextScene_ && !isInTransition()) {
    Scene* incoming = nextScene_;
    // Cleared first, since setNextScene() runs scene call-backs that may ask for yet another
    // scene.
    nextScene_ = nullptr;
    setNextScene(incoming);
  }
}

void Director::drawScene() {
  renderer_->beginFrame();
  if (runningScene_) runningScene_->visit(renderer_.get(), AffineTransform::IDENTITY, 0);
  renderer_->endFrame();
}

void Director::setOpenGLView(GLView* view) { safeAssign(glView_, view); }

Size Director::getWinSize() const {
  return glView_ ? glView_->getDesignResolutionSize() : Size(1024.f, 768.f);
}

Size Director::getVisibleSize() const {
  return glView_ ? glView_->getVisibleSize() : getWinSize();
}

Vec2 Director::getVisibleOrigin() const {
  return glView_ ? glView_->getVisibleOrigin() : Vec2::ZERO;
}

void Director::setContentScaleFactor(float scale) {
  if (scale > 0.f) contentScaleFactor_ = scale;
}

void Director::purgeCachedData() {
  // A handler must not call addPurgeHandler(), as growing the vector would invalidate this loop.
  // Handlers also survive reset(), so whatever they capture must live as long as the director.
  for (auto& handler : purgeHandlers_) handler();
}

void Director::addPurgeHandler(std::function<void()> handler) {
  purgeHandlers_.push_back(std::move(handler));
}

void Director::mainLoop(float dt) {
  deltaTime_ = dt;
  scheduler_->runFunctionsToBePerformed();
  if (animating_) {
    scheduler_->update(dt);
    // Coming after the scheduler, this lets a scene asked for by a timer enter and be drawn in the
    // same frame, once the timer's own stack has unwound.
    applyPendingScene();
    drawScene();
    ++totalFrames_;
  }
  AutoreleasePool::getInstance().clear();
}

double Director::getTimeToNextFrameWork() const {
  // Work from other threads is delivered even while the animation is stopped.
  if (scheduler_->hasFunctionsToPerform()) return 0.0;
  if (!animating_) return std::numeric_limits<double>::infinity();
  if (nextScene_ || transitionHandover_ || isInTransition() || actionManager_->hasRunningActions()) return 0.0;
  return scheduler_->nextCallIn(actionManager_.get());
}

void Director::reset() {
  if (runningScene_) {
    Scene* scene = runningScene_;
    runningScene_ = nullptr;
    scene->onExitTransitionDidStart();
    scene->onExit();
    scene->cleanup();
    scene->release();
  }
  safeRelease(nextScene_);
  safeRelease(transitionHandover_);
  actionManager_->removeAllActions();
  TouchInput::reset();
  eventDispatcher_->removeAllEventListeners();
  eventDispatcher_->setEnabled(true);
  // This drops the action manager's update too, so it is registered again straight after.
  scheduler_->unscheduleAll();
  scheduleActionManager();
  renderer_ = std::make_unique<Renderer>();
  purgeCachedData();
  GLProgramCache::getInstance()->removeAll();
  scheduler_->removeAllFunctionsToBePerformed();
  safeRelease(glView_);
  contentScaleFactor_ = 1.f;
  animationInterval_ = 1.0 / 60.0;
  animating_ = true;
  ended_ = false;
  totalFrames_ = 0;
  deltaTime_ = 0.f;
  // Last, so that objects autoreleased during the teardown go as well.
  AutoreleasePool::getInstance().clear();
}

}  // namespace stage
