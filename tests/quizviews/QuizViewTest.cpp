// The spelling quiz view: the check of the board against the asked word,
// the asking, the keys' fading, hints, the bar's places, the start timing,
// a second completion, and the caps-lock event.
#include "QuizViewFixture.h"

#include "Kestrova/Audio/VQHelpAudio.h"
#include "Model/UserException.h"

namespace {

using quiztest::QuizViewFixture;
using quiztest::TestQuizView;

// Line and column become one cell index, line * lineLength + column, so a case holds whatever
// number of cells the view puts on a line.
struct Tile {
  std::string letter;
  int line;
  int column;  // negative: counted back from the line's end (-1 its last cell)
  int type;
};
struct CheckCase {
  const char* name;
  std::string word;
  bool matchCase;
  std::vector<Tile> tiles;
  bool completes;
};

class QuizCheckTest : public QuizViewFixture {};

TEST_F(QuizCheckTest, TheBoardAnswersTheWordByTheCaseRuleAndTheWordRule) {
  constexpr int C = kLetterCapital, L = kLetterLowerCase;
  // The word rule in numbers: on a line of 10 cells, columns -4, -3 and -2 are cells 6, 7 and 8,
  // so "ice" leaves cell 9 empty before "cream" starts at cell 10. In the line-end case "cat"
  // takes cells 8, 9 and 10 with no gap, and so is still one word.
  const std::vector<CheckCase> cases = {
      {"case on, same case", "Cat", true, {{"c", 0, 0, C}, {"a", 0, 1, L}, {"t", 0, 2, L}}, true},
      {"case on, other case", "Cat", true, {{"c", 0, 0, L}, {"a", 0, 1, L}, {"t", 0, 2, L}}, false},
      {"case off, other case", "cat", false, {{"c", 0, 0, C}, {"a", 0, 1, C}, {"t", 0, 2, C}}, true},
      {"case off, a capital in the word", "Cat", false, {{"c", 1, 3, L}, {"a", 1, 4, L}, {"t", 1, 5, L}}, true},
      {"two words, one empty cell apart, the second on the next line", "ice cream", false,
       {{"i", 0, -4, L}, {"c", 0, -3, L}, {"e", 0, -2, L}, {"c", 1, 0, L}, {"r", 1, 1, L}, {"e", 1, 2, L},
        {"a", 1, 3, L}, {"m", 1, 4, L}},
       true},
      {"two words run together", "ice cream", false,
       {{"i", 0, 0, L}, {"c", 0, 1, L}, {"e", 0, 2, L}, {"c", 0, 3, L}, {"r", 0, 4, L}, {"e", 0, 5, L},
        {"a", 0, 6, L}, {"m", 0, 7, L}},
       false},
      {"a word across a line end", "cat", false, {{"c", 0, -2, L}, {"a", 0, -1, L}, {"t", 1, 0, L}}, true},
      {"an extra tile", "cat", false, {{"s", 2, 4, L}, {"c", 0, 0, L}, {"a", 0, 1, L}, {"t", 0, 2, L}}, false},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Written before the view opens, so each case starts under its own case rule.
    setting("CheckLetterCaseInQuizKey", stage::Value(c.matchCase));
    TestQuizView* view = open<TestQuizView>({c.word, "dog"});
    const int line = lineLength(view);
    // The tiles land one by one in the listed order, and the check runs from the placing itself.
    // That is why the extra "s" comes first: placed last, it would land after "cat" had already
    // stood alone and completed the word.
    for (const Tile& tile : c.tiles) {
      const int column = tile.column < 0 ? line + tile.column : tile.column;
      view->placeTile(tile.letter, tile.line * line + column, tile.type);
    }
    // The view's state and the run's count must agree: a completed word is counted once, a refused
    // one not at all.
    EXPECT_EQ(view->isWordCompletedRunning(), c.completes);
    EXPECT_EQ(run_->getNumberOfWordDone(), c.completes ? 1 : 0);
  }
}

TEST_F(QuizCheckTest, ATileLandingDuringTheCelebrationCompletesNothingMore) {
  // The same word three times means the tiles left on the board would also spell the next word, so
  // a second completion would show as a count of 2.
  TestQuizView* view = open<TestQuizView>({"at", "at", "at"});
  view->placeTile("a", 0);
  view->placeTile("t", 1);
  ASSERT_TRUE(view->isWordCompletedRunning());
  EXPECT_EQ(run_->getNumberOfWordDone(), 1);
  // The same word again, as a tile still flying lands.
  view->placeTile("s", 5);
  // The check and the sequence are also called directly, so the count must hold on these ways in
  // as well as through a landing tile.
  view->checkIfWordIsCorrect();
  view->startWordCompletedSequence();
  EXPECT_EQ(run_->getNumberOfWordDone(), 1);
  // A redraw under the celebration keeps it, with no button back.
  view->newNotification("FRAMESIZE");
  // Gives whatever the redraw scheduled time to run before the bar is read.
  engine.advance(0.2);
  EXPECT_TRUE(view->isWordCompletedRunning());
  EXPECT_FALSE(barItem(view, QuizView::kSpeakButtonTag)->isVisible());
  EXPECT_FALSE(barItem(view, QuizView::kNextButtonTag)->isVisible());
}

class QuizAskTest : public QuizViewFixture {};

TEST_F(QuizAskTest, TheFirstAskSpellsTheWordAndTheRepeatButtonSaysItAlone) {
  TestQuizView* view = open<TestQuizView>({"cat", "dog"}, 0.5);
  EXPECT_TRUE(spoken().empty());
  // The ask is due 0.85 + 0.8 = 1.65 s after opening. With 0.5 s already spent in open(), this
  // step of 1.25 s brings the clock to 1.75 s, just past it.
  engine.advance(0.85 + 0.8 + 0.1 - 0.5);
  ASSERT_EQ(spoken(), (std::vector<std::string>{"Spell. cat"}));
  EXPECT_FALSE(view->isFirstAsk());
  endSpeech();
  // The first ask is over by now, so the button adds the bare word without the "Spell." lead.
  tapBar(view, QuizView::kSpeakButtonTag);
  EXPECT_EQ(spoken().back(), "cat");
}

TEST_F(QuizAskTest, TheAskBeforeTheEntryDelaysIsNotMade) {
  // Stops at 1.55 s, 0.1 s before the ask is due; the 0.2 s step below crosses 1.65 s. A change of
  // either delay has to be followed in both numbers.
  open<TestQuizView>({"cat"}, 0.85 + 0.8 - 0.1);
  EXPECT_TRUE(spoken().empty());
  engine.advance(0.2);
  EXPECT_EQ(spoken().size(), 1u);
}

TEST_F(QuizAskTest, ARecordedWordPlaysItsRecordingAndKeepsTheFirstAsk) {
  model()->addUserException(UserException::create("cat", "kat", true));
  const std::string recording = VQHelpAudio::userPathForFile("cat");
  ASSERT_FALSE(recording.empty());
  // An ofstream does not create folders: without this step the write would fail silently and there
  // would be no recording to find.
  std::filesystem::create_directories(std::filesystem::path(recording).parent_path());
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // view opens.
  std::ofstream(recording) << "a recording";
  TestQuizView* view = open<TestQuizView>({"cat"}, 2.0);
  // An empty list passes too: the only thing ruled out is a spoken text with the "Spell." lead.
  for (const std::string& text : spoken()) EXPECT_EQ(text.find("Spell."), std::string::npos) << text;
  EXPECT_TRUE(view->isFirstAsk());
}

TEST_F(QuizAskTest, AnExceptionWordIsAskedWithoutAbbreviationsAndTheFlagComesBack) {
  model()->addUserException(UserException::create("dr", "doctor", false));
  // Set to false beforehand and read again after the ask, so an ask that left the flag switched on
  // would fail.
  model()->setAbbreviations(false);
  TestQuizView* view = open<TestQuizView>({"dr"}, 2.0);
  ASSERT_EQ(spoken().size(), 1u);
  EXPECT_FALSE(model()->getAbbreviations());
  // The text to ask is the written word, not its replacement "doctor".
  EXPECT_EQ(view->getTextToAskToSpell("dr"), "dr");
}

TEST_F(QuizAskTest, SpeakerZeroHearsItsRespelling) {
  model()->setSpeaker(0);
  open<TestQuizView>({"black"}, 2.0);
  ASSERT_EQ(spoken().size(), 1u);
  // The apostrophe is the point of the search: a plain "Spell. black" does not contain "black'".
  EXPECT_NE(spoken()[0].find("black'"), std::string::npos) << spoken()[0];
}

TEST_F(QuizAskTest, WithoutARunTheCounterReadsOneOfUnknown) {
  // Created directly instead of through open(), so no run is attached and the total is unknown.
  QuizView* view = QuizView::create();
  ASSERT_NE(view, nullptr);
  auto* counter = dynamic_cast<stage::Label*>(barItem(view, QuizView::kCounterTag));
  ASSERT_NE(counter, nullptr);
  EXPECT_EQ(counter->getString(), "1/?");
  view->showOnlyLettersInWord(true, false);
  // Without a run the call has no word to compare with; it must log once and return.
  EXPECT_EQ(logsContaining("Error _quizPlayData nullptr !!! "), 1);
}

class QuizKeysTest : public QuizViewFixture {
 protected:
  // Returns the opacity of the first key with this letter, passing over keys that carry none. A
  // letter not found fails the test, and the 0 returned matches neither 255 (usable) nor 80
  // (faded).
  static uint8_t opacityOf(TestQuizView* view, const std::string& letter) {
    for (LetterSprite* key : view->keys()) {
      if (key->getLetterBO() != nullptr && key->getLetterBO()->_letter == letter) return key->getOpacity();
    }
    ADD_FAILURE() << letter;
    return 0;
  }
};

TEST_F(QuizKeysTest, OnlyTheWordsLettersStayUsableAndCaseCountsWhenChecked) {
  setting("showOnlyLetterContainedInWord", stage::Value(true));
  setting("CheckLetterCaseInQuizKey", stage::Value(true));
  model()->setLetterType(kLetterLowerCase);
  TestQuizView* view = open<TestQuizView>({"cat"});
  EXPECT_EQ(opacityOf(view, "c"), 255);
  EXPECT_EQ(opacityOf(view, "t"), 255);
  EXPECT_EQ(opacityOf(view, "x"), 80);
  // Keys showing capitals, a word in lower case only.
  model()->setLetterType(kLetterCapital);
  // No updateShowLetter() here: the change of letter type must fade the keys by itself. The
  // setting changes below are followed by an explicit call.
  EXPECT_EQ(opacityOf(view, "c"), 80);
  setting("CheckLetterCaseInQuizKey", stage::Value(false));
  view->updateShowLetter();
  EXPECT_EQ(opacityOf(view, "c"), 255);
  setting("showOnlyLetterContainedInWord", stage::Value(false));
  view->updateShowLetter();
  EXPECT_EQ(opacityOf(view, "x"), 255);
}

TEST_F(QuizKeysTest, CapsLockFadesTheKeysAgainSoACapitalCanBeBuilt) {
  setting("showOnlyLetterContainedInWord", stage::Value(true));
  setting("CheckLetterCaseInQuizKey", stage::Value(true));
  model()->setLetterType(kLetterLowerCase);
  // "Monday" has its M only as a capital and its o only in lower case, so switching the letter
  // type must swap which of the two keys is usable.
  TestQuizView* view = open<TestQuizView>({"Monday"});
  EXPECT_EQ(opacityOf(view, "m"), 80);
  EXPECT_EQ(opacityOf(view, "o"), 255);
  model()->setLetterType(kLetterCapital);  // caps lock
  EXPECT_EQ(opacityOf(view, "m"), 255);
  EXPECT_EQ(opacityOf(view, "o"), 80);
}

class QuizHintTest : public QuizViewFixture {
 protected:
  // Counts only the LetterSprite children, so other nodes in the hint layer do not disturb the
  // number.
  static size_t hintLetters(QuizView* view) {
    size_t count = 0;
    for (stage::Node* child : view->getHintLayer()->getChildren()) count += dynamic_cast<LetterSprite*>(child) ? 1 : 0;
    return count;
  }
};

TEST_F(QuizHintTest, HintsRevealTheWordUntilTheButtonGoesAndTheNextWordBringsItBack) {
  TestQuizView* view = open<TestQuizView>({"dog", "cat"}, 2.0);
  endSpeech();
  // "dog" has three letters and each tap reveals one more, so the third tap shows the whole word
  // and leaves nothing to hint. The speech is ended after each tap, before the button is looked at
  // again.
  for (int i = 1; i <= 3; ++i) {
    ASSERT_TRUE(barItem(view, QuizView::kHintButtonTag)->isVisible()) << i;
    tapBar(view, QuizView::kHintButtonTag);
    EXPECT_EQ(hintLetters(view), static_cast<size_t>(i));
    endSpeech();
  }
  EXPECT_FALSE(barItem(view, QuizView::kHintButtonTag)->isVisible());
  EXPECT_EQ(spoken().back(), "dog");
  tapBar(view, QuizView::kNextButtonTag);
  EXPECT_TRUE(barItem(view, QuizView::kHintButtonTag)->isVisible());
  // The hints belong to the word: moving on to "cat" must also clear the row of "dog".
  EXPECT_EQ(hintLetters(view), 0u);
}

TEST_F(QuizHintTest, ALongHintRowEndsInsideTheWindow) {
  TestQuizView* view = open<TestQuizView>({"extraordinarily"}, 2.0);
  // The run holds how many letters are revealed and the view draws them, so the row changes only
  // with displayHint().
  run_->showAllHintsForCurrentWord();
  view->displayHint();
  stage::Node* layer = view->getHintLayer();
  ASSERT_EQ(hintLetters(view), 15u);
  float right = 0.f;
  for (stage::Node* letter : layer->getChildren()) {
    if (dynamic_cast<LetterSprite*>(letter) == nullptr) continue;
    // The layer is scaled down, so a letter's local position says nothing about the screen; only
    // the world position can be held against the window's width of 1024.
    const stage::Vec2 world = layer->convertToWorldSpace(letter->getPosition());
    right = std::max(right, world.x);
  }
  EXPECT_LT(right, 1024.f);
  EXPECT_LT(layer->getScale(), 1.f);
}

class QuizBarTest : public QuizViewFixture {};

TEST_F(QuizBarTest, TheBarsItemsStandInOrderOnOneLineUnderTheTop) {
  for (bool next : {true, false}) {
    SCOPED_TRACE(next);
    setting("nextWord", stage::Value(next));
    TestQuizView* view = open<TestQuizView>({"cat", "dog"});
    std::vector<float> xs;
    // The tags are listed in the expected order from left to right.
    for (int tag : {QuizView::kBackButtonTag, QuizView::kSpeakButtonTag, QuizView::kHintButtonTag,
                    QuizView::kCounterTag, QuizView::kNextButtonTag, QuizView::kOptionsButtonTag}) {
      stage::Node* item = barItem(view, tag);
      ASSERT_NE(item, nullptr) << tag;
      xs.push_back(item->getPositionX());
      // Items are centred in the bar's height: a bar 80 high would put them at 768 - 40 = 728.
      EXPECT_FLOAT_EQ(item->getPositionY(), 768.f - view->menuHeight() / 2.f) << tag;
    }
    // Strictly increasing, so two items on the same spot fail as well. The hidden next button is
    // included and must keep its place.
    for (size_t i = 1; i < xs.size(); ++i) EXPECT_LT(xs[i - 1], xs[i]) << i;
    EXPECT_EQ(barItem(view, QuizView::kNextButtonTag)->isVisible(), next);
    auto* counter = dynamic_cast<stage::Label*>(barItem(view, QuizView::kCounterTag));
    EXPECT_EQ(counter->getString(), "1/2");
    // The bar has come down to the top of the screen.
    EXPECT_EQ(view->getMenuBar()->getPosition(), stage::Vec2(0, 0));
    EXPECT_GT(view->menuHeight(), 60.f);
  }
}

TEST_F(QuizBarTest, RebuildingTheBarClosesAnOpenExitQuestion) {
  TestQuizView* view = open<TestQuizView>({"cat"});
  // Two empty nodes under the question's tags are enough; showMenuBar() must leave neither behind.
  view->addChild(stage::Node::create(), 1005, 18800005);
  view->addChild(stage::Node::create(), 1005, 18800006);
  view->showMenuBar(0.f);
  EXPECT_EQ(view->getChildByTag(18800005), nullptr);
  EXPECT_EQ(view->getChildByTag(18800006), nullptr);
}

class QuizStartTest : public QuizViewFixture {};

TEST_F(QuizStartTest, TheFirstQuizWaitsForItsHelpToBeDismissed) {
  model()->firstQuizDisplay = true;
  // 4 s is far beyond the usual 1.65 s, so the silence comes from the open help and not from a
  // delay still running.
  TestQuizView* view = open<TestQuizView>({"cat"}, 4.0);
  EXPECT_TRUE(view->isHelpShown());
  EXPECT_TRUE(spoken().empty());
  touchBoard();
  EXPECT_FALSE(view->isHelpShown());
  EXPECT_FALSE(model()->firstQuizDisplay);
  // After the touch only the 0.8 s ask delay is left to wait for, and 0.9 s covers it.
  engine.advance(0.9);
  EXPECT_EQ(spoken(), (std::vector<std::string>{"Spell. cat"}));
}

TEST_F(QuizStartTest, SkippingRecordsTheWordAndAsksTheNextAtOnce) {
  TestQuizView* view = open<TestQuizView>({"cat", "dog"}, 2.0);
  endSpeech();
  tapBar(view, QuizView::kNextButtonTag);
  EXPECT_FALSE(view->isWordCompletedRunning());
  // A skipped word counts as done, though no celebration runs for it.
  EXPECT_EQ(run_->getNumberOfWordDone(), 1);
  EXPECT_TRUE(run_->getUsedSkipWord());
  auto* counter = dynamic_cast<stage::Label*>(barItem(view, QuizView::kCounterTag));
  EXPECT_EQ(counter->getString(), "2/2");
  // 0.9 s is enough for the 0.8 s ask delay but not for 1.65 s, so the entry delay must not be
  // waited for a second time.
  engine.advance(0.9);
  EXPECT_EQ(spoken().back(), "Spell. dog");
}

}  // namespace
