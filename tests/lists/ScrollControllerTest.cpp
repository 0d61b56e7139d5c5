// The list controller: pushing sub lists and bringing fathers back, who
// keeps whom alive, slides that ignore other requests, the logged refusals,
// closing through a sub list, the clip box and touches on rows.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "ListsFixture.h"
#include "platform/engine/renderer/Renderer.h"

namespace liststest {
namespace {

// Drives a real controller through pushes, backs, closes and touches, and checks after each step
// which lists it shows, who still holds them and where they stand. A test shows a main list with
// showMain(), pushes a sub list from it, then either runs the clock part of the way, to look
// inside the slide, or calls finishSlide(), to look at the state at rest. CountingList supplies
// the evidence: its builds, backs, taps and the shared count of destroyed lists. The clip tests
// read the renderer's draw list instead, and the last two send touches through the input.
class ScrollControllerTest : public ListsFixture {
 protected:
  // A slide moves the container and not the single lists, so this x is the progress of the slide:
  // 0 at rest, heading for -800 during a push.
  float containerX() const { return controller->getContainer()->getPositionX(); }
};

TEST_F(ScrollControllerTest, AMainListStandsAtTheOriginScrolledToTheTop) {
  CountingList* list = showMain(30);
  ASSERT_EQ(controller->getViews().size(), 1u);
  EXPECT_EQ(controller->getViews().front(), list);
  EXPECT_EQ(list->getParent(), controller->getContainer());
  EXPECT_EQ(list->getLocalZOrder(), VQScrollController::kMainZ);
  EXPECT_EQ(list->getPosition(), stage::Vec2::ZERO);
  EXPECT_EQ(list->getScrollNodeController(), controller);
}

TEST_F(ScrollControllerTest, APushSlidesTheSubInAndLeavesTheFatherOnlyInTheSub) {
  CountingList* father = showMain(30);
  father->findScrollView()->setInnerContainerPosition({0, -600});
  CountingList* sub = father->push(5);
  // During the slide both are shown, the sub one width to the right.
  ASSERT_EQ(controller->getViews().size(), 2u);
  EXPECT_EQ(sub->getPosition(), stage::Vec2(800, 0));
  EXPECT_EQ(sub->getParent(), controller->getContainer());
  // The father's scroll place is already recorded when the slide starts, because the way back
  // needs it after its rows are built again.
  EXPECT_EQ(father->getOffsetTable(), stage::Vec2(0, -600));
  // Ease-in at rate 0.2: half the time covers 0.5^0.2 of the way.
  engine.advance(0.1);
  // The slide lasts 0.2 s, so 0.1 s is half of it: 0.5^0.2 is about 0.87, which puts the container
  // near -696. A linear slide would stand at -400 and fail here.
  EXPECT_NEAR(containerX(), -800.f * std::pow(0.5f, 0.2f), 1.f);
  finishSlide();
  ASSERT_EQ(controller->getViews().size(), 1u);
  EXPECT_EQ(controller->getViews().front(), sub);
  EXPECT_EQ(father->getParent(), nullptr);
  // At the end the sub goes from 800 to 0 and the container from -800 to 0. The two changes cancel
  // out on screen, and the next push starts from the same numbers.
  EXPECT_EQ(sub->getPosition(), stage::Vec2::ZERO);
  EXPECT_EQ(containerX(), 0.f);
  EXPECT_EQ(CountingList::destroyed, 0);
  // The father is kept by the sub alone, its rows intact.
  EXPECT_EQ(father->getReferenceCount(), 1u);
  EXPECT_NE(father->row(29), nullptr);
}

TEST_F(ScrollControllerTest, BackBringsTheFatherAtItsPlaceAndDropsTheSub) {
  CountingList* father = showMain(30);
  father->findScrollView()->setInnerContainerPosition({0, -600});
  CountingList* sub = father->push(5);
  finishSlide();
  const int buildsBefore = father->builds;
  tap(sub->getTitleSprite()->getChildByTag(VQNode::kBackTag));  // back(false)
  EXPECT_EQ(sub->backs, std::vector<bool>{false});
  EXPECT_EQ(father->backs, std::vector<bool>{true});
  // Coming back builds the father's rows anew, so the scroll place checked below has to be put
  // back after that build.
  EXPECT_EQ(father->builds, buildsBefore + 1);
  // The father waits one width to the left, the mirror of a push, where the new list waits on the
  // right.
  EXPECT_EQ(father->getPosition(), stage::Vec2(-800, 0));
  finishSlide();
  EXPECT_EQ(CountingList::destroyed, 1);  // the sub
  ASSERT_EQ(controller->getViews().size(), 1u);
  EXPECT_EQ(controller->getViews().front(), father);
  EXPECT_EQ(father->getPosition(), stage::Vec2::ZERO);
  EXPECT_EQ(father->findScrollView()->getInnerContainerPosition(), stage::Vec2(0, -600));
  EXPECT_EQ(father->getReferenceCount(), 2u);  // the container and the views
}

TEST_F(ScrollControllerTest, AChainOfThreeGoesBackTwice) {
  CountingList* first = showMain(10);
  CountingList* second = first->push(8);
  finishSlide();
  CountingList* third = second->push(3);
  finishSlide();
  EXPECT_EQ(controller->getViews().front(), third);
  // Only the list on top has a parent. The first is held by the second and the second by the
  // third, so the chain lives as long as its last list.
  EXPECT_EQ(first->getParent(), nullptr);
  EXPECT_EQ(second->getParent(), nullptr);
  third->back(false);
  finishSlide();
  EXPECT_EQ(controller->getViews().front(), second);
  // Dropping the third must not take the second with it: one list is gone, and the second still
  // has its last row, index 7 of 8.
  EXPECT_EQ(CountingList::destroyed, 1);
  EXPECT_NE(second->row(7), nullptr);
  second->back(false);
  finishSlide();
  EXPECT_EQ(controller->getViews().front(), first);
  EXPECT_EQ(CountingList::destroyed, 2);
  EXPECT_EQ(controller->getViews().size(), 1u);
}

TEST_F(ScrollControllerTest, RequestsDuringASlideAreIgnored) {
  CountingList* father = showMain(10);
  CountingList* sub = father->push(4);
  engine.advance(0.05);
  CountingList* other = CountingList::create(kBox, true, 2);
  other->retain();  // refused pushes keep nothing of it
  // With a father set, the push can't be refused for lacking one, so the running slide is the only
  // reason left to ignore it.
  other->setScrollFather(father);
  controller->addSubView(other);        // a second push
  sub->back(false);                      // a back
  // Still the father and the sub of the first push: the second push added no third view, and the
  // back took none away.
  EXPECT_EQ(controller->getViews().size(), 2u);
  finishSlide();
  ASSERT_EQ(controller->getViews().size(), 1u);
  EXPECT_EQ(controller->getViews().front(), sub);
  // Back, and a push during that slide.
  sub->back(false);
  engine.advance(0.05);
  controller->addSubView(other);
  finishSlide();
  ASSERT_EQ(controller->getViews().size(), 1u);
  EXPECT_EQ(controller->getViews().front(), father);
  EXPECT_EQ(father->getPosition(), stage::Vec2::ZERO);
  // Pushing the list already shown does nothing.
  CountingList* shown = father->push(2);
  finishSlide();
  controller->addSubView(shown);
  EXPECT_FALSE(controller->isSliding());
  EXPECT_EQ(controller->getViews().size(), 1u);
  other->release();
}

TEST_F(ScrollControllerTest, RefusalsAreLoggedAndChangeNothing) {
  CountingList* main = showMain(3);
  CountingList* orphan = CountingList::create(kBox, true, 2);
  controller->addSubView(orphan);
  // A missing father gives two log entries that name the method, and one of them carries the exact
  // text below. The count is taken before the null push further down, which logs under the same
  // method name.
  EXPECT_EQ(logsContaining("VQScrollController::addSubView"), 2);
  EXPECT_EQ(logsContaining("  > \n## VQERROR::VQScrollController::addSubView getScrollFather is nullptr !!!"), 1);
  controller->addMainViewAndSubHide(nullptr, false);
  controller->addMainViewAndSubHide(nullptr, true);
  EXPECT_EQ(logsContaining("\n## VQERROR::VQScrollController::addMainViewAndSubHide tableViewNode==nullptr"), 2);
  controller->addSubView(nullptr);
  EXPECT_EQ(logsContaining("addSubView sub list is nullptr"), 1);
  EXPECT_EQ(controller->getViews().size(), 1u);
  EXPECT_EQ(controller->getViews().front(), main);
  EXPECT_EQ(orphan->getParent(), nullptr);
  EXPECT_FALSE(controller->isSliding());
}

TEST_F(ScrollControllerTest, TheCrossOfASubListClosesTheWindow) {
  CountingList* father = showMain(3);
  CountingList* sub = father->push(3);
  finishSlide();
  // The sub has no window of its own to close. Its cross has to reach the delegate set on the
  // controller, and exactly once.
  tap(sub->getTitleSprite()->getChildByTag(VQNode::kCrossTag));
  EXPECT_EQ(window.asked, 1);
}

TEST_F(ScrollControllerTest, ClosingTheWindowDuringASlideIsClean) {
  CountingList* father = showMain(3);
  father->push(3);
  engine.advance(0.1);
  controller->removeFromParent();
  engine.step();
  // Both lists are gone: the sub that was sliding in, and the father that it keeps.
  EXPECT_EQ(CountingList::destroyed, 2);
  // Runs the clock past the moment when the 0.2 s slide would have ended. An end-of-slide step
  // still pending would then work on destroyed lists.
  engine.advance(0.3);
}

TEST_F(ScrollControllerTest, DoCleanDuringASlideStopsIt) {
  CountingList* father = showMain(3);
  father->push(3);
  engine.advance(0.1);
  controller->removeAllViews();
  EXPECT_TRUE(controller->getViews().empty());
  EXPECT_FALSE(controller->isSliding());
  // The container was part of the way to -800. Left there, the next main list would stand outside
  // the box.
  EXPECT_EQ(containerX(), 0.f);
  CountingList* fresh = showMain(2);
  finishSlide();
  EXPECT_EQ(controller->getViews().front(), fresh);
  // The father and the sub of the stopped slide, while the fresh list lives on.
  EXPECT_EQ(CountingList::destroyed, 2);
}

TEST_F(ScrollControllerTest, TheClipBoxIsTheControllersBoxInFramePixels) {
  struct Case {
    stage::Size frame;
    stage::Rect expected;
  };
  // 1920 x 1080: scale 1.875, visible origin (0, 96).
  const Case cases[] = {{{1024, 768}, {112, 84, 800, 600}}, {{1920, 1080}, {210, -22, 1500, 1125}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.frame.width);
    stage::Director::getInstance()->getOpenGLView()->setFrameSize(c.frame.width, c.frame.height);
    // NO_BORDER takes the larger ratio: 1920 / 1024 = 1.875 against 1080 / 768 = 1.406. Then 1080
    // / 1.875 = 576 of the 768 design units are visible in height, starting at (768 - 576) / 2 =
    // 96.
    stage::Director::getInstance()->getOpenGLView()->setDesignResolutionSize(1024, 768,
                                                                             stage::ResolutionPolicy::NO_BORDER);
    showMain(2);
    const auto& commands = stage::Director::getInstance()->getRenderer()->getDrawList().commands;
    const stage::DrawCommand* clip = nullptr;
    for (const auto& command : commands) {
      // The owner test keeps out clips that other nodes put into the same draw list.
      if (command.kind == stage::DrawCommand::Kind::SCISSOR_ON && command.owner == controller) clip = &command;
    }
    ASSERT_NE(clip, nullptr);
    // In the large frame x is 112 * 1.875 = 210, y is (84 - 96) * 1.875 = -22.5, given as -22, and
    // the size is 800 * 1.875 = 1500 by 600 * 1.875 = 1125. The first frame has scale 1 and keeps
    // the design numbers.
    EXPECT_EQ(clip->scissorBox, c.expected);
  }
}

TEST_F(ScrollControllerTest, TheClipEndsByRestoringAnEnclosingOne) {
  // The fixture's controller hangs directly in the scene. The member is then pointed at a new one
  // inside the outer clip, so that showMain() works on that one.
  controller->removeFromParent();
  stage::ClippingRectangleNode* outer = stage::ClippingRectangleNode::create(stage::Rect(0, 0, 1024, 500));
  scene->addChild(outer);
  controller = VQScrollController::create();
  controller->setContentSize(kBox);
  controller->setPosition(112.f, 84.f);
  outer->addChild(controller);
  showMain(2);
  const auto& commands = stage::Director::getInstance()->getRenderer()->getDrawList().commands;
  const stage::DrawCommand* on = nullptr;
  const stage::DrawCommand* off = nullptr;
  for (const auto& command : commands) {
    if (command.owner != controller) continue;
    if (command.kind == stage::DrawCommand::Kind::SCISSOR_ON) on = &command;
    if (command.kind == stage::DrawCommand::Kind::SCISSOR_OFF) off = &command;
  }
  ASSERT_NE(on, nullptr);
  ASSERT_NE(off, nullptr);
  // The box reaches up to 84 + 600 = 684 but the outer clip ends at 500, which leaves 500 - 84 =
  // 416 in height.
  EXPECT_EQ(on->scissorBox, stage::Rect(112, 84, 800, 416));  // cut to the enclosing clip
  EXPECT_EQ(off->scissorBox, stage::Rect(0, 0, 1024, 500));
}

TEST_F(ScrollControllerTest, TouchesOutsideTheBoxMissAListSlidingPast) {
  CountingList* father = showMain(3);
  CountingList* sub = father->push(3);
  // Before the slide moves, the sub stands right of the box, partly on screen.
  stage::Node* row = sub->row(0);
  const stage::Vec2 outside = row->convertToWorldSpace({48.f, 30.f});
  // The box ends at 112 + 800 = 912 and the screen at 1024. Both bounds are checked so that the
  // tap surely lands on a visible part of the row outside the box.
  ASSERT_GT(outside.x, 912.f);
  ASSERT_LT(outside.x, 1024.f);
  input.tap(outside);
  EXPECT_TRUE(sub->taps.empty());
  finishSlide();
  // The same row answers once it stands inside the box, so the miss above was not due to a row
  // that takes no touches.
  tap(sub->row(0));
  EXPECT_EQ(sub->taps, std::vector<int>{0});
}

TEST_F(ScrollControllerTest, ADragScrollsAndCancelsTheRowsTapAShortTapReportsIt) {
  CountingList* list = showMain(30);
  engine.step();
  stage::ui::ScrollView* view = list->findScrollView();
  const float before = view->getInnerContainerPosition().y;
  const stage::Vec2 start = centreOf(list->row(2));
  input.drag(start, start + stage::Vec2(0, 200), 8);
  engine.step();
  EXPECT_TRUE(list->taps.empty());
  // The list starts at its top, where the inner container's y is lowest, so dragging up by 200
  // raises y. The test asks for only half of that distance.
  EXPECT_GT(view->getInnerContainerPosition().y, before + 100.f);
  engine.advance(1.0);  // any carrying on ends
  tap(list->row(5));
  EXPECT_EQ(list->taps, std::vector<int>{5});
}

}  // namespace
}  // namespace liststest
