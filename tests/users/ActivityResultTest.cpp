/*
 * Builds runs of word results and checks what is worked out from them: percent, colours, display
 * texts and the history of a run or a single word. Runs are added to a list that sorts them by
 * date, newest first, and caps their number, and history is found by going from a run back to its
 * list. That back pointer makes lifetime matter, so two tests destroy the list while a run is
 * still held. Lists and runs are reference counted, and emptying the autorelease pool is what
 * frees the ones nobody retained.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrova/Users/VQResultHistory.h"
#include "tests/users/StoreFixture.h"

namespace {

using tbtest::StoreFixture;
using tbtest::Entry;

class ActivityResultTest : public StoreFixture {
 protected:
  // The entry's parts are the word, its result, the number of hints as text, and the duration in
  // seconds.
  static Entry done(const std::string& w) { return {w, "Done (no hint)", "", 3}; }
  static Entry hinted(const std::string& w, const std::string& n = "2") { return {w, "With hints", n, 5}; }
  static Entry skipped(const std::string& w) { return {w, "Skipped", "", 2}; }
};

struct PercentCase {
  const char* label;
  std::string wordCount;
  std::vector<Entry> entries;
  std::string percent;
  stage::Color3B colour;
};

TEST_F(ActivityResultTest, PercentAndColourOfARun) {
  const stage::Color3B green(76, 117, 8), blue(18, 102, 117), red(156, 65, 65);
  // The percent is the entries done without a hint over the word count, cut to a whole number: 2
  // of 3 gives 66. Green needs more than 100%: with 2 of 2 done and one further word hinted the
  // text is "100%" but the colour is blue. A count of zero or one that is no number gives "0%"
  // instead of a division.
  const std::vector<PercentCase> cases = {
      {"all done", "4", {done("a"), done("b"), done("c"), done("d")}, "100%", green},
      {"one hinted", "4", {done("a"), done("b"), done("c"), hinted("d")}, "75%", blue},
      {"none done", "4", {hinted("a"), skipped("b"), skipped("c"), skipped("d")}, "0%", red},
      {"two of three truncate", "3", {done("a"), done("b"), skipped("c")}, "66%", blue},
      {"all done, one more hinted", "2", {done("a"), done("b"), hinted("c")}, "100%", blue},
      {"no words", "0", {done("a")}, "0%", red},
      {"word count not a number", "many", {done("a")}, "0%", red},
      {"unknown results count nowhere", "2", {{"a", "N/A", "", 1}, done("b")}, "50%", blue},
  };
  for (const PercentCase& c : cases) {
    SCOPED_TRACE(c.label);
    ActivityResult* run = makeRun("L", 1, c.entries);
    // The word count is kept as text in details and is set apart from the number of entries, so
    // the two may differ.
    run->details = c.wordCount;
    EXPECT_EQ(run->getResultPercent(), c.percent);
    EXPECT_EQ(run->getResultColor(), c.colour);
  }
}

TEST_F(ActivityResultTest, OverviewNamesTheRunType) {
  const std::vector<Entry> entries = {done("a"), hinted("b"), skipped("c"), skipped("d")};
  EXPECT_EQ(makeRun("L", 1, entries, "scrambled")->getOverview(),
            "1 w/o hint, 1 with hints, 2 skipped | Scrambled Letters");
  EXPECT_EQ(makeRun("L", 1, entries, "practice")->getOverview(),
            "1 w/o hint, 1 with hints, 2 skipped | Practice");
  // This type adds no suffix, so the overview ends after the counts.
  ActivityResult* quiz = makeRun("L", 1, entries, "default");
  EXPECT_EQ(quiz->getOverview(), "1 w/o hint, 1 with hints, 2 skipped");
  EXPECT_EQ(quiz->getOverviewAttributedString(), quiz->getOverview());
  EXPECT_EQ(quiz->getiPhoneOverview1(), "1 without hint");
  EXPECT_EQ(quiz->getiPhoneOverview2(), "1 with hints, 2 skipped");
}

struct WordCase {
  Entry entry;
  std::string cell;
  std::string csv;
  stage::Color3B colour;
  std::string icon;
  std::string shortDuration;
};

TEST_F(ActivityResultTest, TextsColoursAndIconsOfAWord) {
  // A duration of 0 or -1 shows no time. With hints the cell text then still ends in the blank
  // after the full stop, "with 3 hints. ", and the word is singular for a count of 1. Skipped and
  // unknown results leave the time out of the cell, though the short form still gives "2s".
  const std::vector<WordCase> cases = {
      {{"cat", "Done (no hint)", "", 4}, "Duration: 4s", "Done", {76, 117, 8}, "ui/checkmark-green.png", "4s"},
      {{"cat", "Done (no hint)", "", -1}, "", "Done", {76, 117, 8}, "ui/checkmark-green.png", ""},
      {{"cat", "With hints", "1", 7}, "with 1 hint. Duration: 7s", "Done with 1 hint", {18, 102, 177},
       "ui/checkmark-blue.png", "7s"},
      {{"cat", "With hints", "3", 0}, "with 3 hints. ", "Done with 3 hints", {18, 102, 177},
       "ui/checkmark-blue.png", ""},
      {{"cat", "Skipped", "", 2}, "Skipped", "Skipped", {156, 65, 65}, "ui/cross-red.png", "2s"},
      {{"cat", "N/A", "", 2}, "no result", "no result", {0, 0, 0}, "ui/cross-red.png", "2s"},
  };
  for (const WordCase& c : cases) {
    SCOPED_TRACE(c.entry.value + "/" + c.entry.hints);
    ActivityResult* run = makeRun("L", 1, {c.entry});
    aResult* word = run->results.at(0);
    EXPECT_EQ(word->activityResult, run);
    EXPECT_EQ(word->getMessageForCell(), c.cell);
    EXPECT_EQ(word->getResultForCSV(), c.csv);
    EXPECT_EQ(word->getResultColor(), c.colour);
    EXPECT_EQ(word->getResultIconString(), c.icon);
    EXPECT_EQ(word->getShortDurationDisplay(), c.shortDuration);
  }
  // The HTML form wraps the CSV text in the word's result colour; hinted defaults to 2 hints.
  ActivityResult* run = makeRun("L", 1, {hinted("cat")});
  EXPECT_EQ(run->results.at(0)->getResultForHTML(),
            "<span style=\"color:rgb(18,102,177);\">Done with 2 hints</span>");
}

TEST_F(ActivityResultTest, ListsKeepRunsNewestFirstAndAtMost500) {
  VQProfilesActivities* list = VQProfilesActivities::create();
  // Added out of order, so the checks below show that the list sorts by date and not by arrival.
  for (int64_t date : {100, 300, 200}) list->addActivityResult(makeRun("L", date, {}));
  auto runs = list->getResults();
  EXPECT_EQ(runs.at(0)->date, 300);
  EXPECT_EQ(runs.at(1)->date, 200);
  EXPECT_EQ(runs.at(2)->date, 100);

  VQProfilesActivities* full = VQProfilesActivities::create();
  // Fills the list to its limit with dates 1000 to 1499.
  for (int i = 0; i < 500; ++i) full->addActivityResult(makeRun("L", 1000 + i, {}));
  ActivityResult* oldest = makeRun("L", 5, {});
  // Date 5 sorts behind all the others, so the run just added is the one that falls off.
  full->addActivityResult(oldest);
  EXPECT_EQ(full->size(), 500u);
  EXPECT_FALSE(full->getResults().contains(oldest));
  EXPECT_EQ(oldest->activities, full);  // still told whose it was

  ActivityResult* newest = makeRun("L", 5000, {});
  full->addActivityResult(newest);
  EXPECT_EQ(full->size(), 500u);
  EXPECT_EQ(full->getResults().front(), newest);
  // Adding date 5000 pushes out the run dated 1000, which leaves 1001 as the oldest.
  EXPECT_EQ(full->getResults().back()->date, 1001);
}

class HistoryTest : public ActivityResultTest {
 protected:
  void SetUp() override {
    list_ = VQProfilesActivities::create();
    // The list would otherwise belong to the autorelease pool alone. TearDown gives this reference
    // back.
    list_->retain();
    // Seven runs of "Animals" (dates 1..7) and one of another list.
    for (int64_t date = 1; date <= 7; ++date) {
      // Odd dates have cat done and even dates have it skipped, always at index 0. Dog follows at
      // index 1, except in run 4, so it has one entry fewer than cat.
      std::vector<Entry> entries = {date % 2 ? done("cat") : skipped("cat")};
      if (date != 4) entries.push_back(done("dog"));
      list_->addActivityResult(makeRun("Animals", date, entries));
    }
    list_->addActivityResult(makeRun("Birds", 8, {done("cat")}));
  }
  void TearDown() override { list_->release(); }
  // Compares the name as well as the date and returns null if no run fits, so callers must pass a
  // date from 1 to 7.
  ActivityResult* runAt(int64_t date) {
    for (ActivityResult* run : list_->getResults()) {
      if (run->date == date && run->name == "Animals") return run;
    }
    return nullptr;
  }
  static std::vector<int64_t> dates(const stage::Vector<ActivityResult*>& runs) {
    std::vector<int64_t> out;
    for (auto* run : runs) out.push_back(run->date);
    return out;
  }
  VQProfilesActivities* list_ = nullptr;
};

TEST_F(HistoryTest, HistoryOfARun) {
  // With 5 the run itself is left out and the four before it come back; without a number it is
  // included and all seven are returned. The Birds run, though the newest, is in neither.
  EXPECT_EQ(dates(runAt(7)->getHistory(5)), (std::vector<int64_t>{6, 5, 4, 3}));
  EXPECT_EQ(dates(runAt(7)->getHistory()), (std::vector<int64_t>{7, 6, 5, 4, 3, 2, 1}));
}

TEST_F(HistoryTest, HistoryOfAWordFromItsRunOn) {
  ActivityResult* oldest = runAt(1);
  // With true, entries from runs older than the given one are left out. Run 1 is the oldest, so
  // all six dog entries qualify, newest first, and its own entry comes last.
  VQResultHistory* all = oldest->getaResultWithHistory(oldest->results.at(1), true);
  EXPECT_EQ(all->entry, oldest->results.at(1));
  ASSERT_EQ(all->history.size(), 6u);  // dog is missing from run 4
  EXPECT_EQ(all->history.back(), oldest->results.at(1));
  EXPECT_EQ(oldest->getDatesWithHistory(oldest->results.at(1), true),
            (std::vector<int64_t>{7, 6, 5, 3, 2, 1}));

  ActivityResult* newest = runAt(7);
  // The same call from run 7 finds no later run of that name, so just its own entry remains. With
  // false the date does not matter and cat is found in all seven runs, while the cat in Birds is
  // not counted.
  VQResultHistory* own = newest->getaResultWithHistory(newest->results.at(0), true);
  ASSERT_EQ(own->history.size(), 1u);
  EXPECT_EQ(own->history.at(0), newest->results.at(0));
  EXPECT_EQ(newest->getaResultWithHistory(newest->results.at(0), false)->history.size(), 7u);
}

TEST_F(ActivityResultTest, ARunOutlivingItsListHasNoHistory) {
  ActivityResult* kept = makeRun("L", 1, {done("a")});
  // This reference keeps the run alive when the pool is emptied below and the list is freed.
  kept->retain();
  {
    VQProfilesActivities* list = VQProfilesActivities::create();
    list->addActivityResult(kept);
    list->addActivityResult(makeRun("L", 2, {done("a")}));
    EXPECT_EQ(kept->getHistory().size(), 2u);
    stage::AutoreleasePool::getInstance().clear();  // the list goes away
  }
  // The list clears the back pointer as it goes. If it stayed set, getHistory on the next line
  // would read a freed list.
  EXPECT_EQ(kept->activities, nullptr);
  EXPECT_TRUE(kept->getHistory().empty());
  // Even without a list the call returns an object, with an empty history, so callers can read it
  // without a null check.
  EXPECT_EQ(kept->getaResultWithHistory(kept->results.at(0), true)->history.size(), 0u);
  kept->release();
}

TEST_F(ActivityResultTest, ARunDroppedByTheCapForgetsItsListWhenTheListGoes) {
  ActivityResult* dropped = makeRun("L", 1, {done("a")});
  dropped->retain();  // as a quiz run holds its record
  {
    VQProfilesActivities* list = VQProfilesActivities::create();
    // Dates 1000 to 1499 fill the list, so the run dated 1 is cut as soon as it is added and yet
    // still points to the list.
    for (int i = 0; i < 500; ++i) list->addActivityResult(makeRun("L", 1000 + i, {}));
    list->addActivityResult(dropped);
    EXPECT_EQ(dropped->activities, list);
    stage::AutoreleasePool::getInstance().clear();  // the list goes away
  }
  // The list no longer held this run among its results, so clearing the pointer in those alone
  // would leave this one dangling.
  EXPECT_EQ(dropped->activities, nullptr);
  EXPECT_TRUE(dropped->getHistory().empty());
  dropped->release();
}

}  // namespace

namespace {

TEST_F(ActivityResultTest, AWordsHistoryMatchesItsDecomposedSpelling) {
  VQProfilesActivities* list = VQProfilesActivities::create();
  const std::string composed = "\xC3\xA9t\xC3\xA9";     // été, precomposed
  const std::string decomposed = "e\xCC\x81t\xC3\xA9";  // e + combining acute
  ActivityResult* older = makeRun("L", 1, {{composed, "Done (no hint)", "", 3}});
  // The unaccented "ete" is a different word and must not match. Spelling differences are levelled
  // out by NFC, but accents are not ignored.
  ActivityResult* newer = makeRun("L", 2, {{decomposed, "Skipped", "", 3}, {"ete", "Skipped", "", 3}});
  list->addActivityResult(older);
  list->addActivityResult(newer);
  VQResultHistory* history = older->getaResultWithHistory(older->results.at(0), true);
  // One entry from each run: the decomposed spelling from the newer run first, then the word's own
  // entry.
  ASSERT_EQ(history->history.size(), 2u);
  EXPECT_EQ(history->history.at(0), newer->results.at(0));
}

}  // namespace
