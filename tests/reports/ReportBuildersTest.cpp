/*
 * Builds CSV, HTML and title texts from users' quiz runs and compares them with exact text or
 * searched fragments. The fixture writes three users, makes Anna current and loads her lists; a
 * test then adds runs straight to the store, or has recordFor() save them in a user's file and
 * return to Anna. The difference matters: a report on the current user takes the lists in the
 * store, while one on all users reads the saved files. The lists in the store are those of the
 * last load, so recordFor() loads again after each change of user.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Reports/ProfilesReports.h"
#include "tests/users/StoreFixture.h"

namespace {

using tbtest::Entry;
using tbtest::StoreFixture;

constexpr int64_t kJan1 = 1767225600;  // 01/01/2026 00:00 UTC, the harness clock
// Run dates are in seconds: kJan1 + kDay is the first second of 01/02/2026, and one second less
// still falls on 01/01/2026.
constexpr int64_t kDay = 86400;

class ReportBuildersTest : public StoreFixture {
 protected:
  void SetUp() override {
    // The ids 0, 2 and 10 sort differently as text ("0", "10", "2") and as numbers, which the test
    // of all users relies on.
    writeUserFile("users.xml", R"(<P><User name="Anna" id="0" currentUser="true"/><User name="Ben" id="2"/>
        <User name="Cleo" id="10"/></P>)");
    store_ = makeStore<ProfilesReports>();
    // The users come first: this load makes Anna current, and the next one needs to know whose
    // activities to fetch.
    store_->loadUsers();
    store_->loadActivitiesForCurrentUser();
  }
  // Records runs for `user` and saves them in that user's file, then makes
  // Anna current again.
  void recordFor(const std::string& user, const std::vector<ActivityResult*>& runs) {
    // The load after the switch brings in this user's own lists before the runs are added. Saving
    // must come before the switch back, since the last load replaces the lists in the store. For
    // Anna herself this means her runs are read again from disk.
    store_->setCurrentUser(user);
    store_->loadActivitiesForCurrentUser();
    for (ActivityResult* run : runs) store_->getActivities("Spelling Quiz")->addActivityResult(run);
    // ASSERT_TRUE returns from the function it stands in, so this helper has to stay void.
    ASSERT_TRUE(store_->saveToDisk());
    store_->setCurrentUser("Anna");
    store_->loadActivitiesForCurrentUser();
  }
  // These three give the stored wording, which differs from the reported one: "Done (no hint)" is
  // reported as "Done", and "With hints" with details "2" as "Done with 2 hints". The last number
  // is the duration, 3 being shown as "3s" in HTML.
  static Entry done(const std::string& w) { return {w, "Done (no hint)", "", 3}; }
  static Entry skipped(const std::string& w) { return {w, "Skipped", "", 2}; }
  static Entry hinted(const std::string& w) { return {w, "With hints", "2", 9}; }
  static constexpr const char* kCSVHeader = "User,Date,Quiz Name,Word,Result,History\n";
  ProfilesReports* store_ = nullptr;
};

TEST_F(ReportBuildersTest, CSVOfOneUserByteForByte) {
  // Dates are written month first, so kJan1 + kDay reads 01/02/2026. Neither word has a later
  // result, so both history fields stay empty.
  recordFor("Anna", {makeRun("Animals", kJan1 + kDay, {done("cat"), hinted("dog")})});
  EXPECT_EQ(store_->toCSV("0", 0), std::string(kCSVHeader) +
                                       "\"Anna\",\"01/02/2026\",\"Animals\",\"cat\",\"Done\",\"\"\n"
                                       "\"Anna\",\"01/02/2026\",\"Animals\",\"dog\",\"Done with 2 hints\",\"\"\n");
  // Another user's id gives only the header.
  EXPECT_EQ(store_->toCSV("2", 0), kCSVHeader);
}

TEST_F(ReportBuildersTest, CSVHistoryHoldsTheWordsLaterResults) {
  // History goes by quiz name and word together. The three "Animals" runs give "cat" the results
  // Skipped, Done, Done, so the oldest row lists "Done;Done", the middle one "Done" and the newest
  // nothing; the later "Birds" result stays out of all three.
  recordFor("Anna", {makeRun("Animals", kJan1 + 1, {skipped("cat")}),
                     makeRun("Animals", kJan1 + 2, {done("cat")}),
                     makeRun("Animals", kJan1 + 3, {done("cat")}),
                     makeRun("Birds", kJan1 + 4, {skipped("cat")})});
  const std::string csv = store_->toCSV("0", 0);
  // The newline in each searched text makes history the last field, so a row with more history
  // than expected does not match.
  EXPECT_NE(csv.find("\"Birds\",\"cat\",\"Skipped\",\"\"\n"), std::string::npos);
  EXPECT_NE(csv.find("\"Animals\",\"cat\",\"Done\",\"\"\n"), std::string::npos);          // newest
  EXPECT_NE(csv.find("\"Animals\",\"cat\",\"Done\",\"Done\"\n"), std::string::npos);      // middle
  EXPECT_NE(csv.find("\"Animals\",\"cat\",\"Skipped\",\"Done;Done\"\n"), std::string::npos);  // oldest
}

TEST_F(ReportBuildersTest, CSVLeavesOutTheRunsBeforeItsPeriod) {
  // The start of the period is inclusive: the run one second earlier drops out and the one exactly
  // on it stays. The rows come newest first, so "After" stands before "AtStart".
  recordFor("Anna", {makeRun("Before", kJan1 + kDay - 1, {done("old")}),
                     makeRun("AtStart", kJan1 + kDay, {done("first")}),
                     makeRun("After", kJan1 + 2 * kDay, {skipped("last")})});
  EXPECT_EQ(store_->toCSV("0", kJan1 + kDay),
            std::string(kCSVHeader) +
                "\"Anna\",\"01/03/2026\",\"After\",\"last\",\"Skipped\",\"\"\n"
                "\"Anna\",\"01/02/2026\",\"AtStart\",\"first\",\"Done\",\"\"\n");
  EXPECT_NE(store_->toCSV("0", 0).find("\"Before\""), std::string::npos);
  // An empty id asks for all users, and the same limit must hold on that path.
  EXPECT_EQ(store_->toCSV("", kJan1 + kDay).find("\"Before\""), std::string::npos);
}

TEST_F(ReportBuildersTest, CSVKeepsQuotesAndFormulasAsText) {
  // Added without saving, which is enough for a report on the current user.
  store_->getActivities("Spelling Quiz")
      ->addActivityResult(makeRun("=SUM(A1)", kJan1, {done("say \"hi\""), done("+1"), done("@me"), done("-x")}));
  const std::string csv = store_->toCSV("0", 0);
  // Quotes inside a field are doubled. A field that begins with =, +, @ or - gets an apostrophe in
  // front, so that a spreadsheet shows it as text instead of working it out: +1 becomes '+1.
  EXPECT_NE(csv.find("\"'=SUM(A1)\",\"say \"\"hi\"\"\",\"Done\""), std::string::npos);
  EXPECT_NE(csv.find("\"'+1\",\"Done\""), std::string::npos);
  EXPECT_NE(csv.find("\"'@me\",\"Done\""), std::string::npos);
  EXPECT_NE(csv.find("\"'-x\",\"Done\""), std::string::npos);
}

TEST_F(ReportBuildersTest, CSVOfAllUsersGoesByIdTextAndRestoresTheStore) {
  recordFor("Ben", {makeRun("B-list", kJan1, {done("b")})});
  recordFor("Cleo", {makeRun("C-list", kJan1, {done("c")})});
  // Anna's file also holds a group of Ben's id: it is not Ben's report.
  writeUserFile("reports0.xml",
                std::string(kHeader) +
                    "\t<ProfileActivities name=\"Spelling Quiz\" userId=\"0\" userName=\"Anna\">\n"
                    "\t\t<ActivityResult name=\"A-saved\" date=\"1767225600\" details=\"1\" type=\"default\">\n"
                    "\t\t\t<aResult name=\"a\" result=\"Skipped\" details=\"\" duration=\"-1\"  />\n"
                    "\t\t</ActivityResult>\n\n\n\t</ProfileActivities>\n\n\n"
                    "\t<ProfileActivities name=\"Spelling Quiz\" userId=\"2\" userName=\"Ben\">\n"
                    "\t\t<ActivityResult name=\"Stray\" date=\"1767225600\" details=\"1\" type=\"default\">\n"
                    "\t\t\t<aResult name=\"s\" result=\"Skipped\" details=\"\" duration=\"-1\"  />\n"
                    "\t\t</ActivityResult>\n\n\n\t</ProfileActivities>\n\n\n" + kFooter);
  // Takes the file just written into the store, in place of the lists left by recordFor().
  store_->loadActivitiesForCurrentUser();
  VQProfilesActivities* annas = store_->getActivities("Spelling Quiz");
  // Shares its name and word with the saved run but has another result, so the report shows which
  // of the two was read.
  ActivityResult* running = makeRun("A-saved", kJan1 + 5, {done("a")});
  running->retain();  // as a quiz run holds its record
  annas->addActivityResult(running);

  const std::string csv = store_->toCSV("", 0);
  // Only the order of each user's first row is compared, so the names have to be present before
  // the positions mean anything.
  const size_t a = csv.find("\"Anna\""), c = csv.find("\"Cleo\""), b = csv.find("\"Ben\"");
  ASSERT_NE(a, std::string::npos);
  ASSERT_NE(b, std::string::npos);
  ASSERT_NE(c, std::string::npos);
  EXPECT_LT(a, c);  // "0" < "10" < "2"
  EXPECT_LT(c, b);
  EXPECT_EQ(csv.find("Stray"), std::string::npos);
  // The saved file is what an all-users report reads: the unsaved run is not in it.
  EXPECT_NE(csv.find("\"A-saved\",\"a\",\"Skipped\",\"\"\n"), std::string::npos);
  EXPECT_EQ(csv.find("\"A-saved\",\"a\",\"Done\""), std::string::npos);

  // Afterwards the store holds Anna's lists again, the very same objects.
  EXPECT_EQ(store_->getActivities("Spelling Quiz"), annas);
  // The link from the run back to its list must survive too; a store refilled from disk would hold
  // other objects.
  EXPECT_EQ(running->activities, annas);
  // The two runs named "A-saved" are the saved one and this unsaved one.
  EXPECT_EQ(running->getHistory().size(), 2u);
  EXPECT_EQ(store_->getAllActivities().size(), 2u);  // Anna's list and the stray group
  running->release();
}

TEST_F(ReportBuildersTest, HTMLOfOneRunByteForByte) {
  // The "<o>" in the word checks the escaping inside a table cell, and the type "practice" must
  // come out as "Word Practice".
  store_->getActivities("Spelling Quiz")
      ->addActivityResult(makeRun("Animals", kJan1, {done("cat"), skipped("d<o>g")}, "practice"));
  const std::string expected =
      "\n<head><meta http-equiv=\"content-type\" content=\"text/html;charset=UTF-8\"><style> body { "
      "font-family:Helvetica,serif} </style></head>\n<body>"
      "\n<b>Tavrello Report<br/></b>"
      "01/01/2026\n<br/><br/>"
      "\n<b>All Time Reports</b><br/><br/>"
      "\nUser, <b>Anna</b><br />\nDate, <b>01/01/2026</b><br />\nQuiz, <b>Animals</b><br />"
      "Type,  <b>Word Practice</b><br /><br />\n"
      "\n<table border=\"1\" style=\"border:1px black;border-collapse:collapse;\" ><tr><th>Word</th>"
      "<th>Result</th><th>Duration</th><th>History</th></tr>\n"
      "\n<tr><td style=\"padding:10px;\">cat</td><td style=\"padding:10px;\"><span "
      "style=\"color:rgb(76,117,8);\">Done</span></td><td style=\"padding:10px;\">3s</td><td "
      "style=\"padding:10px;\"></td></tr>\n"
      "\n<tr><td style=\"padding:10px;\">d&lt;o&gt;g</td><td style=\"padding:10px;\"><span "
      "style=\"color:rgb(156,65,65);\">Skipped</span></td><td style=\"padding:10px;\">2s</td><td "
      "style=\"padding:10px;\"></td></tr>\n"
      "</table><br />\n<br />\n\n\n"
      "\n</body>";
  // True limits the report to the current user. A start of 0 means no limit and gives the "All
  // Time Reports" line instead of a "since" line.
  EXPECT_EQ(store_->getHTMLReportAndSinceDate(true, 0), expected);
}

TEST_F(ReportBuildersTest, HTMLPeriodLinesAndEmptyReports) {
  const std::string none = "\n<br /><b>No report available.</b><br />\n</body>";
  auto endsWith = [](const std::string& text, const std::string& tail) {
    // The size is compared first: with a text shorter than the tail the subtraction would wrap
    // around, and compare() would throw for a position past the end.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
  };
  // No entry in the store at all.
  EXPECT_TRUE(endsWith(store_->getHTMLReportAndSinceDate(true, 0), none));
  EXPECT_TRUE(endsWith(store_->getHTMLReportAndSinceDate(false, 0), none));

  recordFor("Anna", {makeRun("Animals", kJan1, {done("cat")}, "scrambled")});
  // The only run is dated a day before this start. The heading is still written with its date,
  // followed by the line for an empty report.
  const std::string old = store_->getHTMLReportAndSinceDate(true, kJan1 + kDay);
  EXPECT_TRUE(endsWith(old, none));
  EXPECT_NE(old.find("\n<b>Report for Anna since 01/02/2026</b><br/><br/>"), std::string::npos);

  // Starting exactly at the run's date keeps it in, as in the CSV.
  const std::string all = store_->getHTMLReportAndSinceDate(false, kJan1);
  EXPECT_NE(all.find("\n<b>Reports for all users since 01/01/2026</b><br/><br/>"), std::string::npos);
  EXPECT_NE(all.find("<b>Scrambled Letters</b>"), std::string::npos);
  EXPECT_FALSE(endsWith(all, none));
}

TEST_F(ReportBuildersTest, HTMLWritesNamesAsCharacterReferences) {
  store_->addUserAndIsCurrentUser("Tom & \"Jo\"", true);
  store_->getActivities("Spelling Quiz")->addActivityResult(makeRun("<i>", kJan1, {done("a&b'c")}));
  // A start of 1 lets every run here through but is not 0, so the heading that carries the user's
  // name is written and its escaping can be checked.
  const std::string html = store_->getHTMLReportAndSinceDate(true, 1);
  EXPECT_NE(html.find("Report for Tom &amp; &quot;Jo&quot; since"), std::string::npos);
  EXPECT_NE(html.find("<b>Tom &amp; &quot;Jo&quot;</b>"), std::string::npos);
  EXPECT_NE(html.find("<b>&lt;i&gt;</b>"), std::string::npos);
  // A web page takes the apostrophe as it is (the XML files write &apos;).
  EXPECT_NE(html.find(">a&amp;b'c</td>"), std::string::npos);
}

TEST_F(ReportBuildersTest, TitleNamesTheExportedFiles) {
  const int64_t march5 = 1709640000;  // 2024-03-05 12:00 UTC
  // The date is added only for a start other than 0, as month, day and two-digit year joined by
  // dashes, since a slash cannot stand in a file name.
  EXPECT_EQ(store_->getReportTitleAndSinceDate(false, 0), "All Students");
  EXPECT_EQ(store_->getReportTitleAndSinceDate(false, march5), "All Students-03-05-24");
  EXPECT_EQ(store_->getReportTitleAndSinceDate(true, 0), "Anna");
  // Each of /, ? and * turns into one underscore, so "A/B?*" becomes "A_B__".
  store_->setCurrentUser("A/B?*");
  EXPECT_EQ(store_->getReportTitleAndSinceDate(true, march5), "A_B__-03-05-24");
}

TEST_F(ReportBuildersTest, ANewStoreHasNoCurrentUser) {
  // No users are loaded here, so the empty name and the empty list are the state right after
  // creation.
  auto* fresh = ProfilesReports::create(nullptr);
  EXPECT_EQ(fresh->getCurrentUser(), "");
  EXPECT_TRUE(fresh->getAllActivities().empty());
}

}  // namespace
