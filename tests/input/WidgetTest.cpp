/*
 * Sends simulated touches and typed text to widgets and menus in a running scene and compares the
 * resulting sizes, positions, states and event lists with exact expectations. The base fixture
 * makes the scene and two small pictures whose sizes the expected coordinates are worked out from;
 * the scroll fixture adds a scroll view with one button in it. Listeners append to vectors, so
 * both the order of events and the absence of an event can be checked. Several tests first change
 * a widget in code, to show that only input from a finger or the keyboard is reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/2d/Menu.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/CheckBox.h"
#include "platform/engine/ui/EditBox.h"
#include "platform/engine/ui/ListView.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/engine/ui/Slider.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/InputInjector.h"
#include "platform/testing/TestPictures.h"

namespace stage {
namespace {

using ui::Widget;
using Type = Widget::TouchEventType;

class WidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    dir = engine.writablePath();
    // The tests count on these sizes: a button or slider bar made from key.png is 80 wide and 40
    // high. A failed write is fatal here, so gtest skips the test body.
    ASSERT_TRUE(harness::writePng(dir + "key.png", 80, 40));
    ASSERT_TRUE(harness::writePng(dir + "panel.png", 30, 30));
  }
  harness::EngineHarness engine;
  harness::InputInjector input;
  Scene* scene = nullptr;
  std::string dir;
};

TEST_F(WidgetTest, ButtonKeepsItsTextureSizeUnlessNineSliced) {
  ui::Button* b = ui::Button::create(dir + "key.png");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->getContentSize(), Size(80, 40));
  // Without nine-slicing the size asked for is only remembered. The picture's 80 x 40 stays in
  // force until setScale9Enabled(true) brings the 200 x 100 out.
  b->setContentSize({200, 100});
  EXPECT_EQ(b->getContentSize(), Size(80, 40));
  b->setScale9Enabled(true);
  EXPECT_EQ(b->getContentSize(), Size(200, 100));  // the size asked before
  EXPECT_EQ(b->getRendererNormal()->getContentSize(), Size(200, 100));
  b->setScale9Enabled(false);
  EXPECT_EQ(b->getContentSize(), Size(80, 40));
  EXPECT_EQ(ui::Button::create(dir + "missing.png"), nullptr);
}

TEST_F(WidgetTest, ButtonZoomsWhilePressedWithoutAPressedPicture) {
  ui::Button* b = ui::Button::create(dir + "key.png");
  b->setPosition(200, 200);
  scene->addChild(b);
  input.touchBegin(1, {200, 200});
  EXPECT_NEAR(b->getRendererNormal()->getScaleX(), 1.1f, 1e-5);
  input.touchEnd(1, {200, 200});
  EXPECT_NEAR(b->getRendererNormal()->getScaleX(), 1.f, 1e-5);
}

// A 300 x 200 view over a 300 x 600 inner container, so the container's y runs from -400 (top
// shown) to 0 (bottom shown). The row covers 560 to 600 in the container, which is 260 to 300 on
// screen at the start, just under the view's upper edge.
class ScrollFixture : public WidgetTest {
 protected:
  void SetUp() override {
    // Has to come first: it makes the scene and the key.png used below.
    WidgetTest::SetUp();
    view = ui::ScrollView::create();
    view->setContentSize({300, 200});
    view->setPosition(100, 100);
    view->setInnerContainerSize({300, 600});
    scene->addChild(view);
    row = ui::Button::create(dir + "key.png");
    row->setPosition(150, 580);  // near the top of the inner container
    row->addTouchEventListener([this](Ref*, Type t) { events.push_back(t); });
    view->addChild(row);
  }
  ui::ScrollView* view = nullptr;
  ui::Button* row = nullptr;
  std::vector<Type> events;
};

TEST_F(ScrollFixture, InnerContainerIsNeverSmallerAndStartsAtTheTop) {
  // The top is shown when y is the view's height less the container's: 200 - 600 = -400.
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, -400));
  // Both sides are smaller than the view, so both are raised to its 300 x 200. With nothing left
  // to scroll, the position becomes 0.
  view->setInnerContainerSize({100, 50});
  EXPECT_EQ(view->getInnerContainerSize(), Size(300, 200));
  EXPECT_EQ(view->getInnerContainerPosition(), Vec2(0, 0));
  EXPECT_EQ(view->getChildren().size(), 1u);  // children live in the inner container
  EXPECT_EQ(row->getParent(), view->getInnerContainer());
}

TEST_F(ScrollFixture, TapOnARowInsideTheViewEndsOnIt) {
  // The row's centre: view origin (100, 100) + inner (0, -400) + (150, 580).
  input.tap({250, 280});
  EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(ScrollFixture, DragScrollsAndCancelsTheRowsTap) {
  input.touchBegin(1, {250, 280});
  input.touchMove(1, {250, 260});
  input.touchMove(1, {250, 240});
  EXPECT_FALSE(row->isHighlighted());
  input.touchMove(1, {250, 279});  // back near the start: still a scroll
  input.touchEnd(1, {250, 279});
  EXPECT_EQ(events.back(), Type::CANCELED);
  EXPECT_EQ(std::count(events.begin(), events.end(), Type::ENDED), 0);
  // The first 40 down were clamped at the top; the 39 back up moved it.
  EXPECT_EQ(view->getInnerContainerPosition().y, -361);
  // A drag up by 100 moves the container by the same amount: -361 + 100 = -261.
  input.drag({250, 150}, {250, 250});
  EXPECT_NEAR(view->getInnerContainerPosition().y, -261, 1e-3);
  // Another 300 would reach 39, beyond the limit of 0. The finger also leaves the view, whose
  // upper edge is at 300, and the scroll still follows it.
  input.drag({250, 150}, {250, 450}, 4);
  EXPECT_NEAR(view->getInnerContainerPosition().y, 0, 1e-3);  // clamped at the bottom
  view->jumpToTop();
  EXPECT_EQ(view->getInnerContainerPosition().y, -400);
}

TEST_F(ScrollFixture, RowScrolledOutOfTheViewIsNotHit) {
  // The row's centre is now at 100 - 300 + 580 = 380 on screen, exactly where the tap goes, but
  // the view ends at 300. A child outside the view must not take touches.
  view->setInnerContainerPosition({0, -300});  // the row now sits above the view
  input.tap({250, 380});
  EXPECT_TRUE(events.empty());
}

TEST_F(WidgetTest, CheckBoxFiresOnTapsButNotWhenSetInCode) {
  auto* box = ui::CheckBox::create(dir + "panel.png", dir + "key.png");
  ASSERT_NE(box, nullptr);
  box->setPosition(100, 100);
  scene->addChild(box);
  std::vector<ui::CheckBox::EventType> events;
  box->addEventListener([&](Ref*, ui::CheckBox::EventType t) { events.push_back(t); });
  // Ends unselected, so the first tap below selects the box and the second one clears it.
  box->setSelected(true);
  box->setSelected(false);
  EXPECT_TRUE(events.empty());
  input.tap({100, 100});
  EXPECT_TRUE(box->isSelected());
  input.tap({100, 100});
  EXPECT_EQ(events, (std::vector<ui::CheckBox::EventType>{ui::CheckBox::EventType::SELECTED,
                                                          ui::CheckBox::EventType::UNSELECTED}));
}

TEST_F(WidgetTest, SliderFollowsTheFingerAndReportsTheRelease) {
  auto* slider = ui::Slider::create(dir + "key.png", dir + "panel.png");
  slider->setPosition(200, 200);  // 80 wide, 160..240
  scene->addChild(slider);
  std::vector<ui::Slider::EventType> events;
  slider->addEventListener([&](Ref*, ui::Slider::EventType t) { events.push_back(t); });
  slider->setPercent(30);
  EXPECT_TRUE(events.empty());
  // The percentage comes from the finger's place along the bar: (180 - 160) / 80 is 25%, and 240
  // is the right end, 100%. A press away from the current value moves the slider at once, without
  // a drag.
  input.touchBegin(1, {180, 200});
  EXPECT_EQ(slider->getPercent(), 25);
  input.touchMove(1, {240, 200});
  EXPECT_EQ(slider->getPercent(), 100);
  input.touchEnd(1, {240, 200});
  EXPECT_EQ(events.back(), ui::Slider::EventType::ON_SLIDEBALL_UP);
}

// Writes each callback as a line of text into one list, so a single comparison covers which calls
// came, in what order and with what text.
class RecordingDelegate : public ui::EditBoxDelegate {
 public:
  void editBoxEditingDidBegin(ui::EditBox*) override { calls.push_back("began"); }
  void editBoxEditingDidEnd(ui::EditBox*) override { calls.push_back("ended"); }
  void editBoxTextChanged(ui::EditBox*, const std::string& text) override { calls.push_back("text " + text); }
  void editBoxReturn(ui::EditBox*) override { calls.push_back("return"); }
  std::vector<std::string> calls;
};

TEST_F(WidgetTest, EditBoxTypingRespectsTheMaximumLengthAndTellsTheDelegate) {
  auto* box = ui::EditBox::create({300, 50}, dir + "panel.png");
  ASSERT_NE(box, nullptr);
  box->setPosition(300, 300);
  box->setMaxLength(5);
  box->setPlaceHolder("Name");
  RecordingDelegate delegate;
  box->setDelegate(&delegate);
  scene->addChild(box);
  EXPECT_EQ(box->getShownText(), "Name");
  EXPECT_FALSE(input.type("x"));  // nothing has the focus yet

  // The tap gives the box the focus. Until then type() returned false and the text went nowhere.
  input.tap({300, 300});
  EXPECT_TRUE(box->isEditing());
  EXPECT_TRUE(input.type("Zoé"));
  // Only two of these five characters still fit after "Zoé". type() returns true all the same, and
  // the delegate hears of the text once for each call, not for each character.
  EXPECT_TRUE(input.type("lia!!"));
  EXPECT_EQ(box->getText(), "Zoéli");  // five characters, not bytes
  // A line break ends the editing instead of entering the text, and "ended" comes before "return".
  EXPECT_TRUE(input.type("\n"));
  EXPECT_FALSE(box->isEditing());
  EXPECT_EQ(delegate.calls,
            (std::vector<std::string>{"began", "text Zoé", "text Zoéli", "ended", "return"}));
  box->setText("Bo");
  EXPECT_EQ(delegate.calls.size(), 5u);  // code changes are silent
  // The delegate is a local of this test while the box stays in the scene, so the box must let go
  // of it before the delegate is destroyed.
  box->setDelegate(nullptr);
}

TEST_F(WidgetTest, ListViewStacksItemsFromTheTopAndClonesTheModel) {
  auto* list = ui::ListView::create();
  list->setContentSize({200, 300});
  scene->addChild(list);
  ui::Button* model = ui::Button::create(dir + "key.png");
  model->setTag(9);
  model->setName("row");
  list->setItemModel(model);
  list->pushBackDefaultItem();
  list->pushBackDefaultItem();
  // The margin is set after the items were added and must still move them. Two rows need 40 + 10 +
  // 40 = 90, less than the view's 300, so the first centre is at 280 and the second at 230.
  list->setItemsMargin(10);
  ASSERT_EQ(list->getItems().size(), 2u);
  ui::Widget* first = list->getItem(0);
  EXPECT_NE(first, model);
  EXPECT_EQ(first->getTag(), 9);
  EXPECT_EQ(first->getName(), "row");
  EXPECT_EQ(first->getContentSize(), Size(80, 40));
  // Inner container no smaller than the view; first item at its top.
  EXPECT_EQ(list->getInnerContainerSize().height, 300);
  EXPECT_NEAR(first->getPositionY(), 300 - 20, 1e-3);
  EXPECT_NEAR(list->getItem(1)->getPositionY(), 300 - 40 - 10 - 20, 1e-3);
  // The remaining item moves up into the first place, from 230 to 280.
  list->removeItem(0);
  EXPECT_EQ(list->getItems().size(), 1u);
  EXPECT_NEAR(list->getItem(0)->getPositionY(), 280, 1e-3);
}

TEST_F(WidgetTest, MenuImageItemActivatesWhenReleasedOnIt) {
  int activated = 0;
  auto* item = MenuItemImage::create(dir + "key.png", dir + "key.png", [&](Ref*) { ++activated; });
  ASSERT_NE(item, nullptr);
  item->setPosition(-212, -184);  // the menu's origin is the screen centre
  Menu* menu = Menu::create(item);
  scene->addChild(menu);
  input.tap({300, 200});
  EXPECT_EQ(activated, 1);
  input.touchBegin(1, {300, 200});
  EXPECT_TRUE(item->isSelected());
  // Sliding off the item clears its selection, and the release out there leaves the count at 1
  // from the tap before.
  input.touchMove(1, {700, 700});
  EXPECT_FALSE(item->isSelected());
  input.touchEnd(1, {700, 700});
  EXPECT_EQ(activated, 1);
  EXPECT_EQ(MenuItemImage::create(dir + "none.png", "", [](Ref*) {}), nullptr);
}

// A finger can lift somewhere else without a move in between: where it lifts decides.
TEST_F(WidgetTest, ReleaseOutsideWithoutAMoveIsNoTap) {
  std::vector<Type> events;
  auto* button = ui::Button::create(dir + "key.png");
  button->setPosition(Vec2(100, 100));
  button->addTouchEventListener([&](Ref*, Type type) { events.push_back(type); });
  scene->addChild(button);
  input.touchBegin(1, {100, 100});
  input.touchEnd(1, {600, 600});
  EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::CANCELED}));
  EXPECT_FALSE(button->isHighlighted());

  int activated = 0;
  auto* item = MenuItemImage::create(dir + "key.png", dir + "key.png", [&](Ref*) { ++activated; });
  item->setPosition(-212, -184);
  scene->addChild(Menu::create(item));
  // The menu item follows the same rule as the button above: the press selects it, but a release
  // elsewhere neither activates it nor leaves it selected.
  input.touchBegin(2, {300, 200});
  input.touchEnd(2, {700, 700});
  EXPECT_EQ(activated, 0);
  EXPECT_FALSE(item->isSelected());
}

}  // namespace
}  // namespace stage
