/*
 * Checks the calls through which the app's screens and the host reach users, resume, recording
 * permission and imports. The fixture resets the shared model and sound objects, connects a stub
 * host and registers a listener that records notifications. Tests then call AppMapper's static
 * functions and look at the model's current user, the recorded names or the calls the stub
 * received. Tests about users load the model with initAll() first, except the one that asks what
 * happens without it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AppConstants.h"
#include "App/AppMapper.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Notification/VQNotificationListener.h"
#include "Kestrova/Users/VQProfilesReports.h"
#include "Model/TTSModel.h"
#include "StartupFixture.h"
#include "platform/engine/2d/Node.h"
#include "platform/host/registry/HostMethods.h"

namespace {

namespace m = host::methods;

class NotificationRecorder : public stage::Node, public VQNotificationListener {
 public:
  static NotificationRecorder* create() {
    auto* node = new NotificationRecorder();
    return stage::finishCreate(node, node->init());
  }
  // Names are kept in order of arrival and repeats are kept too, so a test can compare the whole
  // list and notice an extra notification.
  void newNotification(const std::string& name) override { names.push_back(name); }
  std::vector<std::string> names;
};

class AppMapperTest : public StartupTest {
 protected:
  // The model and the sound are shared by the whole process, so they are reset before and after
  // each test to keep users and settings from leaking into the next one.
  AppMapperTest() {
    TTSModel::resetForTesting();
    VQSound::resetForTesting();
    useAppResources();
    VQSystemContext::getInstance()->setActivity(hostStub.startActivity());
    VQDevice::getInstance()->prepareVersion();  // the model keeps its files in the user root
    listener = NotificationRecorder::create();
    VQSingleton<VQNotification>::getInstance()->setNotificationListener(listener);
  }
  ~AppMapperTest() override {
    TTSModel::resetForTesting();
    VQSound::resetForTesting();
  }
  static TTSModel* model() { return TTSModel::getInstance(); }
  std::vector<int64_t> resumeFlags() const {
    std::vector<int64_t> flags;
    // The flag is the second argument of the call. The fallback of -1 keeps an argument that is
    // not a number from passing for 0 or 1.
    for (const auto& call : hostStub.callsTo(m::kResumeSystem)) flags.push_back(host::asInteger(call.args.at(1), -1));
    return flags;
  }

  NotificationRecorder* listener = nullptr;
};

TEST_F(AppMapperTest, AddingAUserMakesItUniqueAndCurrent) {
  model()->initAll();
  const std::vector<std::string> before = AppMapper::getUsers();

  AppMapper::addUserAndIsCurrentUser("", true);
  // An empty name is refused without adding a user.
  EXPECT_EQ(AppMapper::getUsers(), before);

  AppMapper::addUserAndIsCurrentUser("Ann", false);  // the flag is not consulted
  EXPECT_EQ(model()->getProfiles()->getCurrentUser(), "Ann");
  AppMapper::addUserAndIsCurrentUser("Ann", true);
  // The name is taken, so the new user gets a number and becomes current; the first Ann stays,
  // which gives two users more than before.
  EXPECT_EQ(model()->getProfiles()->getCurrentUser(), "Ann 2");
  EXPECT_EQ(AppMapper::getUsers().size(), before.size() + 2);
}

TEST_F(AppMapperTest, RenamingMakesTheNewNameUniqueButKeepsAnUnchangedOne) {
  struct Case {
    const char* newName;
    const char* result;
  };
  const Case cases[] = {
      {"Ann", "Ann"},    // the same name is no rename
      {"Bob", "Bob 2"},  // another user's name is made unique
      {"   ", "Ann"},    // blanks are refused
      {"Cy", "Cy"},
  };
  model()->initAll();
  // Bob stays for the whole loop, so that renaming to his name has something to collide with.
  AppMapper::addUserAndIsCurrentUser("Bob", true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.newName);
    AppMapper::addUserAndIsCurrentUser("Ann", true);
    AppMapper::updateUserName("Ann", c.newName);
    EXPECT_EQ(model()->getProfiles()->getCurrentUser(), c.result);
    // Removes this round's user. If it stayed, the next round's Ann could be added as Ann 2 and
    // the rename would hit the wrong user.
    AppMapper::deleteUser(c.result);
  }
}

TEST_F(AppMapperTest, LoadingAUserByRowMakesItCurrent) {
  model()->initAll();
  AppMapper::addUserAndIsCurrentUser("Bea", true);
  AppMapper::addUserAndIsCurrentUser("Al", true);
  const std::vector<std::string> users = AppMapper::getUsers();
  for (size_t row = 0; row < users.size(); ++row) {
    // Rows are places in the list from getUsers(). The copy taken before the loop must still
    // match, so loading a user may not reorder the list.
    AppMapper::loadUser(static_cast<int>(row));
    EXPECT_EQ(model()->getProfiles()->getCurrentUser(), users[row]);
  }
}

// The model is never loaded here, so the calls that would change it must come back without harm.
TEST_F(AppMapperTest, UserQuestionsBeforeTheModelLoadedGiveDefaults) {
  EXPECT_TRUE(AppMapper::getUsers().empty());
  AppMapper::addUserAndIsCurrentUser("Ann", true);
  AppMapper::loadUser(0);
  EXPECT_FALSE(AppMapper::isRootUser("Ann"));
}

TEST_F(AppMapperTest, TheFirstResumePostsBootstrapAndTellsTheHost) {
  AppMapper::appResume(true);
  EXPECT_EQ(listener->names, std::vector<std::string>{AppConstants::BOOTSTRAP});
  EXPECT_EQ(resumeFlags(), std::vector<int64_t>{1});
}

TEST_F(AppMapperTest, ALaterResumePostsNothing) {
  // The host is still told about the resume, with 0 in place of 1; only the notification is left
  // out.
  AppMapper::appResume(false);
  EXPECT_TRUE(listener->names.empty());
  EXPECT_EQ(resumeFlags(), std::vector<int64_t>{0});
}

TEST_F(AppMapperTest, RecordingIsAllowedOnlyWhenTheHostSaidOne) {
  // Just 1 grants it: neither a negative answer nor another number such as 2 counts as a yes.
  const std::pair<int, bool> cases[] = {{-1, false}, {0, false}, {1, true}, {2, false}};
  for (const auto& [answer, allowed] : cases) {
    AppMapper::setOkToRecord(answer);
    EXPECT_EQ(AppMapper::isOkToRecord(), allowed) << answer;
  }
}

TEST_F(AppMapperTest, AnImportIsAnnounced) {
  // The test does not create this file, so the announcement can't depend on finding it.
  AppMapper::appDidImport(userRoot() + "missing.tvqen", "");
  EXPECT_EQ(listener->names, std::vector<std::string>{AppConstants::IMPORT_READY});
}

}  // namespace
