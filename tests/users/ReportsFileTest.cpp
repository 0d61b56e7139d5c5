/*
 * Runs a users store against reports files in a fresh writable folder and compares the text it
 * saves, or the lists it holds, with the text put in. The tests start from the same three users
 * with Anna current, and the users are loaded before the activities because the current user
 * decides which reports file is read. Input files are put together by small text helpers, while
 * runs made in memory come from the shared fixture. Several tests save and then read the file
 * back, so reading and writing are checked against each other.
 */
#include <gtest/gtest.h>

#include <string>

#include "Kestrova/Users/VQProfilesXMLHelper.h"
#include "tests/users/StoreFixture.h"

namespace {

using tbtest::StoreFixture;

class ReportsFileTest : public StoreFixture {
 protected:
  // The ids 0, 3 and 10 are picked with a gap and two digits: the next free id is 11, and sorted
  // as text they come as "0", "10", "3", which differs from their order as numbers. Changing them
  // breaks the tests that name reports3.xml, reports10.xml and reports11.xml.
  void SetUp() override {
    writeUserFile("users.xml", R"(<P><User name="Anna" id="0" currentUser="true"/><User name="Ben" id="3"/>
        <User name="Cleo" id="10"/></P>)");
    store_ = makeStore();
    store_->loadUsers();
    store_->loadActivitiesForCurrentUser();
  }
  // A file text holding the given list elements (each ending in two line feeds).
  static std::string fileWith(const std::string& lists) {
    return std::string(kHeader) + lists + kFooter;
  }
  // The id, names and runs go into the text as they are, without escaping, so callers must pass
  // names free of XML special characters. The default list name is the one the tests ask the store
  // for.
  static std::string group(const std::string& id, const std::string& userName,
                           const std::string& runs, const std::string& name = "Spelling Quiz") {
    return "\t<ProfileActivities name=\"" + name + "\" userId=\"" + id + "\" userName=\"" +
           userName + "\">\n" + runs + "\t</ProfileActivities>\n\n\n";
  }
  // Holds exactly one word, which is why details is fixed at "1". The two blanks before the
  // closing "/>" belong to the format, as the result is compared byte by byte with what the store
  // writes.
  static std::string run(const std::string& name, int64_t date, const std::string& word) {
    return "\t\t<ActivityResult name=\"" + name + "\" date=\"" + std::to_string(date) +
           "\" details=\"1\" type=\"default\">\n\t\t\t<aResult name=\"" + word +
           "\" result=\"Done (no hint)\" details=\"\" duration=\"3\"  />\n\t\t</ActivityResult>\n\n\n";
  }
  // Set by SetUp() and released by the fixture's destructor, so a test must not release it.
  VQProfilesReports* store_ = nullptr;
};

TEST_F(ReportsFileTest, WritesTheReportsFileByteForByte) {
  VQProfilesActivities* quiz = store_->getActivities("Spelling Quiz");
  ASSERT_NE(quiz, nullptr);
  // The older run is added first, yet the expected text starts with Animals (1767225700) and then
  // Colours (1767225600): runs are written newest first, whatever the order of adding. The name
  // with & and angle brackets checks the escaping, and the -1 shows that a negative duration is
  // written unchanged.
  quiz->addActivityResult(makeRun("Colours & <Shapes>", 1767225600, {{"red", "Skipped", "", -1}}, "scrambled"));
  quiz->addActivityResult(makeRun("Animals", 1767225700,
                                  {{"cat", "Done (no hint)", "", 4}, {"dog", "With hints", "2", 9}}));
  ASSERT_TRUE(store_->saveCurrentUserActivitiesToDisk());

  const std::string expected =
      std::string(kHeader) +
      "\t<ProfileActivities name=\"Spelling Quiz\" userId=\"0\" userName=\"Anna\">\n"
      "\t\t<ActivityResult name=\"Animals\" date=\"1767225700\" details=\"2\" type=\"default\">\n"
      "\t\t\t<aResult name=\"cat\" result=\"Done (no hint)\" details=\"\" duration=\"4\"  />\n"
      "\t\t\t<aResult name=\"dog\" result=\"With hints\" details=\"2\" duration=\"9\"  />\n"
      "\t\t</ActivityResult>\n\n\n"
      "\t\t<ActivityResult name=\"Colours &amp; &lt;Shapes&gt;\" date=\"1767225600\" details=\"1\" "
      "type=\"scrambled\">\n"
      "\t\t\t<aResult name=\"red\" result=\"Skipped\" details=\"\" duration=\"-1\"  />\n"
      "\t\t</ActivityResult>\n\n\n"
      "\t</ProfileActivities>\n\n\n"
      "\n</ProfilesAndReports>\n";
  EXPECT_EQ(readUserFile("reports0.xml"), expected);

  // Read back and written again, the file keeps every byte.
  auto* again = makeStore();
  again->loadUsers();
  again->loadActivitiesForCurrentUser();
  EXPECT_EQ(again->currentUserActivitiesToXML(), expected);
  auto runs = again->getActivities("Spelling Quiz")->getResults();
  // The size is asserted before the list is indexed. Index 1 is the older run, so its name also
  // shows that the entities were decoded on reading.
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs.at(1)->name, "Colours & <Shapes>");
  EXPECT_EQ(runs.at(0)->results.at(1)->details, "2");
}

TEST_F(ReportsFileTest, AStoreWithoutListsWritesHeaderEmptyLineAndClosingTag) {
  ASSERT_TRUE(store_->saveCurrentUserActivitiesToDisk());
  // The std::string around kHeader is needed: both constants are plain char pointers, which + can
  // not join.
  EXPECT_EQ(readUserFile("reports0.xml"), std::string(kHeader) + kFooter);
}

TEST_F(ReportsFileTest, ANewCurrentUserGetsItsFileFromTheTemplate) {
  // The highest id is 10, so Dan gets 11. No save is called before the file is read: making Dan
  // the current user is enough to create it.
  store_->addUserAndIsCurrentUser("Dan", true);
  EXPECT_EQ(readUserFile("reports11.xml"), std::string(kHeader) + kFooter);
  EXPECT_EQ(store_->getReportsFilePathForCurrentUser(), userPath("reports11.xml"));
  VQProfilesActivities* quiz = store_->getActivities("Spelling Quiz");
  ASSERT_NE(quiz, nullptr);
  EXPECT_EQ(quiz->getUserId(), "11");
  EXPECT_EQ(quiz->getUserName(), "Dan");
  EXPECT_EQ(store_->getActivities("Spelling Quiz"), quiz);  // found, not made again
}

TEST_F(ReportsFileTest, KeepsAnotherUsersGroupOfTheCurrentFile) {
  writeUserFile("reports3.xml", fileWith(group("0", "Anna", run("Old", 100, "sun")) +
                                         group("3", "Ben", run("Own", 200, "moon"))));
  // The current user picks the file, so this must come before the load. With Ben (id 3) current,
  // both the load and the save work on reports3.xml, and Anna's group in it has to survive the
  // round trip.
  store_->setCurrentUser("Ben");
  store_->loadActivitiesForCurrentUser();
  ASSERT_TRUE(store_->saveCurrentUserActivitiesToDisk());
  EXPECT_EQ(readUserFile("reports3.xml"), fileWith(group("0", "Anna", run("Old", 100, "sun")) +
                                                   group("3", "Ben", run("Own", 200, "moon"))));
}

TEST_F(ReportsFileTest, AllUsersTakeTheirOwnGroupFromTheirFile) {
  writeUserFile("reports0.xml", fileWith(group("0", "Anna", run("A", 100, "a"))));
  // Ben's file also holds a group recorded for id 0: Ben's own group is his.
  writeUserFile("reports3.xml", fileWith(group("0", "Anna", run("Stray", 100, "x")) +
                                         group("3", "Ben", run("B", 300, "b"))));
  // Cleo's file holds only another id's group: it stands in for hers.
  writeUserFile("reports10.xml", fileWith(group("7", "Gone", run("C", 1000, "c"))));
  store_->loadActivitiesForAllUsers();

  // The lookup wants a user name, so the id is first turned into one.
  auto lists = [&](const std::string& id) { return store_->getActivitiesAndUserName("Spelling Quiz", store_->getUserName(id)); };
  ASSERT_NE(lists("0"), nullptr);
  EXPECT_EQ(lists("0")->getResults().at(0)->name, "A");
  EXPECT_EQ(lists("3")->getResults().at(0)->name, "B");
  EXPECT_EQ(lists("3")->getResults().size(), 1u);
  EXPECT_EQ(lists("10")->getResults().at(0)->name, "C");
  // Entries come in byte order of the ids: "0", "10", "3".
  const std::string all = store_->currentUserActivitiesToXML();
  // As text "10" sorts before "3", so the runs come as A, C, B. The closing quote in the searched
  // text keeps "A" from matching longer names.
  EXPECT_LT(all.find("name=\"A\""), all.find("name=\"C\""));
  EXPECT_LT(all.find("name=\"C\""), all.find("name=\"B\""));
  EXPECT_EQ(all.find("Stray"), std::string::npos);
}

TEST_F(ReportsFileTest, ADamagedReportsFileIsBackedUpBeforeTheNextSave) {
  // The text stops inside an attribute value, so it can not be parsed. The load then leaves no
  // lists, and the save writes just the header and footer.
  const std::string broken = "<ProfilesAndReports><ProfileActivities name=\"Spelling";
  writeUserFile("reports0.xml", broken);
  store_->loadActivitiesForCurrentUser();
  ASSERT_TRUE(store_->saveCurrentUserActivitiesToDisk());
  const auto backups = userFilesStartingWith("reports0.xml.");
  ASSERT_EQ(backups.size(), 1u);
  EXPECT_EQ(readUserFile(backups[0]), broken);
  EXPECT_EQ(readUserFile("reports0.xml"), std::string(kHeader) + kFooter);
}

TEST_F(ReportsFileTest, MissingAttributesTakeTheirDefaults) {
  // The first list lacks all attributes at every level; the second has a date that is present but
  // is no number. The two cases end differently: a missing date becomes the clock's time, "soon"
  // becomes 0.
  writeUserFile("reports0.xml",
                "<R><ProfileActivities><ActivityResult><aResult/></ActivityResult></ProfileActivities>"
                "<ProfileActivities userId=\"0\" name=\"x\"><ActivityResult date=\"soon\"/></ProfileActivities></R>");
  store_->loadActivitiesForCurrentUser();
  const std::string text = store_->currentUserActivitiesToXML();
  const std::string now = std::to_string(engine_.clock().secondsSince1970());
  EXPECT_NE(text.find("<ProfileActivities name=\"not found\" userId=\"-1\" userName=\"undefined\">"), std::string::npos);
  EXPECT_NE(text.find("<ActivityResult name=\"User Name not found\" date=\"" + now + "\" details=\"\" type=\"\">"),
            std::string::npos);
  EXPECT_NE(text.find("<aResult name=\"User Name not found\" result=\"N/A\" details=\"\" duration=\"-1\"  />"),
            std::string::npos);
  EXPECT_NE(text.find("date=\"0\""), std::string::npos);
}

TEST_F(ReportsFileTest, ReadingKeepsTheNewest500Runs) {
  std::string runs;
  // Dates run from 1000 to 1500, oldest first in the file. One run is too many and it is 1000 that
  // goes, leaving 1500 down to 1001; keeping simply the first 500 read would have left 1000 to
  // 1499.
  for (int i = 0; i < 501; ++i) runs += run("L", 1000 + i, "w");
  writeUserFile("reports0.xml", fileWith(group("0", "Anna", runs)));
  store_->loadActivitiesForCurrentUser();
  auto results = store_->getActivities("Spelling Quiz")->getResults();
  ASSERT_EQ(results.size(), 500u);
  EXPECT_EQ(results.front()->date, 1500);
  EXPECT_EQ(results.back()->date, 1001);
}

TEST_F(ReportsFileTest, DeletingReportsEmptiesTheUsersEntry) {
  store_->getActivities("Spelling Quiz")->addActivityResult(makeRun("A", 5, {{"a", "Skipped", "", 1}}));
  ASSERT_TRUE(store_->saveCurrentUserActivitiesToDisk());
  // Has to clear the runs in memory as well as the file: otherwise the save two lines below would
  // write the old run back.
  store_->deleteReportsFor("Anna");
  EXPECT_FALSE(userFileExists("reports0.xml"));
  ASSERT_TRUE(store_->saveCurrentUserActivitiesToDisk());
  EXPECT_EQ(readUserFile("reports0.xml"), std::string(kHeader) + kFooter);
  EXPECT_TRUE(store_->getActivities("Spelling Quiz")->getResults().empty());
  store_->deleteReportsFor("Nobody");  // only logged
}

TEST_F(ReportsFileTest, FindsRunsByExactName) {
  VQProfilesActivities* quiz = store_->getActivities("Spelling Quiz");
  for (int64_t date : {10, 30, 20}) quiz->addActivityResult(makeRun("Animals", date, {}));
  quiz->addActivityResult(makeRun("Birds", 40, {}));
  auto found = store_->getActivityResults("Spelling Quiz", "Animals");
  ASSERT_EQ(found.size(), 3u);
  EXPECT_EQ(found.at(0)->date, 30);
  EXPECT_EQ(found.at(2)->date, 10);
  // The name is matched before the limit cuts. Birds (40) is the newest run, so cutting to two
  // first would leave only one Animals run; instead the result is 30 and 20.
  auto two = quiz->getAllActivityResultNamed("Animals", 2);
  ASSERT_EQ(two.size(), 2u);
  EXPECT_EQ(two.at(1)->date, 20);
  EXPECT_TRUE(quiz->getAllActivityResultNamed("animals", 5).empty());
}

}  // namespace
