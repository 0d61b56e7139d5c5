#include <gtest/gtest.h>

#include <algorithm>

#include "Kestrova/Users/VQProfilesReports.h"
#include "Model/TTSModel.h"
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
  EXPECT_NE(model.getProfiles(), first);
}

TEST_F(ModelUsersTest, NewCurrentUserCopiesSettingsAndSwitches) {
  EventRecorder* screen = EventRecorder::create();
  model.addModelListener(screen);
  const int id = model.getProfiles()->addUserAndIsCurrentUser("Ann", true);
  EXPECT_EQ(readPlist(settingsFile(id)), readPlist(settingsFile(0)));
  // The new user's state is loaded: seeded user data, copied settings.
  EXPECT_EQ(model.getSpeaker(), 0);
  EXPECT_FLOAT_EQ(model.getVoiceRate(), 135.f);
  EXPECT_FALSE(model.getAbbreviations());
  EXPECT_TRUE(readPlist("userData-en-" + std::to_string(id) + ".plist").count("sessionNumber"));
  // The refresh and the voice of the new user reached the screen.
  EXPECT_NE(std::count(screen->events.begin(), screen->events.end(), "TTSNOTIF_WORD_HIGHLIGHT"), 0);
  EXPECT_NE(std::count(screen->events.begin(), screen->events.end(), "TTSNOTIF_VOICE_SPEAKER"), 0);
}

TEST_F(ModelUsersTest, NewUserWithoutSwitchCopiesTheCurrentUsersSettings) {
  const int id = model.getProfiles()->addUserAndIsCurrentUser("Bob", false);
  EXPECT_EQ(readPlist(settingsFile(id)), readPlist(settingsFile(0)));
  EXPECT_EQ(model.getSpeaker(), 16);  // still the root user
  EXPECT_FALSE(stage::FileUtils::getInstance()->isFileExist(
      userPath("userData-en-" + std::to_string(id) + ".plist")));
}

TEST_F(ModelUsersTest, CopyToTheSameUserIsSkipped) {
  const auto before = readPlist(settingsFile(0));
  model.newUserCreated("root", 0, -1);
  EXPECT_EQ(readPlist(settingsFile(0)), before);
  EXPECT_EQ(logsContaining("newUserCreated when duplicating"), 0);
}

TEST_F(ModelUsersTest, SwitchingBackReloadsUserDataAndSettings) {
  VQProfilesReports* store = model.getProfiles();
  const std::string root = store->getCurrentUser();
  const int id = store->addUserAndIsCurrentUser("Ann", true);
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
