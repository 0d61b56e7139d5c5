/*
 * Runs two scenes side by side until one replaces the other. onEnter switches input off, tells the
 * outgoing scene it is leaving, enters the incoming one and calls startMoving, which subclasses
 * override to place and move the scenes. Each startMoving must lead to finish(), since that is
 * what makes the director hand over; onExit then switches input on again and completes the exit
 * and entry of the two scenes.
 */
#include "platform/engine/2d/TransitionScene.h"

#include "platform/engine/actions/ActionEase.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/events/EventDispatcher.h"

namespace stage {

TransitionScene* TransitionScene::create(float duration, Scene* scene) {
  auto* transition = new TransitionScene();
  return finishCreate(transition, transition->initWithDuration(duration, scene));
}

bool TransitionScene::initWithDuration(float duration, Scene* scene) {
  if (!scene || !Scene::init()) return false;
  Director* director = Director::getInstance();
  Scene* running = director->getRunningScene();
  if (scene == running) {
    log("TransitionScene: the incoming scene is already running");
    return false;
  }
  duration_ = duration;
  safeAssign(inScene_, scene);
  safeAssign(outScene_, running);
  // With no scene running, an empty one stands in, so the other methods can use outScene_ without
  // a null check. It is retained by hand because the plain assignment bypasses safeAssign, while
  // the destructor releases it.
  if (!outScene_) outScene_ = [] {
    Scene* empty = Scene::create();
    empty->retain();
    return empty;
  }();
  return true;
}

void TransitionScene::setOutScene(Scene* scene) {
  // Null, the incoming scene and the transition itself are ignored, which keeps the scene picked
  // in initWithDuration.
  if (scene && scene != inScene_ && scene != this) safeAssign(outScene_, scene);
}

TransitionScene::~TransitionScene() {
  safeRelease(inScene_);
  safeRelease(outScene_);
}

void TransitionScene::onEnter() {
  Scene::onEnter();
  getEventDispatcher()->setEnabled(false);
  outScene_->onExitTransitionDidStart();
  // The incoming scene is entered before startMoving, which may run actions on it.
  inScene_->onEnter();
  startMoving();
}

void TransitionScene::startMoving() {
  runAction(Sequence::create(DelayTime::create(duration_),
                             CallFunc::create([this] { finish(); })));
}

void TransitionScene::finish() {
  inScene_->setVisible(true);
  inScene_->setPosition(Vec2::ZERO);
  // The outgoing scene is hidden because the next line moves it back to the origin, where it would
  // otherwise show again.
  outScene_->setVisible(false);
  outScene_->setPosition(Vec2::ZERO);
  Director::getInstance()->transitionDidFinish(inScene_);
}

void TransitionScene::onExit() {
  Scene::onExit();
  getEventDispatcher()->setEnabled(true);
  // Only the outgoing scene exits; the incoming one was entered in onEnter and goes on running, so
  // it is just told that the transition is over.
  outScene_->onExit();
  inScene_->onEnterTransitionDidFinish();
}

void TransitionScene::cleanup() {
  Scene::cleanup();
  // The incoming scene is left out because it lives on after the transition.
  outScene_->cleanup();
}

void TransitionScene::draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) {
  // The scene visited second is drawn over the first.
  Scene* first = inSceneOnTop_ ? outScene_ : inScene_;
  Scene* second = inSceneOnTop_ ? inScene_ : outScene_;
  first->visit(renderer, transform, flags);
  second->visit(renderer, transform, flags);
}

TransitionSlideInL* TransitionSlideInL::create(float duration, Scene* scene) {
  auto* transition = new TransitionSlideInL();
  return finishCreate(transition, transition->initWithDuration(duration, scene));
}

void TransitionSlideInL::startMoving() {
  const float width = Director::getInstance()->getWinSize().width;
  // With a width of 1000 and direction 1, the incoming scene starts at -1000 and ends at 0 while
  // the outgoing one goes from 0 to 1000. Direction -1 mirrors this: 1000 to 0, and 0 to -1000.
  inScene_->setPosition(-direction() * width, 0.f);
  const Vec2 shift(direction() * width, 0.f);
  inScene_->runAction(EaseOut::create(MoveBy::create(duration_, shift), 2.f));
  // Both moves take equally long, so finish() hangs on one of them only and runs once.
  outScene_->runAction(Sequence::create(EaseOut::create(MoveBy::create(duration_, shift), 2.f),
                                        CallFunc::create([this] { finish(); })));
}

TransitionMoveInL* TransitionMoveInL::create(float duration, Scene* scene) {
  auto* transition = new TransitionMoveInL();
  return finishCreate(transition, transition->initWithDuration(duration, scene));
}

void TransitionMoveInL::startMoving() {
  if (duration_ <= 0.f) {
    // Nothing to move: the incoming scene takes over at the next action step.
    runAction(CallFunc::create([this] { finish(); }));
    return;
  }
  const float width = Director::getInstance()->getWinSize().width;
  inScene_->setPosition(-width, 0.f);
  // Only the incoming scene moves, so finish() follows its action here.
  inScene_->runAction(Sequence::create(EaseOut::create(MoveTo::create(duration_, Vec2::ZERO), 2.f),
                                       CallFunc::create([this] { finish(); })));
}

TransitionSlideInR* TransitionSlideInR::create(float duration, Scene* scene) {
  auto* transition = new TransitionSlideInR();
  return finishCreate(transition, transition->initWithDuration(duration, scene));
}

}  // namespace stage
