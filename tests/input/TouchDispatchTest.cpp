/*
 * Touches, keys and custom events are injected and followed through the EventDispatcher to see who
 * hears them, in what order and how often. One-by-one listeners are asked first and can claim a
 * touch, which keeps it from those behind them and from the all-at-once listeners. Scene-graph
 * listeners follow the drawing order of their nodes, front to back, and hear only while their node
 * is in the running scene. Several tests change the listeners from inside a callback, which must
 * not disturb the dispatch under way.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/2d/ClippingRectangleNode.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/Touch.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Layout.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/InputInjector.h"
#include "platform/testing/TestPictures.h"

namespace stage {
namespace {

using ui::Widget;

// Each test starts with an empty running scene and an 80 x 80 picture for its buttons. A button is
// centred on its position, so one at (100, 100) covers 60 to 140 both ways; the tap points in the
// tests depend on this.
class TouchDispatchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    picture = engine.writablePath() + "key.png";
    ASSERT_TRUE(harness::writePng(picture, 80, 80));
  }
  EventDispatcher* dispatcher() { return Director::getInstance()->getEventDispatcher(); }
  // The listener keeps the raw pointer to the vector, so no touch may reach the button once that
  // vector is gone.
  ui::Button* button(const Vec2& at, std::vector<Widget::TouchEventType>* events) {
    ui::Button* b = ui::Button::create(picture);
    b->setPosition(at);
    b->addTouchEventListener([events](Ref*, Widget::TouchEventType type) { events->push_back(type); });
    return b;
  }

  harness::EngineHarness engine;
  harness::InputInjector input;
  Scene* scene = nullptr;
  std::string picture;
};

// The board listens to all touches at once; a key drawn over it claims its own.
TEST_F(TouchDispatchTest, TouchClaimedByAButtonNeverReachesTheAllAtOnceListener) {
  Layer* board = Layer::create();
  scene->addChild(board);
  std::vector<int> boardSaw;
  auto* all = EventListenerTouchAllAtOnce::create();
  all->onTouchesBegan = [&](const std::vector<Touch*>& touches, Event*) {
    for (Touch* t : touches) boardSaw.push_back(t->getID());
  };
  // This copies the function, so it must come after onTouchesBegan is set. Ids are then logged
  // both on press and on release.
  all->onTouchesEnded = all->onTouchesBegan;
  dispatcher()->addEventListenerWithSceneGraphPriority(all, board);
  std::vector<Widget::TouchEventType> events;
  board->addChild(button({100, 100}, &events));

  input.touchesBegin({{1, {100, 100}}, {2, {500, 500}}});
  input.touchesEnd({{1, {100, 100}}, {2, {500, 500}}});
  // Touch 2 appears once for its press and once for its release. Touch 1 was pressed on the
  // button, so it is missing from both batches.
  EXPECT_EQ(boardSaw, (std::vector<int>{2, 2}));
  EXPECT_EQ(events, (std::vector<Widget::TouchEventType>{Widget::TouchEventType::BEGAN,
                                                         Widget::TouchEventType::ENDED}));
}

// A window swallows every touch, but the buttons drawn on it hear them first.
TEST_F(TouchDispatchTest, SwallowAllWindowLetsItsOwnButtonsGoFirst) {
  Layer* window = Layer::create();
  // Order 10 puts the window in front of the second button, which is added to the scene at 0.
  scene->addChild(window, 10);
  int windowTouches = 0;
  auto* swallowAll = EventListenerTouchOneByOne::create();
  swallowAll->setSwallowTouches(true);
  swallowAll->onTouchBegan = [&](Touch*, Event*) {
    ++windowTouches;
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(swallowAll, window);
  std::vector<Widget::TouchEventType> onWindow;
  std::vector<Widget::TouchEventType> below;
  window->addChild(button({300, 300}, &onWindow));
  scene->addChild(button({600, 600}, &below), 0);

  input.tap({300, 300});
  // A tap that gets through gives two events, BEGAN and ENDED; the same count serves as proof of a
  // hit in the tests below.
  EXPECT_EQ(onWindow.size(), 2u);
  EXPECT_EQ(windowTouches, 0);
  input.tap({600, 600});
  EXPECT_TRUE(below.empty());  // under the window
  // The count rises by one per tap, since only the press is counted.
  EXPECT_EQ(windowTouches, 1);
}

TEST_F(TouchDispatchTest, HiddenAncestorOrDisabledButtonBlocksHits) {
  Node* holder = Node::create();
  scene->addChild(holder);
  std::vector<Widget::TouchEventType> events;
  ui::Button* b = button({100, 100}, &events);
  holder->addChild(b);
  // The parent is hidden and not the button, so the hit test has to look at the whole chain of
  // ancestors.
  holder->setVisible(false);
  input.tap({100, 100});
  EXPECT_TRUE(events.empty());
  holder->setVisible(true);
  b->setEnabled(false);
  input.tap({100, 100});
  EXPECT_TRUE(events.empty());
  b->setEnabled(true);
  // The same tap now works, which shows that the two silences came from the flags and not from a
  // missed position.
  input.tap({100, 100});
  EXPECT_EQ(events.size(), 2u);
}

TEST_F(TouchDispatchTest, ClippingAncestorBlocksHitsOutsideIt) {
  ui::Layout* panel = ui::Layout::create();
  panel->setContentSize({100, 100});
  panel->setClippingEnabled(true);
  scene->addChild(panel);
  std::vector<Widget::TouchEventType> events;
  panel->addChild(button({100, 50}, &events));  // half outside the panel
  // The button spans x 60 to 140 and the panel ends at 100: 130 is on the button but clipped away,
  // 90 is on the part that shows.
  input.tap({130, 50});
  EXPECT_TRUE(events.empty());
  input.tap({90, 50});
  EXPECT_EQ(events.size(), 2u);

  // A clipping node that is not a widget clips hits the same way.
  auto* clipper = ClippingRectangleNode::create(Rect(0, 0, 100, 100));
  // The clip rectangle is in the node's own space, so moving the node up by 200 makes it cover y
  // 200 to 300. The button at local y 50 is therefore tapped at 250.
  clipper->setPosition(0, 200);
  scene->addChild(clipper);
  std::vector<Widget::TouchEventType> clipped;
  clipper->addChild(button({100, 50}, &clipped));
  input.tap({130, 250});
  EXPECT_TRUE(clipped.empty());
  input.tap({90, 250});
  EXPECT_EQ(clipped.size(), 2u);

  // Sliding onto the clipped-off half lets go of the press.
  events.clear();
  input.touchBegin(1, {90, 50});
  // Still within the button's own bounds but outside the clip, so it counts as having left the
  // button and the release cancels.
  input.touchMove(1, {130, 50});
  input.touchEnd(1, {130, 50});
  EXPECT_EQ(events.back(), Widget::TouchEventType::CANCELED);
}

TEST_F(TouchDispatchTest, EndedOnlyWhenReleasedInsideHighlightedWhileInside) {
  std::vector<Widget::TouchEventType> events;
  ui::Button* b = button({100, 100}, &events);
  scene->addChild(b);
  input.touchBegin(1, {100, 100});
  EXPECT_TRUE(b->isHighlighted());
  input.touchMove(1, {300, 300});
  EXPECT_FALSE(b->isHighlighted());
  input.touchEnd(1, {300, 300});
  EXPECT_EQ(events.back(), Widget::TouchEventType::CANCELED);

  events.clear();
  input.touchBegin(1, {100, 100});
  input.touchMove(1, {300, 300});
  // Leaving the button doesn't end the press for good: 110 is inside again, and only the place of
  // the release decides between ENDED and CANCELED.
  input.touchMove(1, {110, 100});
  input.touchEnd(1, {110, 100});
  EXPECT_EQ(events.back(), Widget::TouchEventType::ENDED);

  events.clear();
  input.touchBegin(1, {100, 100});
  // A cancelled touch gives CANCELED even though the finger is still on the button.
  input.touchCancel(1, {100, 100});
  EXPECT_EQ(events.back(), Widget::TouchEventType::CANCELED);
}

TEST_F(TouchDispatchTest, FrontMostNodeHearsFirstAndFixedPrioritiesWrapTheSceneGraph) {
  std::vector<std::string> order;
  auto listen = [&](const std::string& name) {
    auto* l = EventListenerTouchOneByOne::create();
    // The name is captured by value because the listener outlives this call; the order vector
    // lives for the whole test and can be a reference.
    l->onTouchBegan = [&order, name](Touch*, Event*) {
      order.push_back(name);
      // Nobody claims the touch, so it goes on to every listener and the full order shows.
      return false;
    };
    return l;
  };
  Node* back = Node::create();
  Node* front = Node::create();
  Node* child = Node::create();
  scene->addChild(back, 0);
  scene->addChild(front, 1);
  back->addChild(child);
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("back"), back);
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("front"), front);
  dispatcher()->addEventListenerWithSceneGraphPriority(listen("child"), child);
  dispatcher()->addEventListenerWithFixedPriority(listen("early"), -5);
  dispatcher()->addEventListenerWithFixedPriority(listen("late"), 5);
  input.tap({10, 10});
  // Negative priorities come before the scene graph and positive ones after it. The child precedes
  // its parent because it is drawn over it, but it stays behind "front": its parent's order of 0
  // places the whole subtree below order 1.
  EXPECT_EQ(order, (std::vector<std::string>{"early", "front", "child", "back", "late"}));
}

TEST_F(TouchDispatchTest, ListenerRemovedByItsOwnCallbackAndNodeReleasedInside) {
  Node* node = Node::create();
  scene->addChild(node);
  int calls = 0;
  auto* l = EventListenerTouchOneByOne::create();
  // The listener unregisters itself and its node leaves the scene while the dispatcher is still
  // calling it. Returning true claims the touch as well, so the release that follows has to cope
  // with a claimer that is gone.
  l->onTouchBegan = [&, l, node](Touch*, Event*) {
    ++calls;
    dispatcher()->removeEventListener(l);
    node->removeFromParent();  // the last owner goes
    return true;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
  input.tap({1, 1});
  // A frame passes so that the pool can let go of the node before the second tap.
  engine.step();
  input.tap({1, 1});
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

TEST_F(TouchDispatchTest, ListenerRemovedAndAddedAgainInsideItsCallbackHearsOncePerTouch) {
  Node* node = Node::create();
  scene->addChild(node);
  int calls = 0;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&, l, node](Touch*, Event*) {
    ++calls;
    // Adding the listener back at once must not make it hear the current touch again, and must not
    // leave it registered twice: two taps give two calls and a listener count of 1.
    dispatcher()->removeEventListener(l);
    dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, node);
  input.tap({1, 1});
  input.tap({1, 1});
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(dispatcher()->getListenerCount(), 1u);
  dispatcher()->removeEventListener(l);
  input.tap({1, 1});
  EXPECT_EQ(calls, 2);
}

TEST_F(TouchDispatchTest, ListenerAddedDuringADispatchWaitsForTheNext) {
  int late = 0;
  auto* first = EventListenerTouchOneByOne::create();
  first->onTouchBegan = [&](Touch*, Event*) {
    auto* added = EventListenerTouchOneByOne::create();
    added->onTouchBegan = [&](Touch*, Event*) {
      ++late;
      return false;
    };
    // Priority 10 comes after the running listener's 1, so a dispatch that walked the live list
    // would still reach the new one during this touch.
    dispatcher()->addEventListenerWithFixedPriority(added, 10);
    return false;
  };
  dispatcher()->addEventListenerWithFixedPriority(first, 1);
  input.tap({1, 1});
  EXPECT_EQ(late, 0);
  input.tap({1, 1});
  // The second tap adds another listener, which waits in its turn. Only the one from the first tap
  // hears it, hence 1 and not 2.
  EXPECT_EQ(late, 1);
}

TEST_F(TouchDispatchTest, ListenersOfNodesOutsideTheSceneHearNothingAndDieWithTheirNode) {
  Node* outside = Node::create();
  // Our own reference keeps the node alive while no scene holds it.
  outside->retain();
  int calls = 0;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch*, Event*) {
    ++calls;
    return false;
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(l, outside);
  input.tap({1, 1});
  EXPECT_EQ(calls, 0);
  scene->addChild(outside);
  input.tap({1, 1});
  EXPECT_EQ(calls, 1);
  outside->removeFromParent();
  outside->release();
  engine.step();  // the pool lets go: the node is destroyed, its listener too
  EXPECT_EQ(dispatcher()->getListenerCount(), 0u);
}

// A finger lifted while input is off (a transition) leaves no claim behind
// that a later touch, made at the same address, could be mistaken for.
TEST_F(TouchDispatchTest, TouchEndedWhileInputIsOffIsFollowedNoMore) {
  std::vector<Widget::TouchEventType> events;
  ui::Button* key = button({100, 100}, &events);
  scene->addChild(key);
  // The button registers its own one-by-one listener, fetched here to look at its claims directly.
  auto* claimer = static_cast<EventListenerTouchOneByOne*>(dispatcher()->getListenersForTarget(key).at(0));
  input.touchBegin(1, {100, 100});
  ASSERT_EQ(claimer->claimedTouches.size(), 1u);
  dispatcher()->setEnabled(false);
  // The claim is dropped although no callback runs, so the button hears neither ENDED nor CANCELED
  // and its events stop at BEGAN.
  input.touchEnd(1, {100, 100});
  dispatcher()->setEnabled(true);
  EXPECT_TRUE(claimer->claimedTouches.empty());
  EXPECT_EQ(events, std::vector<Widget::TouchEventType>{Widget::TouchEventType::BEGAN});
}

TEST_F(TouchDispatchTest, SameTouchObjectFromBeganToEnded) {
  std::vector<Touch*> seen;
  auto* l = EventListenerTouchOneByOne::create();
  l->onTouchBegan = [&](Touch* t, Event*) {
    seen.push_back(t);
    // Claiming is needed here: moves and the end go only to a listener that took the touch.
    return true;
  };
  l->onTouchMoved = [&](Touch* t, Event*) { seen.push_back(t); };
  l->onTouchEnded = [&](Touch* t, Event*) {
    seen.push_back(t);
    EXPECT_EQ(t->getStartLocation(), Vec2(10, 10));
    // At the end, the previous location is that of the move, (20, 10), while the start stays where
    // the finger went down.
    EXPECT_EQ(t->getPreviousLocation(), Vec2(20, 10));
  };
  dispatcher()->addEventListenerWithFixedPriority(l, 1);
  input.touchBegin(3, {10, 10});
  input.touchMove(3, {20, 10});
  input.touchEnd(3, {30, 10});
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0], seen[2]);
}

TEST_F(TouchDispatchTest, BackKeyAndCustomEvents) {
  std::vector<std::string> heard;
  auto* keys = EventListenerKeyboard::create();
  keys->onKeyReleased = [&](EventKeyboard::KeyCode code, Event*) {
    if (code == EventKeyboard::KeyCode::KEY_BACK) heard.push_back("back");
  };
  dispatcher()->addEventListenerWithSceneGraphPriority(keys, scene);
  dispatcher()->addCustomEventListener("ping", [&](EventCustom* e) {
    // The user data is an untyped pointer read back as a C string, so each "ping" must carry one.
    // The "other" event has none, but it goes by a different name and never gets here.
    heard.push_back(std::string("ping ") + static_cast<const char*>(e->getUserData()));
  });
  input.pressBack();
  dispatcher()->dispatchCustomEvent("ping", const_cast<char*>("1"));
  dispatcher()->dispatchCustomEvent("other");
  EXPECT_EQ(heard, (std::vector<std::string>{"back", "ping 1"}));
  dispatcher()->removeCustomEventListeners("ping");
  dispatcher()->dispatchCustomEvent("ping", const_cast<char*>("2"));
  // The count stays at 2, so the ping sent after the removal by name was not heard.
  EXPECT_EQ(heard.size(), 2u);
}

}  // namespace
}  // namespace stage
