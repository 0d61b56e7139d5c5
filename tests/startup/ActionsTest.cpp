#include <gtest/gtest.h>

#include "Kestrova/Actions/VQFollow.h"
#include "Kestrova/Actions/VQMoveByInc.h"
#include "Kestrova/Actions/VQValueRef.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Director.h"
#include "platform/testing/EngineHarness.h"

namespace {

class ActionsTest : public ::testing::Test {
 protected:
  ActionsTest() {
    scene_ = stage::Scene::create();
    stage::Director::getInstance()->runWithScene(scene_);
    node_ = stage::Node::create();
    scene_->addChild(node_);
    engine_.step();
  }
  stage::harness::EngineHarness engine_;
  stage::Scene* scene_ = nullptr;
  stage::Node* node_ = nullptr;
};

TEST_F(ActionsTest, TwoIncrementalMovesOnOneNodeAddUp) {
  node_->runAction(VQMoveByInc::create(0.5f, stage::Vec2(100, 0)));
  node_->runAction(VQMoveByInc::create(1.0f, stage::Vec2(0, 50)));
  engine_.advance(1.2);
  EXPECT_NEAR(node_->getPosition().x, 100.f, 1e-3);
  EXPECT_NEAR(node_->getPosition().y, 50.f, 1e-3);
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, AMoveMadeByOtherCodeMeanwhileStaysInEffect) {
  node_->runAction(VQMoveByInc::create(1.0f, stage::Vec2(100, 0)));
  engine_.advance(0.5);
  node_->setPosition(node_->getPosition() + stage::Vec2(30, 0));  // a finger drag
  engine_.advance(0.7);
  EXPECT_NEAR(node_->getPosition().x, 130.f, 1e-3);
}

TEST_F(ActionsTest, ACopyStartsAgainFromTheNodesCurrentPlace) {
  VQMoveByInc* move = VQMoveByInc::create(0.25f, stage::Vec2(10, 20));
  EXPECT_EQ(move->reverse(), nullptr);
  node_->runAction(move);
  node_->runAction(move->clone());
  engine_.advance(0.5);
  EXPECT_NEAR(node_->getPosition().x, 20.f, 1e-3);
  EXPECT_NEAR(node_->getPosition().y, 40.f, 1e-3);
}

TEST_F(ActionsTest, FollowKeepsTheOffsetAndEndsWhenTheFollowedNodeLeaves) {
  stage::Node* leader = stage::Node::create();
  scene_->addChild(leader);
  leader->setPosition(stage::Vec2(10, 10));
  node_->runAction(VQFollow::createWithOffset(leader, 5, -5, stage::Rect()));
  engine_.step();
  EXPECT_EQ(node_->getPosition(), stage::Vec2(15, 5));
  leader->setPosition(stage::Vec2(40, 40));
  engine_.step();
  EXPECT_EQ(node_->getPosition(), stage::Vec2(45, 35));

  leader->removeFromParent();
  engine_.step(2);
  EXPECT_EQ(node_->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(node_->getPosition(), stage::Vec2(45, 35));
}

TEST_F(ActionsTest, FollowOfNothingIsRefused) {
  EXPECT_EQ(VQFollow::createWithOffset(nullptr, 1, 1, stage::Rect()), nullptr);
}

TEST_F(ActionsTest, FollowHoldsTheFollowedNodeForItsLife) {
  stage::Node* leader = stage::Node::create();
  leader->retain();
  stage::AutoreleasePool::getInstance().clear();
  const uint32_t before = leader->getReferenceCount();
  {
    VQFollow* follow = VQFollow::create(leader, stage::Rect());
    follow->retain();
    EXPECT_EQ(leader->getReferenceCount(), before + 1);
    follow->release();
    stage::AutoreleasePool::getInstance().clear();
  }
  EXPECT_EQ(leader->getReferenceCount(), before);
  leader->release();
}

TEST_F(ActionsTest, ValueBoxesKeepTheOtherValueAtZero) {
  EXPECT_EQ(VQValueRef::createWithFloat(2.5f)->intValue, 0);
  EXPECT_FLOAT_EQ(VQValueRef::createWithFloat(2.5f)->floatValue, 2.5f);
  EXPECT_FLOAT_EQ(VQValueRef::createWithInt(7)->floatValue, 0.f);
  EXPECT_EQ(VQVec2Ref::create(stage::Vec2(3, 4))->point, stage::Vec2(3, 4));
}

TEST_F(ActionsTest, SpriteBoxRetainsItsSpritesOnceWhileItLives) {
  stage::Vector<stage::Sprite*> sprites;
  for (int i = 0; i < 3; ++i) sprites.pushBack(stage::Sprite::create());
  stage::AutoreleasePool::getInstance().clear();  // the list is now their only owner
  const uint32_t before = sprites.at(0)->getReferenceCount();
  VQVectorSprite* box = VQVectorSprite::create(sprites);
  box->retain();
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(sprites.at(i)->getReferenceCount(), before + 1);
  box->init(box->sprites);  // its own list: nothing changes
  EXPECT_EQ(sprites.at(0)->getReferenceCount(), before + 1);
  box->release();
  stage::AutoreleasePool::getInstance().clear();
  for (size_t i = 0; i < 3; ++i) EXPECT_EQ(sprites.at(i)->getReferenceCount(), before);
}

}  // namespace
