#include "platform/engine/base/Director.h"

#include "platform/engine/base/AutoreleasePool.h"

namespace stage {

Director* Director::getInstance() {
  static Director* instance = new Director();
  return instance;
}

Director::Director() : scheduler_(std::make_unique<Scheduler>()) {}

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
    ++totalFrames_;
  }
  AutoreleasePool::getInstance().clear();
}

void Director::reset() {
  scheduler_->unscheduleAll();
  scheduler_->removeAllFunctionsToBePerformed();
  safeRelease(glView_);
  contentScaleFactor_ = 1.f;
  animationInterval_ = 1.0 / 60.0;
  animating_ = true;
  ended_ = false;
  totalFrames_ = 0;
  deltaTime_ = 0.f;
  AutoreleasePool::getInstance().clear();
}

}  // namespace stage
