/*
 * Runs the voice check on entry and leaves for the home scene once it passes. voiceTest either
 * schedules the jump or starts a host copy, whose outcome comes back through newNotification. A
 * failure raises an alert, and dismissing it calls voiceTest again, so the check can repeat for as
 * long as the layer is shown. The version file is written only after a successful copy, and
 * reinstall_ carries a failed reload over to the next check.
 */
#include "Screens/LoadingLayer.h"

#include "App/AppConstants.h"
#include "App/AppMapper.h"
#include "App/LocaleHelper.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQStr.h"
#include "Kestrova/Widgets/VQMessageNode.h"
#include "Kestrova/Windows/VQAlertNode.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Model/KeptFilePath.h"
#include "Model/TTSModel.h"
#include "Screens/HomeLayer.h"
#include "Screens/SplashLayer.h"
#include "Speech/VQTTS.h"
#include "Speech/VQTTSHelp.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"

namespace {

constexpr const char* kJumpKey = "loadingJumpHome";

}  // namespace

// The minimum display time is counted from construction, not from entering the scene.
LoadingLayer::LoadingLayer() : _startTime(stage::Clock::get().monotonicSeconds()) {}

LoadingLayer* LoadingLayer::create() {
  auto* layer = new LoadingLayer();
  return stage::finishCreate(layer, layer->init());
}

stage::Scene* LoadingLayer::createScene() {
  stage::Scene* scene = stage::Scene::create();
  if (LoadingLayer* layer = create()) scene->addChild(layer);
  return scene;
}

void LoadingLayer::onEnter() {
  VQLayer::onEnter();
  VQSingleton<VQNotification>::getInstance()->setNotificationListener(this);
  TTSModel* model = TTSModel::getInstance();
  model->addModelListener(this);
  // The answers come back through the model while this layer listens.
  _probeAnswerCount = 0;
  // Cleared before the probes are sent, so an earlier result can not stand; spellCheckerDid sets
  // it back to 1 once both expected answers are in.
  model->spellCheckerWorks = 0;
  VQSystemContext* context = VQSystemContext::getInstance();
  context->spellCheck(getOkWord());
  context->spellCheck(getKoWord());
  // The bubble does not exist yet, so this pass lays out only the background and the picture; the
  // second call below places the bubble as well.
  resetDraw();
  AppMapper::updateLoadingIndicator("0%");
  VQDevice* device = VQDevice::getInstance();
  const stage::Size visible = device->getWinSize();
  _loadingLabel = VQMessageNode::create(" ", stage::Vec2(visible.width * 0.5f, visible.height * 0.15f),
                                        device->getFontSize());
  if (_loadingLabel) addChild(_loadingLabel, kLabelZ);
  updateLoadingLabel();
  resetDraw();
  // Comes last because it may show the bubble made above or put an alert over the finished screen.
  voiceTest();
}

void LoadingLayer::onExit() {
  unschedule(kJumpKey);
  // The base removes every child, the bubble with them.
  _loadingLabel = nullptr;
  VQLayer::onExit();
}

void LoadingLayer::resetDraw() {
  setContentSize(VQDevice::getInstance()->getWinSize());
  // Each picture is removed by its tag before a new one is added, so repeated calls on size
  // changes do not stack copies.
  removeChildByTag(kBackgroundTag);
  if (stage::Sprite* background = VQNodeMaker::doBackground(LocaleHelper::pngByTag(kBackgroundTag))) {
    addChild(background, 1, kBackgroundTag);
  }
  removeChildByTag(kSplashPictureTag);
  if (stage::Sprite* picture = SplashLayer::makeSplashPicture()) addChild(picture, 20, kSplashPictureTag);
  if (!_loadingLabel) return;
  updateLoadingLabel();
  const stage::Size visible = VQDevice::getInstance()->getWinSize();
  // The node itself sits at the origin and the label is placed inside it, at half the width and
  // 15% of the height: a 1000 x 600 window gives (500, 90).
  _loadingLabel->setPosition(VQDevice::getInstance()->getOrigin());
  _loadingLabel->setPositionLabel(stage::Vec2(visible.width * 0.5f, visible.height * 0.15f));
  _loadingLabel->setLocalZOrder(kLabelZ);
}

void LoadingLayer::updateLoadingLabel() {
  loadingText_ = VQLocalization::getString("Loading...", "") + " (" +
                 TTSModel::getInstance()->getLoadingIndicator() + ")";
  if (_loadingLabel) _loadingLabel->setString(loadingText_);
}

void LoadingLayer::spellCheckerDid(const std::string& word, bool correct) {
  // The good word must be accepted and the bad one refused to score. A checker that accepts
  // everything gets 1 point, one that refuses everything also gets 1, and neither passes the test
  // for more than 1 below.
  if ((word == getOkWord() && correct) || (word == getKoWord() && !correct)) ++_probeAnswerCount;
  if (_probeAnswerCount > 1) TTSModel::getInstance()->spellCheckerWorks = 1;
}

// ---- The voice ----

void LoadingLayer::deleteVoicesRoot() {
  const std::string root = VQTTSHelp::androidPrefixForVersionPath();
  // The whole folder is about to be deleted, so it must lie under the user root. A path holding
  // ".." is refused too, since it could start there and still lead out.
  if (!isKeptFilePath(VQHelp::addSlashToPath(VQDevice::getInstance()->getUserRoot()), root) ||
      VQStr::contains(root, "..")) {
    stage::log("\n## VQERROR::LoadingLayer::voiceTest: voices folder outside the app's data folder, kept: %s",
               root.c_str());
    return;
  }
  VQSystem::forceDeleteFullDirectory(root);
}

void LoadingLayer::voiceTest() {
  const std::string versionPath = VQFileHelper::userPathForFile(kVersionFile);
  // After a failed reload reinstall_ overrules the file, so an installed version counts as stale
  // even though its number matches.
  const bool current = !reinstall_ && VQFileHelper::fileExistAtPath(versionPath) &&
                       VQHelp::stringContains(VQFileHelper::readStringFile(versionPath), VQTTSHelp::kVoiceVersion);
  // Made on every check, whatever the version says, because a missing player calls for the same
  // removal as a stale version.
  const bool player = VQTTS::createTTSPlayer();
  if (!current || !player) deleteVoicesRoot();
  // A current version and a working player are not enough: if the voice's own version file is
  // missing, nothing has been deleted above, yet the copy below still runs.
  if (current && player && VQSystem::fileExists(VQTTSHelp::fullAndroidVoiceVersionPath())) {
    waitIfFinishedTooSoon();
    return;
  }
  // Cleared once it has forced a removal, so the next check judges by the files again.
  reinstall_ = false;
  const int megabytes = VQSystem::megaFreeOnStorage(VQDevice::getInstance()->getUserRoot());
  if (megabytes >= kMinimumFreeMegabytes) {
    voiceCopy_ = VoiceCopy::kPending;
    VQTTS::startVoiceCopy();
    if (_loadingLabel) _loadingLabel->showWithDelay(kLabelDelay);
  } else {
    showErrorAlert(VQLocalization::getString("Insufficient storage", ""));
  }
}

std::string LoadingLayer::unzipErrorMessage() {
  // Not localized: it is written for the makers.
  return "Sorry, an error occured while trying to unzip the voice. Please report this error by email to " +
         LocaleHelper::getSupportEmail() + ", giving the following informations: device:" + VQSystem::deviceInfos() +
         " api:" + VQSystem::buildVersionSdk();
}

void LoadingLayer::newNotification(const std::string& name) {
  if (name == AppConstants::UPDATE_LOADING_INDIC) {
    updateLoadingLabel();
  } else if (name == AppConstants::FRAMESIZE) {
    // An install can take a while: the screen follows a new window size.
    resetDraw();
  } else if (name == AppConstants::ASSET_COPY_DONE_OK) {
    voiceCopy_ = VoiceCopy::kDone;
    // Saved before the reload is tried, so after a failed reload the file already looks current;
    // reinstall_ is what makes the next check install again.
    VQFileHelper::saveStringFile(VQFileHelper::userPathForFile(kVersionFile), VQTTSHelp::kVoiceVersion);
    if (VQTTS::reloadVoices()) {
      waitIfFinishedTooSoon();
    } else {
      // Installed but not usable: the retry installs it again.
      reinstall_ = true;
      showErrorAlert(unzipErrorMessage());
    }
  } else if (name == AppConstants::ASSET_COPY_DONE_KO) {
    voiceCopy_ = VoiceCopy::kFailed;
    showErrorAlert(unzipErrorMessage());
  }
}

// Error alerts are what this layer sets itself as delegate of, so the node needs no test.
void LoadingLayer::dismissByViewNode(stage::Node*) { voiceTest(); }

void LoadingLayer::showErrorAlert(const std::string& message) {
  stage::log("LoadingLayer: %s", message.c_str());
  VQAlertNode* alert = VQAlertNode::create(VQLocalization::getString("Error", ""), VQLocalization::getString("Ok", ""),
                                           message, false);
  if (!alert) return;
  alert->viewNodeDelegate = this;
  addChild(alert, kAlertZ);
}

// ---- Going home ----

float LoadingLayer::jumpDelay(double elapsed) const {
  const double remaining = elapsed < _minimumDisplayTime ? _minimumDisplayTime - elapsed : 0.0;
  // Made 0.5 s ago, the layer waits 1.5 + 0.1 = 1.6 s; from 2.0 s on it waits just 0.1 s. With a
  // 2.0 s minimum, more than 10 s can remain only if elapsed is below -8, and the wait is then cut
  // to 1.1 s.
  return static_cast<float>(remaining > 10.0 ? 1.1 : remaining + 0.1);
}

void LoadingLayer::waitIfFinishedTooSoon() {
  const double elapsed = stage::Clock::get().monotonicSeconds() - _startTime;
  // Drops a jump already waiting under this key, so two passed checks still lead to one scene
  // change.
  unschedule(kJumpKey);
  scheduleOnce([this](float) { jumpHome(); }, jumpDelay(elapsed), kJumpKey);
}

void LoadingLayer::jumpHome() {
  AppMapper::appResume(true);
  unschedule(kJumpKey);
  stage::Director::getInstance()->replaceScene(HomeLayer::createScene());
}
