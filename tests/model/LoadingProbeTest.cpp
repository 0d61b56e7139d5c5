#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "App/AppConstants.h"
#include "Model/TTSModel.h"
#include "ModelTestSupport.h"
#include "Screens/LoadingLayer.h"

namespace {

// The loading screen probes the host spell checker through the app's model:
// the answers must travel model -> loading screen and be counted there.
class LoadingProbeTest : public modeltest::ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    model = TTSModel::getInstance();
    model->spellCheckerWorks = 0;  // the probe's start
    loading = LoadingLayer::create();
    model->addModelListener(loading);
  }
  void TearDown() override {
    model->addModelListener(nullptr);
    model->spellCheckerWorks = -1;
    ModelFixture::TearDown();
  }
  TTSModel* model = nullptr;
  LoadingLayer* loading = nullptr;
};

TEST_F(LoadingProbeTest, ModelHandsAnswersToTheLoadingScreen) {
  model->spellCheckerDid("welcome", true);
  EXPECT_EQ(loading->getProbeAnswerCount(), 1);
  model->spellCheckerDid("wekcome", false);
  EXPECT_EQ(loading->getProbeAnswerCount(), 2);
  EXPECT_EQ(model->spellCheckerWorks, 1);

  // Once another screen listens, late answers no longer reach the count.
  model->addModelListener(modeltest::EventRecorder::create());
  model->spellCheckerDid("welcome", true);
  EXPECT_EQ(loading->getProbeAnswerCount(), 2);
}

struct ProbeCase {
  const char* name;
  std::vector<std::pair<std::string, bool>> answers;
  int count;
  int works;
};

class ProbeCountTest : public LoadingProbeTest,
                       public ::testing::WithParamInterface<ProbeCase> {};

TEST_P(ProbeCountTest, OnlyExpectedAnswersCount) {
  for (const auto& [word, correct] : GetParam().answers) model->spellCheckerDid(word, correct);
  EXPECT_EQ(loading->getProbeAnswerCount(), GetParam().count);
  EXPECT_EQ(model->spellCheckerWorks, GetParam().works);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, ProbeCountTest,
    ::testing::Values(
        ProbeCase{"None", {}, 0, 0},
        ProbeCase{"BothExpectedReversed", {{"wekcome", false}, {"welcome", true}}, 2, 1},
        // A checker that calls every word wrong (or right) does not work.
        ProbeCase{"AllWrong", {{"welcome", false}, {"wekcome", false}}, 1, 0},
        ProbeCase{"AllRight", {{"welcome", true}, {"wekcome", true}}, 1, 0},
        ProbeCase{"OtherWords", {{"cat", true}, {"kat", false}, {"Welcome", true}}, 0, 0},
        // The same good answer twice is still enough for the count of two.
        ProbeCase{"GoodWordTwice", {{"welcome", true}, {"welcome", true}}, 2, 1}),
    [](const ::testing::TestParamInfo<ProbeCase>& test) { return std::string(test.param.name); });

TEST_F(LoadingProbeTest, ProgressAndCopyNotifications) {
  model->updateLoadingIndicator("40%");
  loading->newNotification(AppConstants::UPDATE_LOADING_INDIC);
  EXPECT_EQ(loading->getLoadingText(), "Loading... (40%)");
  EXPECT_EQ(loading->getVoiceCopy(), LoadingLayer::VoiceCopy::kPending);
  loading->newNotification(AppConstants::FRAMESIZE);  // not the loading screen's
  EXPECT_EQ(loading->getVoiceCopy(), LoadingLayer::VoiceCopy::kPending);
  loading->newNotification(AppConstants::ASSET_COPY_DONE_KO);
  EXPECT_EQ(loading->getVoiceCopy(), LoadingLayer::VoiceCopy::kFailed);
  loading->newNotification(AppConstants::ASSET_COPY_DONE_OK);
  EXPECT_EQ(loading->getVoiceCopy(), LoadingLayer::VoiceCopy::kDone);
}

}  // namespace
