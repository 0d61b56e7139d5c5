/*
 * Checks how a store reads, repairs and writes users.xml, how it hands out ids and names, and what
 * adding, renaming and deleting users does to files and delegate. The first group of tests brings
 * its own users file for each situation; the second starts from three fixed users with Ben
 * current. Stores made in one test share the writable folder, the clock and the recording
 * delegate, so a second store sees what the first one saved. Users must be loaded before a store
 * is asked or changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/base/Log.h"
#include "tests/users/StoreFixture.h"

namespace {

using tbtest::StoreFixture;

class UsersFileTest : public StoreFixture {};

TEST_F(UsersFileTest, WritesTheUsersFileByteForByte) {
  auto* store = makeStore();
  store->loadUsers();  // template: "Student", id 0, current
  // Holds a two-byte UTF-8 letter and the five characters XML reserves. The blank after \xA9
  // matters: a hex escape swallows any hex digits that follow it directly.
  const std::string odd = "Zo\xC3\xA9 & <Ben> \"B\" 'C'";
  EXPECT_EQ(store->addUserAndIsCurrentUser(odd, true), 1);

  // The UTF-8 letter stays as raw bytes while the five reserved characters become entities. Only
  // the current user carries the marker. No save is called before the file is read, since adding a
  // user already writes it.
  const std::string expected = std::string(kHeader) +
                               "\t<User name=\"Student\" id=\"0\"/>\n"
                               "\t<User name=\"Zo\xC3\xA9 &amp; &lt;Ben&gt; &quot;B&quot; "
                               "&apos;C&apos;\" id=\"1\" currentUser=\"true\"/>\n" +
                               kFooter;
  EXPECT_EQ(readUserFile("users.xml"), expected);
  EXPECT_EQ(store->usersToXML(), expected);
  // Guards the blanks around the line feeds, which are easily lost in an edit: 38 bytes of XML
  // declaration, then blank, line feed, blank (41), the 20 bytes of the root tag (61), blank and
  // line feed make 63.
  EXPECT_EQ(std::string(kHeader).size(), 63u);

  auto* again = makeStore();
  // False means that the template was not copied: the file was good and was read as it stood.
  EXPECT_FALSE(again->loadUsers());
  EXPECT_EQ(again->getCurrentUser(), odd);
  EXPECT_EQ(again->getUsers(), (std::vector<std::string>{"Student", odd}));
}

TEST_F(UsersFileTest, ListsUsersInByteOrderOfTheirNames) {
  auto* store = makeStore();
  store->loadUsers();
  store->addUserAndIsCurrentUser("anna", false);
  store->addUserAndIsCurrentUser("Zoe", false);
  // Capitals come before small letters in byte order: S is 0x53, Z is 0x5A and a is 0x61, so
  // "anna" ends up last.
  EXPECT_EQ(store->getUsers(), (std::vector<std::string>{"Student", "Zoe", "anna"}));
}

// One users file and what a store makes of it: the names with their ids, the current user, the id
// the next added user gets (-1 when the add is refused) and the value loadUsers() returns.
struct LoadCase {
  const char* label;
  const char* file;  // null: no users.xml at all
  std::map<std::string, std::string> users;
  std::string current;
  int nextId;
  bool copiedTemplate;
};

TEST_F(UsersFileTest, LoadsWhatTheFileHolds) {
  // Three rows need a closer look. With duplicate names the second Anna is skipped along with her
  // marker and her id 1, so the next id is 1 and not 2. Ids 0, 12 and 3 give 13, as the highest
  // counts and not the last. 2147483647 is the largest 32-bit int, so there is no higher id to
  // give and the add answers -1.
  const std::vector<LoadCase> cases = {
      {"first start copies the template", nullptr, {{"Student", "0"}}, "Student", 1, true},
      {"no marker: the root user is current",
       R"(<ProfilesAndReports><User name="Ben" id="2"/><User name="Anna" id="0"/></ProfilesAndReports>)",
       {{"Anna", "0"}, {"Ben", "2"}}, "Anna", 3, false},
      {"no marker and no root user", R"(<P><User name="Ben" id="2"/></P>)", {{"Ben", "2"}},
       "undefined", 3, false},
      {"two markers: the first in the file wins",
       R"(<P><User name="Ben" id="1" currentUser="true"/><User name="Anna" id="0" currentUser="true"/></P>)",
       {{"Anna", "0"}, {"Ben", "1"}}, "Ben", 2, false},
      {"a numeric marker counts", R"(<P><User name="Ben" id="1" currentUser="1"/><User name="Anna" id="0"/></P>)",
       {{"Anna", "0"}, {"Ben", "1"}}, "Ben", 2, false},
      {"duplicate names: the first one is read",
       R"(<P><User name="Anna" id="0"/><User name="Anna" id="1" currentUser="true"/></P>)",
       {{"Anna", "0"}}, "Anna", 1, false},
      {"ids 0, 3 and 12 give 13",
       R"(<P><User name="A" id="0"/><User name="B" id="12"/><User name="C" id="3"/></P>)",
       {{"A", "0"}, {"B", "12"}, {"C", "3"}}, "A", 13, false},
      {"after the highest id there is no user is added", R"(<P><User name="A" id="0"/><User name="B" id="2147483647"/></P>)",
       {{"A", "0"}, {"B", "2147483647"}}, "A", -1, false},
      {"entities are decoded", R"(<P><User name="Tom &amp; &quot;Jo&quot;" id="0" currentUser="true"/></P>)",
       {{"Tom & \"Jo\"", "0"}}, "Tom & \"Jo\"", 1, false},
      {"garbage is replaced by the template", "\x01\x02<ProfilesAndReports><User name=",
       {{"Student", "0"}}, "Student", 1, true},
      {"an empty file is replaced by the template", "", {{"Student", "0"}}, "Student", 1, true},
  };
  for (const LoadCase& c : cases) {
    SCOPED_TRACE(c.label);
    // Rows share one folder, and ids are also kept clear of numbers found in the names of per-user
    // files, so leftovers of an earlier row could change nextId. An old users.xml would also spoil
    // the row that needs none.
    for (const auto& name : files_->listFiles(engine_.writablePath())) {
      files_->removeFile(userPath(name));
    }
    // A null file and an empty string are separate cases: the first leaves no file at all, the
    // second writes one of zero bytes.
    if (c.file) writeUserFile("users.xml", c.file);
    auto* store = makeStore();
    EXPECT_EQ(store->loadUsers(), c.copiedTemplate);
    std::map<std::string, std::string> users;
    for (const auto& name : store->getUsers()) users[name] = store->getUserId(name);
    EXPECT_EQ(users, c.users);
    EXPECT_EQ(store->getCurrentUser(), c.current);
    // Taken after the load, which may itself replace the file, and before the add, so a difference
    // could only come from the add.
    const std::string before = readUserFile("users.xml");
    // The delegate collects calls from the stores of all rows, so a refused add is checked by an
    // unchanged count and not by an empty list.
    const size_t told = delegate_.created.size();
    EXPECT_EQ(store->addUserAndIsCurrentUser("New", false), c.nextId);
    if (c.nextId < 0) {
      EXPECT_EQ(store->getUserId("New"), "");
      EXPECT_EQ(readUserFile("users.xml"), before);
      EXPECT_EQ(delegate_.created.size(), told);
    }
  }
}

TEST_F(UsersFileTest, ADamagedUsersFileIsBackedUpBeforeItIsReplaced) {
  const std::string garbage = "<ProfilesAndReports><User name=\"Lost\" id=\"4\"";
  writeUserFile("users.xml", garbage);
  // This file decides the id checked at the end. The template knows only Student with id 0, which
  // would make the next id 1; the 4 in this file name raises it to 5.
  writeUserFile("reports4.xml", std::string(kHeader) + kFooter);
  auto* store = makeStore();
  store->loadUsers();

  const auto backups = userFilesStartingWith("users.xml.");
  ASSERT_EQ(backups.size(), 1u);
  // The clock is a manual one, so the time in the backup's name can be compared exactly.
  EXPECT_EQ(backups[0], "users.xml." + std::to_string(engine_.clock().secondsSince1970()));
  EXPECT_EQ(readUserFile(backups[0]), garbage);
  EXPECT_EQ(store->getCurrentUser(), "Student");
  // The lost user's files keep their id out of reach of new users.
  EXPECT_EQ(store->addUserAndIsCurrentUser("New", false), 5);
}

TEST_F(UsersFileTest, AfterTwoMarkersOnlyTheCurrentUserIsMarkedOnSave) {
  writeUserFile("users.xml",
                R"(<P><User name="Ben" id="1" currentUser="true"/><User name="Anna" id="0" currentUser="true"/></P>)");
  auto* store = makeStore();
  store->loadUsers();
  store->saveUsersToDisk();
  // Ben's marker came first in the file, so he is current and Anna loses hers. The order changes
  // too: the file had Ben first, the save sorts by name.
  EXPECT_EQ(readUserFile("users.xml"), std::string(kHeader) +
                                           "\t<User name=\"Anna\" id=\"0\"/>\n"
                                           "\t<User name=\"Ben\" id=\"1\" currentUser=\"true\"/>\n" +
                                           kFooter);
}

TEST_F(UsersFileTest, NewIdsStayClearOfEveryPerUserFile) {
  // The files pile up from row to row, so each number is the result of all rows so far: 7, 9 and
  // 11 give 8, 10 and 12. The last three rows stay at 12, because a backup's name (even with 30 in
  // it) and names without a user number do not count.
  const std::vector<std::pair<std::string, int>> leftovers = {
      {"reports7.xml", 8},       {"VQSettings9.plist", 10},         {"userData-en-11.plist", 12},
      {"reports30.xml.1767225600", 12}, {"VQSettingsCurrent.plist", 12}, {"userData-en.plist", 12},
  };
  for (const auto& [file, next] : leftovers) {
    SCOPED_TRACE(file);
    // Written anew for each row, so that the user added in the row before is gone. Otherwise that
    // user's own id would push the next one up: the fourth row would find id 12 taken and get 13.
    writeUserFile("users.xml", R"(<P><User name="Anna" id="0" currentUser="true"/></P>)");
    writeUserFile(file, "x");
    auto* store = makeStore();
    store->loadUsers();
    EXPECT_EQ(store->addUserAndIsCurrentUser(file, false), next);
  }
}

TEST_F(UsersFileTest, MakesNamesUnique) {
  writeUserFile("users.xml", R"(<P><User name="Anna" id="0" currentUser="true"/>
      <User name="Anna 2" id="1"/><User name="Anna 2 2" id="2"/><User name="Ben" id="3"/></P>)");
  auto* store = makeStore();
  store->loadUsers();
  // The number is put behind the whole name and grows until the result is free. "Anna" skips the
  // taken "Anna 2" and gets 3; "Anna 2" is not counted up to "Anna 3" but becomes "Anna 2 3", as
  // "Anna 2 2" exists. Case matters, so "anna" is free as it is.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Anna", "Anna 3"}, {"Anna 2", "Anna 2 3"}, {"Ben", "Ben 2"}, {"anna", "anna"}, {"Carl", "Carl"},
  };
  for (const auto& [name, unique] : cases) EXPECT_EQ(store->createUniqueName(name), unique) << name;
}

class UserChangesTest : public StoreFixture {
 protected:
  // Ben is current but is not the root user (id 0), so a test can tell falling back to the root
  // user from staying with the current one. Reports files exist for ids 1 and 2, for the deletion
  // tests to see them go; none is written for id 0.
  void SetUp() override {
    writeUserFile("users.xml", R"(<P><User name="Anna" id="0"/><User name="Ben" id="1" currentUser="true"/>
        <User name="Cleo" id="2"/></P>)");
    writeUserFile("reports1.xml", std::string(kHeader) + kFooter);
    writeUserFile("reports2.xml", std::string(kHeader) + kFooter);
    store_ = makeStore();
    store_->loadUsers();
    store_->loadActivitiesForCurrentUser();
  }
  VQProfilesReports* store_ = nullptr;
};

TEST_F(UserChangesTest, AddingTellsTheDelegateWhoWasCurrentBefore) {
  // Making Dan current reports Ben's id 1 as the previous one. Eve is added without becoming
  // current, and her previousId of -1 says that the current user did not change. Neither add
  // counts as a selection.
  EXPECT_EQ(store_->addUserAndIsCurrentUser("Dan", true), 3);
  EXPECT_EQ(store_->getCurrentUser(), "Dan");
  EXPECT_TRUE(userFileExists("reports3.xml"));  // created from the template at once
  EXPECT_EQ(store_->addUserAndIsCurrentUser("Eve", false), 4);
  EXPECT_EQ(store_->getCurrentUser(), "Dan");
  ASSERT_EQ(delegate_.created.size(), 2u);
  EXPECT_EQ(delegate_.created[0].name, "Dan");
  EXPECT_EQ(delegate_.created[0].newId, 3);
  EXPECT_EQ(delegate_.created[0].previousId, 1);
  EXPECT_EQ(delegate_.created[1].previousId, -1);
  EXPECT_TRUE(delegate_.selected.empty());
}

TEST_F(UserChangesTest, RenamingTheCurrentUserKeepsItCurrentWithItsIdAndFiles) {
  // The id stays 1, and since the reports file is named after the id and not the user,
  // reports1.xml still belongs to Bob without being moved.
  store_->updateUserName("Ben", "Bob");
  EXPECT_EQ(store_->getCurrentUser(), "Bob");
  EXPECT_EQ(store_->getUserId("Bob"), "1");
  EXPECT_EQ(store_->getUserId("Ben"), "");
  EXPECT_TRUE(userFileExists("reports1.xml"));
  EXPECT_NE(readUserFile("users.xml").find("<User name=\"Bob\" id=\"1\" currentUser=\"true\"/>"),
            std::string::npos);
  EXPECT_TRUE(delegate_.selected.empty());
}

TEST_F(UserChangesTest, RefusedRenamesChangeNothing) {
  // Compared once at the very end, so it covers all six refused renames: an empty name, blanks
  // only, the own name with a blank behind it, the own name, an unknown user and a name already
  // taken.
  const std::string before = readUserFile("users.xml");
  for (const std::string& newName : {std::string(""), std::string("  \t"), std::string("Ben "), std::string("Ben")}) {
    store_->updateUserName("Ben", newName);
    EXPECT_EQ(store_->getCurrentUser(), "Ben") << '"' << newName << '"';
  }
  store_->updateUserName("Nobody", "Zed");
  store_->updateUserName("Ben", "Cleo");  // Ben would vanish from the file
  EXPECT_EQ(store_->getUserId("Cleo"), "2");
  EXPECT_EQ(store_->getUsers(), (std::vector<std::string>{"Anna", "Ben", "Cleo"}));
  EXPECT_EQ(readUserFile("users.xml"), before);
}

TEST_F(UserChangesTest, DeletingAnotherUserLeavesTheCurrentOne) {
  store_->deleteUser("Cleo");
  EXPECT_EQ(store_->getCurrentUser(), "Ben");
  EXPECT_FALSE(userFileExists("reports2.xml"));
  EXPECT_EQ(readUserFile("users.xml").find("Cleo"), std::string::npos);
  EXPECT_TRUE(delegate_.selected.empty());
  store_->deleteUser("Nobody");  // only logged
  EXPECT_EQ(store_->getUsers(), (std::vector<std::string>{"Anna", "Ben"}));
}

TEST_F(UserChangesTest, DeletingTheCurrentUserSelectsTheRootUser) {
  store_->deleteUser("Ben");
  EXPECT_EQ(store_->getCurrentUser(), "Anna");
  EXPECT_FALSE(userFileExists("reports1.xml"));
  EXPECT_TRUE(userFileExists("reports0.xml"));  // the root user's reports were loaded
  ASSERT_EQ(delegate_.selected.size(), 1u);
  EXPECT_EQ(delegate_.selected[0].name, "Anna");
  EXPECT_EQ(delegate_.selected[0].id, 0);
  // The root user needs no marker: a file without one makes the user with id 0 current on the next
  // load.
  EXPECT_EQ(readUserFile("users.xml").find("currentUser"), std::string::npos);
  // A deleted user's id is not given again.
  EXPECT_EQ(store_->addUserAndIsCurrentUser("Ben", false), 3);
}

TEST_F(UserChangesTest, LooksUpUnknownUsersWithTheirDefaults) {
  EXPECT_EQ(store_->getUserName("9"), "undefined");
  EXPECT_EQ(store_->getRootUserName(), "Anna");
  EXPECT_TRUE(store_->isRootUser("Anna"));
  EXPECT_FALSE(store_->isRootUser("Ben"));
  // A name the store does not know is taken without complaint. The id then falls back to 0, so an
  // id of 0 alone does not prove that the root user is current; the list lookup answers null
  // instead.
  store_->setCurrentUser("Nobody");
  EXPECT_EQ(store_->getCurrentUserStringId(), "0");
  EXPECT_EQ(store_->getCurrentUserId(), 0);
  EXPECT_EQ(store_->getActivities("Spelling Quiz"), nullptr);
  EXPECT_TRUE(store_->getActivityResults("Spelling Quiz", "Animals").empty());
}

TEST_F(UserChangesTest, SelectionWithoutADelegateOnlyLogs) {
  // Made directly because makeStore() would pass the recording delegate. It reads the same
  // users.xml as the fixture's store.
  auto* bare = VQProfilesReports::create(nullptr);
  bare->loadUsers();
  const std::string usersFile = readUserFile("users.xml");
  std::vector<std::string> lines;
  stage::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  bare->userSelectionUpdated();
  bare->deleteUser("Ben");  // the current user: its selection is told to nobody
  // The sink holds a reference to the local lines, so it has to be taken out before the test ends;
  // a later log line would otherwise write into a destroyed vector.
  stage::setLogSink({});
  // One line comes from the direct call and one from deleting the current user, which selects the
  // root user. The missing delegate does not stop the deletion, as the checks below show.
  EXPECT_EQ(std::count(lines.begin(), lines.end(),
                       "\n## VQERROR::VQProfilesReports::userSelectionUpdated delegate is nullptr"),
            2);
  EXPECT_EQ(bare->getCurrentUser(), "Anna");
  EXPECT_TRUE(delegate_.selected.empty());  // the fixture's store was not told either
  EXPECT_NE(readUserFile("users.xml"), usersFile);
}

}  // namespace
