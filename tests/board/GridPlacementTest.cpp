// Automatic placement: the next free cell, a random free cell, word groups
// centred on a line with filler cells around them.
#include "GridFixture.h"
#include "platform/engine/base/Random.h"

#include <set>

namespace {

using boardtest::GridFixture;

class GridPlacementTest : public GridFixture {
 protected:
  VectorLetterSprite* group(const std::vector<std::string>& letters) {
    stage::Vector<LetterSprite*> tiles;
    for (const std::string& letter : letters) tiles.pushBack(tile(letter));
    return VectorLetterSprite::createVector(tiles);
  }
  // The letters in cells from..to, "." for empty and "#" for the filler.
  std::string row(int from, int to) {
    std::string out;
    for (int i = from; i <= to; ++i) {
      LetterSprite* t = grid_->getLetterAtIndex(i);
      out += t == nullptr ? "." : (t == grid_->getFakeLetter() ? "#" : t->getLetter(true));
    }
    return out;
  }
};

TEST_F(GridPlacementTest, NextPositionFollowsTheLastOccupiedCell) {
  GridSupport* grid = makeGrid();
  EXPECT_EQ(grid->getNextPositionForAutoPlacement(), windowPoint(0));
  EXPECT_EQ(grid->getNextIndexForAutoPlacement(), 0);
  // The preset stays until a tile takes it.
  EXPECT_EQ(grid->getNextPositionForAutoPlacement(), windowPoint(0));
  put("a", 0);
  grid->setAddSpaceForNextAutoPlacement(true);
  EXPECT_EQ(grid->getNextPositionForAutoPlacement(), windowPoint(2));
  EXPECT_FALSE(grid->getAddSpaceForNextAutoPlacement());
  // After the last occupied cell, gaps before it are not used (the preset
  // cell 2 is still empty, so it is cleared first).
  put("b", 6);
  EXPECT_EQ(grid->getNextPositionForAutoPlacement(), windowPoint(2));
  grid->setNextIndexForAutoPlacement(-1);
  EXPECT_EQ(grid->getNextPositionForAutoPlacement(), windowPoint(7));
  // A preset empty cell wins, the space flag is cleared.
  grid->setNextIndexForAutoPlacement(3);
  grid->setAddSpaceForNextAutoPlacement(true);
  EXPECT_EQ(grid->getNextPositionForAutoPlacement(), windowPoint(3));
  EXPECT_FALSE(grid->getAddSpaceForNextAutoPlacement());
  // With the last cell taken the grid is full, whatever is empty before it.
  put("z", grid->getNbCases() - 1);
  grid->setNextIndexForAutoPlacement(-1);
  grid->setAddSpaceForNextAutoPlacement(true);
  EXPECT_EQ(grid->getNextPositionForAutoPlacement(), stage::Vec2(-1, -1));
  EXPECT_TRUE(grid->getAddSpaceForNextAutoPlacement());
  EXPECT_EQ(grid->getNextIndexForAutoPlacement(), -1);
  // A rebuilt grid forgets the preset; the filler counts as occupying.
  grid->reset();
  EXPECT_EQ(grid->getNextIndexForAutoPlacement(), -1);
  grid->assignLetterToIndex(grid->getFakeLetter(), 4);
  // The space asked while the grid was full still holds.
  EXPECT_EQ(grid->getNextPositionForAutoPlacement(), windowPoint(6));
  EXPECT_FALSE(grid->getAddSpaceForNextAutoPlacement());
}

TEST_F(GridPlacementTest, QuizWordsStartOnTheSecondLineOfTallGrids) {
  GridSupport* grid = makeGrid();  // 4 lines
  EXPECT_EQ(grid->getBestLineForStartingQuiz(), 8);
  view_->minY = 420;  // 348 high: 3 lines
  grid->reset();
  EXPECT_EQ(grid->getEndOfLineIndexes().size(), 3u);
  EXPECT_EQ(grid->getBestLineForStartingQuiz(), 8);
  view_->minY = 500;  // 2 lines
  grid->reset();
  EXPECT_EQ(grid->getBestLineForStartingQuiz(), 0);
}

TEST_F(GridPlacementTest, RandomPlacementTakesAListedEmptyCell) {
  GridSupport* grid = makeGrid();
  const int last = grid->getNbCases() - 1;
  for (int i = 0; i < last - 1; ++i) put("x", i);
  // Two empty cells: k = int(r x 1) is 0 unless r rounds to 1.
  for (int seed = 0; seed < 20; ++seed) {
    stage::Random::get().seed(static_cast<uint64_t>(seed));
    LetterSprite* a = tile("a");
    ASSERT_TRUE(grid->addToRandomLocation(a));
    EXPECT_EQ(grid->currentPlace(a), last - 1);
    EXPECT_EQ(a->getPosition(), windowPoint(last - 1));
    grid->removeLetter(a);
  }
  // The cell the tile held is not in the list; one empty cell is taken.
  LetterSprite* a = tile("a");
  grid->assignLetterToIndex(a, last - 1);
  ASSERT_TRUE(grid->addToRandomLocation(a));
  EXPECT_EQ(grid->currentPlace(a), last);
  // Full: logged, false, and the tile is out of the grid.
  put("y", last - 1);
  LetterSprite* b = tile("b");
  logs.clear();
  EXPECT_FALSE(grid->addToRandomLocation(b));
  EXPECT_EQ(logsContaining("ERROR - gridSupprot - addToRandomLocation - can't find a free location"), 1);
  EXPECT_FALSE(grid->addToRandomLocation(a));
  EXPECT_EQ(grid->currentPlace(a), -1);
}

TEST_F(GridPlacementTest, RandomPlacementSpreadsOverTheEmptyCells) {
  GridSupport* grid = makeGrid();
  stage::Random::get().seed(7);
  std::set<int> used;
  for (int i = 0; i < 40; ++i) {
    LetterSprite* a = tile("a");
    ASSERT_TRUE(grid->addToRandomLocation(a));
    used.insert(grid->currentPlace(a));
    grid->removeLetter(a);
  }
  EXPECT_GT(used.size(), 10u);
  EXPECT_EQ(used.count(grid->getNbCases() - 1), 0u);  // n - 1: never the last
}

TEST_F(GridPlacementTest, GroupsAreCentredOnTheMiddleLineWithFillerAround) {
  view_->setLetterScale(0.5f);
  view_->minY = 388;
  GridSupport* grid = makeGrid();  // 16 columns, 6 lines of 57.5 in 380
  ASSERT_EQ(grid->getEndOfLineIndexes().size(), 6u);
  stage::Vector<VectorLetterSprite*> groups{group({"c", "a", "t"}), group({"s", "u", "n"})};
  // need 7: the middle line (the third, cells 32..47) centres them at 36.
  grid->addToCenterAndHideCaseOnSameLine(groups, true, false);
  EXPECT_EQ(row(32, 47), "####cat.sun#####");
  EXPECT_EQ(groups.at(0)->_letters.at(0)->getPosition(), windowPoint(36));
  EXPECT_FALSE(grid->getCaseSprite(32)->isVisible());
  EXPECT_TRUE(grid->getCaseSprite(36)->isVisible());
  EXPECT_EQ(row(0, 31), std::string(32, '.'));
  // The filler cells come back.
  grid->removeHiddenCases();
  EXPECT_EQ(row(32, 47), "....cat.sun.....");
  EXPECT_TRUE(grid->getCaseSprite(32)->isVisible());
  EXPECT_TRUE(grid->getCaseSprite(47)->isVisible());
}

TEST_F(GridPlacementTest, GroupsCountBlanksAndMoveUpWhenTheRestIsShort) {
  view_->setLetterScale(0.5f);
  view_->minY = 388;
  GridSupport* grid = makeGrid();  // 6 lines of 16
  // A blank counts in need (5) but takes no cell; no fill.
  stage::Vector<VectorLetterSprite*> spaced{group({"a", " ", "b"}), group({"c"})};
  grid->addToCenterAndHideCaseOnSameLine(spaced, false, false);
  EXPECT_EQ(row(32, 47), ".....ab.c.......");
  // 60 tiles: the 64 cells from the third line's start are enough; too
  // many for the line, they start at its first cell and run on.
  grid->reset();
  std::vector<std::string> many(60, "m");
  stage::Vector<VectorLetterSprite*> big{group(many)};
  grid->addToCenterAndHideCaseOnSameLine(big, true, false);
  EXPECT_EQ(row(32, 91), std::string(60, 'm'));
  // 70 tiles: the third line leaves 64, the second 80: it starts at 16.
  grid->reset();
  std::vector<std::string> more(70, "m");
  stage::Vector<VectorLetterSprite*> bigger{group(more)};
  grid->addToCenterAndHideCaseOnSameLine(bigger, true, false);
  EXPECT_EQ(row(16, 85), std::string(70, 'm'));
  EXPECT_EQ(row(0, 15), std::string(16, '.'));
  // The first-line flag starts at cell 0, still filling to the chosen line's end.
  grid->reset();
  stage::Vector<VectorLetterSprite*> word{group({"o", "k"})};
  grid->addToCenterAndHideCaseOnSameLine(word, true, true);
  EXPECT_EQ(row(0, 47), std::string(7, '#') + "ok" + std::string(39, '#'));
}

TEST_F(GridPlacementTest, GroupsThatRunPastTheGridStopWithTheLog) {
  GridSupport* grid = makeGrid();  // 32 cells, 4 lines
  std::vector<std::string> many(40, "m");
  stage::Vector<VectorLetterSprite*> big{group(many)};
  logs.clear();
  grid->addToCenterAndHideCaseOnSameLine(big, true, false);
  EXPECT_EQ(logsContaining("error words to long to scramble it"), 1);
  EXPECT_EQ(row(0, 31), std::string(32, 'm'));
  // A grid of one line uses that line.
  view_->minY = 600;
  grid->reset();
  ASSERT_EQ(grid->getEndOfLineIndexes().size(), 1u);
  stage::Vector<VectorLetterSprite*> word{group({"h", "i"})};
  grid->addToCenterAndHideCaseOnSameLine(word, true, false);
  EXPECT_EQ(row(0, 7), "###hi###");
  // No cells at all: the log, nothing placed.
  view_->minY = 760;
  grid->reset();
  ASSERT_EQ(grid->getNbCases(), 0);
  logs.clear();
  grid->addToCenterAndHideCaseOnSameLine(word, true, false);
  EXPECT_EQ(logsContaining("error words to long to scramble it"), 1);
}

}  // namespace
