// The two row drawings: one run (labels, the overview's cut on tablets and
// phones) and one word with its history columns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrova/Users/VQResultHistory.h"
#include "ReportViewsFixture.h"
#include "ReportViews/ActivityCellNode.h"
#include "ReportViews/ActivityHistoryCellNode.h"
#include "ReportViews/ActivityResultViewNode.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/label/Label.h"

namespace reportviews {
namespace {

// Rows are built directly at this size, and the expected positions below are worked out from its
// 928 width. Texts on the right end at 928 - 24 - 48 = 856, and the two lines of a run row sit at
// heights 42 and 15 of the 60. Another size here would need those numbers worked out again.
const stage::Size kRow{928.f, 60.f};

// A text of `letters` letters, two bytes each.
std::string longText(int letters) {
  // Two bytes per letter make a cut counted in bytes differ from one counted in letters. A text of
  // 121 letters holds 242 bytes, so a cut at byte 120 would leave 60 letters and fail the
  // comparison.
  std::string text;
  for (int i = 0; i < letters; ++i) text += "\xC3\xA9";
  return text;
}

// Positions are compared by the edges of bounding boxes, so a check such as "name starts 24 after
// date ends" does not depend on where a label is anchored.
class ReportCellsTest : public ReportViewsFixture {
 protected:
  // Gives null when the child under the tag is not a label; tests that go on to use several labels
  // assert them first.
  static stage::Label* label(stage::Node* node, int tag) { return dynamic_cast<stage::Label*>(node->getChildByTag(tag)); }
  static float left(const stage::Node* n) { return n->getBoundingBox().getMinX(); }
  static float right(const stage::Node* n) { return n->getBoundingBox().getMaxX(); }
  // The children of a word row named `prefix` + column, in column order.
  static std::vector<stage::Node*> named(stage::Node* row, const std::string& prefix) {
    // Children come back in the order the row holds them and nothing is sorted here, so a test
    // that needs ascending columns sorts the numbers itself.
    std::vector<stage::Node*> found;
    for (stage::Node* child : row->getChildren()) {
      // rfind with position 0 can match only at the start, which makes this a "starts with" test:
      // "column:3" matches "column:", while the same text further inside a name does not.
      if (child->getName().rfind(prefix, 0) == 0) found.push_back(child);
    }
    return found;
  }
  static int columnOf(const stage::Node* node) {
    // Reads the number after the colon, so "missing:13" gives 13. In a name without a colon, npos
    // + 1 wraps to 0 and the whole name goes to stoi, which throws for a name such as "word".
    return std::stoi(node->getName().substr(node->getName().find(':') + 1));
  }
};

TEST_F(ReportCellsTest, ARunRowShowsHourDateNamePercentAndOverviewInPlace) {
  // The date is 9 hours 30 minutes after kJan1, and the words cover the three outcomes once each.
  // The percent expected is one of three, 33%, so the hinted word does not count like the one done
  // without a hint; that would give 67%.
  ActivityResult* run = addRun("Animals", kJan1 + 9 * 3600 + 30 * 60, {done("cat"), hinted("dog"), skipped("owl")});
  ActivityCellNode* row = ActivityCellNode::create(run, kRow);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->getContentSize(), kRow);
  stage::Label* hour = label(row, ActivityCellNode::kHourTag);
  stage::Label* date = label(row, ActivityCellNode::kDateTag);
  stage::Label* name = label(row, ActivityCellNode::kNameTag);
  stage::Label* percent = label(row, ActivityCellNode::kPercentTag);
  stage::Label* overview = label(row, ActivityCellNode::kOverviewTag);
  ASSERT_TRUE(hour && date && name && percent && overview);
  EXPECT_EQ(hour->getString(), "9:30 AM");
  EXPECT_EQ(date->getString(), "01/01/2026");
  EXPECT_EQ(name->getString(), "Animals");
  EXPECT_EQ(percent->getString(), "33%");
  EXPECT_EQ(overview->getString(), "1 w/o hint, 1 with hints, 1 skipped");
  // Upper line: hour, date, name from the left; percent right-aligned.
  EXPECT_NEAR(left(hour), 24.f, 0.5f);
  // The date starts half a padding (12) after the hour ends. The hour's measured width is used, so
  // the check holds whatever font the labels get.
  EXPECT_NEAR(left(date), 24.f + 12.f + hour->getContentSize().width, 0.5f);
  EXPECT_NEAR(left(name), right(date) + 24.f, 0.5f);
  EXPECT_NEAR(right(percent), 928.f - 24.f - 48.f, 0.5f);
  EXPECT_NEAR(right(overview), 928.f - 24.f - 48.f, 0.5f);
  for (stage::Label* upper : {hour, date, name, percent}) EXPECT_FLOAT_EQ(upper->getPositionY(), 42.f);
  EXPECT_FLOAT_EQ(overview->getPositionY(), 15.f);
  // Some words done: blue.
  EXPECT_EQ(percent->getTextColor(), stage::Color4B(run->getResultColor(), 255));
}

TEST_F(ReportCellsTest, ALongListNameStopsBeforeThePercent) {
  ActivityResult* run = addRun(longText(90), kJan1, {done("cat")});
  ActivityCellNode* row = ActivityCellNode::create(run, kRow);
  stage::Label* name = label(row, ActivityCellNode::kNameTag);
  stage::Label* percent = label(row, ActivityCellNode::kPercentTag);
  EXPECT_LE(right(name), left(percent) - 24.f + 0.5f);
  // The text itself has to change. A label that was merely scaled down to fit would pass the check
  // above but not this one.
  EXPECT_NE(name->getString(), run->name);
}

TEST_F(ReportCellsTest, OverviewsAreCutByLettersOnTabletsAt120) {
  // The letter limit depends on the device, so a fixture that is not a tablet stops the test here
  // instead of giving misleading cut errors.
  ASSERT_TRUE(VQDevice::getInstance()->isTablet());
  EXPECT_EQ(ActivityCellNode::overviewLetters(), 120);
  struct Case {
    int letters;
    int cutAt;  // 0: kept whole
  };
  // The limit itself is kept whole, and one letter more is cut. 121 letters become 120 plus three
  // dots, which is 123 characters and so longer than the text they replace.
  for (const Case& c : std::vector<Case>{{100, 0}, {120, 0}, {121, 120}, {130, 120}}) {
    SCOPED_TRACE(c.letters);
    const std::string text = longText(c.letters);
    const std::string shown = ActivityCellNode::shortenedOverview(text, ActivityCellNode::overviewLetters());
    EXPECT_EQ(shown, c.cutAt == 0 ? text : longText(c.cutAt) + "...");
  }
}

// The same fixture built with other screen values, so that VQDevice reports a phone. The test
// asserts this before it relies on the phone limit.
class PhoneCellsTest : public ReportViewsFixture {
 protected:
  PhoneCellsTest() : ReportViewsFixture({1024.f, 768.f}, 400.f) {}
};

TEST_F(PhoneCellsTest, OverviewsAreCutByLettersOnPhonesAt80) {
  ASSERT_FALSE(VQDevice::getInstance()->isTablet());
  EXPECT_EQ(ActivityCellNode::overviewLetters(), 80);
  // 80 is the last length kept whole. 100 is cut here although the tablet test keeps it whole, so
  // the two limits cannot be mixed up unnoticed.
  for (int letters : {80, 100, 130}) {
    SCOPED_TRACE(letters);
    const std::string shown = ActivityCellNode::shortenedOverview(longText(letters), ActivityCellNode::overviewLetters());
    EXPECT_EQ(shown, letters <= 80 ? longText(letters) : longText(80) + "...");
  }
  // The row's overview stays inside the row, smaller when it must.
  ActivityResult* run = addRun("Animals", kJan1, {done("cat")}, "scrambled");
  // The overview is aligned to the right, so one that is too wide would cross the left edge. The
  // narrower row of 600 leaves it less room than kRow does.
  ActivityCellNode* row = ActivityCellNode::create(run, {600.f, 60.f});
  stage::Label* overview = dynamic_cast<stage::Label*>(row->getChildByTag(ActivityCellNode::kOverviewTag));
  EXPECT_GE(overview->getBoundingBox().getMinX(), 0.f);
}

TEST_F(ReportCellsTest, AWordRowWithoutHistoryOrEntryIsEmptyButMade) {
  ActivityResult* run = addRun("Animals", kJan1, {done("cat")});
  aResult* entry = run->results.at(0);
  VQResultHistory* history = run->getaResultWithHistory(entry, false);
  // One argument is null in each case while the other is real, so either one missing must be
  // enough to leave the row without children. The row must still be a valid node.
  for (auto [h, e] : std::vector<std::pair<VQResultHistory*, aResult*>>{{nullptr, entry}, {history, nullptr}}) {
    ActivityHistoryCellNode* row = ActivityHistoryCellNode::create(h, e, kRow, {run->date});
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->getChildren().empty());
  }
}

TEST_F(ReportCellsTest, AWordRowShowsWordResultAndHistoryLabelInPlace) {
  ActivityResult* run = addRun("Animals", kJan1, {hinted("cat")});
  aResult* entry = run->results.at(0);
  ActivityHistoryCellNode* row = ActivityHistoryCellNode::create(run->getaResultWithHistory(entry, false), entry,
                                                                 kRow, run->getDatesWithHistory(entry, false));
  auto* word = dynamic_cast<stage::Label*>(row->getChildByName("word"));
  auto* icon = dynamic_cast<stage::Sprite*>(row->getChildByName("icon"));
  auto* message = dynamic_cast<stage::Label*>(row->getChildByName("message"));
  auto* history = dynamic_cast<stage::Label*>(row->getChildByName("history"));
  ASSERT_TRUE(word && icon && message && history);
  const float p = 24.f;
  // With p = 24, c is (928 - 48) / 4 = 220. The word then starts at 24, the icon at 72 + 110 =
  // 182, the message at 79.2 + 110 plus the icon's width, and "History" at 24 + 440 = 464.
  const float c = (928.f - 2.f * p) / 4.f;
  EXPECT_EQ(word->getString(), "cat");
  EXPECT_EQ(message->getString(), entry->getMessageForCell());
  EXPECT_EQ(history->getString(), "History");
  EXPECT_NEAR(left(word), p, 0.5f);
  EXPECT_NEAR(left(icon), 3.f * p + c / 2.f, 0.5f);
  EXPECT_NEAR(left(message), 3.3f * p + c / 2.f + icon->getContentSize().width, 0.5f);
  EXPECT_NEAR(left(history), p + 2.f * c, 0.5f);
  // The message never runs into "History".
  EXPECT_LT(right(message), left(history));
}

TEST_F(ReportCellsTest, TwentyFiveRunsGiveTwentyOneColumnsAndAMissingWordAFadedCross) {
  // 25 earlier runs of "Animals" hold "cat"; every third lacks "dog".
  for (int i = 0; i < 25; ++i) {
    std::vector<Word> words = {i % 2 ? done("cat") : skipped("cat")};
    if (i % 3 != 0) words.push_back(hinted("dog"));
    // Dates rise by 100 seconds with i, so newest first means i = 24 down to 0. The runs without
    // "dog" are i = 0, 3, ... 24.
    addRun("Animals", kJan1 + 100 * i, words);
  }
  // 10000 is later than the last of the 25 runs (2400), which puts this run in column 0 and run i
  // in column 25 - i.
  ActivityResult* shownRun = addRun("Animals", kJan1 + 10000, {done("cat"), done("dog")});
  ActivityResultViewNode* detail = showMain(ActivityResultViewNode::create(
      VQDevice::getInstance()->getModalTableSize(), false, VQ_SCROLL_TITLE_CLOSE, false, shownRun, true, false));
  const std::vector<int64_t> dates = shownRun->getDatesWithHistory(shownRun->results.at(0), false);
  // The 25 earlier runs and the run shown give 26 dates, but a row draws 21 columns, so the five
  // oldest runs get none.
  ASSERT_EQ(dates.size(), 26u);
  for (int row : {1, 2}) {
    SCOPED_TRACE(row);
    VQCellLayout* c = cell(detail, row);
    ActivityHistoryCellNode* words = nullptr;
    for (stage::Node* child : c->getChildren()) {
      if (auto* w = dynamic_cast<ActivityHistoryCellNode*>(child)) words = w;
    }
    ASSERT_NE(words, nullptr);
    std::vector<int> columns;
    for (stage::Node* n : named(words, "column:")) columns.push_back(columnOf(n));
    for (stage::Node* n : named(words, "missing:")) {
      columns.push_back(columnOf(n));
      EXPECT_EQ(n->getOpacity(), ActivityHistoryCellNode::kMissingOpacity);
    }
    // Icons and faded crosses are pooled before sorting. Comparing position i with column i then
    // proves that columns 0 to 20 are each filled once, by one kind or the other.
    std::sort(columns.begin(), columns.end());
    ASSERT_EQ(columns.size(), 21u);
    for (int i = 0; i < 21; ++i) EXPECT_EQ(columns[static_cast<size_t>(i)], i);
    // The run shown is the newest: column 0 carries the orange marker.
    const std::vector<stage::Node*> markers = named(words, "marker:");
    ASSERT_EQ(markers.size(), 1u);
    EXPECT_EQ(columnOf(markers[0]), 0);
    EXPECT_EQ(markers[0]->getColor(), stage::Color3B(222, 149, 0));
    EXPECT_FLOAT_EQ(markers[0]->getPositionY(), 12.f);
    // Columns keep their step and the last one stays inside the row.
    const std::vector<stage::Node*> icons = named(words, "column:");
    for (stage::Node* n : icons) EXPECT_LE(right(n), c->getContentSize().width);
  }
  // "dog": the runs i = 24, 21, 18, ... (columns 1, 4, 7, ...) lack it.
  VQCellLayout* dogRow = cell(detail, 2);
  ActivityHistoryCellNode* dog = nullptr;
  for (stage::Node* child : dogRow->getChildren()) {
    if (auto* w = dynamic_cast<ActivityHistoryCellNode*>(child)) dog = w;
  }
  std::vector<int> missing;
  for (stage::Node* n : named(dog, "missing:")) missing.push_back(columnOf(n));
  std::sort(missing.begin(), missing.end());
  // i = 3 and i = 0 lack "dog" too, but they would be columns 22 and 25, beyond the last one
  // drawn, 20.
  EXPECT_EQ(missing, (std::vector<int>{1, 4, 7, 10, 13, 16, 19}));
}

TEST_F(ReportCellsTest, TheMarkerFollowsTheRunShownAmongItsColumns) {
  addRun("Animals", kJan1 + 1, {done("cat")});
  ActivityResult* middle = addRun("Animals", kJan1 + 2, {skipped("cat")});
  addRun("Animals", kJan1 + 3, {hinted("cat")});
  aResult* entry = middle->results.at(0);
  // With false the history also holds runs newer than the one shown, so the middle run of three
  // lands in column 1 and not in column 0.
  ActivityHistoryCellNode* row = ActivityHistoryCellNode::create(middle->getaResultWithHistory(entry, false), entry,
                                                                 kRow, middle->getDatesWithHistory(entry, false));
  const std::vector<stage::Node*> markers = named(row, "marker:");
  ASSERT_EQ(markers.size(), 1u);
  EXPECT_EQ(columnOf(markers[0]), 1);
  // Newest first: hinted, skipped, done.
  std::vector<std::string> icons(3);
  for (stage::Node* n : named(row, "column:")) {
    auto* sprite = dynamic_cast<stage::Sprite*>(n);
    ASSERT_NE(sprite, nullptr);
    icons[static_cast<size_t>(columnOf(n))] = sprite->getTexture() ? sprite->getTexture()->getPath() : "";
  }
  EXPECT_NE(icons[0].find("checkmark-blue"), std::string::npos);
  EXPECT_NE(icons[1].find("cross-red"), std::string::npos);
  EXPECT_NE(icons[2].find("checkmark-green"), std::string::npos);
  // Subtracting two neighbouring columns cancels the common starting offset and leaves the step:
  // 21 * 0.85 = 17.85.
  const float step = ActivityHistoryCellNode::columnX(928.f, 10.f, 9.f, 1) - ActivityHistoryCellNode::columnX(928.f, 10.f, 9.f, 0);
  EXPECT_NEAR(step, (12.f + 9.f) * 0.85f, 1e-3f);
}

}  // namespace
}  // namespace reportviews
