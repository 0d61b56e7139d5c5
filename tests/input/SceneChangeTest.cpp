/*
 * Scenes that log their entry and exit are swapped through the Director, and the log's order shows
 * when each swap really happens. replaceScene only files a request; a later engine step carries it
 * out. A plain replacement exits the old scene before the new one enters, while a transition
 * enters the new one first, runs both with input off, and exits the old one at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/TransitionScene.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/InputInjector.h"

namespace stage {
namespace {

// Writes its name to a shared log on entry and exit. The entry is logged after the base class has
// entered and the exit before the base class leaves, so both lines fall within the scene's running
// time.
class NamedScene : public Scene {
 public:
  // The log is kept as a raw pointer, so it has to live longer than the scene.
  static NamedScene* create(const std::string& name, std::vector<std::string>* log) {
    auto* scene = new NamedScene();
    scene->log_ = log;
    scene->setName(name);
    return finishCreate(scene, scene->init());
  }
  void onEnter() override {
    Scene::onEnter();
    log_->push_back("enter " + getName());
  }
  void onExit() override {
    log_->push_back("exit " + getName());
    Scene::onExit();
  }

 private:
  std::vector<std::string>* log_ = nullptr;
};

class SceneChangeTest : public ::testing::Test {
 protected:
  Director* director() { return Director::getInstance(); }
  // Members are destroyed in reverse order of declaration, so moving this below the engine would
  // leave exiting scenes writing to a dead vector.
  std::vector<std::string> log;  // outlives the harness: scenes exit when it goes
  harness::EngineHarness engine;
  harness::InputInjector input;
};

TEST_F(SceneChangeTest, ReplacementTakesEffectInTheNextFrameNotInTheCallersStack) {
  auto* first = NamedScene::create("first", &log);
  director()->runWithScene(first);
  EXPECT_EQ(director()->getRunningScene(), first);
  auto* second = NamedScene::create("second", &log);
  // Started on a scene that has not entered yet, so the action must stay paused. The exact log
  // after the first step shows that it doesn't run even in the frame of the entry, only in the one
  // after.
  second->runAction(CallFunc::create([&] { log.push_back("second acts"); }));
  director()->replaceScene(second);
  EXPECT_EQ(director()->getRunningScene(), first);
  EXPECT_EQ(log, (std::vector<std::string>{"enter first"}));
  engine.step();
  EXPECT_EQ(director()->getRunningScene(), second);
  EXPECT_EQ(log, (std::vector<std::string>{"enter first", "exit first", "enter second"}));
  engine.step();
  EXPECT_EQ(log.back(), "second acts");  // its actions waited for the enter
}

TEST_F(SceneChangeTest, SlideRunsBothScenesWithInputOffAndExitsTheOldOneAtTheEnd) {
  auto* first = NamedScene::create("first", &log);
  first->retain();  // looked at after the director let it go
  director()->runWithScene(first);
  auto* second = NamedScene::create("second", &log);
  director()->replaceScene(TransitionSlideInL::create(0.5f, second));
  engine.step();
  EXPECT_TRUE(director()->isInTransition());
  EXPECT_FALSE(director()->getEventDispatcher()->isEnabled());
  EXPECT_EQ(log, (std::vector<std::string>{"enter first", "enter second"}));
  EXPECT_TRUE(first->isRunning());
  EXPECT_LT(second->getPositionX(), 0.f);  // coming in from the left

  engine.advance(0.25);
  EXPECT_GT(second->getPositionX(), -1024.f);
  EXPECT_GT(first->getPositionX(), 0.f);  // pushed out to the right
  // 0.25 + 0.3 = 0.55 seconds, just past the slide's 0.5, so the hand-over is complete.
  engine.advance(0.3);
  EXPECT_EQ(director()->getRunningScene(), second);
  EXPECT_FALSE(director()->isInTransition());
  EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
  EXPECT_EQ(second->getPosition(), Vec2::ZERO);
  EXPECT_EQ(log, (std::vector<std::string>{"enter first", "enter second", "exit first"}));
  EXPECT_FALSE(first->isRunning());
  // The director and the pool have dropped their references by now. Without the retain above, the
  // checks on this scene would read a destroyed object.
  EXPECT_EQ(first->getReferenceCount(), 1u);  // only ours is left
  first->release();
}

TEST_F(SceneChangeTest, SlideFromTheRightStartsOnTheRight) {
  director()->runWithScene(NamedScene::create("first", &log));
  auto* second = NamedScene::create("second", &log);
  director()->replaceScene(TransitionSlideInR::create(0.5f, second));
  engine.step();
  EXPECT_GT(second->getPositionX(), 0.f);
}

TEST_F(SceneChangeTest, ReplacementAskedDuringATransitionWaitsForItsEnd) {
  director()->runWithScene(NamedScene::create("first", &log));
  auto* second = NamedScene::create("second", &log);
  director()->replaceScene(TransitionSlideInL::create(0.5f, second));
  engine.step();
  auto* third = NamedScene::create("third", &log);
  // Asked while the first slide still runs. At 0.25 seconds it must not have started; the next 0.5
  // brings the total to 0.75, which leaves time after the slide's end for the waiting replacement.
  director()->replaceScene(third);
  engine.advance(0.25);
  EXPECT_TRUE(director()->isInTransition());
  EXPECT_FALSE(third->isRunning());
  engine.advance(0.5);
  EXPECT_EQ(director()->getRunningScene(), third);
  // The third scene comes by plain replacement, so the second exits before it enters.
  EXPECT_EQ(log, (std::vector<std::string>{"enter first", "enter second", "exit first", "exit second",
                                           "enter third"}));
}

// A second slide asked during the first leaves from the scene the first brought in.
TEST_F(SceneChangeTest, SlideAskedDuringASlideLeavesFromTheSceneTheFirstBroughtIn) {
  director()->runWithScene(NamedScene::create("first", &log));
  auto* second = NamedScene::create("second", &log);
  second->retain();  // looked at after the director let it go
  director()->replaceScene(TransitionSlideInL::create(0.5f, second));
  engine.step();
  auto* third = NamedScene::create("third", &log);
  director()->replaceScene(TransitionSlideInR::create(0.5f, third));
  // Two slides of 0.5 seconds run one after the other, so 1.5 covers both with room to spare.
  engine.advance(1.5);
  EXPECT_EQ(director()->getRunningScene(), third);
  EXPECT_FALSE(director()->isInTransition());
  EXPECT_TRUE(director()->getEventDispatcher()->isEnabled());
  // "exit first" before "enter third" shows that the slides don't overlap. "enter third" before
  // "exit second" shows that the second one still ran as a slide and wasn't cut down to a plain
  // swap.
  EXPECT_EQ(log, (std::vector<std::string>{"enter first", "enter second", "exit first", "enter third",
                                           "exit second"}));
  EXPECT_FALSE(second->isRunning());
  EXPECT_EQ(second->getReferenceCount(), 1u);  // only ours is left
  second->release();
}

TEST_F(SceneChangeTest, TouchesDuringATransitionReachNobody) {
  auto* first = NamedScene::create("first", &log);
  director()->runWithScene(first);
  int touches = 0;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch*, Event*) {
    ++touches;
    return false;
  };
  // A fixed priority ties the listener to no node, so its silence during the slide comes from the
  // dispatcher being off and not from a scene leaving.
  director()->getEventDispatcher()->addEventListenerWithFixedPriority(l, 1);
  director()->replaceScene(TransitionSlideInL::create(0.5f, NamedScene::create("second", &log)));
  engine.step();
  input.tap({10, 10});
  EXPECT_EQ(touches, 0);
  engine.advance(1.0);
  // The same tap after the slide is the control: it proves that the listener was able to hear all
  // along.
  input.tap({10, 10});
  EXPECT_EQ(touches, 1);
}

TEST_F(SceneChangeTest, MoveInComesOverTheOldSceneAndZeroSecondsHandsOverNextFrame) {
  auto* first = NamedScene::create("first", &log);
  director()->runWithScene(first);
  auto* second = NamedScene::create("second", &log);
  director()->replaceScene(TransitionMoveInL::create(0.4f, second));
  engine.step();
  EXPECT_LT(second->getPositionX(), 0.f);
  engine.advance(0.2);
  EXPECT_GT(second->getPositionX(), -1024.f);
  EXPECT_FLOAT_EQ(first->getPositionX(), 0.f);  // the old scene stays
  // 0.2 + 0.3 = 0.5 seconds, past the move's 0.4.
  engine.advance(0.3);
  EXPECT_EQ(director()->getRunningScene(), second);
  EXPECT_FLOAT_EQ(second->getPositionX(), 0.f);

  auto* third = NamedScene::create("third", &log);
  // A zero duration still goes through a transition: one step enters it, the next ends it. The
  // order of the last two log lines confirms this, as the new scene enters before the old one
  // exits.
  director()->replaceScene(TransitionMoveInL::create(0.f, third));
  engine.step();
  EXPECT_TRUE(director()->isInTransition());
  engine.step();
  EXPECT_EQ(director()->getRunningScene(), third);
  EXPECT_FLOAT_EQ(third->getPositionX(), 0.f);
  // Only the last two entries are compared, because the log still holds those of the earlier move.
  EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()),
            (std::vector<std::string>{"enter third", "exit second"}));
}

}  // namespace
}  // namespace stage
