// A quiz run to its end: the celebration of each word and its effects, the
// next word, the final report's texts, the saving of the counters and the
// reports, the fireworks and leaving.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "App/LocaleHelper.h"
#include "QuizViewFixture.h"
#include "Screens/SceneFactory.h"

namespace {

using quiztest::QuizViewFixture;
using quiztest::TestQuizView;

// Plays quizzes through the real view and counts in `homes` how often it leaves for the home
// screen. A word is put down with spell, a touch ends its celebration, and a further touch closes
// the final report.
class QuizCompletionTest : public QuizViewFixture {
 protected:
  void SetUp() override {
    QuizViewFixture::SetUp();
    // The maker stands in for the home scene with an empty one and captures this fixture, so
    // TearDown has to clear it before the fixture is gone.
    SceneFactory::setHomeSceneMaker([this] {
      ++homes;
      return stage::Scene::create();
    });
  }
  void TearDown() override {
    SceneFactory::setHomeSceneMaker({});
    QuizViewFixture::TearDown();
  }
  // Reads the bytes unchanged for exact comparison. A file that does not exist gives an empty
  // string, not an error.
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  std::string reportsFile() { return model()->getProfiles()->getReportsFilePathForCurrentUser(); }
  // The fixture list's completion line in a word-list file.
  static std::string completedLine(const std::string& file) {
    // The search starts at the list's name so that another list's counters are not picked up. The
    // first "Fixture" in the file wins, which is why a tree should hold one such list at a time.
    const size_t list = file.find("name=\"Fixture\"");
    if (list == std::string::npos) return "";
    const size_t line = file.find("<completed", list);
    return file.substr(line, file.find("/>", line) - line + 2);
  }
  // Collects the labels in child order, empty ones included, and skips other nodes. Without a
  // report layer the result is empty.
  std::vector<std::string> reportTexts(QuizView* view) {
    std::vector<std::string> texts;
    if (view->getFinalReportLayer() == nullptr) return texts;
    for (stage::Node* child : view->getFinalReportLayer()->getChildren()) {
      if (auto* label = dynamic_cast<stage::Label*>(child)) texts.push_back(label->getString());
    }
    return texts;
  }
  int homes = 0;
};

TEST_F(QuizCompletionTest, TheRunGoesFromWordToWordToTheReportTheFireworksAndHome) {
  // With 2 a celebration lasts until a touch, so the test decides when the next word comes.
  setting("WordCompletedAnimationDuration", stage::Value(2));
  setting("QuizCompletedAnimationDuration", stage::Value(1));
  TestQuizView* view = open<TestQuizView>({"at", "on"});
  endSpeech();
  view->spell("at");
  ASSERT_TRUE(view->isWordCompletedRunning());
  // The keyboard goes down, the bar up, the cells away.
  engine.advance(0.6);
  EXPECT_LT(view->getBoard()->getPositionY(), -50.f);
  EXPECT_GT(view->getMenuBar()->getPositionY(), 60.f);
  // Setting 2: no stop without a touch.
  engine.advance(6.0);
  ASSERT_TRUE(view->isWordCompletedRunning());
  touchBoard();
  EXPECT_TRUE(view->isAsking());
  EXPECT_TRUE(view->tiles().empty());
  EXPECT_EQ(view->getMenuBar()->getPosition(), stage::Vec2(0, 0));
  engine.advance(0.9);
  EXPECT_EQ(spoken().back(), "Spell. on");
  // Skipping the last word goes straight to the report.
  endSpeech();
  // A skipped word has no celebration, so no touch is needed between the button and the report.
  tapBar(view, QuizView::kNextButtonTag);
  ASSERT_TRUE(view->isFinalReportShown());
  touchBoard();
  EXPECT_FALSE(view->isFinalReportShown());
  EXPECT_EQ(view->getFinalReportLayer(), nullptr);
  ASSERT_TRUE(view->isFireworksRunning());
  EXPECT_TRUE(view->getFireworks()->getOverlay()->isVisible());
  EXPECT_NE(view->getChildByTag(QuizView::kExitFireworksButtonTag), nullptr);
  // Setting 1: 15 s of fireworks, then home once.
  engine.advance(14.5);
  EXPECT_EQ(homes, 0);
  engine.advance(1.0);
  EXPECT_EQ(homes, 1);
  EXPECT_FALSE(view->isFireworksRunning());
}

TEST_F(QuizCompletionTest, TheFiveSecondStopIsTheWordsOwn) {
  setting("WordCompletedAnimationDuration", stage::Value(1));
  TestQuizView* view = open<TestQuizView>({"at", "on", "up"});
  view->spell("at");
  // Counted from word 1's start, its celebration is cut at 3 s and word 2 begins at about 4 s. A
  // timer left over from word 1 would fire at 5 s; the check at about 6 s finds word 2 still
  // running, and 3.1 s later its own five seconds are over.
  engine.advance(3.0);
  touchBoard();  // word 1's celebration ends early
  engine.advance(1.0);
  view->spell("on");
  ASSERT_TRUE(view->isWordCompletedRunning());
  // Word 1's timer would have fired 5 s after its start: word 2 keeps its own.
  engine.advance(2.0);
  EXPECT_TRUE(view->isWordCompletedRunning());
  engine.advance(3.1);
  EXPECT_FALSE(view->isWordCompletedRunning());
  EXPECT_EQ(run_->getNumberOfWordDone(), 2);
}

TEST_F(QuizCompletionTest, EffectsFollowTheSettingAndCycleThroughTheTenFiles) {
  struct Case {
    int setting;
    size_t effects;
  };
  // Three letters give three effects, except with 2, which has none and leaves the file index at
  // 0. The unlisted value 7 behaves like 1.
  for (const Case& c : {Case{1, 3}, Case{2, 0}, Case{7, 3}}) {
    SCOPED_TRACE(c.setting);
    setting("WordCompletedAnimationDuration", stage::Value(c.setting));
    TestQuizView* view = open<TestQuizView>({"cat", "dog"});
    view->spell("cat");
    EXPECT_EQ(view->getWordParticles().size(), c.effects);
    EXPECT_EQ(view->getParticleIndex(), c.effects > 0 ? 1 : 0);
    touchBoard();
    EXPECT_TRUE(view->getWordParticles().empty());
  }
  setting("WordCompletedAnimationDuration", stage::Value(7));
  // Twelve letters against a limit of ten effects, followed by ten short words to take the file
  // index once round.
  std::vector<std::string> words = {"grandmothers"};
  for (int i = 0; i < 10; ++i) words.push_back("at");
  TestQuizView* view = open<TestQuizView>(words);
  view->spell("grandmothers");
  ASSERT_TRUE(view->isWordCompletedRunning());
  EXPECT_EQ(view->getWordParticles().size(), 10u);
  // The effects stand on the tiles, under the tile layer.
  EXPECT_EQ(view->getWordParticles().at(0)->getPosition(), view->tiles().at(0)->getPosition());
  EXPECT_LT(view->getWordParticles().at(0)->getLocalZOrder(), view->getLettersLayer()->getLocalZOrder());
  // The index moves by one per word, not per effect. Before the tenth "at" it has wrapped to 0, so
  // that word, the eleventh of the run, uses the first file and leaves the index at 1.
  for (int word = 1; word <= 10; ++word) {
    touchBoard();
    EXPECT_EQ(view->getParticleIndex(), word % 10);
    view->spell("at");
    ASSERT_TRUE(view->isWordCompletedRunning()) << word;
  }
  EXPECT_EQ(view->getParticleIndex(), 1);  // the eleventh word took the first file again
}

TEST_F(QuizCompletionTest, TheReportsSentencesTakeTheirFormFromTheirCount) {
  struct Case {
    const char* name;
    std::vector<std::string> words;
    std::vector<int> hints;  // per word; -1 skips it
    std::vector<std::string> texts;
  };
  // The singular form covers 0 and 1, the plural starts at 2. A count of 0 still has its label for
  // the words, with an empty text, so the report keeps five labels. A repeated word is listed
  // twice, and a skipped one is in neither list and adds nothing to the total: 2 + 1 = 3.
  const std::vector<Case> cases = {
      {"one word, no hint",
       {"at"},
       {0},
       {"Word Completed Without Hint: 1", "at", "Word Completed With Hint: 0", "", "Total Number of Hints Used: 0"}},
      {"two words, a repeated one",
       {"at", "at"},
       {0, 0},
       {"Words Completed Without Hint: 2", "at, at", "Word Completed With Hint: 0", "",
        "Total Number of Hints Used: 0"}},
      {"hints and a skip",
       {"at", "on", "up"},
       {2, 1, -1},
       {"Word Completed Without Hint: 0", "", "Words Completed With Hints: 2", "at, on",
        "Total Number of Hints Used: 3"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setting("WordCompletedAnimationDuration", stage::Value(2));
    TestQuizView* view = open<TestQuizView>(c.words);
    for (size_t i = 0; i < c.words.size(); ++i) {
      if (c.hints[i] < 0) {
        view->nextCallback();
        // The skip of the last word has already opened the report; the touch below would close it
        // again.
        continue;
      }
      for (int h = 0; h < c.hints[i]; ++h) view->hintCallback();
      view->spell(c.words[i]);
      touchBoard();
    }
    ASSERT_TRUE(view->isFinalReportShown());
    EXPECT_EQ(reportTexts(view), c.texts);
  }
}

TEST_F(QuizCompletionTest, AFullRunRaisesTheCounterOfItsOwnFileAndTheReportsAreKeptAtTheReport) {
  struct Case {
    bool builtIn;
    int hints;
  };
  for (const Case& c : {Case{false, 0}, Case{false, 1}, Case{true, 0}}) {
    SCOPED_TRACE(std::string(c.builtIn ? "built-in" : "user") + (c.hints ? ", hints" : ""));
    // The tree is chosen before open, which pushes the new list into it. Saving that tree is what
    // writes the list's counters to its file.
    tree_ = c.builtIn ? model()->getBuiltInQuiz() : model()->getUserQuiz();
    setting("WordCompletedAnimationDuration", stage::Value(2));
    setting("QuizCompletedAnimationDuration", stage::Value(4));
    TestQuizView* view = open<TestQuizView>({"at", "on"}, 2.0, "default", c.builtIn);
    const std::string otherPath = !c.builtIn ? userPath(LocaleHelper::localizedQuizListFilename() + ".xml")
                                             : LocaleHelper::userUserQuizListFile();
    // Taken after open and before the first word, so that any change to the other file during the
    // run shows up.
    const std::string otherBefore = read(otherPath);
    // With the old reports gone, whatever is read later was written by this run.
    std::filesystem::remove(reportsFile());
    view->spell("at");
    touchBoard();
    for (int h = 0; h < c.hints; ++h) view->hintCallback();
    view->spell("on");
    touchBoard();
    ASSERT_TRUE(view->isFinalReportShown());
    const std::string own = read(c.builtIn ? userPath(LocaleHelper::localizedQuizListFilename() + ".xml")
                                           : LocaleHelper::userUserQuizListFile());
    // A single hint on "on" puts the run under withHints, although "at" was spelled without one.
    EXPECT_EQ(completedLine(own), c.hints ? "<completed noHint=\"0\" withHints=\"1\" />"
                                          : "<completed noHint=\"1\" withHints=\"0\" />");
    EXPECT_EQ(read(otherPath), otherBefore);
    // The finished run is on disk before the child leaves.
    const std::string reports = read(reportsFile());
    EXPECT_NE(reports.find("Fixture"), std::string::npos);
    touchBoard();  // setting 4: from the report straight home
    EXPECT_EQ(homes, 1);
    homes = 0;
    // Cleared for the next case.
    tree_->eraseInWordList(static_cast<int>(tree_->getWordLists().size()) - 1);
  }
}

TEST_F(QuizCompletionTest, ARunWithASkipRaisesNoCounterButIsKeptAtTheReportAndWhenLeft) {
  tree_ = model()->getUserQuiz();
  setting("WordCompletedAnimationDuration", stage::Value(2));
  setting("QuizCompletedAnimationDuration", stage::Value(0));
  TestQuizView* view = open<TestQuizView>({"at", "on"});
  // The list file must stay byte for byte the same, since a run with a skip counts neither as
  // completed with hints nor without.
  const std::string before = read(LocaleHelper::userUserQuizListFile());
  std::filesystem::remove(reportsFile());
  view->nextCallback();
  view->spell("on");
  touchBoard();
  ASSERT_TRUE(view->isFinalReportShown());
  EXPECT_EQ(read(LocaleHelper::userUserQuizListFile()), before);
  const std::string atReport = read(reportsFile());
  EXPECT_NE(atReport.find("Skipped"), std::string::npos);
  touchBoard();
  ASSERT_TRUE(view->isFireworksRunning());
  // Setting 0: the fireworks wait for the exit button.
  engine.advance(70.0);
  EXPECT_EQ(homes, 0);
  // The reports are deleted a second time to prove that leaving writes them again, with the same
  // content as at the report.
  std::filesystem::remove(reportsFile());
  tap(view->getChildByTag(QuizView::kExitFireworksButtonTag));
  EXPECT_EQ(homes, 1);
  EXPECT_EQ(read(reportsFile()), atReport);
}

TEST_F(QuizCompletionTest, TheFireworksLastAsTheirSettingSays) {
  struct Case {
    int setting;
    double seconds;  // 0: until the exit button; -1: none
  };
  // 4 has no fireworks and goes home from the report; the unlisted 9 falls back to the 15 s of 1.
  for (const Case& c : {Case{0, 0}, Case{1, 15}, Case{2, 30}, Case{3, 60}, Case{4, -1}, Case{9, 15}}) {
    SCOPED_TRACE(c.setting);
    setting("WordCompletedAnimationDuration", stage::Value(2));
    setting("QuizCompletedAnimationDuration", stage::Value(c.setting));
    homes = 0;
    TestQuizView* view = open<TestQuizView>({"at"});
    view->spell("at");
    // The first touch ends the celebration and opens the report, the second closes it.
    touchBoard();
    touchBoard();  // the report
    if (c.seconds < 0) {
      EXPECT_FALSE(view->isFireworksRunning());
      EXPECT_EQ(homes, 1);
      continue;
    }
    ASSERT_TRUE(view->isFireworksRunning());
    // Timed settings are checked half a second before their end and half a second after it. The
    // untimed one is given 120 s, twice the longest timer.
    engine.advance(c.seconds > 0 ? c.seconds - 0.5 : 120.0);
    EXPECT_EQ(homes, 0);
    if (c.seconds > 0) {
      engine.advance(1.0);
      EXPECT_EQ(homes, 1);
    }
  }
}

TEST_F(QuizCompletionTest, TheExitButtonAndTheTimerInOneFrameLeaveOnce) {
  setting("WordCompletedAnimationDuration", stage::Value(2));
  setting("QuizCompletedAnimationDuration", stage::Value(1));
  TestQuizView* view = open<TestQuizView>({"at"});
  view->spell("at");
  touchBoard();
  touchBoard();
  ASSERT_TRUE(view->isFireworksRunning());
  // Stops one frame and a millisecond short of the 15 s, so that the timer comes due within the
  // two steps below, together with the other ways out.
  engine.advance(15.0 - 1.0 / 60.0 - 0.001);
  // The button's touch ends in the frame where the timer fires.
  stage::Node* exit = view->getChildByTag(QuizView::kExitFireworksButtonTag);
  ASSERT_NE(exit, nullptr);
  // Touches are given in world coordinates, while the button's position is relative to its parent.
  const stage::Vec2 at = exit->getParent()->convertToWorldSpace(exit->getPosition());
  stage::TouchInput::touchesBegan({{3, at}});
  stage::TouchInput::touchesEnded({{3, at}});
  view->backHome();  // and the back key
  // Touch, back key and timer each ask to leave, yet the home scene may be made just once.
  engine.step(2);
  EXPECT_EQ(homes, 1);
}

}  // namespace
