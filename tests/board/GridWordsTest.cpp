// The word rule: tiles side by side in cell order make words, by mode, with
// the filler tile skipped, a pair counted once and the line-end cut.
#include "GridFixture.h"

namespace {

using boardtest::GridFixture;
using Words = std::vector<std::string>;

class GridWordsTest : public GridFixture {
 protected:
  void SetUp() override {
    GridFixture::SetUp();
    makeGrid();  // 4 lines of 8: line ends 7, 15, 23, 31
  }
  Words words(int mode = kWordBuildingAllTiles) { return texts(grid_->getWords(mode)); }
};

TEST_F(GridWordsTest, NeighboursMakeWordsByMode) {
  // c a t _ [d] o g: "d" cannot be moved.
  put("c", 0);
  put("a", 1);
  put("t", 2);
  put("d", 4, false);
  put("o", 5);
  put("g", 6);
  struct Case {
    int mode;
    Words words;
  };
  const Case cases[] = {
      {kWordBuildingAllTiles, {"cat", "dog"}},
      // A fixed tile between movable ones does not split them; an empty cell does.
      {kWordBuildingMovableTiles, {"cat", "og"}},
      {kWordBuildingFixedTiles, {"d"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(words(c.mode), c.words);
  }
  put("x", 3, false);  // the gap filled with a fixed tile
  EXPECT_EQ(words(kWordBuildingMovableTiles), (Words{"catog"}));
  EXPECT_EQ(words(kWordBuildingFixedTiles), (Words{"xd"}));
}

TEST_F(GridWordsTest, APairCountsOnceAndTheFillerNever) {
  put("ch", 0);
  put("i", 2);
  put("p", 3);
  grid_->assignLetterToIndex(grid_->getFakeLetter(), 4);
  put("s", 5);
  const auto found = grid_->getWords(kWordBuildingAllTiles);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_EQ(found.at(0)->_letters.size(), 4u);  // ch, i, p, s
  EXPECT_EQ(text(found.at(0)), "chips");
  // The filler is a hidden key of "a", the same tile every time.
  LetterSprite* filler = grid_->getFakeLetter();
  ASSERT_NE(filler, nullptr);
  EXPECT_EQ(filler->getLetter(true), "a");
  EXPECT_EQ(filler->getLetterBO()->_imageName, "");
  EXPECT_EQ(filler->getContentSize().height, 80.f);  // the view's key size
  EXPECT_EQ(grid_->getFakeLetter(), filler);
}

TEST_F(GridWordsTest, WordsRunAcrossLineEndsUnlessTheCutIsOn) {
  put("a", 6);
  put("b", 7);
  put("c", 8);
  put("d", 9);
  grid_->setCutWordOnEndOfLine(false);
  EXPECT_EQ(words(), (Words{"abcd"}));
  grid_->setCutWordOnEndOfLine(true);
  EXPECT_EQ(words(), (Words{"ab", "cd"}));
}

TEST_F(GridWordsTest, AHyphenAtTheLineEndJoinsTheWordWithTheCutOn) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, const char*>> tiles;
    Words words;
  };
  const Case cases[] = {
      {"a b - | - c d", {{5, "a"}, {6, "b"}, {7, "-"}, {8, "-"}, {9, "c"}, {10, "d"}}, {"ab-cd"}},
      {"a b - - | - c d", {{4, "a"}, {5, "b"}, {6, "-"}, {7, "-"}, {8, "-"}, {9, "c"}, {10, "d"}}, {"ab-cd"}},
      {"a b - | c d", {{5, "a"}, {6, "b"}, {7, "-"}, {8, "c"}, {9, "d"}}, {"ab-", "cd"}},
      {"a b | - c", {{6, "a"}, {7, "b"}, {8, "-"}, {9, "c"}}, {"ab", "-c"}},
      {"a b - at the grid's end", {{29, "a"}, {30, "b"}, {31, "-"}}, {"ab-"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid_->reset();
    grid_->setCutWordOnEndOfLine(true);
    for (const auto& [index, letter] : c.tiles) put(letter, index);
    EXPECT_EQ(words(), c.words);
  }
}

TEST_F(GridWordsTest, SkippedTilesDoNotEndAWordAtTheLineEnd) {
  grid_->setCutWordOnEndOfLine(true);
  put("a", 6);
  put("b", 7, false);  // skipped in mode 1: the line end is not tested
  put("c", 8);
  EXPECT_EQ(words(kWordBuildingMovableTiles), (Words{"ac"}));
  grid_->assignLetterToIndex(grid_->getFakeLetter(), 15);
  put("d", 14);
  put("e", 16);
  EXPECT_EQ(words(kWordBuildingAllTiles), (Words{"ab", "c", "de"}));
}

TEST_F(GridWordsTest, TheLastWordsAreKeptAndAnEmptyGridEmptiesThem) {
  put("o", 0);
  put("n", 1);
  EXPECT_EQ(words(), (Words{"on"}));
  EXPECT_EQ(texts(grid_->getLastWords()), (Words{"on"}));
  VectorLetterSprite* kept = grid_->getLastWords().at(0);
  kept->retain();
  grid_->reset();
  EXPECT_TRUE(grid_->getWords(kWordBuildingAllTiles).empty());
  EXPECT_TRUE(grid_->getLastWords().empty());
  // A word handed out earlier keeps its tiles.
  EXPECT_EQ(text(kept), "on");
  kept->release();
}

}  // namespace
