#include "Model/TTSModel.h"

#include <cstdio>

#include "App/AppConstants.h"
#include "App/AppMapper.h"
#include "App/LocaleHelper.h"
#include "Board/AlphabetView.h"
#include "Board/XMLetterListParser.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Files/VQZipHelp.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Settings/VQSettingsHelper.h"
#include "Kestrova/Windows/VQAlertNode.h"
#include "Reports/ProfilesReports.h"
#include "Model/KeptFilePath.h"
#include "Model/ModelListener.h"
#include "Model/UserException.h"
#include "Quiz/QuizList.h"
#include "Screens/LoadingLayer.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/AtomicFile.h"


TTSModel::TTSModel() = default;

TTSModel::~TTSModel() {
  releaseListener();
  stage::safeRelease(profiles_);
  stage::safeRelease(builtInQuiz_);
  stage::safeRelease(userQuiz_);
  for (UserException* exception : userExceptions_) exception->release();
}

// ---- Files ----

std::string TTSModel::keptFilePath(const std::string& path) {
  const std::string root = VQDevice::getInstance()->getUserRoot();
  if (!isKeptFilePath(root, path)) {
    stage::log("\n## VQERROR::TTSModel refuses to keep a file outside the user root (%s): %s",
               root.c_str(), path.c_str());
    return "";
  }
  return path;
}

std::string TTSModel::userSettingsPath(int userId) {
  // No user has a negative id, so no such file exists.
  if (userId < 0) return "";
  return VQSettingsHelper::userVQSettingsFilePath(static_cast<unsigned long>(userId));
}

// ---- Start-up and users ----

bool TTSModel::initAll() {
  // A crash may have cut writes short: their temporaries beside the kept
  // files, and a half-done unpack, go before anything is read.
  stage::removeAtomicWriteLeftovers(VQDevice::getInstance()->getUserRoot(), true);
  VQZipHelp::clearUnzipFolder();
  stage::safeRelease(profiles_);
  profiles_ = ProfilesReports::create(this);
  if (profiles_ != nullptr) {
    profiles_->retain();
    profiles_->loadUsers();
    profiles_->loadActivitiesForCurrentUser();
  }
  initUserData();
  initVQSettings();
  letterDict_ = XMLetterListParser::parseXMLLetterList(LocaleHelper::getLettersXMLFile());
  updateLanguageBasedOnSpeaker();
  VQSingleton<VQLocalization>::getInstance()->loadLanguage(
      LocaleHelper::getDeviceLocaleForVersion());
  loadBuiltInQuizzes();
  loadUserQuizzes();
  initProfanities();
  updateProfanities();
  initUserExceptions();
  initAllDone_ = true;
  return true;
}

ProfilesReports* TTSModel::getProfiles() const { return profiles_; }

std::string TTSModel::getCurrentIsoLanguage() const {
  return LocaleHelper::getDeviceLocaleForVersion();
}

void TTSModel::userSelectedAndUserID(const std::string& /*name*/, int /*id*/) {
  initUserData();
  initVQSettings();
  // The new user's stored voice takes over, as at start, and the host is
  // told at once: the screen in front may not pass the speaker on.
  updateLanguageBasedOnSpeaker();
  TTSInstance::getInstance()->setTTSSpeakerName(getCurrentVoiceName());
  if (profiles_ != nullptr) profiles_->loadActivitiesForCurrentUser();
}

void TTSModel::newUserCreated(const std::string& name, int newId, int previousId) {
  const bool selectionFollows = previousId != -1;
  int sourceId = previousId;
  if (!selectionFollows) sourceId = profiles_ != nullptr ? profiles_->getCurrentUserId() : 0;

  const std::string source =
      keptFilePath(userSettingsPath(sourceId));
  const std::string destination =
      keptFilePath(userSettingsPath(newId));
  if (sourceId != newId && !destination.empty()) {
    if (!VQFileHelper::fileExistAtPath(source)) stage::log("  > sourceFile not found");
    // The copy replaces the destination whole; a failed copy leaves it as it was.
    if (!VQFileHelper::copyFileAsDataFromFullPath(source, destination)) {
      stage::log("  > \n## VQERROR::TTSModel::newUserCreated when duplicating VQ SETTINGS %i to %i",
                 sourceId, newId);
    }
  }
  if (selectionFollows) userSelectedAndUserID(name, newId);
}

// ---- Listener and events ----

void TTSModel::releaseListener() {
  stage::safeRelease(listener_);
  shownAlerts_.clear();
}

void TTSModel::addModelListener(stage::Node* node) {
  if (node == listener_) return;
  if (node != nullptr) node->retain();
  releaseListener();
  listener_ = node;
}

stage::Node* TTSModel::getFirstListener() const { return listener_; }

void TTSModel::notifyEvent(const std::string& name) {
  if (listener_ == nullptr) return;
  auto* listener = dynamic_cast<ModelListener*>(listener_);
  if (listener == nullptr) return;
  // Held for the call: a listener that registers another screen while it
  // answers is released by the model, and must outlive its own call.
  stage::Node* held = listener_;
  held->retain();
  listener->modelChanged(name);
  held->release();
}

void TTSModel::spellCheckerDid(const std::string& word, bool correct) {
  if (listener_ == nullptr) return;
  stage::Node* held = listener_;  // kept alive for the call, as in notifyEvent
  held->retain();
  if (auto* board = dynamic_cast<AlphabetView*>(held)) {
    board->spellCheckerDid(word, correct, true);
  } else if (auto* loading = dynamic_cast<LoadingLayer*>(held)) {
    // The loading screen's probe of the host spell checker.
    loading->spellCheckerDid(word, correct);
  }
  held->release();
}

// ---- Alerts ----

void TTSModel::showAlertDialogInModel(const std::string& title, const std::string& message) {
  if (listener_ == nullptr) return;
  shownAlerts_.push_back(Alert{title, message});
  presentAlert(listener_, shownAlerts_.back());
}

void TTSModel::resumeListener() {
  // Only an alert the listener still shows is drawn again: one the user
  // closed is sliding out (or gone) and stays gone.
  if (listener_ == nullptr) return;
  std::vector<VQAlertNode*> shown;
  for (stage::Node* child : listener_->getChildren()) {
    if (child->getTag() != kAlertTag) continue;
    if (auto* alert = dynamic_cast<VQAlertNode*>(child); alert && !alert->isHiding()) shown.push_back(alert);
  }
  for (VQAlertNode* alert : shown) alert->loadSelf();
}

void TTSModel::presentAlert(stage::Node* listener, const Alert& alert) {
  VQAlertNode* node = VQAlertNode::create(alert.title, VQLocalization::getString("Ok", ""), alert.message, false);
  if (node == nullptr) {
    stage::log("\n## VQERROR::TTSModel::presentAlert: no alert for %s", alert.title.c_str());
    return;
  }
  listener->addChild(node, kAlertZOrder, kAlertTag);
}

// ---- Sessions ----

void TTSModel::incrementSessionNumber() {
  if (userData_.count(AppConstants::sessionNumber) != 0) {
    setInnerSettingInt(AppConstants::sessionNumber,
                       userData_.at(AppConstants::sessionNumber).asInt() + 1);
  }
  sessionCount_ = getInnerSettingInt(AppConstants::sessionNumber);
}

bool TTSModel::shouldHaveStarButton() {
  if (getInnerSettingInt(AppConstants::shouldHaveRateAlert) == 0) return false;
  if (sessionCount_ < 5) return false;
  return AppMapper::hasRateButton();
}
