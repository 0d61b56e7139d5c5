/*
 * Checks the node tree: the order of children, lookups, removal, enter and exit events, inherited
 * colour and visibility, and when scheduled callbacks run. Several tests run a scene first,
 * because a node counts as running only while it hangs in a running tree. Nodes are reference
 * counted and a frame drains the autorelease pool, so a node that has no parent must be retained
 * to survive a step.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/2d/Node.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Director.h"
#include "platform/testing/EngineHarness.h"

namespace stage {
namespace {

// Reads the children in their stored order, which lets a test state the expected order as a plain
// list of tags.
std::vector<int> tagsInOrder(const Node* parent) {
  std::vector<int> tags;
  for (Node* child : parent->getChildren()) tags.push_back(child->getTag());
  return tags;
}

class NodeTreeTest : public ::testing::Test {
 protected:
  harness::EngineHarness engine;
};

TEST_F(NodeTreeTest, ChildrenSortByZThenArrival) {
  Node* parent = Node::create();
  // The third argument is the tag, numbered by arrival. The two children at z 5 keep that order,
  // so 1 comes before 3.
  parent->addChild(Node::create(), 5, 1);
  parent->addChild(Node::create(), -1, 2);
  parent->addChild(Node::create(), 5, 3);
  parent->addChild(Node::create(), 0, 4);
  EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 4, 1, 3}));
}

TEST_F(NodeTreeTest, ResettingZMakesALaterArrival) {
  Node* parent = Node::create();
  for (int tag = 1; tag <= 3; ++tag) parent->addChild(Node::create(), 0, tag);
  parent->getChildByTag(1)->setLocalZOrder(0);  // same z, new arrival
  EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{2, 3, 1}));
  // Moving tag 3 to -2 puts it in front, while 2 and 1 stay at z 0 in the order the previous step
  // left.
  parent->reorderChild(parent->getChildByTag(3), -2);
  EXPECT_EQ(tagsInOrder(parent), (std::vector<int>{3, 2, 1}));
}

TEST_F(NodeTreeTest, TagAndNameLookupsGiveTheFirstMatch) {
  Node* parent = Node::create();
  Node* first = Node::create();
  Node* second = Node::create();
  // The node called second is added first but at a higher z, so a lookup that went by arrival
  // would return the wrong one.
  parent->addChild(second, 1, 7);
  parent->addChild(first, 0, 7);
  first->setName("twin");
  second->setName("twin");
  EXPECT_EQ(parent->getChildByTag(7), first);  // drawn first
  EXPECT_EQ(parent->getChildByName("twin"), first);
  EXPECT_EQ(parent->getChildByTag(99), nullptr);
  // Removes a single match, the first in order, and leaves the other child with the same tag in
  // place.
  parent->removeChildByTag(7);
  EXPECT_EQ(parent->getChildByTag(7), second);
}

TEST_F(NodeTreeTest, RemovalWithCleanupStopsActionsWithoutItKeepsThem) {
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  Node* kept = Node::create();
  Node* cleaned = Node::create();
  scene->addChild(kept);
  scene->addChild(cleaned);
  kept->runAction(DelayTime::create(5));
  cleaned->runAction(DelayTime::create(5));
  // Removal gives up the parent's reference, so the test takes its own to keep the node usable
  // until the release below.
  kept->retain();
  kept->removeFromParentAndCleanup(false);
  cleaned->removeFromParent();
  // The action is still registered although the node has left the scene and no longer runs.
  EXPECT_EQ(kept->getNumberOfRunningActions(), 1u);
  EXPECT_FALSE(kept->isRunning());
  EXPECT_EQ(cleaned->getNumberOfRunningActions(), 0u);
  kept->stopAllActions();
  kept->release();
}

// Writes its enter and exit events to a log owned by the test. The log is a plain pointer, so the
// vector must live until the last event has been recorded.
class LifeRecorder : public Node {
 public:
  static LifeRecorder* create(std::vector<std::string>* log, const std::string& name) {
    auto* node = new LifeRecorder();
    node->log_ = log;
    node->setName(name);
    return finishCreate(node, node->init());
  }
  void onEnter() override {
    // The base call enters the children, so by the time this node logs itself they have already
    // logged: child before parent. Exit logs ahead of the base call, which turns the order round.
    Node::onEnter();
    log_->push_back("enter " + getName());
  }
  void onExit() override {
    log_->push_back("exit " + getName());
    Node::onExit();
  }

 private:
  std::vector<std::string>* log_ = nullptr;
};

TEST_F(NodeTreeTest, EnterAndExitReachTheWholeTree) {
  std::vector<std::string> log;
  Scene* scene = Scene::create();
  LifeRecorder* parent = LifeRecorder::create(&log, "parent");
  parent->addChild(LifeRecorder::create(&log, "child"));
  scene->addChild(parent);
  Director::getInstance()->runWithScene(scene);
  EXPECT_EQ(log, (std::vector<std::string>{"enter child", "enter parent"}));
  EXPECT_TRUE(parent->getChildByName("child")->isRunning());
  log.clear();
  scene->removeAllChildren();
  EXPECT_EQ(log, (std::vector<std::string>{"exit parent", "exit child"}));
}

TEST_F(NodeTreeTest, ChildAddedToARunningParentEntersAtOnce) {
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  Node* child = Node::create();
  scene->addChild(child);
  EXPECT_TRUE(child->isRunning());
}

TEST_F(NodeTreeTest, ColourAndOpacityCascadeOnlyWhenTheParentCascades) {
  Node* parent = Node::create();
  Node* child = Node::create();
  parent->addChild(child);
  parent->setOpacity(128);
  parent->setColor(Color3B(255, 0, 0));
  // Without cascading, the child ignores the parent's values and shows its own defaults.
  EXPECT_EQ(child->getDisplayedOpacity(), 255);
  EXPECT_EQ(child->getDisplayedColor(), Color3B::WHITE);

  parent->setCascadeOpacityEnabled(true);
  parent->setCascadeColorEnabled(true);
  child->setOpacity(128);
  // Opacities multiply as fractions of 255: 128 * 128 / 255 is 64. The child's own value stays
  // 128, as getOpacity shows below.
  EXPECT_EQ(child->getDisplayedOpacity(), 64);
  EXPECT_EQ(child->getDisplayedColor(), Color3B(255, 0, 0));
  EXPECT_EQ(child->getOpacity(), 128);

  Node* late = Node::create();
  parent->addChild(late);
  // A child added later takes up the parent's opacity on being added: 255 * 128 / 255 is 128.
  EXPECT_EQ(late->getDisplayedOpacity(), 128);
}

TEST_F(NodeTreeTest, VisibleInTreeNeedsEveryAncestor) {
  Node* root = Node::create();
  Node* middle = Node::create();
  Node* leaf = Node::create();
  root->addChild(middle);
  middle->addChild(leaf);
  EXPECT_TRUE(leaf->isVisibleInTree());
  middle->setVisible(false);
  EXPECT_FALSE(leaf->isVisibleInTree());
  // The leaf's own flag is untouched; the hidden ancestor alone makes the difference.
  EXPECT_TRUE(leaf->isVisible());
}

TEST_F(NodeTreeTest, SchedulesOfANodeOutsideTheSceneWaitForEnter) {
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  Node* node = Node::create();
  node->retain();  // frames drain the autorelease pool
  int fired = 0;
  node->schedule([&](float) { ++fired; }, "tick");
  engine.step(3);
  EXPECT_EQ(fired, 0);
  scene->addChild(node);
  // The scene now holds the node, so the test's own reference can go.
  node->release();
  engine.step(3);
  // One call for each step since the node entered. The three steps spent outside the scene are not
  // made up for, or this would be 6.
  EXPECT_EQ(fired, 3);
  node->removeFromParent();
  engine.step(3);
  // Checks the counter and not the node, which may be gone once its parent has dropped it.
  EXPECT_EQ(fired, 3);
}

}  // namespace
}  // namespace stage
