// The sample lists of the widget test node in a list controller of
// 800 x 600: their rows, their panes and the recycling list view.
#include <gtest/gtest.h>

#include <set>

#include "../lists/ListsFixture.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Lists/VQPaneList.h"
#include "Kestrova/VQTest/Cpp/VQTestCells.h"
#include "Kestrova/VQTest/Cpp/VQTestList.h"
#include "Kestrova/VQTest/Cpp/VQTestScrollClassic.h"
#include "platform/engine/ui/Layout.h"
#include "platform/engine/ui/ListView.h"

namespace {

// Fixture for lists put into the controller as its main view. The helpers find what a test needs
// by walking the live node tree on each call, so a test that lets a list be rebuilt has to ask for
// its cells again and not keep the old pointers.
class TestListsTest : public liststest::ListsFixture {
 protected:
  // The view added last is at the back, so after a pane opens this is the pane and after a return
  // it is the list again. With no views it gives nullptr and does not call back() on an empty
  // container.
  VQScrollNode* shown() const { return controller->getViews().empty() ? nullptr : controller->getViews().back(); }
  // Rows are children of the scroll view's inner container with the row number as tag. A missing
  // row and a child of another type both come back as nullptr, because dynamic_cast passes null
  // through; the list and its scroll view must exist.
  static VQCellLayout* cell(VQScrollNode* list, int row) {
    return dynamic_cast<VQCellLayout*>(list->findScrollView()->getInnerContainer()->getChildByTag(row));
  }
};

TEST_F(TestListsTest, CellRowsReportOnlyWhereTheyHaveADelegate) {
  VQTestCells* list = VQTestCells::createView(kBox, false, VQ_SCROLL_TITLE_CLOSE, "Cells", false);
  ASSERT_NE(list, nullptr);
  controller->addMainViewAndSubHide(list, false);
  engine.step();
  struct Row {
    int row;
    const char* text;
    VQ_CellLayout_Type type;
    bool reports;
  };
  // Rows 8 and 9 are left out here and opened in the pane test below. The text and the type are
  // separate values: row 10 reads M_CELL_WEB but is built as an M_CELL_PANE cell.
  const Row rows[] = {
      {0, "Header", M_CELL_HEADER, false},           {1, "M_TEST_CELL_ONE", M_CELL_DEFAULT, false},
      {2, "M_TEST_CELL_TWO", M_CELL_DEFAULT, false}, {3, "M_CELL_BUTTON", M_CELL_BUTTON, true},
      {4, "M_CELL_COLOR_1", M_CELL_COLOR, false},    {5, "M_CELL_UNSELECTED", M_CELL_UNSELECTED, true},
      {6, "M_CELL_SELECTED", M_CELL_SELECTED, false}, {7, "M_CELL_PANE1", M_CELL_PANE, true},
      {10, "M_CELL_WEB", M_CELL_PANE, true},         {11, "M_CELL_INFO", M_CELL_INFO, false},
      {12, "", M_CELL_NO_LABEL, false},              {13, "Footer", M_CELL_FOOTER, false},
  };
  EXPECT_EQ(list->getRowCount(), 14);
  for (const Row& r : rows) {
    SCOPED_TRACE(r.row);
    VQCellLayout* c = cell(list, r.row);
    // An assertion and not an expectation, since the next lines dereference the cell.
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->getTitle(), r.text);
    EXPECT_EQ(c->getCellType(), r.type);
    // A selected cell has a delegate but no press button.
    EXPECT_EQ(c->isButton(), r.reports);
  }
  // The second plain row is the tall one.
  EXPECT_FLOAT_EQ(cell(list, 2)->getContentSize().height, 1.8f * 60.f);
}

// Opens each pane row by calling the list's click handler directly, checks the pane, goes back and
// goes on with the next row from the same list object.
TEST_F(TestListsTest, PanesStartOnEntryThreeAndTheListIsRebuiltOnReturn) {
  VQTestCells* list = VQTestCells::createView(kBox, false, VQ_SCROLL_TITLE_CLOSE, "Cells", false);
  controller->addMainViewAndSubHide(list, false);
  engine.step();
  struct Case {
    int row;
    bool titled;
  };
  // Row 8 is the pane whose cells carry no title; rows 7 and 9 have one.
  for (const Case& c : {Case{7, true}, Case{8, false}, Case{9, true}}) {
    SCOPED_TRACE(c.row);
    // Fetched again on each pass: the return from the previous pane rebuilt the rows, so a cell
    // pointer from an earlier pass may no longer be valid.
    VQCellLayout* before = cell(list, c.row);
    list->tagDidClick(before, c.row);
    finishSlide();
    auto* pane = dynamic_cast<VQPaneList*>(shown());
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->getSelectedIndex(), 3u);
    // The pane's id is the number of the row that opened it, which tells the three panes apart.
    EXPECT_EQ(pane->getPaneId(), static_cast<unsigned long>(c.row));
    VQCellLayout* first = cell(pane, 0);
    ASSERT_NE(first, nullptr);
    // Emptiness is the opposite of titled: for row 8 titled is false, so the title has to be
    // empty.
    EXPECT_EQ(first->getTitle().empty(), !c.titled);
    // A choice changes nothing in the list; back rebuilds it.
    pane->back(false);
    finishSlide();
    EXPECT_EQ(shown(), list);
    EXPECT_NE(cell(list, c.row), nullptr);
    EXPECT_EQ(list->getRowCount(), 14);
  }
  // Rows without a delegate open nothing.
  list->tagDidClick(cell(list, 4), 4);
  // Row 4 is the colour row, which does not report in the first test. The wait is the same as for
  // a real pane, so a pane opened by mistake would have time to become the shown view.
  finishSlide();
  EXPECT_EQ(shown(), list);
}

TEST_F(TestListsTest, ClassicRowsHangFromTheTopOfATallPanel) {
  VQTestScrollClassic* list = VQTestScrollClassic::createView(kBox, false, VQ_SCROLL_TITLE_CLOSE, "Classic", false);
  ASSERT_NE(list, nullptr);
  controller->addMainViewAndSubHide(list, false);
  engine.step();
  stage::ui::ScrollView* view = list->findScrollView();
  const float total = view->getInnerContainerSize().height;
  // The sum is 342 points, and the panel has to be taller than that, so the four rows cannot fill
  // it.
  EXPECT_GT(total, 80.f + 60.f + 108.f + 94.f);
  // With y growing upwards, the top edge of the panel is its full height, and the walk goes down
  // from there.
  float top = total;
  for (int row = 0; row < 4; ++row) {
    stage::Node* layer = view->getInnerContainer()->getChildByTag(row);
    ASSERT_NE(layer, nullptr);
    // Position plus height is the row's top edge. For the first row it must equal the panel
    // height, for each later row the bottom edge of the row before, so a gap or an overlap fails.
    EXPECT_FLOAT_EQ(layer->getPositionY() + layer->getContentSize().height, top);
    EXPECT_LT(layer->getLocalZOrder(), 50);
    top = layer->getPositionY();
  }
}

// Fixture for the recycling list. show() has to run first, because view() and visibleTags() go
// through the list pointer, which is null until then.
class TestListViewTest : public liststest::ListsFixture {
 protected:
  VQTestList* show() {
    list = VQTestList::createView(kBox, false, VQ_SCROLL_TITLE_CLOSE, "List", false);
    EXPECT_NE(list, nullptr);
    controller->addMainViewAndSubHide(list, false);
    engine.step();
    return list;
  }
  stage::ui::ListView* view() const { return list->getListView(); }
  // Tags of the widgets standing inside the view now.
  std::set<int> visibleTags() const {
    // A set, so an item number carried by two clones would count once.
    std::set<int> tags;
    const float height = view()->getContentSize().height;
    for (stage::ui::Widget* item : view()->getItems()) {
      const float y = list->getItemPositionYInView(item);
      // y is the item's lower edge and 60 its height. An item counts when any part of it is
      // inside: at y = -59 one point still shows, at y = -60 none does, and at y = height it is
      // just above the view.
      if (y + 60.f > 0.f && y < height) tags.insert(item->getTag());
    }
    return tags;
  }
  VQTestList* list = nullptr;
};

TEST_F(TestListViewTest, FiftyItemsReachedWithAPoolOfFourteen) {
  show();
  ASSERT_NE(view(), nullptr);
  EXPECT_EQ(list->getPoolSize(), 14);
  EXPECT_EQ(view()->getItems().size(), 14u);
  // Fifty items of 60 points and 49 gaps of 4 between them: 3000 + 196 = 3196 points. The inner
  // container has this full height although only fourteen widgets exist.
  const float total = 50.f * 60.f + 4.f * 49.f;
  EXPECT_FLOAT_EQ(view()->getInnerContainerSize().height, total);
  // Clones keep the model's red rounded background.
  auto* first = dynamic_cast<stage::ui::Layout*>(view()->getItems().at(0));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->getBackGroundImageFile(), "vqui/vq-cuikit-rounded9.png");
  EXPECT_TRUE(first->getBackGroundImageColor() == stage::Color3B(255, 0, 0));

  // Starts with what is visible before any move, so the first items count as reached.
  std::set<int> seen = visibleTags();
  const float bottom = 0.f;
  // The container's y is negative while the top of the list shows and rises to 0 at the end of the
  // list.
  float y = view()->getInnerContainerPosition().y;
  // Down to the end, 20 points a frame.
  while (y < bottom) {
    // The clamp makes the last step land exactly on 0, which also ends the loop.
    y = std::min(bottom, y + 20.f);
    view()->setInnerContainerPosition(stage::Vec2(0.f, y));
    engine.step();
    for (int tag : visibleTags()) seen.insert(tag);
    for (stage::ui::Widget* item : view()->getItems()) {
      // At each step the pooled items must lie within the inner container; the 0.01 allows for
      // float rounding.
      EXPECT_GE(item->getPositionY(), -0.01f);
      EXPECT_LE(item->getPositionY() + 60.f, total + 0.01f);
    }
  }
  // With about 24 passes a second, 0.2 seconds leave room for a recycling pass after the last
  // move.
  engine.advance(0.2);
  for (int tag : visibleTags()) seen.insert(tag);
  std::set<int> all;
  for (int i = 0; i < 50; ++i) all.insert(i);
  // Equality works both ways: each number from 0 to 49 was seen, and no number outside that range.
  EXPECT_EQ(seen, all);

  // And back up to the top.
  std::set<int> back;
  // The top of the list is at view height minus total height. y is still 0 from the way down.
  while (y > view()->getContentSize().height - total) {
    y = std::max(view()->getContentSize().height - total, y - 20.f);
    view()->setInnerContainerPosition(stage::Vec2(0.f, y));
    engine.step();
    for (int tag : visibleTags()) back.insert(tag);
  }
  engine.advance(0.2);
  // On the way up it is enough that item 0 comes back into view.
  EXPECT_TRUE(back.count(0) == 1);
}

TEST_F(TestListViewTest, RecyclingRunsAtMostOnceAPeriodAndFramesAccumulate) {
  show();
  // Passes are compared as differences, because show() has already run a frame.
  const int before = list->getPasses();
  // 240 frames a second for one second: 24 passes.
  engine.step(240, 1.f / 240.f);
  EXPECT_NEAR(list->getPasses() - before, 24, 1);
  // One frame of a second is one pass.
  const int mid = list->getPasses();
  // One long frame covers 24 periods but gives a single pass: missed periods are not caught up.
  engine.step(1, 1.f);
  EXPECT_EQ(list->getPasses() - mid, 1);
}

}  // namespace
