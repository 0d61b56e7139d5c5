#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "App/AppConstants.h"
#include "Board/AlphabetView.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Model/TTSModel.h"
#include "ModelTestSupport.h"
#include "platform/host/registry/HostMethods.h"

namespace {

using modeltest::EventRecorder;
using modeltest::PlainNode;

// A board view whose spell-check answers the test can read.
class ProbeBoard : public AlphabetView {
 public:
  static ProbeBoard* create() {
    auto* board = new ProbeBoard();
    board->autorelease();
    return board;
  }
  // The cached answers, oldest first.
  std::vector<std::pair<std::string, bool>> answers() const {
    std::vector<std::pair<std::string, bool>> out;
    for (const std::string& word : _spellCheckOrder) out.emplace_back(word, _spellCheckCache.at(word) == 1);
    return out;
  }
};

class ModelCoreTest : public modeltest::ModelFixture {
 protected:
  TTSModel model;
};

TEST_F(ModelCoreTest, NewListenerReplacesTheOld) {
  EventRecorder* first = EventRecorder::create();
  EventRecorder* second = EventRecorder::create();
  first->retain();  // the test's own reference, to look at it afterwards
  second->retain();
  const auto firstCount = first->getReferenceCount();

  model.addModelListener(first);
  EXPECT_EQ(first->getReferenceCount(), firstCount + 1);
  model.notifyEvent(AppConstants::TTSNOTIF_RESET_GAME);
  model.addModelListener(second);
  EXPECT_EQ(first->getReferenceCount(), firstCount);  // released
  EXPECT_EQ(model.getFirstListener(), second);
  model.notifyEvent(AppConstants::TTSNOTIF_VOICE);

  EXPECT_EQ(first->events, std::vector<std::string>{"TTSNOTIF_RESET_GAME"});
  EXPECT_EQ(second->events, std::vector<std::string>{"TTSNOTIF_VOICE"});

  // Registering the same node again keeps it.
  model.addModelListener(second);
  model.notifyEvent(AppConstants::TTSNOTIF_USE_GRID);
  EXPECT_EQ(second->events.size(), 2u);
  first->release();
  second->release();
}

TEST_F(ModelCoreTest, EventsNeedAModelListener) {
  model.notifyEvent(AppConstants::TTSNOTIF_VOICE);  // nobody: dropped
  EXPECT_EQ(model.getFirstListener(), nullptr);

  // An event reaches only the listener in force, and only a ModelListener:
  // neither a screen registered before nor a plain node hears it.
  EventRecorder* earlier = EventRecorder::create();
  earlier->retain();
  model.addModelListener(earlier);
  PlainNode* loading = PlainNode::create();
  model.addModelListener(loading);
  model.notifyEvent(AppConstants::TTSNOTIF_VOICE);  // not a ModelListener: skipped
  model.setBackground(2);                           // a setter's event as well
  EXPECT_EQ(model.getFirstListener(), loading);
  EXPECT_TRUE(earlier->events.empty());

  // Spell-check answers likewise: neither board nor loading screen.
  ProbeBoard* board = ProbeBoard::create();
  board->retain();
  model.addModelListener(board);
  model.addModelListener(loading);
  model.spellCheckerDid("welcome", true);
  EXPECT_TRUE(board->answers().empty());

  model.addModelListener(nullptr);
  model.notifyEvent(AppConstants::TTSNOTIF_VOICE);
  EXPECT_TRUE(earlier->events.empty());
  EXPECT_EQ(model.getFirstListener(), nullptr);
  earlier->release();
  board->release();
}

// A screen that, while it answers an event, opens the next screen and makes
// it the listener, so the model lets go of it mid-call.
struct HandOverProbe {
  bool freed = false;
  bool aliveAfterHandOver = false;
};
class HandOverScreen : public stage::Node, public ModelListener {
 public:
  HandOverScreen(TTSModel& model, HandOverProbe& probe) : model_(model), probe_(probe) {}
  ~HandOverScreen() override { probe_.freed = true; }
  void modelChanged(const std::string& name) override {
    model_.addModelListener(EventRecorder::create());
    heard_.push_back(name);  // this screen is used after the hand-over
    probe_.aliveAfterHandOver = !probe_.freed;
  }

 private:
  TTSModel& model_;
  HandOverProbe& probe_;
  std::vector<std::string> heard_;
};

TEST_F(ModelCoreTest, AListenerThatReplacesItselfLivesToTheEndOfItsCall) {
  HandOverProbe probe;
  auto* screen = new HandOverScreen(model, probe);
  model.addModelListener(screen);
  screen->release();  // the model holds the only reference
  model.notifyEvent(AppConstants::TTSNOTIF_RESET_GAME);
  EXPECT_TRUE(probe.aliveAfterHandOver);
  EXPECT_TRUE(probe.freed);  // released once its call ended
}

TEST_F(ModelCoreTest, SpellCheckAnswersReachOnlyABoard) {
  model.spellCheckerDid("cat", true);  // no listener: dropped
  ProbeBoard* board = ProbeBoard::create();
  model.addModelListener(board);
  model.spellCheckerDid("cat", true);
  model.spellCheckerDid("kat", false);
  EXPECT_EQ(board->answers(),
            (std::vector<std::pair<std::string, bool>>{{"cat", true}, {"kat", false}}));

  // The home screen is no board: the answer goes nowhere.
  model.addModelListener(EventRecorder::create());
  model.spellCheckerDid("dog", true);
  EXPECT_EQ(board->answers().size(), 2u);
}

TEST_F(ModelCoreTest, AlertsNeedAListenerAndComeBackAfterAResume) {
  model.showAlertDialogInModel("Error", "nobody sees this");
  EXPECT_TRUE(model.getShownAlerts().empty());
  model.resumeListener();
  EXPECT_TRUE(model.getShownAlerts().empty());

  EventRecorder* screen = EventRecorder::create();
  model.addModelListener(screen);
  model.showAlertDialogInModel("Import", "Word List Animals was imported successfully !");
  ASSERT_EQ(model.getShownAlerts().size(), 1u);
  EXPECT_EQ(model.getShownAlerts()[0].title, "Import");

  // The alert is a child of the screen (tag 636016, z 6000); a resume while
  // it is shown draws it again, never a second one.
  auto alerts = [&] {
    int count = 0;
    for (stage::Node* child : screen->getChildren()) count += child->getTag() == TTSModel::kAlertTag;
    return count;
  };
  ASSERT_EQ(alerts(), 1);
  EXPECT_EQ(screen->getChildByTag(TTSModel::kAlertTag)->getLocalZOrder(), TTSModel::kAlertZOrder);
  model.resumeListener();
  EXPECT_EQ(alerts(), 1);

  // Closed by the user before the app went away: it never comes back.
  screen->getChildByTag(TTSModel::kAlertTag)->removeFromParent();
  model.resumeListener();
  EXPECT_EQ(alerts(), 0);

  // The next screen does not inherit the alert of the last one.
  model.addModelListener(EventRecorder::create());
  EXPECT_TRUE(model.getShownAlerts().empty());
}

TEST_F(ModelCoreTest, LoadingIndicatorKeepsTheLastText) {
  EXPECT_EQ(model.getLoadingIndicator(), "");
  model.updateLoadingIndicator("12%");
  model.updateLoadingIndicator("40%");
  EXPECT_EQ(model.getLoadingIndicator(), "40%");
}

TEST_F(ModelCoreTest, ConstructorValues) {
  EXPECT_EQ(model.okToRecord, -1);
  EXPECT_EQ(model.spellCheckerWorks, -1);
  EXPECT_TRUE(model.firstBoardDisplay);
  EXPECT_TRUE(model.firstQuizDisplay);
  EXPECT_FALSE(model.showsUserLists);
  EXPECT_FALSE(model.resumeHomeMusic);
  EXPECT_FALSE(model.getInitAllDone());
  EXPECT_EQ(model.getProfiles(), nullptr);
  EXPECT_TRUE(model.getSpeakOnMoving());
  EXPECT_FALSE(model.getAbbreviations());
  EXPECT_FLOAT_EQ(model.getVoiceRate(), 1.f);
  EXPECT_EQ(model.getSpeaker(), 1);
}

// A crash mid-write leaves the write's temporary beside the kept file, and
// a crash mid-unpack leaves the host's staging folder in the unzip folder;
// start-up sweeps both and reads the kept file as it was.
TEST_F(ModelCoreTest, StartUpRemovesWhatACrashLeftBehind) {
  host.answer(host::methods::kCreateSubFolders, [](const host::HostArgs& args) -> host::HostValue {
    return std::filesystem::create_directories(host::asText(args.at(1)) + host::asText(args.at(2)));
  });
  host.answer(host::methods::kClearDirectory, [](const host::HostArgs& args) -> host::HostValue {
    for (const auto& entry : std::filesystem::directory_iterator(host::asText(args.at(1)))) {
      std::filesystem::remove_all(entry.path());
    }
    return true;
  });
  const pid_t crashed = ::fork();
  if (crashed == 0) ::_exit(0);
  ASSERT_GT(crashed, 0);
  ::waitpid(crashed, nullptr, 0);
  const std::string users = R"(<P><User name="Anna" id="0" currentUser="true"/></P>)";
  const std::string leftover = userPath("users.xml.tmp-" + std::to_string(crashed) + "-7");
  std::ofstream(userPath("users.xml")) << users;
  std::ofstream(leftover) << "<P><User name=\"Ann";
  std::filesystem::create_directories(userPath("unzipped/.unzip-" + std::to_string(crashed) + "-0"));
  std::ofstream(userPath("unzipped/.unzip-" + std::to_string(crashed) + "-0/half.xml")) << "<quizzes>";

  host.startActivity();  // as on a phone, the activity runs before the launch
  VQSystemContext::getInstance()->setActivity(host::Activity{1});
  const bool started = model.initAll();
  VQSystemContext::getInstance()->setActivity(host::Activity{});
  ASSERT_TRUE(started);
  EXPECT_FALSE(std::filesystem::exists(leftover));
  EXPECT_TRUE(std::filesystem::is_empty(userPath("unzipped")));
  std::ifstream kept(userPath("users.xml"));
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()), users);
  EXPECT_EQ(model.getProfiles()->getCurrentUser(), "Anna");
}

}  // namespace
