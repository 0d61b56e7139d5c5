// The scrambled-letters view: the timeline of one word frame by frame, no
// completion before the letters show, the shakes' sides, the letters' case,
// two words, a skip in the middle of a scramble, and the seed.
#include "Quiz/Views/ScrambledView.h"
#include "QuizViewFixture.h"
#include "Screens/SceneFactory.h"
#include "platform/engine/base/Random.h"

namespace {

using quiztest::QuizViewFixture;
using TestScrambledView = quiztest::Testable<ScrambledView>;

class ScrambledViewTest : public QuizViewFixture {
 protected:
  // The view with the word laid out at time 0 (the entry delay passed).
  TestScrambledView* openScrambled(const std::vector<std::string>& words) {
    return open<TestScrambledView>(words, 0.85 + 1.0 / 60.0, "scrambled");
  }
  static std::vector<int> cells(TestScrambledView* view) {
    std::vector<int> places;
    for (LetterSprite* tile : view->tiles()) places.push_back(view->getGridSupport()->currentPlace(tile));
    return places;
  }
  // The tiles' letters put back in order from the cell on (a blank leaves
  // a cell empty), as drags that end there.
  void putBack(TestScrambledView* view, const std::string& word, int from) {
    GridSupport* grid = view->getGridSupport();
    std::vector<LetterSprite*> used;
    int cell = from;
    for (const std::string& letter : VQHelp::lettersOfWord(word)) {
      if (letter == " ") {
        ++cell;
        continue;
      }
      for (LetterSprite* tile : view->tiles()) {
        if (std::find(used.begin(), used.end(), tile) != used.end()) continue;
        if (!VQHelp::stringEqualsIgnoreCase(tile->getLetterBO()->_letter, letter)) continue;
        used.push_back(tile);
        // The tile in the target cell (if any) swaps to the tile's old cell.
        const int old = grid->currentPlace(tile);
        LetterSprite* there = grid->getLetterAtIndex(cell);
        grid->removeLetter(tile);
        if (there != nullptr && there != tile) {
          grid->removeLetter(there);
          grid->assignLetterToIndex(there, old);
        }
        grid->assignLetterToIndex(tile, cell);
        tile->setPosition(VQDevice::getInstance()->getOrigin() + grid->getPointForIndex(cell));
        if (there != nullptr && there != tile) {
          there->setPosition(VQDevice::getInstance()->getOrigin() + grid->getPointForIndex(old));
        }
        break;
      }
      ++cell;
    }
    view->updateWords();
    view->letterHasEndedMoving(used.back(), false, false, nullptr);
  }
};

TEST_F(ScrambledViewTest, AWordPopsInShakesFliesAndShowsItsLettersOnTime) {
  TestScrambledView* view = openScrambled({"cat", "dog"});
  ASSERT_EQ(view->tiles().size(), 3u);
  LetterSprite* first = view->tiles().at(0);
  EXPECT_EQ(first->getCurrentLetterType(), kLetterNone);
  const std::vector<int> inOrder = cells(view);
  EXPECT_EQ(inOrder[1], inOrder[0] + 1);
  EXPECT_EQ(inOrder[2], inOrder[0] + 2);
  engine.advance(2.9);
  EXPECT_FLOAT_EQ(first->getScale(), 0.f);
  engine.advance(0.35);  // 3.25 s: popped in
  EXPECT_FLOAT_EQ(first->getScale(), view->letterScale());
  const stage::Vec2 laid = first->getPosition();
  engine.advance(4.2 - 3.25 + 0.05);  // 4.25 s: the trigger fired, no move yet
  EXPECT_EQ(first->getPosition(), laid);
  EXPECT_EQ(cells(view), inOrder);
  engine.advance(0.2);  // 4.45 s: shaking
  EXPECT_NE(first->getPosition().x, laid.x);
  EXPECT_EQ(first->getPosition().y, laid.y);
  EXPECT_NE(cells(view), inOrder);
  engine.advance(0.6);  // 5.05 s: flying, turning, no letters
  EXPECT_FALSE(view->isScrambleDone());
  EXPECT_NE(first->getRotation(), 0.f);
  engine.advance(0.22);  // 5.27 s: landed, letters shown
  EXPECT_TRUE(view->isScrambleDone());
  EXPECT_EQ(first->getRotation(), 0.f);
  EXPECT_EQ(first->getCurrentLetterType(), model()->getLetterType());
  GridSupport* grid = view->getGridSupport();
  EXPECT_EQ(first->getPosition(), grid->getPointForIndex(grid->currentPlace(first)));
}

TEST_F(ScrambledViewTest, TilesThatSpellTheWordCompleteItOnlyOnceTheLettersShow) {
  TestScrambledView* view = openScrambled({"cat", "dog"});
  engine.advance(3.3);
  // Still in order and blank: a drop checks nothing.
  view->updateWords();
  view->letterHasEndedMoving(view->tiles().at(0), false, false, nullptr);
  EXPECT_FALSE(view->isWordCompletedRunning());
  engine.advance(2.0);
  putBack(view, "cat", 0);
  EXPECT_TRUE(view->isWordCompletedRunning());
}

TEST_F(ScrambledViewTest, ConsecutiveTilesShakeToOppositeSides) {
  TestScrambledView* view = openScrambled({"shake", "dog"});
  std::vector<float> laid;
  engine.advance(4.2);
  for (LetterSprite* tile : view->tiles()) laid.push_back(tile->getPositionX());
  engine.advance(0.1 + 0.25);  // the first shake's end
  for (size_t i = 0; i < laid.size(); ++i) {
    const float d = view->tiles().at(i)->getPositionX() - laid[i];
    EXPECT_GT(std::abs(d), 1024.f / 6.f - 1.f) << i;
    EXPECT_LT(std::abs(d), 1024.f / 4.f + 1.f) << i;
    EXPECT_EQ(d > 0, i % 2 == 0) << i;
  }
}

TEST_F(ScrambledViewTest, TheLettersKeepTheWordsCaseWhenCaseIsChecked) {
  model()->setLetterType(kLetterLowerCase);
  for (bool check : {true, false}) {
    SCOPED_TRACE(check);
    setting("CheckLetterCaseInQuizKey", stage::Value(check));
    TestScrambledView* view = openScrambled({"Ann", "dog"});
    engine.advance(5.5);
    ASSERT_TRUE(view->isScrambleDone());
    std::vector<int> types;
    for (LetterSprite* tile : view->tiles()) types.push_back(tile->getCurrentLetterType());
    if (check) {
      EXPECT_EQ(types, (std::vector<int>{kLetterCapital, kLetterLowerCase, kLetterLowerCase}));
    } else {
      EXPECT_EQ(types, (std::vector<int>{kLetterLowerCase, kLetterLowerCase, kLetterLowerCase}));
    }
    putBack(view, "ann", 0);
    EXPECT_TRUE(view->isWordCompletedRunning());
  }
}

TEST_F(ScrambledViewTest, TwoWordsAreTwoGroupsAndMustBeRebuiltApart) {
  TestScrambledView* view = openScrambled({"ice cream", "dog"});
  ASSERT_EQ(view->tiles().size(), 8u);
  const std::vector<int> laid = cells(view);
  EXPECT_EQ(laid[3], laid[2] + 2);
  engine.advance(5.5);
  putBack(view, "icecream", 0);
  EXPECT_FALSE(view->isWordCompletedRunning());
  putBack(view, "ice cream", 0);
  EXPECT_TRUE(view->isWordCompletedRunning());
}

TEST_F(ScrambledViewTest, ASkipMidScrambleLeavesNothingOfItPending) {
  TestScrambledView* view = openScrambled({"cat", "dog"});
  engine.advance(4.6);  // scrambling: the letters would come at 5.25 s
  endSpeech();
  view->nextCallback();
  ASSERT_TRUE(view->isAsking());
  engine.advance(1.0);  // past the old 5.25 s
  EXPECT_FALSE(view->isScrambleDone());
  for (LetterSprite* tile : view->tiles()) EXPECT_EQ(tile->getCurrentLetterType(), kLetterNone);
  // One drop on the laid-out word completes nothing.
  view->updateWords();
  view->letterHasEndedMoving(view->tiles().at(0), false, false, nullptr);
  EXPECT_FALSE(view->isWordCompletedRunning());
  // Its own timeline still runs.
  engine.advance(4.5);
  EXPECT_TRUE(view->isScrambleDone());
}

TEST_F(ScrambledViewTest, LeavingDuringTheScrambleStopsIt) {
  SceneFactory::setHomeSceneMaker([] { return stage::Scene::create(); });
  TestScrambledView* view = openScrambled({"cat"});
  view->retain();
  engine.advance(4.5);
  view->backHome();
  EXPECT_TRUE(view->tiles().empty());
  engine.advance(2.0);
  EXPECT_FALSE(view->isScrambleDone());
  view->release();
  SceneFactory::setHomeSceneMaker({});
}

TEST_F(ScrambledViewTest, TheSameSeedGivesTheSameCells) {
  std::vector<std::vector<int>> runs;
  for (int i = 0; i < 2; ++i) {
    stage::Random::get().seed(42);
    TestScrambledView* view = openScrambled({"letters", "dog"});
    engine.advance(5.5);
    runs.push_back(cells(view));
  }
  EXPECT_EQ(runs[0], runs[1]);
}

}  // namespace
