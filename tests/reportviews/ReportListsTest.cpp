// The menu, the report of one user and the detail of one run: rows, texts,
// types, which rows a finger can use and where they lead.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "App/AppMapper.h"
#include "Kestrova/Users/VQUserListNode.h"
#include "Kestrova/Widgets/VQMultiButton.h"
#include "ReportViewsFixture.h"
#include "ReportViews/ActivityCellNode.h"
#include "ReportViews/ActivityHistoryCellNode.h"
#include "ReportViews/ActivityResultViewNode.h"
#include "ReportViews/ProfileActivitiesViewNode.h"
#include "ReportViews/ProfileExportAll.h"
#include "ReportViews/ProfileScrollMenu.h"

namespace reportviews {
namespace {

// Opens one of three list screens through the fixture's showMain and reads its rows back by
// position. A tap goes through tapRow, which yields the screen then on top, while a direct call of
// tagDidClick reaches the handler even for a row that is no button. The lookup helpers return null
// or an empty text when something is absent, so tests can also check that a row or switch is not
// there.
class ReportListsTest : public ReportViewsFixture {
 protected:
  ProfileScrollMenu* showMenu(bool gate = false) {
    return showMain(ProfileScrollMenu::createView(VQDevice::getInstance()->getModalTableSize(), false,
                                                  VQ_SCROLL_TITLE_CLOSE, "Users & Quiz Reports", gate));
  }
  // The size of 10 by 10 has no effect on the screen; the test of an empty report expects the
  // modal table size.
  ProfileActivitiesViewNode* showReport() {
    return showMain(ProfileActivitiesViewNode::createWithProfileActivities({10.f, 10.f}, false, quizList()));
  }
  ActivityResultViewNode* showDetail(ActivityResult* run, bool showsHistory = false) {
    return showMain(ActivityResultViewNode::create(VQDevice::getInstance()->getModalTableSize(), false,
                                                   VQ_SCROLL_TITLE_CLOSE, false, run, true, showsHistory));
  }
  // A screen without a title label gives an empty text, which shows up as a failed comparison and
  // not as a crash.
  static std::string titleOf(VQScrollNode* list) {
    stage::Label* label = list->getTitleLabel("");
    return label ? label->getString() : std::string();
  }
  // Null when the header row is missing or carries no switch, which tests use to check that a run
  // opened from the history has none.
  static VQMultiButton* toggleOf(VQScrollNode* detail) {
    VQCellLayout* header = cell(detail, 0);
    return header ? dynamic_cast<VQMultiButton*>(header->getChildByTag(ActivityResultViewNode::kSwitchTag)) : nullptr;
  }
  template <typename Content>
  static Content* contentOf(VQScrollNode* list, int row);
  static std::string wordOf(VQScrollNode* detail, int row) {
    auto* content = contentOf<ActivityHistoryCellNode>(detail, row);
    auto* word = content ? dynamic_cast<stage::Label*>(content->getChildByName("word")) : nullptr;
    return word ? word->getString() : std::string();
  }
};

template <typename Content>
Content* ReportListsTest::contentOf(VQScrollNode* list, int row) {
  VQCellLayout* c = cell(list, row);
  if (!c) return nullptr;
  // Content is found by its type, so the same lookup serves rows of runs and rows of words. The
  // first match is returned, and null if the row has none.
  for (stage::Node* child : c->getChildren()) {
    if (auto* content = dynamic_cast<Content*>(child)) return content;
  }
  return nullptr;
}

TEST_F(ReportListsTest, TheMenuBuildsItsRowsOnlyOnceTheGateIsAnswered) {
  ProfileScrollMenu* menu = showMenu(true);
  // With the gate on, even the header row must not exist before the answer arrives.
  EXPECT_EQ(cell(menu, 0), nullptr);
  menu->didParentControlSuccess();
  struct Row {
    std::string text;
    VQ_CellLayout_Type type;
  };
  const std::vector<Row> rows = {{"Current User: Ann Lee", M_CELL_HEADER},
                                 {"Change Current User", M_CELL_PANE},
                                 {"Reports", M_CELL_HEADER},
                                 {"View Current User Report", M_CELL_PANE},
                                 {"Export Current User Report", M_CELL_PANE},
                                 {"Export All Users Reports", M_CELL_PANE},
                                 {"", M_CELL_FOOTER}};
  // Stops the test if the count differs, so the loop below does not compare rows that were never
  // built.
  ASSERT_EQ(menu->getRowCount(), 7);
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    VQCellLayout* row = cell(menu, static_cast<int>(i));
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->getTitle(), rows[i].text);
    EXPECT_EQ(row->getCellType(), rows[i].type);
    // A row reacts to a finger exactly when it is a pane; headers and the footer must not.
    EXPECT_EQ(row->isButton(), rows[i].type == M_CELL_PANE);
  }
}

TEST_F(ReportListsTest, EachMenuRowOpensItsScreen) {
  struct Case {
    int row;
    std::string title;
    bool isExport;
    bool currentUserOnly;
  };
  const std::vector<Case> cases = {{1, "Select User", false, false},
                                   {3, "Ann Lee Report", false, false},
                                   {4, "Export Current User Report", true, true},
                                   {5, "Export All Users Reports", true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    // Each case starts from an empty controller, so a screen opened by an earlier row cannot be
    // mistaken for the result.
    controller->removeAllViews();
    ProfileScrollMenu* menu = showMenu();
    VQScrollNode* sub = tapRow(menu, c.row);
    ASSERT_NE(sub, menu);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(titleOf(sub), c.title);
    EXPECT_EQ(sub->getScrollFather(), menu);
    auto* exporter = dynamic_cast<ProfileExportAll*>(sub);
    // Rows 4 and 5 open the same type of screen, so the user flag below has to tell them apart.
    EXPECT_EQ(exporter != nullptr, c.isExport);
    if (exporter) {
      EXPECT_EQ(exporter->isCurrentUserOnly(), c.currentUserOnly);
    }
  }
  // Headers do nothing.
  controller->removeAllViews();
  ProfileScrollMenu* menu = showMenu();
  // Called directly because a header is no button; the handler itself has to ignore rows 0 and 2.
  menu->tagDidClick(nullptr, 0);
  menu->tagDidClick(nullptr, 2);
  EXPECT_EQ(shown(), menu);
}

TEST_F(ReportListsTest, ChangingTheUserAndComingBackNamesTheNewUser) {
  ProfileScrollMenu* menu = showMenu();
  auto* users = dynamic_cast<VQUserListNode*>(tapRow(menu, menu->getChangeUserRow()));
  ASSERT_NE(users, nullptr);
  const std::vector<std::string> names = AppMapper::getUsers();
  // loadUser takes a position in the list of users, so the name is turned into its index first.
  AppMapper::loadUser(static_cast<int>(std::find(names.begin(), names.end(), "Ben") - names.begin()));
  users->back(false);
  // Going back must bring up the same menu object, with its header text renewed from the current
  // user.
  EXPECT_EQ(shown(), menu);
  EXPECT_EQ(cell(menu, 0)->getTitle(), "Current User: Ben");
}

TEST_F(ReportListsTest, AReportWithoutRunsSaysSoAndItsRowDoesNothing) {
  ProfileActivitiesViewNode* report = showReport();
  // Whatever size it was given.
  EXPECT_EQ(report->getContentSize(), VQDevice::getInstance()->getModalTableSize());
  EXPECT_EQ(titleOf(report), "Ann Lee Report");
  ASSERT_EQ(report->getRowCount(), 2);
  EXPECT_EQ(cell(report, 0)->getTitle(), "No Report Available");
  EXPECT_FALSE(cell(report, 0)->isButton());
  EXPECT_EQ(cell(report, 1)->getCellType(), M_CELL_FOOTER);
  // Row 0 would also be the index of the first run, so with no runs the handler must not look one
  // up.
  report->tagDidClick(nullptr, 0);
  EXPECT_EQ(shown(), report);
}

TEST_F(ReportListsTest, ACorruptReportsFileShowsAsNoRuns) {
  addRun("Animals", kJan1, {done("cat")});
  // The run is saved in good form first and the file is then overwritten with XML that breaks off
  // inside an attribute. Loading must end with an empty list and not keep the run that was in
  // memory.
  ASSERT_TRUE(store()->saveToDisk());
  writeUserFile("reports0.xml", "<ProfilesAndReports><ProfileActivities name=\"Spelling");
  store()->loadActivitiesForCurrentUser();
  ProfileActivitiesViewNode* report = showReport();
  EXPECT_EQ(cell(report, 0)->getTitle(), "No Report Available");
}

TEST_F(ReportListsTest, AReportListsTheRunsNewestFirstAndOpensTheirDetail) {
  // The older run is added first, so a report that merely kept the order of insertion would fail
  // the row checks below.
  ActivityResult* older = addRun("Animals", kJan1 + kDay, {done("cat")});
  ActivityResult* newer = addRun("Birds", kJan1 + 2 * kDay, {skipped("owl")}, "scrambled");
  ProfileActivitiesViewNode* report = showReport();
  ASSERT_EQ(report->getRowCount(), 3);
  EXPECT_EQ(contentOf<ActivityCellNode>(report, 0)->getActivityResult(), newer);
  EXPECT_EQ(contentOf<ActivityCellNode>(report, 1)->getActivityResult(), older);
  EXPECT_EQ(cell(report, 0)->getCellType(), M_CELL_PANE);
  EXPECT_TRUE(cell(report, 1)->isButton());
  EXPECT_EQ(cell(report, 2)->getCellType(), M_CELL_FOOTER);

  auto* detail = dynamic_cast<ActivityResultViewNode*>(tapRow(report, 1));
  ASSERT_NE(detail, nullptr);
  EXPECT_EQ(detail->getActivityResult(), older);
  EXPECT_TRUE(detail->hasResultSwitch());
  EXPECT_FALSE(detail->showsHistory());
  // Back slides the report in again.
  detail->back(false);
  EXPECT_EQ(shown(), report);
}

TEST_F(ReportListsTest, ARunLeftBeforeItsFirstWordShowsItsHeaderAndNoResult) {
  // 13 hours and 5 minutes after kJan1, to be shown as 1:05 PM. With no words the detail still has
  // three rows: header, "No result" and footer.
  ActivityResult* run = addRun("Animals", kJan1 + 13 * 3600 + 5 * 60, {});
  ActivityResultViewNode* detail = showDetail(run);
  ASSERT_EQ(detail->getRowCount(), 3);
  VQCellLayout* header = cell(detail, 0);
  EXPECT_EQ(header->getCellType(), M_CELL_HEADER);
  auto* date = dynamic_cast<stage::Label*>(header->getChildByTag(ActivityResultViewNode::kDateTag));
  auto* hour = dynamic_cast<stage::Label*>(header->getChildByTag(ActivityResultViewNode::kHourTag));
  ASSERT_NE(date, nullptr);
  ASSERT_NE(hour, nullptr);
  EXPECT_EQ(date->getString(), "01/01/2026");
  EXPECT_EQ(hour->getString(), "1:05 PM");
  // The hour follows the date on its line, a padding apart.
  EXPECT_NEAR(hour->getPositionX() - hour->getContentSize().width / 2.f,
              date->getPositionX() + date->getContentSize().width / 2.f + 24.f, 0.5f);
  EXPECT_NE(toggleOf(detail), nullptr);
  EXPECT_EQ(cell(detail, 1)->getTitle(), "No result");
  EXPECT_FALSE(cell(detail, 1)->isButton());
  EXPECT_EQ(cell(detail, 2)->getCellType(), M_CELL_FOOTER);
}

TEST_F(ReportListsTest, TitlesNameUserListAndPercentWithTheRunsKind) {
  struct Case {
    std::string type;
    std::string title;
  };
  // The kind is matched with its exact case: "practice" adds a suffix, "Practice" adds none. One
  // word done out of two gives the 50%.
  const std::vector<Case> cases = {{"default", "Ann Lee - Animals - 50%"},
                                   {"scrambled", "Ann Lee - Animals - 50% (Scrambled Letters)"},
                                   {"practice", "Ann Lee - Animals - 50% (Word Practice)"},
                                   {"Practice", "Ann Lee - Animals - 50%"}};
  int64_t date = kJan1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.type);
    controller->removeAllViews();
    // The date moves on by a second for each run, so no two of them share a date in the list.
    ActivityResultViewNode* detail = showDetail(addRun("Animals", ++date, {done("cat"), skipped("dog")}, c.type));
    EXPECT_EQ(titleOf(detail), c.title);
  }
  controller->removeAllViews();
  // The history view has a fixed title that names neither the user nor the list.
  EXPECT_EQ(titleOf(showDetail(addRun("Animals", ++date, {done("cat")}), true)), "Quiz History");
}

TEST_F(ReportListsTest, WordRowsAreNotClickableHistoryRowsOpenTheirRunWithoutSwitch) {
  ActivityResult* first = addRun("Animals", kJan1 + 1, {skipped("cat"), done("dog")});
  ActivityResult* second = addRun("Animals", kJan1 + 2, {hinted("cat")});
  addRun("Birds", kJan1 + 3, {done("cat")});
  ActivityResult* third = addRun("Animals", kJan1 + 4, {done("cat"), done("dog")});
  ActivityResultViewNode* detail = showDetail(third);
  // Header, two words and footer. After the switch the count is again four, but the middle rows
  // are then the two earlier runs; the one of "Birds" and the run shown are left out.
  ASSERT_EQ(detail->getRowCount(), 4);
  for (int row : {1, 2}) {
    EXPECT_EQ(cell(detail, row)->getCellType(), M_CELL_DEFAULT);
    EXPECT_FALSE(cell(detail, row)->isButton());
    EXPECT_NE(contentOf<ActivityHistoryCellNode>(detail, row), nullptr);
  }
  detail->tagDidClick(nullptr, 1);
  EXPECT_EQ(shown(), detail);

  // The switch's second segment: the earlier runs of the same list, newest first.
  detail->multiButtonAndDidIndex(toggleOf(detail), 1);
  EXPECT_TRUE(detail->showsHistory());
  EXPECT_EQ(titleOf(detail), "Quiz History");
  ASSERT_EQ(detail->getRowCount(), 4);
  EXPECT_EQ(contentOf<ActivityCellNode>(detail, 1)->getActivityResult(), second);
  EXPECT_EQ(contentOf<ActivityCellNode>(detail, 2)->getActivityResult(), first);
  EXPECT_TRUE(cell(detail, 1)->isButton());
  EXPECT_EQ(cell(detail, 0)->getChildByTag(ActivityResultViewNode::kDateTag), nullptr);

  auto* earlier = dynamic_cast<ActivityResultViewNode*>(tapRow(detail, 2));
  ASSERT_NE(earlier, nullptr);
  EXPECT_EQ(earlier->getActivityResult(), first);
  // A run opened from the history offers no switch of its own, so one history cannot lead into
  // another.
  EXPECT_FALSE(earlier->hasResultSwitch());
  EXPECT_FALSE(earlier->showsHistory());
  EXPECT_EQ(toggleOf(earlier), nullptr);
  EXPECT_NE(cell(earlier, 0)->getChildByTag(ActivityResultViewNode::kDateTag), nullptr);
  EXPECT_FALSE(cell(earlier, 1)->isButton());
  earlier->tagDidClick(nullptr, 1);
  EXPECT_EQ(shown(), earlier);
}

TEST_F(ReportListsTest, TheSwitchSegmentAlreadySelectedRebuildsTheSameRows) {
  addRun("Animals", kJan1 + 1, {done("cat")});
  ActivityResultViewNode* detail = showDetail(addRun("Animals", kJan1 + 2, {done("cat"), hinted("dog")}));
  stage::Node* before = detail->findScrollView();
  // Keeps the old scroll view alive through the rebuild, so that its parent can still be asked
  // for. A null parent proves that the view was really taken out and not reused.
  before->retain();
  const std::string second = wordOf(detail, 2);
  // Index 0 is already selected. The rows are built again all the same and must come out as
  // before.
  detail->multiButtonAndDidIndex(toggleOf(detail), 0);
  EXPECT_EQ(before->getParent(), nullptr);
  before->release();
  EXPECT_FALSE(detail->showsHistory());
  ASSERT_EQ(detail->getRowCount(), 4);
  EXPECT_EQ(wordOf(detail, 2), second);
  // Another sender's tag or a third index changes nothing.
  detail->multiButtonAndDidIndex(cell(detail, 0), 1);
  detail->multiButtonAndDidIndex(toggleOf(detail), 2);
  EXPECT_FALSE(detail->showsHistory());
}

TEST_F(ReportListsTest, HistoryAsksAHundredRunsNewestFirstWithoutTheRunShown) {
  std::vector<ActivityResult*> runs;
  // One second apart, so runs[119] is the newest and the order by date is strict.
  for (int i = 0; i < 120; ++i) runs.push_back(addRun("Animals", kJan1 + i, {done("cat")}));
  addRun("Birds", kJan1 + 500, {done("cat")});
  struct Case {
    std::string what;
    ActivityResult* run;
    size_t rows;
    ActivityResult* firstRow;
  };
  // The newest hundred are runs 119 to 20, and the run shown is dropped from them afterwards. Run
  // 119 leaves 99 rows starting with 118, and run 60 leaves 99 starting with 119. Run 0 is outside
  // the hundred, so nothing is dropped and 100 rows remain.
  const std::vector<Case> cases = {{"the newest run", runs[119], 99, runs[118]},
                                   {"a run among the hundred", runs[60], 99, runs[119]},
                                   {"the oldest run", runs[0], 100, runs[119]}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    controller->removeAllViews();
    ActivityResultViewNode* detail = showDetail(c.run, true);
    const std::vector<ActivityResult*>& history = detail->getHistoryResults();
    ASSERT_EQ(history.size(), c.rows);
    EXPECT_EQ(history.front(), c.firstRow);
    for (size_t i = 1; i < history.size(); ++i) EXPECT_GT(history[i - 1]->date, history[i]->date);
    EXPECT_EQ(std::count(history.begin(), history.end(), c.run), 0);
    // The two extra rows are the header and the footer.
    EXPECT_EQ(detail->getRowCount(), static_cast<int>(c.rows) + 2);
  }
  // A list played once has no earlier run.
  controller->removeAllViews();
  ActivityResultViewNode* once = showDetail(addRun("Fish", kJan1, {done("eel")}), true);
  EXPECT_EQ(cell(once, 1)->getTitle(), "No result");
}

TEST_F(ReportListsTest, TheEarlierRunsStayHeldWhileTheDetailLives) {
  ActivityResult* old = addRun("Animals", kJan1 + 1, {done("cat")});
  ActivityResultViewNode* detail = showDetail(addRun("Animals", kJan1 + 2, {done("cat")}), true);
  // Taken once the detail exists, so the count includes the reference the detail holds on the
  // earlier run.
  const unsigned held = old->getReferenceCount();
  // Keeps the detail alive after the controller lets go of it, so that its own references can be
  // watched separately from the screen.
  detail->retain();
  controller->removeAllViews();
  // Carries out releases still waiting in the pool, so the count afterwards shows references that
  // are really held.
  stage::AutoreleasePool::getInstance().clear();
  EXPECT_EQ(old->getReferenceCount(), held);
  detail->release();
  // The last release destroys the detail, which must give back exactly one reference, neither
  // keeping it nor releasing twice.
  EXPECT_EQ(old->getReferenceCount(), held - 1);
}

}  // namespace
}  // namespace reportviews
