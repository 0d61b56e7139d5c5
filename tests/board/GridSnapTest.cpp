// Dropping and moving tiles on the grid: the nearest cell and its ties, the
// keyboard line, occupied cells, pairs for two-letter tiles, highlights.
#include "GridFixture.h"

namespace {

using boardtest::GridFixture;

class GridSnapTest : public GridFixture {
 protected:
  // A pitch of exactly 128 (gap 1): cell 0 at x 64.5, cell 1 at 192.5, so
  // half-way points are exact.
  GridSupport* exactGrid() { return makeGrid(stage::Size(1024, 768), false, 1.f); }
};

TEST_F(GridSnapTest, NearestCellAndItsTies) {
  GridSupport* grid = exactGrid();
  ASSERT_FLOAT_EQ(grid->getPointForIndex(0).x, 64.5f);
  ASSERT_FLOAT_EQ(grid->getPointForIndex(1).x, 192.5f);
  const float y0 = windowPoint(0).y;
  struct Case {
    const char* name;
    stage::Vec2 point;
    bool keyboard;
    int index;
  };
  const Case cases[] = {
      {"on cell 0", windowPoint(0), true, 0},
      {"half-way: the later cell", {128.5f, y0}, true, 1},
      {"just left of half-way", {128.4f, y0}, true, 0},
      {"far outside, above right", {5000.f, 5000.f}, true, 7},
      {"below the keyboard line", {64.5f, 150.f}, true, -1},
      {"below the line, scrambled view", {64.5f, 150.f}, false, 24},
      {"on the line", {64.5f, 200.f}, true, 24},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    view_->keyboard = c.keyboard;
    EXPECT_EQ(grid->findBestIndex(c.point), c.index);
  }
  // An occupied cell counts like an empty one for the nearest, not for free.
  view_->keyboard = true;
  put("a", 1);
  EXPECT_EQ(grid->findBestIndex(windowPoint(1)), 1);
  EXPECT_EQ(grid->findFreePlace(windowPoint(1)), -1);
  EXPECT_EQ(grid->findFreePlace(windowPoint(2)), 2);
}

TEST_F(GridSnapTest, DroppedTileTakesItsNearestCellOrNothing) {
  GridSupport* grid = exactGrid();
  LetterSprite* a = tile("a");
  a->setPosition(windowPoint(3) + stage::Vec2(20, -10));
  EXPECT_EQ(grid->findPlaceForLetter(a), windowPoint(3));
  EXPECT_EQ(grid->currentPlace(a), 3);
  // Moved and dropped again: it leaves its old cell.
  a->setPosition(windowPoint(4));
  EXPECT_EQ(grid->findPlaceForLetter(a), windowPoint(4));
  EXPECT_TRUE(grid->isPlaceEmpty(3));
  // A tile nearest to an occupied cell stays unplaced, free cells nearby.
  LetterSprite* b = tile("b");
  b->setPosition(windowPoint(4) + stage::Vec2(30, 0));
  EXPECT_EQ(grid->findPlaceForLetter(b), stage::Vec2(-1, -1));
  EXPECT_EQ(grid->currentPlace(b), -1);
  // Below the keyboard line: not placed.
  b->setPosition(stage::Vec2(300, 100));
  EXPECT_EQ(grid->findPlaceForLetter(b), stage::Vec2(-1, -1));
  // Without tile or record.
  EXPECT_EQ(grid->findPlaceForLetter(nullptr), stage::Vec2(-1, -1));
  LetterSprite* bare = tile("c");
  bare->setLetterBO(nullptr);
  bare->setPosition(windowPoint(5));
  logs.clear();
  EXPECT_EQ(grid->findPlaceForLetter(bare), stage::Vec2(-1, -1));
  EXPECT_EQ(grid->findBestIndexForLetter(bare), -1);
  EXPECT_EQ(grid->findBestIndexForLetter(nullptr), -1);
  EXPECT_EQ(logsContaining("GridSupport::findBestIndexForLetter > p_letterSprite nullptr"), 3);
}

TEST_F(GridSnapTest, TwoLetterTilesTakeAFreePairOfOneLine) {
  GridSupport* grid = exactGrid();
  LetterSprite* ch = tile("ch");
  // Exactly on cell 1: pairs (0, 1) and (1, 2) are as near; the earlier wins.
  ch->setPosition(windowPoint(1));
  EXPECT_EQ(grid->findBestIndexForDigraph(ch), 0);
  const stage::Vec2 placed = grid->findPlaceForLetter(ch);
  EXPECT_FLOAT_EQ(placed.x, 128.5f);
  EXPECT_FLOAT_EQ(placed.y, windowPoint(0).y);
  EXPECT_EQ(grid->getLetterAtIndex(0), ch);
  EXPECT_EQ(grid->getLetterAtIndex(1), ch);
  // A pair never starts at a line end: on cell 7 the pair is (6, 7).
  LetterSprite* sh = tile("sh");
  sh->setPosition(windowPoint(7) + stage::Vec2(40, 0));
  EXPECT_EQ(grid->findBestIndexForDigraph(sh), 6);
  // With 6 taken, the nearest pair whose cells are both free is below it,
  // (14, 15), nearer than (4, 5) on its own line.
  put("x", 6);
  EXPECT_EQ(grid->findBestIndexForDigraph(sh), 14);
  // The grid's last pair.
  const int last = grid->getNbCases() - 1;
  sh->setPosition(windowPoint(last));
  EXPECT_EQ(grid->findBestIndexForDigraph(sh), last - 1);
  EXPECT_NE(grid->findPlaceForLetter(sh), stage::Vec2(-1, -1));
  EXPECT_EQ(grid->getLetterAtIndex(last), sh);
  EXPECT_EQ(grid->getLetterAtIndex(last - 1), sh);
  // A pair it already holds counts as free for itself.
  EXPECT_EQ(grid->findBestIndexForDigraph(sh), last - 1);
  // Below the keyboard line, on any view.
  view_->keyboard = false;
  sh->setPosition(stage::Vec2(300, 100));
  EXPECT_EQ(grid->findBestIndexForDigraph(sh), -1);
}

TEST_F(GridSnapTest, AMovingTileClaimsAndHighlightsItsCells) {
  GridSupport* grid = exactGrid();
  LetterSprite* a = tile("a");
  a->setPosition(windowPoint(2));
  const size_t cells = grid->getGridLayer()->getChildren().size();
  EXPECT_TRUE(grid->findPlaceForMovingLetter(a));
  EXPECT_EQ(grid->currentPlace(a), 2);
  EXPECT_TRUE(grid->hasHighlight(a));
  EXPECT_EQ(grid->getGridLayer()->getChildren().size(), cells + 1);
  // Still over its cell: nothing changes.
  EXPECT_TRUE(grid->findPlaceForMovingLetter(a));
  EXPECT_EQ(grid->getGridLayer()->getChildren().size(), cells + 1);
  // On to the next cell: one highlight, moved with it.
  a->setPosition(windowPoint(3));
  EXPECT_TRUE(grid->findPlaceForMovingLetter(a));
  EXPECT_EQ(grid->currentPlace(a), 3);
  EXPECT_TRUE(grid->isPlaceEmpty(2));
  EXPECT_EQ(grid->getGridLayer()->getChildren().size(), cells + 1);
  // Over another tile's cell: it lets go of every cell.
  put("b", 4);
  a->setPosition(windowPoint(4));
  EXPECT_FALSE(grid->findPlaceForMovingLetter(a));
  EXPECT_EQ(grid->currentPlace(a), -1);
  EXPECT_FALSE(grid->hasHighlight(a));
  EXPECT_EQ(grid->getGridLayer()->getChildren().size(), cells);
  // A pair shows two highlights; leaving the grid removes them.
  LetterSprite* ch = tile("ch");
  ch->setPosition(windowPoint(9));
  EXPECT_TRUE(grid->findPlaceForMovingLetter(ch));
  EXPECT_EQ(grid->getGridLayer()->getChildren().size(), cells + 2);
  grid->removeLetter(ch);
  EXPECT_EQ(grid->getGridLayer()->getChildren().size(), cells);
  EXPECT_EQ(grid->currentPlace(ch), -1);
  // A tile without record is taken out.
  LetterSprite* bare = tile("c");
  bare->setPosition(windowPoint(12));
  EXPECT_TRUE(grid->findPlaceForMovingLetter(bare));
  bare->setLetterBO(nullptr);
  EXPECT_FALSE(grid->findPlaceForMovingLetter(bare));
  EXPECT_EQ(grid->currentPlace(bare), -1);
  EXPECT_FALSE(grid->findPlaceForMovingLetter(nullptr));
}

}  // namespace
