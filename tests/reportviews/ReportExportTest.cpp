// The report export: period starts in a fixed time zone with the engine
// clock set, file names from the stem, both reports in the zip, and the
// alert (and no export screen) when a file could not be made.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "App/AppMapper.h"
#include "Kestrova/Sharing/VQExportNode.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Windows/VQAlertNode.h"
#include "ReportViewsFixture.h"
#include "ReportViews/ProfileActivitiesViewNode.h"
#include "ReportViews/ProfileExportAll.h"
#include "platform/engine/base/Clock.h"

namespace reportviews {
namespace {

// The names of the files a zip holds, sorted (unpacked by the desktop host).
std::vector<std::string> zipEntries(const std::string& path) {
  // Unpacks into a fresh temporary folder that is removed again before returning. If unpacking
  // fails the list stays empty, so the caller's comparison fails instead of the helper.
  const std::string folder = stage::harness::makeTempDirectory("talkboard-unzip");
  std::vector<std::string> names;
  if (host::ZipArchiver::unzipFlat(path, folder)) {
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives entries in no fixed order; sorting makes the lists comparable.
  std::sort(names.begin(), names.end());
  fs::remove_all(folder);
  return names;
}

// The time zone in force for one test.
class TimeZone {
 public:
  explicit TimeZone(const char* zone) {
    // The old value is copied because the pointer from getenv need not survive the setenv below.
    // had_ records that the variable existed at all, so that an unset TZ is told apart from one
    // set to an empty text.
    if (const char* old = std::getenv("TZ")) saved_ = old, had_ = true;
    setenv("TZ", zone, 1);
    // The C library takes up the new TZ here; the destructor needs the same call after it puts the
    // old value back.
    tzset();
  }
  ~TimeZone() {
    if (had_) {
      setenv("TZ", saved_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string saved_;
  bool had_ = false;
};

// Runs the export screen against real folders and reads back what it wrote. A test adds runs, sets
// the clock if the period depends on it, clicks a row through tagDidClick, and then looks at the
// csv and export folders, the top screen and the alerts.
class ReportExportTest : public ReportViewsFixture {
 protected:
  ReportExportTest() : zone_("America/New_York") {}  // UTC-5 in January

  ProfileExportAll* showExport(bool currentUserOnly) {
    return showMain(ProfileExportAll::createView(VQDevice::getInstance()->getModalTableSize(), false,
                                                 VQ_SCROLL_TITLE_CLOSE, "Export", false, currentUserOnly));
  }
  // Sets the engine clock to `epoch` seconds since 1970.
  void setNow(int64_t epoch) {
    // Both readings are fixed, so "today" in an export comes from the test and not from the
    // machine it runs on.
    engine.clock().setMonotonic(0.0);
    engine.clock().setEpoch(epoch);
  }
  std::string csvFolder() const { return sharable + "csv/"; }
  std::string exportFolder() const { return sharable + "export/"; }
  static std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    // With an error code the iterator does not throw on a folder that is missing; the result is
    // then an empty list.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  // Counts the alerts recorded by the shared TTSModel, so a test that provokes several compares
  // with the count it took beforehand.
  int alerts() const { return static_cast<int>(TTSModel::getInstance()->getShownAlerts().size()); }

  // Local midnight of 2026-01-10 in New York: 05:00 UTC.
  static constexpr int64_t kMidnight = kJan1 + 9 * kDay + 5 * 3600;

 private:
  // A member of this class is built after the base fixture's constructor but before SetUp, and
  // destroyed after TearDown. The zone therefore covers the whole test and is put back afterwards.
  TimeZone zone_;
};

TEST_F(ReportExportTest, PeriodsStartAtLocalMidnight) {
  ProfileExportAll* exporter = showExport(true);
  struct Case {
    std::string what;
    int row;
    int64_t now;
    int64_t since;
  };
  // The first and the last second of a day give the same midnight. From January 10 a week goes
  // back to January 3, and a month is a fixed 31 days, back to December 10. "All time" is 0, so
  // rows that choose no period need a different answer, -1.
  const std::vector<Case> cases = {
      {"today, 30 s after midnight", exporter->getTodayRow(), kMidnight + 30, kMidnight},
      {"today at 23:59:59", exporter->getTodayRow(), kMidnight + kDay - 1, kMidnight},
      {"last week", exporter->getLastWeekRow(), kMidnight + 3600, kMidnight - 7 * kDay},
      {"last month", exporter->getLastMonthRow(), kMidnight + 3600, kMidnight - 31 * kDay},
      {"all time", exporter->getAllTimeRow(), kMidnight + 3600, 0},
      {"the header", 0, kMidnight, -1},
      {"the footer", 5, kMidnight, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(exporter->sinceDateForRow(c.row, c.now), c.since);
  }
}

TEST_F(ReportExportTest, TodayExportsOnlyTheRunsSinceLocalMidnight) {
  // One second before local midnight is still January 9 in New York, so this run has to stay out
  // of an export for today.
  addRun("Before", kMidnight - 1, {done("old")});
  addRun("After", kMidnight + 10, {done("new")});
  // The clock has to be set before the click, because the click works out the start of the period
  // from it.
  setNow(kMidnight + 30);
  ProfileExportAll* exporter = showExport(true);
  exporter->tagDidClick(nullptr, exporter->getTodayRow());
  EXPECT_EQ(exporter->getSinceDate(), kMidnight);
  // An export with a start date appends that date to the user's name in the file name; "all time"
  // uses the name alone.
  const std::string stem = "Ann_Lee-" + VQHelp::shortDateWithTimeStamp(static_cast<long>(kMidnight));
  const std::string csv = read(csvFolder() + stem + ".csv");
  EXPECT_TRUE(has(csv, "\"After\""));
  EXPECT_FALSE(has(csv, "\"Before\""));
  EXPECT_TRUE(fs::exists(exportFolder() + stem + ".zip"));
}

TEST_F(ReportExportTest, AllTimeWritesBothReportsZipsThemAndPushesTheExportScreen) {
  addRun("Animals", kJan1 + kDay, {done("cat"), skipped("dog")});
  ProfileExportAll* exporter = showExport(true);
  exporter->tagDidClick(nullptr, exporter->getAllTimeRow());
  EXPECT_EQ(filesIn(csvFolder()), (std::vector<std::string>{"Ann_Lee.csv", "Ann_Lee.html"}));
  EXPECT_EQ(filesIn(exportFolder()), (std::vector<std::string>{"Ann_Lee.zip"}));
  EXPECT_EQ(zipEntries(exportFolder() + "Ann_Lee.zip"), (std::vector<std::string>{"Ann_Lee.csv", "Ann_Lee.html"}));
  // The run's date is midnight UTC on January 2, which is 7 PM on January 1 in New York. The
  // report is expected to print January 2, so run dates follow UTC while the period starts follow
  // the local zone.
  EXPECT_TRUE(has(read(csvFolder() + "Ann_Lee.csv"), "\"Ann Lee\",\"01/02/2026\",\"Animals\",\"dog\",\"Skipped\""));
  const std::string html = read(csvFolder() + "Ann_Lee.html");
  EXPECT_EQ(html.rfind("<html>", 0), 0u);
  EXPECT_EQ(html.substr(html.size() - 7), "</html>");
  EXPECT_TRUE(has(html, "Animals"));
  auto* screen = dynamic_cast<VQExportNode*>(shown());
  ASSERT_NE(screen, nullptr);
  EXPECT_EQ(screen->getFilePath(), exportFolder() + "Ann_Lee.zip");
  EXPECT_EQ(screen->getScrollFather(), exporter);
  EXPECT_EQ(alerts(), 0);
}

TEST_F(ReportExportTest, StemsKeepTheirTextAndOnlyTheExtensionBecomesHtml) {
  struct Case {
    std::string user;
    std::string stem;
  };
  // Spaces and slashes become underscores, while "%" and "&" stay. The user named "report.csv"
  // gives report.csv.csv and report.csv.html, which shows that the ".csv" belonging to the name
  // survives.
  const std::vector<Case> cases = {{"Mia Rose Lee", "Mia_Rose_Lee"},
                                   {"a/b c", "a_b_c"},
                                   {"50% & more", "50%_&_more"},
                                   {"report.csv", "report.csv"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.user);
    AppMapper::addUserAndIsCurrentUser(c.user, true);
    controller->removeAllViews();
    ProfileExportAll* exporter = showExport(true);
    exporter->tagDidClick(nullptr, exporter->getAllTimeRow());
    EXPECT_EQ(filesIn(csvFolder()), (std::vector<std::string>{c.stem + ".csv", c.stem + ".html"}));
    EXPECT_EQ(zipEntries(exportFolder() + c.stem + ".zip"),
              (std::vector<std::string>{c.stem + ".csv", c.stem + ".html"}));
  }
  // Only a ".csv" at the very end is replaced. One in the middle stays, and a path that does not
  // end in ".csv" gets ".html" appended.
  EXPECT_EQ(ProfileExportAll::getHTMLPath("/x/a.csv.b.csv"), "/x/a.csv.b.html");
  EXPECT_EQ(ProfileExportAll::getHTMLPath("/x/a.csv.b"), "/x/a.csv.b.html");
}

TEST_F(ReportExportTest, TheHtmlReportShowsAUserNameEscaped) {
  AppMapper::addUserAndIsCurrentUser("<b>Zoe</b> & co", true);
  addRun("Animals", kJan1, {done("cat")});
  ProfileExportAll* exporter = showExport(true);
  exporter->tagDidClick(nullptr, exporter->getAllTimeRow());
  // The file name follows the stem rule and is not escaped: the slash and the spaces become
  // underscores, the angle brackets stay. Escaping applies to the text inside the report.
  const std::string html = read(csvFolder() + "<b>Zoe<_b>_&_co.html");
  EXPECT_TRUE(has(html, "&lt;b&gt;Zoe&lt;/b&gt; &amp; co"));
  EXPECT_FALSE(has(html, "<b>Zoe</b>"));
}

TEST_F(ReportExportTest, TwoExportsLeaveOnlyTheSecondsFiles) {
  addRun("Animals", kJan1 + 12 * kDay, {done("cat")});
  setNow(kMidnight + 3600);
  ProfileExportAll* exporter = showExport(true);
  exporter->tagDidClick(nullptr, exporter->getAllTimeRow());
  // Confirms that the first export left two files, so the exact lists below prove that the second
  // export removed them.
  ASSERT_EQ(filesIn(csvFolder()).size(), 2u);
  controller->removeAllViews();
  exporter = showExport(false);
  exporter->tagDidClick(nullptr, exporter->getLastWeekRow());
  const std::string stem = "All_Students-" + VQHelp::shortDateWithTimeStamp(static_cast<long>(kMidnight - 7 * kDay));
  EXPECT_EQ(filesIn(csvFolder()), (std::vector<std::string>{stem + ".csv", stem + ".html"}));
  EXPECT_EQ(filesIn(exportFolder()), (std::vector<std::string>{stem + ".zip"}));
}

TEST_F(ReportExportTest, AFailedWriteOrZipShowsTheAlertAndPushesNoExportScreen) {
  struct Case {
    std::string what;
    bool blockCSVFolder;
    bool failZip;
  };
  const std::vector<Case> cases = {{"the csv folder is a file", true, false}, {"the host makes no zip", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    controller->removeAllViews();
    fs::remove_all(csvFolder());
    // A plain file takes the folder's name, so nothing can be written below it. The temporary
    // stream closes at the end of this statement, before the export starts.
    if (c.blockCSVFolder) std::ofstream(sharable + "csv") << "not a folder";
    failZip = c.failZip;
    const int before = alerts();
    ProfileExportAll* exporter = showExport(true);
    EXPECT_FALSE(exporter->exportReportsViaActivity("<p>report</p>"));
    EXPECT_EQ(shown(), exporter);
    // Must stop the test on failure, since back() on an empty list of alerts below would be
    // undefined.
    ASSERT_EQ(alerts(), before + 1);
    EXPECT_EQ(TTSModel::getInstance()->getShownAlerts().back().title, "Error");
    EXPECT_EQ(TTSModel::getInstance()->getShownAlerts().back().message,
              "Sorry, there was an error when trying to export the reports");
    EXPECT_NE(scene->getChildByTag(TTSModel::kAlertTag), nullptr);
    // Without the trailing slash this removes either the blocking file or the folder, whichever
    // the case left behind.
    fs::remove_all(sharable + "csv");
  }
}

TEST_F(ReportExportTest, AnAllUsersExportKeepsTheRunsAReportShows) {
  ActivityResult* run = addRun("Animals", kJan1, {done("cat")});
  ASSERT_TRUE(store()->saveToDisk());
  ProfileActivitiesViewNode* report =
      showMain(ProfileActivitiesViewNode::createWithProfileActivities({}, false, quizList()));
  // Kept as a plain address so that the end of the test can check identity: the store must hold
  // this very list again, not a copy with equal content.
  VQProfilesActivities* shownList = report->getActivities();
  controller->removeAllViews();
  ProfileExportAll* exporter = showExport(false);
  exporter->tagDidClick(nullptr, exporter->getAllTimeRow());
  EXPECT_TRUE(has(read(csvFolder() + "All_Students.csv"), "\"Ann Lee\",\"01/01/2026\",\"Animals\",\"cat\""));
  // The store holds the same list again, and the run still names it.
  EXPECT_EQ(quizList(), shownList);
  EXPECT_EQ(run->activities, shownList);
  // The run still finds itself through its list, which needs the link from the run to the list to
  // be intact after the export.
  EXPECT_EQ(run->getHistory().size(), 1u);
}

}  // namespace
}  // namespace reportviews
