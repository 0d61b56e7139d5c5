/*
 * Runs the loading screen after the splash and checks how it gets from a voice check to the home
 * screen. The version file, the speech player and the voice folder decide whether the voice is
 * deleted, copied or used as it is. Copy progress and results arrive through the host's native
 * callbacks, which the tests deliver by hand. A failure shows an alert whose closing starts the
 * check again, and a success jumps home after a minimum time. Host answers must be set before the
 * step that asks for them.
 */
#include <gtest/gtest.h>

#include <string>

#include "App/AppConstants.h"
#include "App/LocaleHelper.h"
#include "AppFlowFixture.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQMessageNode.h"
#include "Kestrova/Windows/VQAlertNode.h"
#include "Screens/LoadingLayer.h"
#include "platform/engine/label/Label.h"
#include "Speech/VQTTSHelp.h"
#include "platform/engine/2d/TransitionScene.h"

namespace {

namespace m = host::methods;


// The loading screen run by the app itself after a granted splash, with the
// host's voice answers scripted by the test.
class LoadingTest : public AppFlowTest {
 protected:
  // The defaults describe a first start that can succeed: enough storage, voices that reload and
  // no voice folder. The folder answer is a function, so it reads voiceFolder_ at each call and a
  // test can change it midway; it ignores which path was asked for.
  LoadingTest() {
    hostStub.answer(m::kUserDirectory, host::HostValue(userRoot()));
    hostStub.answer(m::kMegaFreeOnStorage, host::HostValue(int64_t{500}));
    hostStub.answer(m::kReloadVoices, host::HostValue(true));
    hostStub.answer(m::kFileExists, [this](const host::HostArgs&) { return host::HostValue(voiceFolder_); });
  }
  std::string versionPath() const { return userRoot() + LoadingLayer::kVersionFile; }
  void writeVersion(const std::string& text) { writeFile(versionPath(), text); }
  // The launch, then the loading screen as it follows a granted splash.
  void startLoading() {
    launch("");
    // Long enough for the splash to hand over to the loading screen.
    engine.advance(2.1);
    ASSERT_NE(loading(), nullptr);
  }
  // Null when another screen is in front, so tests also use it to see whether loading is still
  // running.
  static LoadingLayer* loading() {
    stage::Scene* scene = running();
    if (!scene || scene->getChildren().empty()) return nullptr;
    return dynamic_cast<LoadingLayer*>(scene->getChildren().at(0));
  }
  // The loading screen's error alert, or null.
  static VQAlertNode* alert() {
    // Needs the loading screen in front, as the result of loading() is used unchecked.
    for (stage::Node* child : loading()->getChildren()) {
      if (auto* found = dynamic_cast<VQAlertNode*>(child)) return found;
    }
    return nullptr;
  }
  // Closes the alert with its button, as a parent does.
  void closeAlert() {
    VQAlertNode* shown = alert();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->getLocalZOrder(), LoadingLayer::kAlertZ);
    // The layer lets go of the alert when it closes; the extra reference keeps it readable for the
    // parent check.
    shown->retain();
    shown->dismiss();
    engine.advance(0.3);
    EXPECT_EQ(shown->getParent(), nullptr);
    shown->release();
  }
  // Like copies(), counts since the last clearCalls().
  size_t deletions() const { return hostStub.callsTo(m::kForceDeleteFullDirectory).size(); }
  size_t copies() const { return hostStub.callsTo(m::kStartVoiceCopy).size(); }

  bool voiceFolder_ = false;
};

// The first four values set up the start, and the last three say what must follow. Jumps is true
// just where nothing is copied, because this test never reports a copy as done.
struct VoiceCase {
  const char* name;
  const char* version;  // null: no version file
  bool player;
  bool voiceFolder;
  bool deleted;
  bool copied;
  bool jumps;
};

class VoiceTest : public LoadingTest, public ::testing::WithParamInterface<VoiceCase> {};

TEST_P(VoiceTest, VersionPlayerAndFolderDecideWhatHappens) {
  const VoiceCase& c = GetParam();
  if (c.version) writeVersion(c.version);
  hostStub.answer(m::kCreateTTSPlayer, host::HostValue(c.player));
  voiceFolder_ = c.voiceFolder;
  startLoading();
  EXPECT_EQ(deletions(), c.deleted ? 1u : 0u);
  if (c.deleted) {
    // The last argument is the folder to delete, which must be the voice folder and not the user
    // root itself.
    EXPECT_EQ(host::asText(hostStub.callsTo(m::kForceDeleteFullDirectory)[0].args.back()),
              VQHelp::addSlashToPath(userRoot()) + "tts/voice");
  }
  EXPECT_EQ(copies(), c.copied ? 1u : 0u);
  // Longer than the 2.1 s that a jump can take at most, so a missing home screen means no jump was
  // planned.
  engine.advance(2.5);
  EXPECT_EQ(home() != nullptr, c.jumps);
}

// The version text needs to contain 160, so "x160y" is accepted and "159" is not. A wrong version
// or a missing player deletes the old voice before copying; a current version without its folder
// has nothing to delete and just copies.
INSTANTIATE_TEST_SUITE_P(
    Cases, VoiceTest,
    ::testing::Values(VoiceCase{"FirstStart", nullptr, true, false, true, true, false},
                      VoiceCase{"Ready", "160", true, true, false, false, true},
                      VoiceCase{"InsideALongerText", "x160y", true, true, false, false, true},
                      VoiceCase{"OtherVersion", "159", true, true, true, true, false},
                      VoiceCase{"EmptyVersionFile", "", true, true, true, true, false},
                      VoiceCase{"NoPlayer", "160", false, true, true, true, false},
                      VoiceCase{"CurrentButNoFolder", "160", true, false, false, true, false}),
    [](const ::testing::TestParamInfo<VoiceCase>& test) { return std::string(test.param.name); });

struct StorageCase {
  int64_t megabytes;
  bool copied;
};

class StorageTest : public LoadingTest, public ::testing::WithParamInterface<StorageCase> {};

// The limit is inclusive: 49 gives the alert and no copy, 50 starts the copy.
TEST_P(StorageTest, FiftyMegabytesAreNeededForTheCopy) {
  hostStub.answer(m::kMegaFreeOnStorage, host::HostValue(GetParam().megabytes));
  startLoading();
  EXPECT_EQ(copies(), GetParam().copied ? 1u : 0u);
  EXPECT_EQ(alert() != nullptr, !GetParam().copied);
  if (alert()) {
    EXPECT_EQ(alert()->getMessage(), VQLocalization::getString("Insufficient storage", ""));
  }
  // Neither a running copy nor an alert may let the minimum time lead home.
  engine.advance(3.0);
  EXPECT_EQ(home(), nullptr);
  if (GetParam().copied) return;
  // Closing the alert checks again: still too little, a new alert.
  closeAlert();
  engine.step();
  EXPECT_EQ(copies(), 0u);
  EXPECT_NE(alert(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Megabytes, StorageTest,
                         ::testing::Values(StorageCase{0, false}, StorageCase{49, false}, StorageCase{50, true}));

TEST_F(LoadingTest, AFirstStartInstallsTheVoiceAndGoesHomeAfterTwoSeconds) {
  startLoading();
  ASSERT_EQ(copies(), 1u);
  EXPECT_EQ(loading()->getLoadingText(), "Loading... (0%)");
  // The host sends just the inner text, and the screen wraps it in "Loading... ( )".
  hostStub.deliver(&host::Natives::cppUpdateLoadingIndicator, std::string("Installing voices 50%"));
  EXPECT_EQ(loading()->getLoadingText(), "Loading... (Installing voices 50%)");
  engine.advance(0.2);
  // 1 reports success and 0 failure. The version file is written on success, so a broken copy is
  // not taken for a finished one at the next start.
  hostStub.deliver(&host::Natives::cppAssetsCopyDone, 1);
  EXPECT_EQ(readFile(versionPath()), "160");
  EXPECT_EQ(hostStub.callsTo(m::kReloadVoices).size(), 1u);
  // Built 0.2 s ago (plus the first frame): home 1.8 s later, not before.
  engine.advance(1.7);
  EXPECT_EQ(home(), nullptr);
  // Drops the earlier calls so that the resume counted below belongs to the jump.
  hostStub.clearCalls();
  engine.advance(0.2);
  ASSERT_NE(home(), nullptr);
  EXPECT_EQ(dynamic_cast<stage::TransitionScene*>(running()), nullptr);
  // The jump home resumes the host for the first time.
  const auto resumes = hostStub.callsTo(m::kResumeSystem);
  ASSERT_EQ(resumes.size(), 1u);
  EXPECT_TRUE(host::asBoolean(resumes[0].args.back()));
}

class BubbleTest : public LoadingTest, public ::testing::WithParamInterface<bool> {};

// Both cases start with the same text; 0.6 s later the bubble has to be hidden if the voice was
// ready.
TEST_P(BubbleTest, ShowsOnlyWhileTheVoiceInstalls) {
  const bool installing = GetParam();
  if (!installing) {
    writeVersion("160");
    voiceFolder_ = true;
  }
  startLoading();
  VQMessageNode* bubble = nullptr;
  for (stage::Node* child : loading()->getChildren()) {
    if (auto* found = dynamic_cast<VQMessageNode*>(child)) bubble = found;
  }
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(bubble->getLocalZOrder(), LoadingLayer::kLabelZ);
  auto* text = dynamic_cast<stage::Label*>(bubble->getChildByTag(VQMessageNode::kLabelTag));
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->getString(), "Loading... (0%)");
  engine.advance(0.6);
  EXPECT_EQ(bubble->isVisible(), installing);
  EXPECT_EQ(bubble->getChildByTag(VQMessageNode::kBubbleTag)->isVisible(), installing);
  if (!installing) return;
  hostStub.deliver(&host::Natives::cppUpdateLoadingIndicator, std::string("40%"));
  EXPECT_EQ(text->getString(), "Loading... (40%)");
}

INSTANTIATE_TEST_SUITE_P(InstallingOrReady, BubbleTest, ::testing::Bool());

TEST_F(LoadingTest, AFailedCopyShowsTheErrorAndClosingItTriesAgain) {
  // The device name and API level end up in the error message, so they are fixed here.
  hostStub.answer(m::kDeviceInfos, host::HostValue(std::string("Desk 1")));
  hostStub.answer(m::kBuildVersionSdk, host::HostValue(std::string("33")));
  startLoading();
  hostStub.deliver(&host::Natives::cppAssetsCopyDone, 0);
  EXPECT_EQ(loading()->getVoiceCopy(), LoadingLayer::VoiceCopy::kFailed);
  ASSERT_NE(alert(), nullptr);
  EXPECT_EQ(alert()->getMessage(),
            "Sorry, an error occured while trying to unzip the voice. Please report this error by email to " +
                LocaleHelper::getSupportEmail() + ", giving the following informations: device:Desk 1 api:33");
  EXPECT_FALSE(VQFileHelper::fileExistAtPath(versionPath()));
  engine.advance(3.0);
  EXPECT_EQ(home(), nullptr);
  // Closing the alert: a new copy, which works this time.
  closeAlert();
  EXPECT_EQ(copies(), 2u);
  hostStub.deliver(&host::Natives::cppAssetsCopyDone, 1);
  // The minimum time has long passed by now, so just the short 0.1 s delay is left before the
  // jump.
  engine.advance(0.2);
  EXPECT_NE(home(), nullptr);
}

TEST_F(LoadingTest, VoicesThatDoNotReloadAreNotADeadEnd) {
  // The copy itself succeeds here, but voices that fail to reload must lead to the same alert as a
  // failed copy.
  hostStub.answer(m::kReloadVoices, host::HostValue(false));
  startLoading();
  hostStub.deliver(&host::Natives::cppAssetsCopyDone, 1);
  engine.advance(3.0);
  EXPECT_EQ(home(), nullptr);
  ASSERT_NE(alert(), nullptr);
  EXPECT_NE(alert()->getMessage().find("error occured while trying to unzip the voice"), std::string::npos);
  // The retry installs again, even though the version file says "160".
  voiceFolder_ = true;
  hostStub.answer(m::kReloadVoices, host::HostValue(true));
  closeAlert();
  EXPECT_EQ(copies(), 2u);
  hostStub.deliver(&host::Natives::cppAssetsCopyDone, 1);
  engine.advance(0.2);
  EXPECT_NE(home(), nullptr);
}

// The three roots are an empty one, a foreign one and one that starts with the user root but
// climbs out of it with "..", which a plain prefix comparison would accept. Each must block the
// deletion while the copy still starts.
TEST_F(LoadingTest, TheVoicesFolderIsRemovedOnlyInsideTheUserRoot) {
  for (const std::string& elsewhere : {std::string(""), std::string("/tmp/not-ours"), userRoot() + "../x"}) {
    SCOPED_TRACE(elsewhere);
    hostStub.answer(m::kUserDirectory, host::HostValue(elsewhere));
    hostStub.clearCalls();
    // The first pass has no loading screen yet and starts one; the later passes repeat the check
    // on the same layer with the new root.
    if (LoadingLayer* layer = loading()) {
      layer->voiceTest();
    } else {
      startLoading();
    }
    EXPECT_EQ(deletions(), 0u);
    EXPECT_EQ(copies(), 1u);
  }
}

// The values fit two seconds less the elapsed time, not below zero, plus 0.1 s: 0.5 gives 1.5 +
// 0.1 = 1.6, and 3.0 gives 0 + 0.1.
TEST_F(LoadingTest, TheJumpWaitsForTheMinimumTime) {
  struct Case {
    double elapsed;
    float delay;
  };
  LoadingLayer* layer = LoadingLayer::create();
  for (const Case& c : {Case{0.5, 1.6f}, Case{3.0, 0.1f}, Case{2.0, 0.1f}, Case{0.0, 2.1f}}) {
    EXPECT_NEAR(layer->jumpDelay(c.elapsed), c.delay, 1e-5) << c.elapsed;
  }
}

TEST_F(LoadingTest, AVoiceReadyHalfASecondAfterTheSceneWasMadeGoesHome1Point6SecondsLater) {
  writeVersion("160");
  voiceFolder_ = true;
  // The splash waits (no write access): the test builds the loading scene.
  hostStub.answer(m::kIsPermissionByInt, host::HostValue(false));
  launch("");
  stage::Scene* scene = LoadingLayer::createScene();
  // Time passes between making the scene and showing it, and it counts towards the minimum,
  // leaving a delay of 1.6 s: not home after 1.55 s, home by 1.65 s.
  engine.clock().advance(0.5);
  stage::Director::getInstance()->replaceScene(scene);
  engine.step();
  ASSERT_EQ(running(), scene);
  engine.advance(1.55);
  EXPECT_EQ(home(), nullptr);
  engine.advance(0.1);
  EXPECT_NE(home(), nullptr);
}

TEST_F(LoadingTest, FrameSizesAndTheBackKeyLeaveItLoading) {
  startLoading();
  // The background must be fitted to the new 1024x576 view, while the back key, which can quit
  // from the home screen, has no effect here.
  resize(stage::Size(1920, 1080));
  input.pressBack();
  engine.step();
  ASSERT_NE(loading(), nullptr);
  EXPECT_FALSE(stage::Director::getInstance()->isEnded());
  EXPECT_NEAR(loading()->getChildByTag(LoadingLayer::kBackgroundTag)->getBoundingBox().size.height, 576.f, 0.5f);
}

}  // namespace
