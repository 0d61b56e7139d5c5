// The single-choice pane: its rows, the check mark, a tap reporting the
// pane's id and the row once, and back to the opener.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Kestrova/Lists/VQPaneList.h"
#include "ListsFixture.h"

namespace liststest {
namespace {

// Records each report as a pair of pane id and row, in order of arrival, so a test can see a
// doubled report as well as a wrong one.
class Choices : public VQPaneDelegate {
 public:
  void selectorPaneDid(unsigned long paneId, unsigned long index) override { calls.emplace_back(paneId, index); }
  std::vector<std::pair<unsigned long, unsigned long>> calls;
};

class PaneListTest : public ListsFixture {
 protected:
  // Shows a four-row list as the main view, then slides the pane in over it as a sub view.
  // Delegate and opener are set before the pane is added, and the slide is run to its end so that
  // taps meet a pane at rest.
  VQPaneList* openPane(unsigned long selected, const std::vector<std::string>& titles,
                       const std::vector<std::string>& images = {}) {
    opener = showMain(4);
    VQPaneList* pane = VQPaneList::create(kBox, "Voice", 77, selected, titles, images, VQ_SCROLL_TITLE_CLOSE);
    EXPECT_NE(pane, nullptr);
    pane->setPaneDelegate(&choices);
    pane->setScrollFather(opener);
    controller->addSubView(pane);
    finishSlide();
    return pane;
  }
  // Rows are found by tag, which is the row number, and the result is null when there is no such
  // row. Look a row up again after a tap, since a tap rebuilds the rows.
  static VQCellLayout* cell(VQPaneList* pane, int row) {
    return dynamic_cast<VQCellLayout*>(pane->findScrollView()->getInnerContainer()->getChildByTag(row));
  }
  // Returns the checked row, or -1 when none is checked, and fails the test if a second one turns
  // up.
  static int checked(VQPaneList* pane) {
    int found = -1;
    for (int i = 0; i < pane->getRowCount(); ++i) {
      if (cell(pane, i)->getCellType() == M_CELL_SELECTED) {
        EXPECT_EQ(found, -1);
        found = i;
      }
    }
    return found;
  }
  // Held by the fixture because the pane reports to it long after openPane has returned.
  Choices choices;
  CountingList* opener = nullptr;
};

TEST_F(PaneListTest, RowsShowTheChoicesWithTheCurrentOneChecked) {
  VQPaneList* pane = openPane(1, {"Anna", "Ben", "Cleo"});
  ASSERT_EQ(pane->getRowCount(), 3);
  EXPECT_EQ(checked(pane), 1);
  EXPECT_EQ(cell(pane, 0)->getTitle(), "Anna");
  EXPECT_EQ(cell(pane, 2)->getTitle(), "Cleo");
  EXPECT_EQ(cell(pane, 0)->getLocalZOrder(), VQPaneList::kRowZ);
  EXPECT_EQ(cell(pane, 0)->getPosition(), stage::Vec2(0, 540 - 60));
  EXPECT_TRUE(pane->getIsSubView());
  EXPECT_NE(pane->getTitleSprite()->getChildByTag(VQNode::kBackTag), nullptr);
}

TEST_F(PaneListTest, ATapReportsOnceAndMovesTheCheck) {
  VQPaneList* pane = openPane(0, {"Anna", "Ben", "Cleo"});
  tap(cell(pane, 2));  // the rows are rebuilt from inside this row's touch
  engine.step();
  ASSERT_EQ(choices.calls.size(), 1u);
  // 77 is the id openPane gives the pane, and 2 is the tapped row, counted from 0.
  EXPECT_EQ(choices.calls[0], std::make_pair(77ul, 2ul));
  EXPECT_EQ(checked(pane), 2);
  EXPECT_EQ(pane->getSelectedIndex(), 2u);
  // The checked row is inert.
  tap(cell(pane, 2));
  // The count is still 1, so tapping the current choice sends no second report.
  EXPECT_EQ(choices.calls.size(), 1u);
  tap(cell(pane, 0));
  EXPECT_EQ(choices.calls.size(), 2u);
  EXPECT_EQ(checked(pane), 0);
}

TEST_F(PaneListTest, ATapKeepsTheScrollPlace) {
  std::vector<std::string> titles;
  for (int i = 0; i < 30; ++i) titles.push_back("Choice " + std::to_string(i));
  VQPaneList* pane = openPane(0, titles);
  // Thirty rows make the content long enough to scroll. The tap rebuilds the rows, and that must
  // not send the list back to its start.
  pane->findScrollView()->setInnerContainerPosition({0, -500});
  engine.step();
  tap(cell(pane, 20));
  EXPECT_EQ(pane->findScrollView()->getInnerContainerPosition(), stage::Vec2(0, -500));
}

TEST_F(PaneListTest, OddInput) {
  struct Case {
    const char* name;
    unsigned long selected;
    std::vector<std::string> titles, images;
    // The longer of the two lists decides: one title with three pictures gives three rows, the
    // last two with an empty title.
    int rows;
    // -1 means no row is checked. A selection past the end is not moved to the nearest row.
    int checkedRow;
  };
  const Case cases[] = {
      {"nothing to choose", 0, {}, {}, 0, -1},
      {"selection past the end", 1000000, {"a", "b"}, {}, 2, -1},
      {"more pictures than titles", 2, {"a"}, {"vqui/vq-file.png", "vqui/vq-folder.png", "vqui/vq-file.png"}, 3, 2},
      {"a missing picture", 0, {"a", "b"}, {"vqui/vq-file.png", "vqui/none.png"}, 2, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clearing here means the count after the loop covers the last case alone, so the case with
    // the missing picture has to stay last.
    logs.clear();
    VQPaneList* pane = openPane(c.selected, c.titles, c.images);
    EXPECT_EQ(pane->getRowCount(), c.rows);
    if (c.rows > 0) {
      EXPECT_EQ(checked(pane), c.checkedRow);
    }
    for (int i = 0; i < c.rows; ++i) {
      const bool titled = static_cast<size_t>(i) < c.titles.size();
      EXPECT_EQ(cell(pane, i)->getTitle(), titled ? c.titles[static_cast<size_t>(i)] : "");
    }
    // Empties the controller so that the next case opens its own main list and pane from the
    // start.
    controller->removeAllViews();
  }
  EXPECT_EQ(logsContaining("can not load vqui/none.png"), 1);
}

TEST_F(PaneListTest, PicturesStandLeftAndPushTheLabelRight) {
  VQPaneList* pane = openPane(0, {"File", "Folder"}, {"vqui/vq-file.png", "vqui/vq-folder.png"});
  VQCellLayout* row = cell(pane, 1);
  stage::Node* picture = row->getChildByTag(1);
  ASSERT_NE(picture, nullptr);
  EXPECT_EQ(picture->getLocalZOrder(), VQCellLayout::kChildZ);  // the cell lifts it above its press button
  // The position is the picture's centre, so its left edge stands 24 units inside the row whatever
  // its width.
  EXPECT_FLOAT_EQ(picture->getPositionX(), picture->getContentSize().width / 2.f + 24.f);
  EXPECT_GT(row->getLabel()->getBoundingBox().getMinX(), picture->getBoundingBox().getMaxX());
}

TEST_F(PaneListTest, BackGoesToTheOpenerWhateverTheArgument) {
  // Both values must lead to the same end: the pane is gone, the opener is the sole view, and it
  // was told true once. openPane makes a new opener on each pass, so its record starts empty.
  for (bool argument : {false, true}) {
    SCOPED_TRACE(argument);
    controller->removeAllViews();
    VQPaneList* pane = openPane(0, {"a", "b"});
    pane->back(argument);
    finishSlide();
    ASSERT_EQ(controller->getViews().size(), 1u);
    EXPECT_EQ(controller->getViews().front(), opener);
    EXPECT_EQ(opener->backs, std::vector<bool>{true});
  }
}

}  // namespace
}  // namespace liststest
