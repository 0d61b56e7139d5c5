/*
 * Runs the game's own actions on nodes in a live scene, advances the clock and checks where the
 * nodes end up and who still holds a reference. The moves add their share to the node's current
 * position, and the follow action copies another node's position each frame for as long as that
 * node is in the scene. The last tests leave the scene aside and check the small boxes that carry
 * a value or a list of sprites.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrova/Actions/VQFollow.h"
#include "Kestrova/Actions/VQMoveByInc.h"
#include "Kestrova/Actions/VQValueRef.h"
#include "Kestrova/Actions/VQVec2Ref.h"
#include "Kestrova/Actions/VQVectorSprite.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/actions/ActionEase.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/testing/EngineHarness.h"

using stage::Node;
using stage::Vec2;

namespace {

class ActionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = stage::Scene::create();
    stage::Director::getInstance()->runWithScene(scene);
    engine.step();
  }
  // The scene keeps the node alive, so the returned pointer is borrowed: a test that removes the
  // node and still uses it has to retain it first.
  Node* addNode(const Vec2& position) {
    Node* node = Node::create();
    node->setPosition(position);
    scene->addChild(node);
    return node;
  }
  static void expectAt(const Node* node, float x, float y) {
    EXPECT_NEAR(node->getPositionX(), x, 1e-3);
    EXPECT_NEAR(node->getPositionY(), y, 1e-3);
  }

  stage::harness::EngineHarness engine;
  stage::Scene* scene = nullptr;
};

// After 0.2 seconds both moves are under way, and after 0.7 both are over. If each one set start
// plus progress instead of adding its step, the later one would wipe out the other's axis.
TEST_F(ActionsTest, TwoIncrementalMovesOnOneNodeAddUp) {
  Node* tile = addNode(Vec2(0, 0));
  tile->runAction(VQMoveByInc::create(0.5f, Vec2(100, 0)));
  // The board eases its moves; the easing must not change the total.
  tile->runAction(stage::EaseOut::create(VQMoveByInc::create(0.3f, Vec2(0, 50)), 2.f));
  engine.advance(0.2);
  EXPECT_GT(tile->getPositionX(), 0.f);
  EXPECT_GT(tile->getPositionY(), 0.f);
  engine.advance(0.5);
  expectAt(tile, 100, 50);
  EXPECT_EQ(tile->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionsTest, AMoveMadeByOtherCodeStaysInEffect) {
  Node* tile = addNode(Vec2(10, 20));
  tile->runAction(VQMoveByInc::create(0.5f, Vec2(100, 0)));
  engine.advance(0.25);
  tile->setPosition(tile->getPosition() + Vec2(30, 0));  // a finger drag
  engine.advance(0.5);
  // 10 from the start, 100 from the move and 30 from the drag make 140. The drag came halfway
  // through and is not undone by the later steps.
  expectAt(tile, 140, 20);
}

TEST_F(ActionsTest, ACopyStartsAgainFromTheNodesCurrentPosition) {
  Node* tile = addNode(Vec2(0, 0));
  auto* move = VQMoveByInc::create(0.25f, Vec2(40, -20));
  EXPECT_EQ(move->reverse(), nullptr);
  auto* copy = move->clone();
  // The clone would go with the frame that made it, and it is not used until the first move is
  // over. Once the node runs it, this reference can be dropped.
  copy->retain();
  tile->runAction(move);
  engine.advance(0.5);
  expectAt(tile, 40, -20);
  tile->runAction(copy);
  copy->release();
  engine.advance(0.5);
  // The second run adds another (40, -20) to where the first one ended, rather than starting from
  // the old origin.
  expectAt(tile, 80, -40);
}

TEST_F(ActionsTest, FollowCopiesThePositionPlusOffsetEveryFrame) {
  Node* leader = addNode(Vec2(100, 100));
  Node* shadow = addNode(Vec2(0, 0));
  shadow->runAction(VQFollow::createWithOffset(leader, 4.f, -4.f, stage::Rect::ZERO));
  engine.step();
  expectAt(shadow, 104, 96);
  leader->setPosition(300, 50);
  engine.step();
  expectAt(shadow, 304, 46);
  // The action has no end of its own while the leader stays in the scene.
  EXPECT_EQ(shadow->getNumberOfRunningActions(), 1u);
}

TEST_F(ActionsTest, FollowEndsWhenTheFollowedNodeLeavesTheScene) {
  Node* leader = addNode(Vec2(100, 100));
  // Without this reference the leader would be destroyed by removeFromParent(), and the lines
  // below still move it and read its count.
  leader->retain();
  Node* shadow = addNode(Vec2(0, 0));
  shadow->runAction(VQFollow::create(leader, stage::Rect::ZERO));
  engine.step();
  expectAt(shadow, 100, 100);
  leader->removeFromParent();
  engine.step();
  EXPECT_EQ(shadow->getNumberOfRunningActions(), 0u);
  leader->setPosition(500, 500);
  engine.step();
  expectAt(shadow, 100, 100);
  // The action released the followed node when it went.
  EXPECT_EQ(leader->getReferenceCount(), 1u);
  leader->release();
}

TEST_F(ActionsTest, FollowOfANullNodeFailsWithAnErrorLine) {
  std::vector<std::string> logs;
  stage::setLogSink([&](const std::string& line) { logs.push_back(line); });
  EXPECT_EQ(VQFollow::createWithOffset(nullptr, 1.f, 1.f, stage::Rect::ZERO), nullptr);
  stage::setLogSink({});
  ASSERT_EQ(logs.size(), 1u);
  EXPECT_NE(logs[0].find("null"), std::string::npos);
}

TEST_F(ActionsTest, FollowCopyKeepsNodeOffsetAndRectangle) {
  Node* leader = addNode(Vec2(0, 0));
  const stage::Rect world(0, 0, 1024, 768);
  auto* follow = VQFollow::createWithOffset(leader, 2.f, 3.f, world);
  // A follow has no opposite, so reverse() gives the same kind of copy as clone().
  for (VQFollow* copy : {follow->clone(), follow->reverse()}) {
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->getFollowedNode(), leader);
    EXPECT_EQ(copy->getOffset(), Vec2(2, 3));
    EXPECT_EQ(copy->getWorldRect(), world);
  }
}

TEST(ValueBoxesTest, ABoxHoldsZeroInTheOtherKind) {
  stage::harness::EngineHarness engine;
  auto* fromFloat = VQValueRef::createWithFloat(2.5f);
  EXPECT_EQ(fromFloat->intValue, 0);
  EXPECT_FLOAT_EQ(fromFloat->floatValue, 2.5f);
  auto* fromInt = VQValueRef::createWithInt(7);
  EXPECT_EQ(fromInt->intValue, 7);
  EXPECT_FLOAT_EQ(fromInt->floatValue, 0.f);
  EXPECT_EQ(VQVec2Ref::create(Vec2(3, 4))->point, Vec2(3, 4));
}

TEST(ValueBoxesTest, ASpriteListBoxRetainsItsMembersForItsLife) {
  stage::harness::EngineHarness engine;
  stage::Vector<stage::Sprite*> tiles;
  for (int i = 0; i < 3; ++i) tiles.pushBack(stage::Sprite::create());
  engine.step();  // creation references go with the frame
  std::vector<uint32_t> before;
  // Counted after the frame, so the only change to expect from here on is the box's own reference.
  for (stage::Sprite* tile : tiles) before.push_back(tile->getReferenceCount());

  auto* box = VQVectorSprite::create(tiles);
  // Keeps the box past the next frame; the release at the end gives this reference back and
  // destroys the box.
  box->retain();
  engine.step();
  for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles.at(i)->getReferenceCount(), before[i] + 1);
  // Giving the box its own list changes nothing.
  EXPECT_TRUE(box->init(box->sprites));
  for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles.at(i)->getReferenceCount(), before[i] + 1);
  // A new list lets go of the old members.
  EXPECT_TRUE(box->init(stage::Vector<stage::Sprite*>{tiles.at(0)}));
  EXPECT_EQ(tiles.at(0)->getReferenceCount(), before[0] + 1);
  // A sprite missing from the new list is back at its starting count, while the one in both lists
  // is still held once.
  EXPECT_EQ(tiles.at(1)->getReferenceCount(), before[1]);
  box->release();
  for (size_t i = 0; i < tiles.size(); ++i) EXPECT_EQ(tiles.at(i)->getReferenceCount(), before[i]);
}

}  // namespace
