// The reports' history index gives each word exactly the history that
// ActivityResult::getaResultWithHistory(entry, true) gives, the entry itself
// left out: on lists with repeated list names, repeated words in one run,
// runs of equal dates, words equal only in their NFC form, and runs that
// belong to no list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrova/Users/VQResultHistory.h"
#include "Reports/ReportHistory.h"
#include "Reports/ReportText.h"
#include "tests/users/StoreFixture.h"

namespace {

using tbtest::Entry;
using tbtest::StoreFixture;

constexpr int64_t kJan1 = 1767225600;

class ReportHistoryTest : public StoreFixture {
 protected:
  // The history as the runs themselves give it.
  static std::vector<const aResult*> expectedHistory(const ActivityResult* run, aResult* entry) {
    std::vector<const aResult*> out;
    VQResultHistory* history = run->getaResultWithHistory(entry, true);
    if (!history) return out;
    for (aResult* other : history->history) {
      if (other != entry) out.push_back(other);
    }
    return out;
  }
};

TEST_F(ReportHistoryTest, GivesTheSameHistoryAsTheRunsThemselves) {
  writeUserFile("users.xml", R"(<P><User name="Anna" id="0" currentUser="true"/></P>)");
  auto* store = makeStore();
  store->loadUsers();
  const std::string cafe = "caf\xC3\xA9", cafeDecomposed = "cafe\xCC\x81";
  struct Run {
    const char* list;   // the activity list it is kept in
    const char* name;   // the word list's name
    int64_t date;
    std::vector<std::string> words;
  };
  const std::vector<Run> runs = {
      {"Spelling Quiz", "Animals", kJan1 + 1, {"cat", "dog", "cat"}},
      {"Spelling Quiz", "Animals", kJan1 + 2, {"dog", "cat"}},
      {"Spelling Quiz", "Animals", kJan1 + 2, {"cat"}},  // same date as the one before
      {"Spelling Quiz", "Birds", kJan1 + 3, {"cat", "owl"}},
      {"Spelling Quiz", "Animals", kJan1 + 4, {cafe, "dog"}},
      {"Spelling Quiz", "Animals", kJan1 + 5, {cafeDecomposed}},
      {"Spelling Quiz", "Animals", kJan1 + 5, {"K", "\xE2\x84\xAA"}},  // K and the Kelvin sign
      {"Spelling Quiz", "Animals", kJan1 + 6, {"\xE2\x84\xAA"}},
      {"Practice", "Animals", kJan1 + 6, {"cat", "dog"}},  // another list, same name
      {"Practice", "Animals", kJan1 + 7, {"dog"}},
  };
  std::vector<ActivityResult*> made;
  for (const Run& r : runs) {
    std::vector<Entry> entries;
    for (const std::string& word : r.words) entries.push_back({word, "Done (no hint)", "", 3});
    ActivityResult* run = makeRun(r.name, r.date, entries);
    store->getActivities(r.list)->addActivityResult(run);
    made.push_back(run);
  }
  ActivityResult* stray = makeRun("Animals", kJan1 + 8, {{"cat", "Skipped", "", 1}});  // no list
  stray->retain();
  made.push_back(stray);

  ReportHistory index;
  int withHistory = 0;
  for (const ActivityResult* run : made) {
    for (aResult* entry : run->results) {
      SCOPED_TRACE(run->name + " " + std::to_string(run->date) + " " + entry->name);
      std::vector<const aResult*> got;
      index.forEachLater(run, entry, [&](const aResult* other) { got.push_back(other); });
      EXPECT_EQ(got, expectedHistory(run, entry));
      withHistory += got.empty() ? 0 : 1;
    }
  }
  EXPECT_GT(withHistory, 5);  // the fixture does exercise histories
  stray->release();
}

TEST(ReportHistoryKeyTest, EqualKeysAreTheSameTextOfTheReports) {
  const std::vector<std::string> words = {"cat", "Cat", "caf\xC3\xA9", "cafe\xCC\x81", "K",
                                          "\xE2\x84\xAA", "\xC3\x85", "A\xCC\x8A", "", "\xFF\xFE"};
  for (const std::string& a : words) {
    for (const std::string& b : words) {
      EXPECT_EQ(ReportHistory::wordKey(a) == ReportHistory::wordKey(b), ReportText::sameText(a, b))
          << a << " / " << b;
    }
  }
}

TEST_F(ReportHistoryTest, TakesTheFirstHundredRunsOfANameAsTheRunsDo) {
  writeUserFile("users.xml", R"(<P><User name="Anna" id="0" currentUser="true"/></P>)");
  auto* store = makeStore();
  store->loadUsers();
  VQProfilesActivities* list = store->getActivities("Spelling Quiz");
  for (int r = 0; r < 260; ++r) {  // 130 of each name
    list->addActivityResult(makeRun(r % 2 ? "Animals" : "Birds", kJan1 + r / 3, {{"cat", "Skipped", "", 1}}));
  }
  ReportHistory index;
  for (const ActivityResult* run : list->runs()) {
    aResult* entry = run->results.at(0);
    std::vector<const aResult*> got;
    index.forEachLater(run, entry, [&](const aResult* other) { got.push_back(other); });
    EXPECT_EQ(got, expectedHistory(run, entry)) << run->name << " " << run->date;
  }
}

}  // namespace
