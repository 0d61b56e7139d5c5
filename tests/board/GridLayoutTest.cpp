// The grid's cells: how many fit, their numbers, line ends and centres, and
// the cells left out under the top menus.
#include <cmath>

#include "GridFixture.h"
#include "Kestrova/Widgets/VQLayerColor.h"

namespace {

using boardtest::GridFixture;

class GridLayoutTest : public GridFixture {};

struct LayoutCase {
  const char* name;
  stage::Size frame;
  float scale;
  stage::Size menu;
  bool hideCorners;
  int cases;
  std::vector<int> lineEnds;
};

TEST_F(GridLayoutTest, CellsFillTheBandAboveTheKeyboardLine) {
  // Cells of 127 x 115 at scale 1 above a keyboard line at 200.
  const LayoutCase cases[] = {
      {"4:3", {1024, 768}, 1.f, {}, false, 32, {7, 15, 23, 31}},
      {"16:9 (visible 1024 x 576)", {1920, 1080}, 1.f, {}, false, 24, {7, 15, 23}},
      // The menu pitch test: 127.9 >= 0.85 x 100, one cell a corner; the
      // menu does not reach below the first line.
      {"corners t = 1", {1024, 768}, 1.f, {100, 100}, true, 30, {5, 13, 21, 29}},
      // Half-size cells: 16 columns, 9 lines; a 200-wide menu covers two
      // cells, and reaches the second line, which loses two at each corner.
      {"corners t = 2", {1024, 768}, 0.5f, {200, 150}, true, 136, {11, 23, 39, 55, 71, 87, 103, 119, 135}},
      {"corners t = 2, one line", {1024, 768}, 0.5f, {200, 40}, true, 140, {11, 27, 43, 59, 75, 91, 107, 123, 139}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    view_->setLetterScale(c.scale);
    view_->menu = c.menu;
    GridSupport* grid = makeGrid(c.frame, c.hideCorners);
    EXPECT_EQ(grid->getNbCases(), c.cases);
    EXPECT_EQ(grid->getEndOfLineIndexes(), c.lineEnds);
    EXPECT_FLOAT_EQ(grid->getCaseWidth(), 127.f * c.scale);
    // One cell sprite per number, at its centre, each cell in the band.
    const float top = VQDevice::getInstance()->getWinSize().height;
    for (int i = 0; i < grid->getNbCases(); ++i) {
      stage::Sprite* cell = grid->getCaseSprite(i);
      ASSERT_NE(cell, nullptr) << i;
      EXPECT_EQ(cell->getPosition(), grid->getPointForIndex(i)) << i;
      EXPECT_GE(grid->getPointForIndex(i).y - 57.5f * c.scale, 200.f) << i;
      EXPECT_LE(grid->getPointForIndex(i).y + 57.5f * c.scale, top) << i;
      EXPECT_TRUE(grid->isPlaceEmpty(i));
    }
    EXPECT_EQ(grid->getCaseSprite(grid->getNbCases()), nullptr);
    // Along a line the centres step by one pitch, lines step down.
    int first = 0;
    for (int end : c.lineEnds) {
      for (int i = first; i < end; ++i) {
        EXPECT_NEAR(grid->getPointForIndex(i + 1).x - grid->getPointForIndex(i).x, 127.f * c.scale + (c.scale < 1.f ? 0.47f : 0.89f),
                    c.scale < 1.f ? 0.5f : 0.01f);
        EXPECT_EQ(grid->getPointForIndex(i + 1).y, grid->getPointForIndex(i).y);
      }
      if (end >= first && first > 0) {
        EXPECT_LT(grid->getPointForIndex(first).y, grid->getPointForIndex(first - 1).y);
      }
      first = end + 1;
    }
  }
}

TEST_F(GridLayoutTest, AWindowNarrowerThanACellHasLinesWithoutCells) {
  GridSupport* grid = makeGrid();
  grid->getGridLayer()->setContentSize(stage::Size(120, 768));
  grid->reset();
  EXPECT_EQ(grid->getNbCases(), 0);
  EXPECT_EQ(grid->getEndOfLineIndexes(), (std::vector<int>{-1, -1, -1, -1}));
  LetterSprite* a = tile("a");
  a->setPosition(stage::Vec2(60, 600));
  EXPECT_EQ(grid->findBestIndex(a->getPosition()), -1);
  EXPECT_EQ(grid->findPlaceForLetter(a), stage::Vec2(-1, -1));
  EXPECT_FALSE(grid->findPlaceForMovingLetter(a));
  EXPECT_EQ(grid->getNextPositionForAutoPlacement(), stage::Vec2(-1, -1));
  EXPECT_FALSE(grid->addToRandomLocation(a));
  EXPECT_TRUE(grid->getWords(kWordBuildingAllTiles).empty());
}

TEST_F(GridLayoutTest, CentresFollowTheGapsOfTheBand) {
  GridSupport* grid = makeGrid();
  // 8 columns: gap m = (1024 - 8 x 127) / 9, pitch 127 + m; 4 lines of 115
  // in the 568 above the keyboard line: gap h = (568 - 460) / 5.
  const float m = 8.f / 9.f, o = 127.f + m, h = 108.f / 5.f;
  const float left = (1024.f - o * 8.f) / 2.f + 63.5f + m;
  EXPECT_NEAR(grid->getPointForIndex(0).x, left, 1e-3);
  EXPECT_NEAR(grid->getPointForIndex(0).y, 768.f - 57.5f - h, 1e-3);
  EXPECT_NEAR(grid->getPointForIndex(9).x, left + o, 1e-3);
  EXPECT_NEAR(grid->getPointForIndex(9).y, 768.f - 57.5f - (115.f + h) - h, 1e-3);
  EXPECT_NEAR(grid->getGridHeight(), 568.f, 1e-3);
  // Top margins and the bottom margin narrow the band: one line fewer.
  grid->setPaddingTop(60.f);
  grid->setPaddingTop2(20.f);
  grid->setPaddingBottom(30.f);
  grid->reset();
  EXPECT_NEAR(grid->getGridHeight(), 458.f, 1e-3);
  EXPECT_EQ(grid->getNbCases(), 24);
  EXPECT_LT(grid->getPointForIndex(0).y + 57.5f, 768.f - 80.f);
}

TEST_F(GridLayoutTest, HiddenCornersLeaveNoNumberWithoutACell) {
  view_->setLetterScale(0.5f);
  view_->menu = stage::Size(200, 150);
  GridSupport* grid = makeGrid(stage::Size(1024, 768), true);
  // The first two lines start two pitches in and end two pitches early.
  const float pitch = grid->getPointForIndex(1).x - grid->getPointForIndex(0).x;
  const float firstOfThird = grid->getPointForIndex(24).x;
  EXPECT_NEAR(grid->getPointForIndex(0).x, firstOfThird + 2 * pitch, 0.01);
  EXPECT_NEAR(grid->getPointForIndex(12).x, firstOfThird + 2 * pitch, 0.01);
  EXPECT_NEAR(grid->getPointForIndex(11).x, grid->getPointForIndex(39).x - 2 * pitch, 0.01);
  // Only the top-left corner hidden.
  grid->setHideTopRightCase(false);
  grid->reset();
  EXPECT_EQ(grid->getNbCases(), 140);
  EXPECT_EQ(grid->getEndOfLineIndexes().front(), 13);
  // Without the top-left flag the menu is not measured: one cell at the
  // right of the first line only.
  grid->setHideTopLeftCase(false);
  grid->setHideTopRightCase(true);
  grid->reset();
  EXPECT_EQ(grid->getNbCases(), 143);
  EXPECT_EQ(grid->getEndOfLineIndexes().front(), 14);
}

TEST_F(GridLayoutTest, ResetEmptiesTheCellsAndTheSizeIsRemembered) {
  GridSupport* grid = makeGrid();
  EXPECT_TRUE(grid->isAlreadyInitForThisSize());
  LetterSprite* a = put("a", 3);
  EXPECT_FALSE(grid->isPlaceEmpty(3));
  grid->reset();
  EXPECT_TRUE(grid->isPlaceEmpty(3));
  EXPECT_EQ(grid->currentPlace(a), -1);
  VQDevice::getInstance()->updateScreenView(stage::Size(1920, 1080), true);
  EXPECT_FALSE(grid->isAlreadyInitForThisSize());
  // The layer holds only cells (its own rectangle removed), and hides with the grid.
  VQLayerColor* layer = grid->getGridLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getChildByTag(VQLayerColor::kRectTag), nullptr);
  EXPECT_EQ(grid->getChildByTag(GridSupport::kGridLayerTag), static_cast<stage::Node*>(layer));
  EXPECT_EQ(layer->getLocalZOrder(), GridSupport::kGridLayerZ);
  grid->showGrid(false);
  EXPECT_FALSE(layer->isVisible());
}

TEST_F(GridLayoutTest, OccupiedCellsComeForwardWhateverTheChildOrder) {
  GridSupport* grid = makeGrid();
  put("a", 2);
  put("b", 5);
  grid->updateZOrders();
  EXPECT_EQ(grid->getCaseSprite(2)->getLocalZOrder(), GridSupport::kOccupiedCaseZ);
  EXPECT_EQ(grid->getCaseSprite(5)->getLocalZOrder(), GridSupport::kOccupiedCaseZ);
  EXPECT_EQ(grid->getCaseSprite(3)->getLocalZOrder(), 0);
  // The reorder moved cells among the layer's children; the numbers still
  // find their own cells.
  put("c", 3);
  grid->updateZOrders();
  EXPECT_EQ(grid->getCaseSprite(3)->getPosition(), grid->getPointForIndex(3));
  EXPECT_EQ(grid->getCaseSprite(3)->getLocalZOrder(), GridSupport::kOccupiedCaseZ);
}

TEST_F(GridLayoutTest, IndexesOutsideTheGridAreRefused) {
  GridSupport* grid = makeGrid();
  for (int index : {-1, grid->getNbCases(), 10000}) {
    SCOPED_TRACE(index);
    EXPECT_FALSE(grid->isPlaceEmpty(index));
    EXPECT_EQ(grid->getPointForIndex(index), stage::Vec2(-1, -1));
    EXPECT_EQ(grid->getLetterAtIndex(index), nullptr);
    LetterSprite* a = tile("a");
    grid->assignLetterToIndex(a, index);
    EXPECT_EQ(grid->currentPlace(a), -1);
  }
  grid->assignLetterToIndex(nullptr, 0);
  grid->removeLetter(nullptr);
  EXPECT_EQ(grid->currentPlace(nullptr), -1);
  EXPECT_TRUE(grid->isPlaceEmpty(0));
}

}  // namespace
