// The users and reports files are never written over unless what they held
// is safe: a file that does not parse is backed up first, and when the
// backup can not be made (here: a folder stands where the backup would go)
// the file stays exactly as it was and every save answers false.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/users/StoreFixture.h"

namespace {

using tbtest::StoreFixture;

class KeptFilesTest : public StoreFixture {
 protected:
  std::string backupName(const std::string& file) {
    return file + "." + std::to_string(engine_.clock().secondsSince1970());
  }
  // A folder where the backup of `file` would be written, so the copy fails.
  void blockBackupOf(const std::string& file) {
    std::filesystem::create_directories(userPath(backupName(file)));
  }
  // The users file can no longer be written: a folder takes its place.
  void blockUsersFile() {
    files_->removeFile(userPath("users.xml"));
    std::filesystem::create_directories(userPath("users.xml"));
  }
};

TEST_F(KeptFilesTest, AUsersFileThatCanNotBeReadIsReplacedOnlyAfterItsBackup) {
  struct Case {
    const char* label;
    std::string file;
    bool backupBlocked;
    // What the store then holds, and whether the file was replaced.
    std::string current;
    bool replaced;
  };
  const std::string broken = "<ProfilesAndReports><User name=\"Lost\" id=\"4\"";
  const std::string noUsers = "<ProfilesAndReports>\n\t<Note text=\"nobody\"/>\n</ProfilesAndReports>\n";
  const std::vector<Case> cases = {
      {"broken, backed up", broken, false, "Student", true},
      {"broken, no backup possible", broken, true, "undefined", false},
      {"no User element, backed up", noUsers, false, "Student", true},
      {"no User element, no backup possible", noUsers, true, "undefined", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    std::filesystem::remove_all(userPath(backupName("users.xml")));
    writeUserFile("users.xml", c.file);
    if (c.backupBlocked) blockBackupOf("users.xml");
    auto* store = makeStore();
    EXPECT_EQ(store->loadUsers(), c.replaced);
    EXPECT_EQ(store->getCurrentUser(), c.current);

    // Adding a user saves the users file: only a replaced file takes it.
    store->addUserAndIsCurrentUser("Zoe", false);
    EXPECT_EQ(store->saveUsersToDisk(), c.replaced);
    if (c.replaced) {
      EXPECT_EQ(readUserFile(backupName("users.xml")), c.file);
      EXPECT_NE(readUserFile("users.xml").find("name=\"Zoe\""), std::string::npos);
    } else {
      EXPECT_EQ(readUserFile("users.xml"), c.file);
    }
  }
}

TEST_F(KeptFilesTest, TheTemplateItselfIsNeverBackedUp) {
  // A users file that holds no user and is the template's own bytes (the
  // app's template always names its root user, so here a stand-in folder
  // of resources with an empty template).
  const std::string resources = engine_.writablePath() + "res/";
  std::filesystem::create_directories(resources + "data");
  const std::string empty = "<ProfilesAndReports>\n</ProfilesAndReports>\n";
  ASSERT_TRUE(files_->writeStringToFile(empty, resources + "data/users.xml"));
  files_->setResourceRoot(resources);
  writeUserFile("users.xml", empty);
  auto* store = makeStore();
  EXPECT_FALSE(store->loadUsers());
  EXPECT_TRUE(userFilesStartingWith("users.xml.").empty());
  EXPECT_TRUE(store->saveUsersToDisk());
}

TEST_F(KeptFilesTest, AReportsFileThatCanNotBeBackedUpIsNeverSavedOver) {
  writeUserFile("users.xml", R"(<P><User name="Anna" id="0" currentUser="true"/></P>)");
  const std::string broken = "<ProfilesAndReports><ProfileActivities name=\"Spelling";
  writeUserFile("reports0.xml", broken);
  blockBackupOf("reports0.xml");
  auto* store = makeStore();
  store->loadUsers();
  store->loadActivitiesForCurrentUser();

  VQProfilesActivities* quiz = store->getActivities("Spelling Quiz");
  ASSERT_NE(quiz, nullptr);
  quiz->addActivityResult(makeRun("Animals", 1767225000, {{"cat", "1", "0", 3}}));
  EXPECT_FALSE(store->saveCurrentUserActivitiesToDisk());
  EXPECT_EQ(readUserFile("reports0.xml"), broken);

  // Once a backup can be made, the next load makes one and saves go through.
  std::filesystem::remove_all(userPath(backupName("reports0.xml")));
  store->loadActivitiesForCurrentUser();
  EXPECT_EQ(readUserFile(backupName("reports0.xml")), broken);
  EXPECT_TRUE(store->saveCurrentUserActivitiesToDisk());
  EXPECT_EQ(readUserFile("reports0.xml"), std::string(kHeader) + kFooter);
}

TEST_F(KeptFilesTest, DeletingAUserKeepsItsReportsWhenTheUsersFileCanNotBeWritten) {
  writeUserFile("users.xml", R"(<P><User name="Anna" id="0"/><User name="Ben" id="1" currentUser="true"/>
      <User name="Cleo" id="2"/></P>)");
  const std::string cleosRuns = std::string(kHeader) + "runs of Cleo" + kFooter;
  writeUserFile("reports2.xml", cleosRuns);
  auto* store = makeStore();
  store->loadUsers();
  blockUsersFile();

  store->deleteUser("Cleo");
  EXPECT_EQ(readUserFile("reports2.xml"), cleosRuns);
  EXPECT_EQ(store->getUserId("Cleo"), "2");
  EXPECT_FALSE(store->saveUsersToDisk());

  // The current user likewise stays, and nobody is told of a selection.
  store->deleteUser("Ben");
  EXPECT_EQ(store->getCurrentUser(), "Ben");
  EXPECT_TRUE(delegate_.selected.empty());
}

}  // namespace
