// Scroll views in motion: the scroll bar as set, scrollToTop over its time,
// and a flick that carries on, slows down and stops at the ends.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/InputInjector.h"

namespace stage {
namespace {

// A 300 x 200 view at (100, 100) over a 300 x 600 container: the container
// sits at y = -400 when its top is in view and at 0 when its bottom is.
class ScrollMotionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    view = ui::ScrollView::create();
    view->setContentSize({300, 200});
    view->setPosition(100, 100);
    view->setInnerContainerSize({300, 600});
    scene->addChild(view);
    engine.step();
  }
  float y() const { return view->getInnerContainerPosition().y; }
  // The scroll bar's quad in the last frame, in the view's space.
  std::optional<DrawCommand> bar() {
    engine.step();
    for (const DrawCommand& c : Director::getInstance()->getRenderer()->getDrawList().commands) {
      if (c.owner == view && c.kind == DrawCommand::Kind::QUAD) return c;
    }
    return std::nullopt;
  }
  // A finger pressed at (250, from), moved `step` points up each frame
  // `moves` times, then lifted there.
  void flick(float from, float step, int moves) {
    input.touchBegin(1, {250, from});
    engine.step();
    float at = from;
    for (int i = 0; i < moves; ++i) {
      at += step;
      input.touchMove(1, {250, at});
      engine.step();
    }
    input.touchEnd(1, {250, at});
  }

  harness::EngineHarness engine;
  harness::InputInjector input;
  Scene* scene = nullptr;
  ui::ScrollView* view = nullptr;
};

TEST_F(ScrollMotionTest, BarIsDrawnWithItsWidthColourAndPlace) {
  view->setScrollBarWidth(4);
  view->setScrollBarPositionFromCorner({2, 2});
  view->setScrollBarColor(Color3B::WHITE);
  view->setScrollBarOpacity(255);
  view->setScrollBarAutoHideEnabled(false);
  // The track is 200 - 2 x 2 high; the bar a third of it (200 of 600 in view).
  auto top = bar();
  ASSERT_TRUE(top.has_value());
  EXPECT_EQ(top->color, Color4B(255, 255, 255, 255));
  EXPECT_FLOAT_EQ(top->quad.size.width, 4.f);
  EXPECT_FLOAT_EQ(top->quad.getMinX(), 294.f);
  EXPECT_NEAR(top->quad.size.height, 196.f / 3.f, 0.01f);
  EXPECT_NEAR(top->quad.getMaxY(), 198.f, 0.01f);
  EXPECT_EQ(top->program.get(), nullptr);
  view->jumpToBottom();
  auto bottom = bar();
  ASSERT_TRUE(bottom.has_value());
  EXPECT_NEAR(bottom->quad.getMinY(), 2.f, 0.01f);
  // Nothing more to see than the view holds: no bar.
  view->setInnerContainerSize({300, 150});
  EXPECT_FALSE(bar().has_value());
  view->setInnerContainerSize({300, 600});
  view->setScrollBarEnabled(false);
  EXPECT_FALSE(bar().has_value());
}

TEST_F(ScrollMotionTest, AutoHiddenBarShowsWhileScrollingThenFades) {
  view->setInertiaScrollEnabled(false);
  EXPECT_FALSE(bar().has_value());
  input.touchBegin(1, {250, 150});
  input.touchMove(1, {250, 170});
  input.touchMove(1, {250, 190});
  auto shown = bar();
  ASSERT_TRUE(shown.has_value());
  EXPECT_EQ(shown->color, Color4B(52, 65, 87, 100));
  input.touchEnd(1, {250, 190});
  engine.advance(0.3);
  EXPECT_TRUE(bar().has_value());
  engine.advance(1.0);
  EXPECT_FALSE(bar().has_value());
  // Once faded, nothing is left running.
  EXPECT_FALSE(Director::getInstance()->getScheduler()->isScheduled("stage.ScrollView.tick", view));
}

TEST_F(ScrollMotionTest, ScrollToTopTakesItsTime) {
  struct Case {
    bool attenuated;
    float low, high;  // where it is half-way through the time
  };
  for (const Case c : {Case{false, -210.f, -190.f}, Case{true, -400.f, -300.f}}) {
    SCOPED_TRACE(c.attenuated);
    view->jumpToBottom();
    view->scrollToTop(0.5f, c.attenuated);
    EXPECT_TRUE(view->isAutoScrolling());
    EXPECT_EQ(y(), 0.f);  // nothing moves before the next frame
    engine.advance(0.25);
    EXPECT_GE(y(), c.low);
    EXPECT_LE(y(), c.high);
    engine.advance(0.3);
    EXPECT_FLOAT_EQ(y(), -400.f);
    EXPECT_FALSE(view->isAutoScrolling());
  }
  view->jumpToBottom();
  view->scrollToTop(0.f, false);
  EXPECT_FLOAT_EQ(y(), -400.f);
}

TEST_F(ScrollMotionTest, FlickCarriesOnSlowsAndStopsAtTheBottomEdge) {
  // 30 points a frame is 1800 a second: far more than the 250 left.
  flick(120, 30, 5);
  const float released = y();
  EXPECT_NEAR(released, -250.f, 0.01f);
  engine.step(6);
  const float early = y();
  EXPECT_GT(early, released);
  engine.advance(2.0);
  EXPECT_FLOAT_EQ(y(), 0.f);
  EXPECT_FALSE(view->isAutoScrolling());
}

TEST_F(ScrollMotionTest, GentleFlickStopsWithinASecondAndAHalf) {
  flick(120, 3, 5);  // 180 points a second
  const float released = y();
  engine.advance(1.5);
  const float stopped = y();
  EXPECT_GT(stopped, released + 20.f);
  EXPECT_LT(stopped, released + 80.f);
  engine.advance(1.0);
  EXPECT_FLOAT_EQ(y(), stopped);
}

TEST_F(ScrollMotionTest, NoFlickAfterAStillFingerAWithoutInertiaOrOnATouch) {
  // Held still for a fifth of a second before lifting.
  input.touchBegin(1, {250, 120});
  engine.step();
  for (int i = 1; i <= 5; ++i) {
    input.touchMove(1, {250, 120.f + 30.f * static_cast<float>(i)});
    engine.step();
  }
  engine.advance(0.2);
  input.touchEnd(1, {250, 270});
  const float held = y();
  engine.advance(1.0);
  EXPECT_FLOAT_EQ(y(), held);

  view->jumpToTop();
  view->setInertiaScrollEnabled(false);
  flick(120, 30, 5);
  const float plain = y();
  engine.advance(1.0);
  EXPECT_FLOAT_EQ(y(), plain);

  // A new touch stops a flick where it is.
  view->jumpToTop();
  view->setInertiaScrollEnabled(true);
  flick(120, 10, 5);
  engine.step(3);
  input.touchBegin(2, {250, 200});
  const float caught = y();
  engine.advance(1.0);
  EXPECT_FLOAT_EQ(y(), caught);
  input.touchEnd(2, {250, 200});
}

}  // namespace
}  // namespace stage
