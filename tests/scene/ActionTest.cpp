/*
 * Runs engine actions frame by frame under a test harness and checks the node state, callbacks and
 * counts they leave behind. A recording action writes each progress value it is given into a
 * vector owned by the test, which shows both how time is split and when updates stop. The fixture
 * puts one plain node into a running scene; most tests start actions on it, step the engine and
 * then look at the result. Timings are chosen in whole frames of 1/60 s, so 0.05 s is 3 frames and
 * 0.1 s is 6, and tests often step a few frames too many to catch an action that runs past its
 * end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/engine/2d/Node.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/actions/ActionColor.h"
#include "platform/engine/actions/ActionEase.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/actions/ActionManager.h"
#include "platform/engine/base/Director.h"
#include "platform/testing/EngineHarness.h"

namespace stage {
namespace {

// Records every update(t) it gets.
class Probe : public ActionInterval {
 public:
  static Probe* create(float duration, std::vector<float>* seen) {
    auto* probe = new Probe();
    probe->seen_ = seen;
    return finishCreate(probe, probe->initWithDuration(duration));
  }
  // Never touches a target, so the curve test can call update directly on an ease that no node is
  // running.
  void update(float t) override { seen_->push_back(t); }
  // The clone writes to the same vector, so the values of a copy and its source end up in one
  // list.
  Probe* clone() const override { return create(duration_, seen_); }

 private:
  // Borrowed from the test, which must keep the vector alive for as long as the probe can still be
  // updated.
  std::vector<float>* seen_ = nullptr;
};

class ActionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    node = Node::create();
    scene->addChild(node);
  }
  // As a member it is built before SetUp runs, so the engine is up before the Director is asked to
  // run the scene.
  harness::EngineHarness engine;
  Scene* scene = nullptr;
  Node* node = nullptr;
};

struct EaseCase {
  const char* name;
  float t;
  // The progress value the wrapped action should receive when the ease is given t.
  float expected;
};

TEST(EaseCurveTest, RateCurvesAtAFewPoints) {
  harness::EngineHarness engine;
  const EaseCase cases[] = {
      {"in 2 at 0.5", 0.5f, 0.25f},
      {"out 2 at 0.25", 0.25f, 0.5f},
      {"inOut 2 at 0.25", 0.25f, 0.125f},
      {"inOut 2 at 0.75", 0.75f, 0.875f},
  };
  // All the probes share this vector, so it is cleared before each update and seen[0] belongs to
  // the case at hand.
  std::vector<float> seen;
  // Same order as the cases, since both are read with one index. Ease-in gives 0.5^2 = 0.25 and
  // ease-out 0.25^(1/2) = 0.5. In-out squares each half: 0.5 * 0.5^2 = 0.125 at 0.25, and 1 -
  // 0.125 = 0.875 at 0.75.
  ActionEase* eases[] = {EaseIn::create(Probe::create(1, &seen), 2.f),
                         EaseOut::create(Probe::create(1, &seen), 2.f),
                         EaseInOut::create(Probe::create(1, &seen), 2.f),
                         EaseInOut::create(Probe::create(1, &seen), 2.f)};
  for (size_t i = 0; i < 4; ++i) {
    seen.clear();
    eases[i]->update(cases[i].t);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_NEAR(seen[0], cases[i].expected, 1e-5) << cases[i].name;
  }
  // The rate of 0.2 the windows use: ease-out gives t^5.
  seen.clear();
  // The exponent of an ease-out is 1 / rate, here 5, and 0.5^5 = 0.03125.
  EaseOut::create(Probe::create(1, &seen), 0.2f)->update(0.5f);
  EXPECT_NEAR(seen[0], 0.03125f, 1e-6);
  // Only the ends are checked: a curve that missed 0 or 1 would make an eased action start or
  // finish away from its goal.
  for (auto kind : {EaseCurve::Kind::SINE_IN, EaseCurve::Kind::SINE_OUT, EaseCurve::Kind::SINE_IN_OUT,
                    EaseCurve::Kind::BACK_OUT, EaseCurve::Kind::ELASTIC_OUT, EaseCurve::Kind::BOUNCE_OUT}) {
    EXPECT_NEAR(EaseCurve::apply(kind, 0.f), 0.f, 1e-5);
    EXPECT_NEAR(EaseCurve::apply(kind, 1.f), 1.f, 1e-5);
  }
}

TEST_F(ActionTest, IntervalEndsWithExactlyOneUpdateOfOne) {
  std::vector<float> seen;
  node->runAction(Probe::create(0.1f, &seen));
  // Four frames more than the action needs, so a further update after the end would show up in the
  // size.
  engine.step(10);
  ASSERT_EQ(seen.size(), 6u);  // 6 frames of 1/60 s make 0.1 s
  EXPECT_NEAR(seen[0], 1.f / 6.f, 1e-4);
  // Compared exactly, because an action that ends near 1 would leave its target slightly off the
  // end value.
  EXPECT_EQ(seen.back(), 1.f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, SequenceSplitsTimeAndFiresInstantMembersInTheFrameThatPassesThem) {
  std::vector<float> first;
  std::vector<float> second;
  int calledAtFrame = -1;
  int frame = 0;
  node->runAction(Sequence::create(Probe::create(0.05f, &first),
                                   CallFunc::create([&] { calledAtFrame = frame; }),
                                   Probe::create(0.05f, &second)));
  // The callback captures this same counter by reference, so it records the frame being stepped
  // when it fires.
  for (frame = 1; frame <= 8; ++frame) engine.step();
  // 0.05 s is 3 frames: the first member ends in frame 3, the call in frame 3.
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first.back(), 1.f);
  EXPECT_EQ(calledAtFrame, 3);
  // The next member starts in the same frame, at its beginning.
  ASSERT_EQ(second.size(), 4u);
  EXPECT_NEAR(second[0], 0.f, 1e-4);
  EXPECT_NEAR(second[1], 1.f / 3.f, 1e-3);
  // The four updates fall in frames 3 to 6 with the values 0, 1/3, 2/3 and 1.
  EXPECT_EQ(second.back(), 1.f);
}

TEST_F(ActionTest, SequenceOfInstantsRunsThemAllInOrderInOneFrame) {
  std::vector<int> order;
  node->runAction(Sequence::create(CallFunc::create([&] { order.push_back(1); }),
                                   CallFunc::create([&] { order.push_back(2); })));
  // The whole sequence lasts no time, so a single step has to fire both calls.
  engine.step();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(ActionTest, SpawnLastsAsLongAsItsLongestMember) {
  std::vector<float> shortOne;
  std::vector<float> longOne;
  auto* spawn = Spawn::create(Probe::create(0.05f, &shortOne), Probe::create(0.1f, &longOne));
  EXPECT_FLOAT_EQ(spawn->getDuration(), 0.1f);
  node->runAction(spawn);
  engine.step(3);
  EXPECT_EQ(shortOne.back(), 1.f);
  // The node counts the spawn as one action, and it stays until the longer member is done.
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  engine.step(3);
  EXPECT_EQ(shortOne.size(), 3u);  // no update after its end
  EXPECT_EQ(longOne.back(), 1.f);
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, RepeatAndRepeatForeverCountRounds) {
  int rounds = 0;
  // Builds a new sequence on each call, so the endless run does not reuse the finished one.
  auto round = [&] { return Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { ++rounds; })); };
  node->runAction(Repeat::create(round(), 3));
  // Three rounds take 9 frames; the other 11 would reveal a fourth.
  engine.step(20);
  EXPECT_EQ(rounds, 3);
  rounds = 0;
  node->runAction(RepeatForever::create(round()));
  engine.step(30);  // half a second: ten rounds of 0.05 s
  EXPECT_EQ(rounds, 10);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionTest, TwoMovesOnOneNodeAddUp) {
  // Both moves change the position in the same frames, so each must add its own step to where the
  // node is now. If each wrote its start plus its progress, one would wipe out the other.
  node->runAction(MoveBy::create(0.5f, {100, 0}));
  node->runAction(MoveBy::create(0.25f, {0, 50}));
  engine.advance(1.0);
  EXPECT_NEAR(node->getPositionX(), 100, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 50, 1e-3);
}

TEST_F(ActionTest, MoveToScaleFadeAndTintEndExactly) {
  node->setOpacity(255);
  node->runAction(Spawn::create(MoveTo::create(0.3f, {30, 40}), ScaleTo::create(0.3f, 2.f),
                                FadeTo::create(0.3f, 100), TintTo::create(0.3f, 10, 20, 30),
                                RotateBy::create(0.3f, 45)));
  // Half of 0.3 s, so x should be near 30 * 0.5 = 15.
  engine.advance(0.15);
  EXPECT_NEAR(node->getPositionX(), 15, 0.5);
  engine.advance(0.2);
  EXPECT_EQ(node->getPosition(), Vec2(30, 40));
  EXPECT_EQ(node->getScale(), 2.f);
  EXPECT_EQ(node->getOpacity(), 100);
  EXPECT_EQ(node->getColor(), Color3B(10, 20, 30));
  EXPECT_EQ(node->getRotation(), 45.f);
}

TEST_F(ActionTest, CallFuncMayRemoveItsOwnTarget) {
  Node* doomed = Node::create();
  scene->addChild(doomed);
  // The node goes away while its own sequence is being stepped. Two frames are far short of the
  // one second delay, so a target count of 0 means the rest of the sequence was dropped with the
  // node.
  doomed->runAction(Sequence::create(CallFunc::create([doomed] { doomed->removeFromParent(); }),
                                     DelayTime::create(1)));
  engine.step(2);
  EXPECT_EQ(scene->getChildrenCount(), 1u);  // only `node`
  EXPECT_EQ(Director::getInstance()->getActionManager()->getNumberOfTargets(), 0u);
}

TEST_F(ActionTest, RemoveSelfInASequenceRemovesTheNode) {
  Node* child = Node::create();
  scene->addChild(child, 0, 42);
  child->runAction(Sequence::create(DelayTime::create(0.05f), RemoveSelf::create()));
  // The delay takes 3 frames: the child is still there after 2 and gone after 4. It is looked up
  // by tag because its pointer may no longer be valid by then.
  engine.step(2);
  EXPECT_NE(scene->getChildByTag(42), nullptr);
  engine.step(2);
  EXPECT_EQ(scene->getChildByTag(42), nullptr);
}

TEST_F(ActionTest, ActionsOfANodeOutsideTheSceneWaitUntilItEnters) {
  Node* outside = Node::create();
  // The node has no parent yet, so the test holds a reference across the frames and gives it up
  // once the scene has its own.
  outside->retain();
  outside->runAction(MoveBy::create(0.1f, {10, 0}));
  engine.step(10);
  EXPECT_EQ(outside->getPositionX(), 0.f);
  scene->addChild(outside);
  outside->release();
  engine.step(10);
  EXPECT_EQ(outside->getPositionX(), 10.f);
}

TEST_F(ActionTest, TargetStaysAliveWhileItHasActions) {
  Node* orphan = Node::create();
  scene->addChild(orphan);
  orphan->runAction(DelayTime::create(0.1f));
  // No frame is stepped in this test, so the count changes only through the calls below.
  const uint32_t before = orphan->getReferenceCount();
  orphan->retain();
  scene->removeChild(orphan, false);  // no cleanup: the action goes on, paused
  EXPECT_EQ(orphan->getReferenceCount(), before);  // parent's ref gone, ours added
  EXPECT_EQ(orphan->getNumberOfRunningActions(), 1u);
  orphan->stopAllActions();
  // Stopping the actions gives up the reference that was held for them, which leaves one fewer
  // than before.
  EXPECT_EQ(orphan->getReferenceCount(), before - 1);
  orphan->release();
}

TEST_F(ActionTest, TagsStopOneActionAndCount) {
  // runAction hands back the action it was given, so a tag can still be set after the start.
  Action* a = node->runAction(DelayTime::create(1));
  a->setTag(5);
  node->runAction(DelayTime::create(1))->setTag(6);
  EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
  EXPECT_EQ(node->getActionByTag(5), a);
  node->stopActionByTag(5);
  EXPECT_EQ(node->getActionByTag(5), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
  node->stopAllActions();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionTest, StoppingAllActionsFromACallbackIsSafe) {
  int later = 0;
  node->runAction(Sequence::create(DelayTime::create(0.05f), CallFunc::create([&] { ++later; })));
  // Clears the node's action list while that list is being run. Had the delay survived, its call
  // would fire in frame 3, well within the ten steps.
  node->runAction(CallFunc::create([this] { node->stopAllActions(); }));
  engine.step(10);
  EXPECT_EQ(later, 0);
}

TEST_F(ActionTest, ReverseOfAMoveComesBack) {
  auto* move = MoveBy::create(0.1f, {20, -10});
  // The reverse is a separate action with the delta (-20, 10), so the pair adds up to no movement.
  node->runAction(Sequence::create(move, move->reverse()));
  engine.step(15);
  EXPECT_NEAR(node->getPositionX(), 0, 1e-4);
  EXPECT_NEAR(node->getPositionY(), 0, 1e-4);
}

// A reversed sequence undoes its last member first; a reversed spawn keeps its members together.
TEST_F(ActionTest, ReversedSequenceRunsItsMembersBackwards) {
  auto* path = Sequence::create(MoveBy::create(0.1f, {20, 0}), MoveBy::create(0.1f, {0, 30}));
  // Starts where the forward path would end, so undoing it leads back to (0, 0).
  node->setPosition(20, 30);
  node->runAction(path->reverse());
  engine.step(6);
  EXPECT_NEAR(node->getPositionX(), 20, 1e-4);  // first the climb comes back down
  EXPECT_NEAR(node->getPositionY(), 0, 1e-4);
  engine.step(10);
  EXPECT_NEAR(node->getPositionX(), 0, 1e-4);

  // Starts from (0, 0) at scale 1. Reversed, the move is by (-20, 0) and the scale by 1 / 2, both
  // from the first frame, and 15 frames cover the longer 0.2 s.
  auto* both = Spawn::create(MoveBy::create(0.1f, {20, 0}), ScaleBy::create(0.2f, 2.f));
  node->runAction(both->reverse());
  engine.step(15);
  EXPECT_NEAR(node->getPositionX(), -20, 1e-4);
  EXPECT_NEAR(node->getScale(), 0.5f, 1e-4);
  // A move to a fixed point does not know where it came from, so it has no reverse, and one such
  // member makes the whole sequence return null.
  EXPECT_EQ(Sequence::create(MoveBy::create(0.1f, {1, 0}), MoveTo::create(0.1f, {0, 0}))->reverse(), nullptr);
}

}  // namespace
}  // namespace stage
