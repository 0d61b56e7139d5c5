/*
 * Checks the bookkeeping of a quiz run without a view: the word being asked, the hints it has had
 * and the result recorded for it. startRun binds a list and registers the run with the store;
 * complete then plays the current word by moving the bench's clock between the start mark and the
 * completion. A completion adds a result to the run's record and steps to the next word, so the
 * tests can compare the run's getters with that record. Shuffled runs draw on one shared random
 * source, which is seeded before the run starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "Quiz/QuizPlayData.h"
#include "Quiz/QuizWordList.h"
#include "Reports/ProfilesReports.h"
#include "platform/engine/base/Random.h"
#include "tests/users/StoreFixture.h"

namespace {

using tbtest::StoreFixture;

class QuizPlayDataTest : public StoreFixture {
 protected:
  void SetUp() override {
    store_ = makeStore<ProfilesReports>();
    // The activities belong to the current user, so the users are loaded first.
    store_->loadUsers();  // the template's "Student" is current
    store_->loadActivitiesForCurrentUser();
  }
  static QuizWordList* listOf(const std::vector<std::string>& words) {
    QuizWordList* list = QuizWordList::create();
    list->setName("Animals");
    for (const auto& word : words) list->addWord(word);
    return list;
  }
  // Type and list are set before the run is registered, because the record carries both: the
  // list's name and the type appear in it. An empty `words` gives a run that has no record at all.
  QuizPlayData* startRun(const std::vector<std::string>& words, bool random = false) {
    QuizPlayData* run = QuizPlayData::create();
    run->setType("default");
    run->setWordList(listOf(words), random);
    run->startRegisterActivity(store_);
    return run;
  }
  // Plays the current word for `seconds` and completes it.
  void complete(QuizPlayData* run, double seconds = 5.0) {
    // The start mark must come before the clock moves, since the word's duration is measured from
    // it. No real time passes.
    run->setCurrentWordStartTime();
    engine_.clock().advance(seconds);
    run->currentWordHasBeenCompleted();
  }
  ProfilesReports* store_ = nullptr;
};

TEST_F(QuizPlayDataTest, HintsShowWholeLettersUpToTheWordsLength) {
  QuizPlayData* run = startRun({"bird"});
  for (int i = 1; i <= 4; ++i) {
    EXPECT_TRUE(run->hasMoreHint());
    run->addHintForCurrentWord();
    EXPECT_EQ(run->getCurrentHintNumber(), i);
  }
  EXPECT_FALSE(run->hasMoreHint());
  // A request beyond the last letter changes nothing: "bird" stays at 4 hints.
  run->addHintForCurrentWord();
  EXPECT_EQ(run->getCurrentHintNumber(), 4);
  EXPECT_EQ(run->getCurrentHint(), "bird");

  struct Case {
    std::string word;
    int hints;
    std::string shown;
  };
  // A hint is a letter, not a byte. Cutting by bytes would show half of the first character for
  // one hint, which is not valid UTF-8.
  const std::vector<Case> cases = {
      {"house", 2, "ho"},
      {"house", 0, ""},
      {"\xC3\xA9t\xC3\xA9", 1, "\xC3\xA9"},          // été: one letter of two bytes
      {"\xC3\xA9t\xC3\xA9", 2, "\xC3\xA9t"},
      {"\xC3\xA9t\xC3\xA9", 3, "\xC3\xA9t\xC3\xA9"},  // three letters, all hints
  };
  for (const Case& c : cases) {
    QuizPlayData* one = startRun({c.word});
    for (int i = 0; i < c.hints; ++i) one->addHintForCurrentWord();
    EXPECT_EQ(one->getCurrentHint(), c.shown) << c.word << " " << c.hints;
    // The three-letter word runs out at its third hint; "house" has five letters and gets two at
    // most here, so it has hints left in both of its cases.
    EXPECT_EQ(one->hasMoreHint(), c.hints < 3 || c.word == "house") << c.word << " " << c.hints;
  }
  // Showing all hints sets the count to the number of letters, 3, and not to the word's 5 bytes.
  QuizPlayData* all = startRun({"\xC3\xA9t\xC3\xA9"});
  all->showAllHintsForCurrentWord();
  EXPECT_EQ(all->getCurrentHintNumber(), 3);
}

TEST_F(QuizPlayDataTest, RecordsEachWordWithItsResultAndSeconds) {
  struct Case {
    double seconds;
    int duration;
  };
  // Three seconds are taken off the time and the rest is cut toward zero: 7.9 gives 4.9 and so 4,
  // 2.5 gives -0.5 and so 0, 1.5 gives -1.5 and so -1. Rounding down would turn the last two into
  // -1 and -2, and nothing clamps a negative duration.
  const std::vector<Case> cases = {{7.9, 4}, {3.0, 0}, {2.5, 0}, {1.5, -1}};
  std::vector<std::string> words;
  for (size_t i = 0; i < cases.size(); ++i) words.push_back("w" + std::to_string(i));
  QuizPlayData* run = startRun(words);
  for (const Case& c : cases) complete(run, c.seconds);
  ActivityResult* record = run->getActivityResult();
  ASSERT_NE(record, nullptr);
  // Stops here on a wrong count, as the loop below indexes the results by case.
  ASSERT_EQ(record->results.size(), cases.size());
  for (size_t i = 0; i < cases.size(); ++i) {
    EXPECT_EQ(record->results.at(i)->duration, cases[i].duration) << cases[i].seconds;
    EXPECT_EQ(record->results.at(i)->result, "Done (no hint)");
  }
  EXPECT_EQ(record->name, "Animals");
  EXPECT_EQ(record->details, "4");
  EXPECT_EQ(record->type, "default");
  EXPECT_EQ(record->date, 1767225600);  // the clock when the run started
  // The record is in the current user's quiz list.
  EXPECT_TRUE(store_->getActivities("Spelling Quiz")->getResults().contains(record));
}

TEST_F(QuizPlayDataTest, SkippingAWordMarksTheRun) {
  QuizPlayData* run = startRun({"cat", "dog", "fox"});
  complete(run);
  // The hint taken before the skip is there to be lost: the skip overwrites the count of 1 with
  // the mark -1, and the whole word is then shown.
  run->addHintForCurrentWord();
  run->skipWord();
  EXPECT_EQ(run->getCurrentHintNumber(), -1);
  EXPECT_EQ(run->getCurrentHint(), "dog");
  EXPECT_EQ(run->getNumberOfWordDone(), 1);  // skipping does not move on
  // The skipped word still has to be completed to be recorded and left behind; its entry then says
  // "Skipped" and has no hint count in its details.
  complete(run);
  run->addHintForCurrentWord();
  complete(run);

  EXPECT_TRUE(run->getUsedSkipWord());
  EXPECT_TRUE(run->getIsFinished());
  const auto& entries = run->getActivityResult()->results;
  EXPECT_EQ(entries.at(1)->result, "Skipped");
  EXPECT_EQ(entries.at(1)->details, "");
  EXPECT_EQ(entries.at(2)->result, "With hints");
  EXPECT_EQ(entries.at(2)->details, "1");
  // "dog" was skipped and belongs to neither list of completed words.
  EXPECT_EQ(run->wordsCompletedWithHints(), std::vector<std::string>{"fox"});
  EXPECT_EQ(run->wordsCompletedWithoutHint(), std::vector<std::string>{"cat"});
  // The mark -1 is left out of the total. Adding it to the one hint of "fox" would give 0.
  EXPECT_EQ(run->totalNumberOfHintsUsed(), 1);
}

TEST_F(QuizPlayDataTest, TheEndOfARun) {
  QuizPlayData* run = startRun({"cat", "dog", "fox"});
  EXPECT_FALSE(run->isLastWord());
  complete(run);
  run->addHintForCurrentWord();
  run->addHintForCurrentWord();
  complete(run);
  EXPECT_TRUE(run->isLastWord());
  EXPECT_FALSE(run->getIsFinished());
  complete(run);
  EXPECT_TRUE(run->getIsFinished());
  // The index stops at the last word, so three completions leave it at 2 and the current word at
  // "fox". Use getIsFinished, not this number, to see that the run is over.
  EXPECT_EQ(run->getNumberOfWordDone(), 2);
  EXPECT_EQ(run->getCurrentWord(), "fox");
  EXPECT_EQ(run->wordsCompletedWithHints(), std::vector<std::string>{"dog"});
  EXPECT_EQ(run->wordsCompletedWithoutHint(), (std::vector<std::string>{"cat", "fox"}));
  EXPECT_EQ(run->totalNumberOfHintsUsed(), 2);

  QuizWordList* list = run->getWordList();
  // The list's counters count runs, not words: two hints on "dog" put the whole run under "with
  // hints", although "cat" and "fox" needed none.
  run->updateListCompletedData();
  EXPECT_EQ(list->getCompletedWithHints(), 1);
  EXPECT_EQ(list->getCompletedNoHint(), 0);
  // A completion after the end records the last word again.
  complete(run);
  EXPECT_EQ(run->getActivityResult()->results.size(), 4u);
  EXPECT_EQ(run->getActivityResult()->results.at(3)->name, "fox");
}

TEST_F(QuizPlayDataTest, ARunWithoutHintsCountsAsCompletedWithoutHints) {
  QuizPlayData* run = startRun({"cat", "dog"});
  complete(run);
  complete(run);
  run->updateListCompletedData();
  EXPECT_EQ(run->getWordList()->getCompletedNoHint(), 1);
  EXPECT_EQ(run->getWordList()->getCompletedWithHints(), 0);
}

TEST_F(QuizPlayDataTest, AsksEveryWordOnceInTheChosenOrder) {
  const std::vector<std::string> words = {"a", "b", "c", "d", "e", "f", "g", "h"};
  QuizPlayData* inOrder = startRun(words, false);
  for (const auto& word : words) {
    EXPECT_EQ(inOrder->getCurrentWord(), word);
    complete(inOrder);
  }

  // A shuffle may by chance return the list's own order, so one differing order among the three
  // seeds is enough.
  bool someOrderDiffers = false;
  for (uint64_t seed : {1u, 2u, 3u}) {
    // The seed goes in before startRun, because the order is drawn while the run is being set up.
    stage::Random::get().seed(seed);
    QuizPlayData* shuffled = startRun(words, true);
    std::vector<std::string> asked;
    while (!shuffled->getIsFinished()) {
      asked.push_back(shuffled->getCurrentWord());
      complete(shuffled);
    }
    if (asked != words) someOrderDiffers = true;
    // `words` is already in sorted order, so equality after sorting means that no word was dropped
    // or asked twice.
    std::sort(asked.begin(), asked.end());
    EXPECT_EQ(asked, words) << "seed " << seed;
  }
  EXPECT_TRUE(someOrderDiffers);
}

TEST_F(QuizPlayDataTest, ASeededShuffleAsksInAFixedOrder) {
  // The orders a seeded source gives, written out: a scripted run with
  // --seed N asks its words in this order every time.
  const std::vector<std::string> words = {"a", "b", "c", "d", "e", "f", "g", "h"};
  // One-letter words let an order be written as a string. A change to the generator, to the
  // shuffle or to the numbers drawn before it can alter these strings and with them the scripted
  // runs.
  const std::vector<std::pair<uint64_t, std::string>> orders = {{1, "baedfhgc"}, {2, "hgbafecd"}, {1234, "hbacedfg"}};
  for (const auto& [seed, order] : orders) {
    // Seeding again for each case keeps the draws of the previous run out of this one.
    stage::Random::get().seed(seed);
    QuizPlayData* shuffled = startRun(words, true);
    std::string asked;
    while (!shuffled->getIsFinished()) {
      asked += shuffled->getCurrentWord();
      complete(shuffled);
    }
    EXPECT_EQ(asked, order) << "seed " << seed;
  }
}

TEST_F(QuizPlayDataTest, RebindingTheSameListKeepsItsHints) {
  QuizPlayData* run = startRun({"cat", "dog"});
  run->addHintForCurrentWord();
  complete(run);
  // Binding the list the run already has starts again at the first word but keeps the hint counts,
  // so "cat" still has its 1.
  run->setWordList(run->getWordList(), false);
  EXPECT_EQ(run->getNumberOfWordDone(), 0);
  EXPECT_EQ(run->getCurrentHintNumber(), 1);
  // Equal words in another list object do not count as the same list, and the hints start from 0.
  run->setWordList(listOf({"cat", "dog"}), false);
  EXPECT_EQ(run->getCurrentHintNumber(), 0);
}

TEST_F(QuizPlayDataTest, WithoutAListOfTheUserTheRunIsPlayedButNotKept) {
  // The user is changed before the run starts, because the record is attached to the current
  // user's list at registration. With no such list the record still exists and collects results,
  // but its `activities` link stays null.
  store_->setCurrentUser("Nobody");
  QuizPlayData* run = startRun({"cat"});
  ASSERT_NE(run->getActivityResult(), nullptr);
  complete(run);
  EXPECT_EQ(run->getActivityResult()->results.size(), 1u);
  EXPECT_EQ(run->getActivityResult()->activities, nullptr);
}

TEST_F(QuizPlayDataTest, AListWithoutWordsIsNeitherPlayedNorRecorded) {
  QuizPlayData* run = startRun({});
  EXPECT_EQ(run->getActivityResult(), nullptr);
  EXPECT_EQ(run->getCurrentWord(), "");
  EXPECT_EQ(run->getCurrentHint(), "");
  EXPECT_FALSE(run->hasMoreHint());
  // With no current word these three calls must do nothing. The run does not become finished
  // either, so a loop that waits for getIsFinished would not end on an empty list.
  run->addHintForCurrentWord();
  run->skipWord();
  run->currentWordHasBeenCompleted();
  EXPECT_FALSE(run->getIsFinished());
  EXPECT_FALSE(run->isLastWord());
  EXPECT_EQ(run->getWordCount(), 0);
  EXPECT_TRUE(run->wordsCompletedWithHints().empty());
  EXPECT_TRUE(run->wordsCompletedWithoutHint().empty());
  EXPECT_EQ(run->totalNumberOfHintsUsed(), 0);
  EXPECT_TRUE(store_->getActivities("Spelling Quiz")->getResults().empty());

  QuizPlayData* unbound = QuizPlayData::create();
  EXPECT_EQ(unbound->getCurrentWord(), "");
}

TEST_F(QuizPlayDataTest, LeavingTheQuizSavesTheUsersReports) {
  QuizPlayData* run = startRun({"cat"});
  // 7 seconds less the three taken off give the duration="4" looked for in the file.
  complete(run, 7.0);
  run->willExitFromQuiz(store_);
  EXPECT_NE(readUserFile("reports0.xml").find(
                "\t\t\t<aResult name=\"cat\" result=\"Done (no hint)\" details=\"\" duration=\"4\"  />\n"),
            std::string::npos);
}

TEST_F(QuizPlayDataTest, ResultValues) {
  // These texts are written into the saved reports as they stand, so changing one makes new
  // entries differ from those already on disk.
  EXPECT_EQ(QuizPlayData::activityDoneValue(), "Done (no hint)");
  EXPECT_EQ(QuizPlayData::activitySkippedValue(), "Skipped");
  EXPECT_EQ(QuizPlayData::activityWithHintsValue(), "With hints");
}

}  // namespace
