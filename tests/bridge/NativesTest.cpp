/*
 * Sends host-to-app calls through host_.deliver and checks what becomes of them: a posted
 * notification, a value stored in a singleton, or a direct return value. NativesTest installs the
 * natives and puts a Heard listener in front, so a test delivers a call and then compares the
 * whole list of names. The model, device, context and notification singletons outlive a single
 * test. For that reason the fixture resets okToRecord and swaps the listener, and tests take off
 * what they attach.
 */
#include <memory>
#include <string>
#include <vector>

#include "App/AppConstants.h"
#include "Board/AlphabetView.h"
#include "BridgeFixture.h"
#include "Kestrova/Host/VQNatives.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Notification/VQNotificationListener.h"
#include "Model/TTSModel.h"
#include "platform/engine/2d/Node.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"

namespace m = host::methods;
using host::Activity;
using host::HostArgs;
using host::Natives;

namespace {

// The screen in front: keeps every notification it hears.
class Heard : public stage::Node, public VQNotificationListener {
 public:
  // Repeats and order are kept, so comparing names also catches a notification posted twice or too
  // early.
  void newNotification(const std::string& name) override { names.push_back(name); }
  std::vector<std::string> names;
};

// The fixture holds its own reference to heard_ beside the one the notification singleton keeps.
// heard_ therefore stays readable even after a test has set another listener.
class NativesTest : public BridgeTest {
 protected:
  NativesTest() {
    installVQNatives();
    heard_ = new Heard();
    VQSingleton<VQNotification>::getInstance()->setNotificationListener(heard_);
    // No permission case delivers -1, so finding it afterwards proves that the model was left
    // alone.
    TTSModel::getInstance()->okToRecord = -1;
  }
  ~NativesTest() override {
    // A fresh listener takes over, so this one is released.
    auto* next = new Heard();
    // The singleton never goes without a listener here. Releasing next drops the creating
    // reference and leaves the singleton as its owner.
    VQSingleton<VQNotification>::getInstance()->setNotificationListener(next);
    next->release();
    heard_->release();
  }
  Heard* heard_ = nullptr;
};

// One delivered answer and its expected effects. A granted value of 1 counts as a yes, while the
// other values tried (0, 2 and 3) count as refusals.
struct PermissionCase {
  int type;
  int granted;
  const char* posted;  // null: nothing posted
  int okToRecord;      // the model's value afterwards
};

class PermissionResultTest : public NativesTest,
                             public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionResultTest, PostsTheAnswerForItsType) {
  const PermissionCase& c = GetParam();
  std::vector<std::string> logged;
  // The sink captures a local vector by reference, so it has to be taken off again before the test
  // returns.
  stage::setLogSink([&](const std::string& line) { logged.push_back(line); });
  host_.deliver(&Natives::cppPermissionResult, c.type, c.granted);
  stage::setLogSink(nullptr);

  if (c.posted) {
    EXPECT_EQ(heard_->names, std::vector<std::string>{c.posted});
    EXPECT_TRUE(logged.empty());
  } else {
    // A type without a notification must leave a log line instead. The two outcomes exclude each
    // other: a posted answer logs nothing.
    EXPECT_TRUE(heard_->names.empty());
    EXPECT_EQ(logged, std::vector<std::string>{"  > no notification !!!"});
  }
  EXPECT_EQ(TTSModel::getInstance()->okToRecord, c.okToRecord);
}

// Type 0 alone reaches okToRecord, and it stores the number as delivered: {0, 2} posts the refusal
// and leaves 2, not 0. {1, 1} posts a grant but okToRecord stays at -1. {3, 1} has no notification
// for its type, so even a granted value of 1 posts nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, PermissionResultTest,
    ::testing::Values(PermissionCase{0, 1, AppConstants::PERM_RECORD_AUDIO_GRANTED, 1},
                      PermissionCase{0, 2, AppConstants::PERM_RECORD_AUDIO_REFUSED, 2},
                      PermissionCase{1, 0, AppConstants::PERM_READ_EXTERNAL_REFUSED, -1},
                      PermissionCase{1, 1, AppConstants::PERM_READ_EXTERNAL_GRANTED, -1},
                      PermissionCase{2, 1, AppConstants::PERM_WRITE_EXTERNAL_GRANTED, -1},
                      PermissionCase{2, 3, AppConstants::PERM_WRITE_EXTERNAL_REFUSED, -1},
                      PermissionCase{3, 1, nullptr, -1}));

// The values 0, 1, 2 must give KO, OK, KO. The 2 shows that the check is for exactly one, not for
// any non-zero number.
TEST_F(NativesTest, AssetCopyIsOkOnlyForOne) {
  for (int ok : {0, 1, 2}) host_.deliver(&Natives::cppAssetsCopyDone, ok);
  EXPECT_EQ(heard_->names,
            (std::vector<std::string>{AppConstants::ASSET_COPY_DONE_KO,
                                      AppConstants::ASSET_COPY_DONE_OK,
                                      AppConstants::ASSET_COPY_DONE_KO}));
}

TEST_F(NativesTest, StartResumeAndStopOfTheActivity) {
  host_.answer(m::kIsOnline, true);
  host_.startActivity(1);
  EXPECT_TRUE(VQSystemContext::getInstance()->isActivityAvailable());
  // Resuming posts ACT_START just as starting does. The other activity number lets the last check
  // tell which reference is held.
  host_.resumeActivity(2);
  host_.stopActivity();
  EXPECT_FALSE(VQSystemContext::getInstance()->isActivityAvailable());
  EXPECT_EQ(heard_->names, (std::vector<std::string>{AppConstants::ACT_START,
                                                     AppConstants::ACT_START,
                                                     AppConstants::ACT_STOP}));
  // The latest activity is the one held, also after the stop.
  EXPECT_TRUE(VQSystemContext::getInstance()->isOnline());
  // The first recorded call already carries activity 2, so the resume replaced activity 1 and the
  // stop did not clear it.
  EXPECT_EQ(host_.callsTo(m::kIsOnline)[0].args, (HostArgs{Activity{2}}));
}

TEST_F(NativesTest, FrameSizeInForceIsNotSetUpAgainButStillPosted) {
  // Forced, so the size is in force whatever an earlier test left behind. The purge handler is
  // added after this call and starts from zero.
  VQDevice::getInstance()->updateScreenView(stage::Size(1024, 768), true);
  // The handler outlives the test: it counts into shared storage.
  auto purges = std::make_shared<int>(0);
  stage::Director::getInstance()->addPurgeHandler([purges] { ++*purges; });
  host_.deliver(&Natives::cppFrameSizeChanged, 1024, 768);
  EXPECT_EQ(*purges, 0);
  host_.deliver(&Natives::cppFrameSizeChanged, 1920, 1080);
  EXPECT_EQ(*purges, 1);
  EXPECT_EQ(VQDevice::getInstance()->getResolutionFolder(), "ipadhd");
  host_.deliver(&Natives::cppForceRedraw);
  // Two frame size calls and one forced redraw make three posts, although just one of them led to
  // a purge.
  EXPECT_EQ(heard_->names, (std::vector<std::string>(3, AppConstants::FRAMESIZE)));
}

TEST_F(NativesTest, QuestionsTheHostAsks) {
  // The roots are read here, so this has to come before the host asks for the user root.
  VQDevice::getInstance()->prepareVersion();
  EXPECT_EQ(host_.deliver(&Natives::cppApplicationId), "com.kestrova.talkboard");
  EXPECT_EQ(host_.deliver(&Natives::cppCommunicationTest),
            "VQSystemJNI: cpp communication seems fine");
  EXPECT_EQ(host_.deliver(&Natives::cppGetUserRoot), userRoot());
  EXPECT_EQ(host_.deliver(&Natives::cppAppIsoLanguageForSpellCheckin), "en");
}

// A board view whose spell-check answers the test can read.
class AnswerBoard : public AlphabetView {
 public:
  // The board comes from its constructor alone, and autorelease hands over the creating reference,
  // so the test must not release it.
  static AnswerBoard* create() {
    auto* board = new AnswerBoard();
    board->autorelease();
    return board;
  }
  // The cached answers, oldest first.
  std::vector<std::pair<std::string, bool>> answers() const {
    std::vector<std::pair<std::string, bool>> out;
    // at() throws for a word that is in the order list but not in the cache, so the two containers
    // have to agree.
    for (const std::string& word : _spellCheckOrder) out.emplace_back(word, _spellCheckCache.at(word) == 1);
    return out;
  }
};

// 2 and -1 are cached as wrong words, like 0: an unexpected code never makes a word correct.
TEST_F(NativesTest, OnlyAnAnswerOfOneIsACorrectWord) {
  AnswerBoard* board = AnswerBoard::create();
  TTSModel::getInstance()->addModelListener(board);
  const std::vector<std::pair<std::string, int>> delivered = {{"cat", 1}, {"kat", 0}, {"dgo", 2}, {"ogd", -1}};
  for (const auto& [word, ok] : delivered) host_.deliver(&Natives::cppSpellCheckerResult, word, ok);
  EXPECT_EQ(board->answers(), (std::vector<std::pair<std::string, bool>>{
                                  {"cat", true}, {"kat", false}, {"dgo", false}, {"ogd", false}}));
  // The model lives on after the test, so the board must not stay its listener.
  TTSModel::getInstance()->addModelListener(nullptr);
}

// The listener reads the model at the moment it is notified. If the post came before the store,
// seen would hold the earlier text instead of "42%".
TEST_F(NativesTest, LoadingTextIsStoredBeforeItIsPosted) {
  std::string seen;
  // A local class cannot use the test's local variables, so it reaches the string through a
  // pointer, which must be set before the first notification arrives.
  struct Reader : Heard {
    std::string* seen = nullptr;
    void newNotification(const std::string& name) override {
      *seen = TTSModel::getInstance()->getLoadingIndicator();
      Heard::newNotification(name);
    }
  };
  auto* reader = new Reader();
  reader->seen = &seen;
  VQSingleton<VQNotification>::getInstance()->setNotificationListener(reader);
  // The singleton's reference keeps reader alive for the check of its names below.
  reader->release();
  host_.deliver(&Natives::cppUpdateLoadingIndicator, std::string("42%"));
  EXPECT_EQ(seen, "42%");
  EXPECT_EQ(reader->names, std::vector<std::string>{AppConstants::UPDATE_LOADING_INDIC});
}

TEST_F(NativesTest, ImportedFileReachesTheModelAndImportReadyIsPosted) {
  VQDevice::getInstance()->prepareVersion();
  const std::string picked =
      writeFile(resourceRoot_ + "picked/" + "profanities.txt", "grotbag\r\n");
  // Proves that the word is unknown beforehand, so the later hit can come from the imported file
  // alone. The lookup without "\r\n" also shows that line ends are not part of the word.
  ASSERT_FALSE(TTSModel::getInstance()->checkForProfanity("grotbag"));
  host_.deliver(&Natives::cppDidImport, picked, std::string("text/plain"));
  EXPECT_TRUE(TTSModel::getInstance()->checkForProfanity("grotbag"));
  EXPECT_EQ(heard_->names, std::vector<std::string>{AppConstants::IMPORT_READY});
}

TEST_F(NativesTest, OrientationIsStoredThenPosted) {
  host_.deliver(&Natives::cppOrientationChanged, 3);
  EXPECT_EQ(VQDevice::getInstance()->getOrientation(), 3);
  EXPECT_EQ(heard_->names, std::vector<std::string>{AppConstants::ORIENTATION});
}

}  // namespace
