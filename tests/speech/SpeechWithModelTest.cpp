// The pipeline with the app's own environment: the model's settings and
// exceptions, the edition's facts and the shipped abbreviation lists.
#include <gtest/gtest.h>

#include <fstream>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Model/ModelListener.h"
#include "Model/TTSModel.h"
#include "Model/UserException.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/2d/Node.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/testing/RecordingHost.h"
#include "platform/testing/EngineHarness.h"

namespace {

// Fixture that puts the real model and speech pipeline on a recording host. The pipeline, the
// model and the system context are process-wide singletons, so they are reset before and after
// each test, and the resource root and search paths are saved and put back for later tests.
class SpeechWithModelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* files = stage::FileUtils::getInstance();
    savedRoot_ = files->getResourceRoot();
    savedPaths_ = files->getOriginalSearchPaths();
    // The committed resources: this test needs no generated asset.
    files->setResourceRoot(std::string(TB_SOURCE_DIR) + "/resources/");
    files->setSearchPaths({""});
    hostStub_.answer(host::methods::kFileSep, std::string("/"));
    VQDevice::getInstance()->prepareVersion();
    VQSystemContext::resetForTesting();
    VQSystemContext::getInstance()->setActivity(hostStub_.startActivity());
    TTSModel::resetForTesting();
    TTSInstance::resetForTesting();
    TTSInstance::setEnvironment(nullptr);
  }
  // Runs before the members are destroyed, so the singletons are dropped while the engine and the
  // recording host still exist.
  void TearDown() override {
    TTSInstance::resetForTesting();
    TTSModel::resetForTesting();
    VQSystemContext::resetForTesting();
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(savedRoot_);
    files->setSearchPaths(savedPaths_);
  }
  // Argument 1 of the latest start-speaking call is the text with its control tags. No call yet
  // gives an empty string.
  std::string lastSpoken() {
    const auto calls = hostStub_.callsTo(host::methods::kStartSpeakingText);
    return calls.empty() ? "" : host::asText(calls.back().args.at(1));
  }
  // A file that cannot be opened also reads as an empty string, so it fails the content
  // comparison. Binary mode keeps the line ends exactly as written.
  std::string readUserFile(const std::string& name) {
    std::ifstream in(VQDevice::getInstance()->getUserRoot() + name, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  stage::harness::EngineHarness engine_;
  host::testing::RecordingHost hostStub_;

 private:
  std::string savedRoot_;
  std::vector<std::string> savedPaths_;
};

// A screen that hands the speaker to the pipeline when the dictionary is
// ready, as the board view does.
class SpeakerListener : public stage::Node, public ModelListener {
 public:
  static SpeakerListener* create() {
    auto* node = new SpeakerListener();
    node->autorelease();
    return node;
  }
  // Asks for the pipeline from inside the notification, while the outer getInstance() may still be
  // building it.
  void modelChanged(const std::string& name) override {
    if (name != "TTSNOTIF_VOICE_SPEAKER") return;
    asked.push_back(TTSInstance::getInstance());
  }
  std::vector<TTSInstance*> asked;
};

TEST_F(SpeechWithModelTest, AListenerAskingForThePipelineWhileItIsMadeGetsTheOneInstance) {
  SpeakerListener* screen = SpeakerListener::create();
  TTSModel::getInstance()->addModelListener(screen);
  TTSInstance* speech = TTSInstance::getInstance();
  // One entry equal to the outer result proves two things: the listener was told once during
  // creation, and its nested request got the same object rather than starting a second one.
  EXPECT_EQ(screen->asked, std::vector<TTSInstance*>{speech});
  EXPECT_EQ(TTSInstance::getInstance(), speech);
  EXPECT_EQ(screen->asked.size(), 1u);
  TTSModel::getInstance()->addModelListener(nullptr);
}

TEST_F(SpeechWithModelTest, TheModelsSpeakerAndTheShippedListsShapeTheText) {
  TTSModel* model = TTSModel::getInstance();
  model->setAbbreviations(false);
  model->setSpeaker(0);
  TTSInstance* speech = TTSInstance::getInstance();
  engine_.clock().setMonotonic(10.0);
  speech->speakAndAddEndPointAndUseRateFromModel("been", false, false);
  // The three utterances cover different outcomes: "been" gets a leading mark, "TV" stays as it is
  // with RmS=1, and "Mr" becomes "mister" with a final point. TV and Mr are passed the same flags,
  // yet TV gets no point.
  EXPECT_EQ(lastSpoken(), "\\VCT=1.00\\ \\RmS=0\\ 'been");
  speech->resetSpeakingControl();
  engine_.clock().setMonotonic(11.0);
  speech->speakAndAddEndPointAndUseRateFromModel("TV", true, false);
  EXPECT_EQ(lastSpoken(), "\\VCT=1.00\\ \\RmS=1\\ TV");
  speech->resetSpeakingControl();
  engine_.clock().setMonotonic(12.0);
  speech->speakAndAddEndPointAndUseRateFromModel("Mr", true, false);
  EXPECT_EQ(lastSpoken(), "\\VCT=1.00\\ \\RmS=0\\ mister.");
}

TEST_F(SpeechWithModelTest, SavedExceptionsRebuildTheEngineDictionary) {
  TTSModel* model = TTSModel::getInstance();
  // Making the pipeline writes the dictionary, which holds just its header line while the model
  // has no exceptions.
  TTSInstance::getInstance();
  EXPECT_EQ(readUserFile("exceptions.userdico"), "exceptions.\n");
  model->addUserException(UserException::create("cat", "kat", false));
  model->addUserException(UserException::create("dog", "phonetic-d O g", false));
  // Forgets the calls made so far, so the count of one below belongs to the update.
  hostStub_.clearCalls();
  model->userExceptionsUpdated();
  // Each exception gives two entries, the word with a point and the word without. "kat" is written
  // as "#kat", while "phonetic-d O g" loses its prefix and gets no "#".
  EXPECT_EQ(readUserFile("exceptions.userdico"),
            "exceptions.\ncat.\t13\t#kat\ncat\t13\t#kat\ndog.\t13\td O g\ndog\t13\td O g\n");
  EXPECT_TRUE(TTSInstance::getInstance()->isWordInUserDico("dog"));
  EXPECT_EQ(hostStub_.callsTo(host::methods::kUpdateAndroidExceptionsFiles).size(), 1u);
  engine_.step();
}

}  // namespace
