/*
 * Drives a TTSModel through start, user creation, user switching and settings changes, and checks
 * the outcome in the model's getters, in the plist files and in the calls that reached the host.
 * The first fixture writes the files of user 0 before initAll() loads them; the tests then act on
 * the profile store or on VQSettingsCurrent.plist and tell the model about it. A switch takes
 * setCurrentUser() and then userSelectionUpdated(), while addUserAndIsCurrentUser() with true
 * loads the new user at once. The second fixture takes the user root away and checks that values
 * hold in memory while no file appears.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Users/VQProfilesReports.h"
#include "Model/TTSModel.h"
#include "Model/UserException.h"
#include "ModelTestSupport.h"

namespace {

using modeltest::EventRecorder;
using stage::Value;

class ModelUsersTest : public modeltest::ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    // The root user (id 0) has a voice and settings of its own.
    ASSERT_TRUE(writePlist("userData-en-0.plist", {{"speaker", Value(16)}, {"voiceRate", Value(200)}}));
    ASSERT_TRUE(writePlist("VQSettings0.plist", {{"abbreviations", Value(false)}}));
    // Has to follow both writes, because the model reads the files here; StartLoadsTheCurrentUser
    // expects 16, 200 and false back from them.
    ASSERT_TRUE(model.initAll());
  }
  std::string settingsFile(int id) const { return "VQSettings" + std::to_string(id) + ".plist"; }
  TTSModel model;
};

TEST_F(ModelUsersTest, StartLoadsTheCurrentUser) {
  EXPECT_TRUE(model.getInitAllDone());
  ASSERT_NE(model.getProfiles(), nullptr);
  EXPECT_EQ(model.getProfiles()->getCurrentUserId(), 0);
  EXPECT_EQ(model.getSpeaker(), 16);
  EXPECT_FLOAT_EQ(model.getVoiceRate(), 200.f);
  EXPECT_FALSE(model.getAbbreviations());
  EXPECT_FALSE(model.getLetterDict().empty());

  VQProfilesReports* first = model.getProfiles();
  model.initAll();  // a second run replaces the store
  EXPECT_NE(model.getProfiles(), nullptr);
  // A store pointer fetched before initAll() is no longer the model's store afterwards, so callers
  // have to ask getProfiles() again.
  EXPECT_NE(model.getProfiles(), first);
}

TEST_F(ModelUsersTest, NewCurrentUserCopiesSettingsAndSwitches) {
  EventRecorder* screen = EventRecorder::create();
  model.addModelListener(screen);
  const int id = model.getProfiles()->addUserAndIsCurrentUser("Ann", true);
  // The settings come over from user 0 whole, which is why abbreviations is still false below.
  // Speaker and rate are not copied: they go from 16 and 200 to the seeded 0 and 135.
  EXPECT_EQ(readPlist(settingsFile(id)), readPlist(settingsFile(0)));
  // The new user's state is loaded: seeded user data, copied settings.
  EXPECT_EQ(model.getSpeaker(), 0);
  EXPECT_FLOAT_EQ(model.getVoiceRate(), 135.f);
  EXPECT_FALSE(model.getAbbreviations());
  // The key is looked up in the file on disk, so the seeded user data was saved and is not just
  // held in memory.
  EXPECT_TRUE(readPlist("userData-en-" + std::to_string(id) + ".plist").count("sessionNumber"));
  // The refresh and the voice of the new user reached the screen.
  EXPECT_NE(std::count(screen->events.begin(), screen->events.end(), "TTSNOTIF_WORD_HIGHLIGHT"), 0);
  EXPECT_NE(std::count(screen->events.begin(), screen->events.end(), "TTSNOTIF_VOICE_SPEAKER"), 0);
}

TEST_F(ModelUsersTest, AnUnreadableCurrentFileNeverReplacesTheUsersSettings) {
  // The settings screen wrote the current file and it broke off; its backup
  // can not be made (a folder stands at its name).
  const std::string damaged = "<plist><dict><key>abbreviations</key>";
  auto* files = stage::FileUtils::getInstance();
  ASSERT_TRUE(files->writeStringToFile(damaged, userPath("VQSettingsCurrent.plist")));
  // The backup's name is the file's path, a dot and the clock's seconds, so the folder blocks it
  // as long as the clock does not move before the update call.
  std::filesystem::create_directories(
      userPath("VQSettingsCurrent.plist." + std::to_string(engine.clock().secondsSince1970())));
  // Compared as raw text, so a rewrite with equal values but another layout would fail too.
  const std::string usersFile = files->getStringFromFile(userPath(settingsFile(0)));
  model.vqSettingsHasBeenUpdated();
  EXPECT_EQ(files->getStringFromFile(userPath("VQSettingsCurrent.plist")), damaged);
  EXPECT_EQ(files->getStringFromFile(userPath(settingsFile(0))), usersFile);
}

TEST_F(ModelUsersTest, SwitchingUserTellsTheHostTheVoice) {
  host.startActivity();
  VQSystemContext::getInstance()->setActivity(host::Activity{1});
  model.getProfiles()->addUserAndIsCurrentUser("Ann", true);  // seeded: speaker 0
  const auto calls = host.callsTo(host::methods::kSetSpeakerName);
  ASSERT_FALSE(calls.empty());
  // The last call counts, since the voice may be sent more than once; speaker 0 goes out under the
  // name Heather.
  EXPECT_EQ(host::asText(calls.back().args.back()), "Heather");
  VQSystemContext::getInstance()->setActivity(host::Activity{});
}

TEST_F(ModelUsersTest, NewUserWithoutSwitchCopiesTheCurrentUsersSettings) {
  const int id = model.getProfiles()->addUserAndIsCurrentUser("Bob", false);
  EXPECT_EQ(readPlist(settingsFile(id)), readPlist(settingsFile(0)));
  EXPECT_EQ(model.getSpeaker(), 16);  // still the root user
  // Settings are copied when a user is created, but the user data file is not there yet for a user
  // who was not made current.
  EXPECT_FALSE(stage::FileUtils::getInstance()->isFileExist(
      userPath("userData-en-" + std::to_string(id) + ".plist")));
}

TEST_F(ModelUsersTest, SettingsScreenChangesAreKeptForTheCurrentUser) {
  // Starts from the whole current file, so the two changed keys join what is already there instead
  // of replacing it.
  stage::ValueMap current = readPlist("VQSettingsCurrent.plist");
  current["abbreviations"] = Value(true);
  current["letterSize"] = Value(2);
  ASSERT_TRUE(writePlist("VQSettingsCurrent.plist", current));
  model.vqSettingsHasBeenUpdated();
  EXPECT_TRUE(model.getAbbreviations());
  EXPECT_EQ(model.getLetterSize(), 2);
  const stage::ValueMap kept = readPlist(settingsFile(0));
  EXPECT_EQ(kept.at("abbreviations"), Value(true));
  EXPECT_EQ(kept.at("letterSize"), Value(2));
}

TEST_F(ModelUsersTest, CopyToTheSameUserIsSkipped) {
  const auto before = readPlist(settingsFile(0));
  // The new id is 0 and so is the current user, so source and target would be the same file.
  model.newUserCreated("root", 0, -1);
  EXPECT_EQ(readPlist(settingsFile(0)), before);
  EXPECT_EQ(logsContaining("newUserCreated when duplicating"), 0);
}

TEST_F(ModelUsersTest, SwitchingBackReloadsUserDataAndSettings) {
  VQProfilesReports* store = model.getProfiles();
  const std::string root = store->getCurrentUser();
  const int id = store->addUserAndIsCurrentUser("Ann", true);
  // Overwrites Ann's copied settings on disk after the model has loaded them;
  // userSelectionUpdated() must read the file again even though the current user stays the same.
  ASSERT_TRUE(writePlist(settingsFile(id), {{"abbreviations", Value(true)}}));
  store->userSelectionUpdated();
  EXPECT_TRUE(model.getAbbreviations());

  store->setCurrentUser(root);
  store->userSelectionUpdated();
  EXPECT_EQ(model.getSpeaker(), 16);
  EXPECT_FLOAT_EQ(model.getVoiceRate(), 200.f);
  EXPECT_FALSE(model.getAbbreviations());
}

}  // namespace

namespace {

// Before the user root is known, nothing the model keeps may be written:
// not beside the process, not anywhere else.
class ModelWithoutUserRootTest : public modeltest::ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    VQSingleton<VQDevice>::resetForTesting();  // the user root is not read yet
    savedDirectory_ = std::filesystem::current_path();
    workingDirectory_ = stage::harness::makeTempDirectory("talkboard-cwd");
    // Relative paths now lead into the temporary folder, so a file written beside the process
    // would turn up there.
    std::filesystem::current_path(workingDirectory_);
  }
  void TearDown() override {
    // The process leaves the folder before it is deleted, and the base fixture goes last, the
    // reverse of SetUp().
    std::filesystem::current_path(savedDirectory_);
    std::filesystem::remove_all(workingDirectory_);
    ModelFixture::TearDown();
  }
  std::filesystem::path savedDirectory_;
  std::string workingDirectory_;
};

TEST_F(ModelWithoutUserRootTest, KeptFilesAreRefused) {
  TTSModel model;
  model.initUserData();
  model.setVoiceRate(200.f);
  model.setInnerSettingInt("sessionNumber", 3);
  model.addUserException(UserException::create("cat", "kat", false));
  model.userExceptionsUpdated();
  model.newUserCreated("Ann", 1, -1);
  for (const char* name : {"userData-en-0.plist", "userExceptions.txt", "VQSettings1.plist"}) {
    EXPECT_FALSE(std::filesystem::exists(workingDirectory_ + name)) << "beside the process: " << name;
    EXPECT_FALSE(std::filesystem::exists(userPath(name))) << "in the user folder: " << name;
  }
  // A lower bound, because a file can be refused more than once over the calls above.
  EXPECT_GE(logsContaining("refuses to keep a file outside the user root"), 3);
  // The values still hold in memory.
  EXPECT_FLOAT_EQ(model.getVoiceRate(), 200.f);
  EXPECT_TRUE(model.isAnException("cat"));
}

}  // namespace
