// The practice view: the asked word as fixed model tiles popping in, the
// model tiles' case by the practice setting, the check of the child's tiles
// only, the keys' fading, the report's one sentence and the quiz help left
// for the spelling quiz.
#include "Quiz/Views/PracticeView.h"
#include "QuizViewFixture.h"

namespace {

using quiztest::QuizViewFixture;
using TestPracticeView = quiztest::Testable<PracticeView>;

class PracticeViewTest : public QuizViewFixture {
 protected:
  TestPracticeView* openPractice(const std::vector<std::string>& words, double seconds = 2.0) {
    return open<TestPracticeView>(words, seconds, "practice");
  }
  static std::vector<LetterSprite*> modelTiles(TestPracticeView* view) {
    std::vector<LetterSprite*> tiles;
    for (LetterSprite* tile : view->tiles()) {
      if (!tile->getCanBeMoved()) tiles.push_back(tile);
    }
    return tiles;
  }
  // The first cell after the model tiles' line (the filler covers the rest
  // of it).
  static int belowModel(TestPracticeView* view) {
    GridSupport* grid = view->getGridSupport();
    int last = -1;
    for (int cell = 0; cell < grid->getNbCases(); ++cell) {
      if (grid->getLetterAtIndex(cell) != nullptr) last = cell;
    }
    return last + 1;
  }
};

TEST_F(PracticeViewTest, TheWordStandsAsModelTilesThatPopInAfterASecond) {
  TestPracticeView* view = openPractice({"ice cream"}, 1.0);
  // 0.85 s entry delay: the tiles are laid, still at scale 0.
  engine.advance(0.3);
  std::vector<LetterSprite*> tiles = modelTiles(view);
  ASSERT_EQ(tiles.size(), 8u);
  EXPECT_FLOAT_EQ(tiles[0]->getScale(), 0.f);
  engine.advance(1.3);
  EXPECT_FLOAT_EQ(tiles[0]->getScale(), view->letterScale());
  // Two groups one empty cell apart on one line.
  GridSupport* grid = view->getGridSupport();
  const int first = grid->currentPlace(tiles[0]);
  EXPECT_EQ(grid->currentPlace(tiles[2]), first + 2);
  EXPECT_EQ(grid->currentPlace(tiles[3]), first + 4);
  // No hint button, no help.
  EXPECT_EQ(barItem(view, QuizView::kHintButtonTag), nullptr);
  EXPECT_FALSE(view->isHelpShown());
}

TEST_F(PracticeViewTest, TheModelTilesCaseFollowsThePracticeSetting) {
  struct Case {
    int setting;
    int capital, lower;  // the types of "M" and "o" of "Mo"
  };
  model()->setLetterType(kLetterLowerCase);
  for (const Case& c : {Case{0, 1, 1}, Case{1, 0, 1}, Case{2, 0, 0}, Case{3, 1, 1}, Case{4, 3, 3}, Case{5, 2, 2},
                        Case{9, 1, 1}}) {
    SCOPED_TRACE(c.setting);
    setting("letterCaseInPractice", stage::Value(c.setting));
    TestPracticeView* view = openPractice({"Mo"});
    std::vector<LetterSprite*> tiles = modelTiles(view);
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles[0]->getCurrentLetterType(), c.capital);
    EXPECT_EQ(tiles[1]->getCurrentLetterType(), c.lower);
    // Case counts in the check only with 1.
    const int below = belowModel(view);
    view->placeTile("m", below);
    view->placeTile("o", below + 1);
    EXPECT_EQ(view->isWordCompletedRunning(), c.setting != 1) << "lower-case copy";
  }
}

TEST_F(PracticeViewTest, OnlyTheChildsTilesAreCheckedAndModelTilesDoNotSplitThem) {
  TestPracticeView* view = openPractice({"ab", "ab"});
  GridSupport* grid = view->getGridSupport();
  std::vector<LetterSprite*> tiles = modelTiles(view);
  ASSERT_EQ(tiles.size(), 2u);
  // "a" just left of the model word, "b" just right of it: only model
  // tiles between them.
  const int first = grid->currentPlace(tiles[0]);
  ASSERT_GT(first, 0);
  view->placeTile("a", first - 1);
  EXPECT_FALSE(view->isWordCompletedRunning());
  view->placeTile("b", first + 2);
  ASSERT_TRUE(view->isWordCompletedRunning());
  // The model tiles left; the child's stay for the celebration.
  EXPECT_TRUE(modelTiles(view).empty());
  EXPECT_EQ(view->tiles().size(), 2u);
}

TEST_F(PracticeViewTest, ThePracticeFadingDecidesTheKeys) {
  setting("showOnlyLetterContainedInWord", stage::Value(true));
  struct Case {
    int needed;
    uint8_t x;
  };
  for (const Case& c : {Case{1, 80}, Case{0, 255}, Case{2, 255}}) {
    SCOPED_TRACE(c.needed);
    setting("showOnlyNeededLettersInPractice", stage::Value(c.needed));
    TestPracticeView* view = openPractice({"cat"});
    for (LetterSprite* key : view->keys()) {
      if (key->getLetterBO()->_letter == "x") {
        EXPECT_EQ(key->getOpacity(), c.x);
      }
      if (key->getLetterBO()->_letter == "c") {
        EXPECT_EQ(key->getOpacity(), 255);
      }
    }
  }
}

TEST_F(PracticeViewTest, AOneWordRunEndsWithItsOneSentenceAndLeavesTheQuizHelp) {
  model()->firstQuizDisplay = true;
  setting("WordCompletedAnimationDuration", stage::Value(2));
  TestPracticeView* view = openPractice({"at"});
  EXPECT_FALSE(view->isHelpShown());
  const int below = belowModel(view);
  view->placeTile("a", below);
  view->placeTile("t", below + 1);
  touchBoard();
  ASSERT_TRUE(view->isFinalReportShown());
  std::vector<std::string> texts;
  for (stage::Node* child : view->getFinalReportLayer()->getChildren()) {
    if (auto* label = dynamic_cast<stage::Label*>(child)) texts.push_back(label->getString());
  }
  EXPECT_EQ(texts, (std::vector<std::string>{"Word Completed:", "at"}));
  EXPECT_TRUE(model()->firstQuizDisplay);
}

}  // namespace
