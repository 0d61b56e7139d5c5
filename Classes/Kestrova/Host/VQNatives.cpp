/*
 * Turns host calls into work on the core's singletons and AppMapper. Event natives store the new
 * state first and post their notification last, so an observer that runs on the post already finds
 * the new activity, orientation or size. Questions are answered directly by a return value, while
 * import and spell-check results go to AppMapper with no notification posted here. The host
 * reaches these functions through the pointers that installVQNatives() writes into its table,
 * which happens during static initialisation.
 */
#include "Kestrova/Host/VQNatives.h"

#include "App/AppConstants.h"
#include "App/AppMapper.h"
#include "Kestrova/Audio/VQAudioRecordHelper.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQPermissionType.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Notification/VQNotification.h"
#include "platform/engine/base/Log.h"
#include "platform/host/registry/Natives.h"

namespace {

void post(const char* name) { VQSingleton<VQNotification>::getInstance()->notify(name); }

// Shared by start and resume, so both post ACT_START. The activity is stored before the post
// because an observer may call a VQSystemContext wrapper at once, and those give only defaults
// while no activity is held.
void activityAnnounced(host::Activity activity) {
  VQSystemContext* context = VQSystemContext::getInstance();
  context->setActivityAvailable(true);
  context->setActivity(activity);
  post(AppConstants::ACT_START);
}

}  // namespace

namespace vqnatives {

std::string cppApplicationId() { return AppMapper::bundleAppId(); }

std::string cppCommunicationTest() { return "VQSystemJNI: cpp communication seems fine"; }

std::string cppGetUserRoot() { return VQDevice::getInstance()->getUserRoot(); }

std::string cppAppIsoLanguageForSpellCheckin() { return AppMapper::getAppIsoLanguage(); }

void cppAssetsCopyDone(int ok) {
  post(ok == 1 ? AppConstants::ASSET_COPY_DONE_OK : AppConstants::ASSET_COPY_DONE_KO);
}

void cppOrientationChanged(int orientation) {
  VQDevice::getInstance()->orientationChanged(orientation);
  post(AppConstants::ORIENTATION);
}

void cppUpdateLoadingIndicator(const std::string& text) {
  AppMapper::updateLoadingIndicator(text);
  post(AppConstants::UPDATE_LOADING_INDIC);
}

void cppFrameSizeChanged(int width, int height) {
  VQDevice::getInstance()->updateScreenView(
      stage::Size(static_cast<float>(width), static_cast<float>(height)), false);
  post(AppConstants::FRAMESIZE);
}

// Posts the same notification as a size change but leaves the device's screen view as it is, so
// observers run again with the size already known.
void cppForceRedraw() { post(AppConstants::FRAMESIZE); }

void cppDidImport(const std::string& path, const std::string& name) {
  AppMapper::appDidImport(path, name);
}

void cppAndroidActivityStart(host::Activity activity) { activityAnnounced(activity); }

void cppAndroidActivityResume(host::Activity activity) { activityAnnounced(activity); }

void cppAndroidActivityStop() {
  VQSystemContext::getInstance()->setActivityAvailable(false);
  post(AppConstants::ACT_STOP);
}

// Maps the type and answer to one notification. Type 1 with granted 1 posts
// PERM_READ_EXTERNAL_GRANTED; type 1 with 0, or with any number but 1, posts
// PERM_READ_EXTERNAL_REFUSED.
void cppPermissionResult(int type, int granted) {
  const bool yes = granted == 1;
  switch (type) {
    case VQ_PERM_RECORD_AUDIO:
      // Set before the post so observers find the recording state updated. AppMapper gets the raw
      // number, not the yes/no derived from it.
      AppMapper::setOkToRecord(granted);
      post(yes ? AppConstants::PERM_RECORD_AUDIO_GRANTED : AppConstants::PERM_RECORD_AUDIO_REFUSED);
      break;
    case VQ_PERM_FILE_READ:
      post(yes ? AppConstants::PERM_READ_EXTERNAL_GRANTED
               : AppConstants::PERM_READ_EXTERNAL_REFUSED);
      break;
    case VQ_PERM_FILE_WRITE:
      post(yes ? AppConstants::PERM_WRITE_EXTERNAL_GRANTED
               : AppConstants::PERM_WRITE_EXTERNAL_REFUSED);
      break;
    default:
      // A type outside the shared enum reaches nobody: whoever waits for its answer hears nothing,
      // so a new permission needs its own case here.
      stage::log("  > no notification !!!");
      break;
  }
}

void cppDidStopRecord() { VQAudioRecordHelper::getInstance()->didStopRecord(); }

void cppSpellCheckerResult(const std::string& word, int ok) {
  AppMapper::spellCheckerDid(word, ok == 1);
}

}  // namespace vqnatives

void installVQNatives() {
  // Must stay a reference: the assignments have to land in the host's own table, not in a copy. A
  // native added to the namespace stays unreachable through the table until it is assigned here
  // too.
  host::Natives& table = host::natives();
  table.cppApplicationId = vqnatives::cppApplicationId;
  table.cppCommunicationTest = vqnatives::cppCommunicationTest;
  table.cppGetUserRoot = vqnatives::cppGetUserRoot;
  table.cppAppIsoLanguageForSpellCheckin = vqnatives::cppAppIsoLanguageForSpellCheckin;
  table.cppAssetsCopyDone = vqnatives::cppAssetsCopyDone;
  table.cppOrientationChanged = vqnatives::cppOrientationChanged;
  table.cppUpdateLoadingIndicator = vqnatives::cppUpdateLoadingIndicator;
  table.cppFrameSizeChanged = vqnatives::cppFrameSizeChanged;
  table.cppForceRedraw = vqnatives::cppForceRedraw;
  table.cppDidImport = vqnatives::cppDidImport;
  table.cppAndroidActivityStart = vqnatives::cppAndroidActivityStart;
  table.cppAndroidActivityResume = vqnatives::cppAndroidActivityResume;
  table.cppAndroidActivityStop = vqnatives::cppAndroidActivityStop;
  table.cppPermissionResult = vqnatives::cppPermissionResult;
  table.cppDidStopRecord = vqnatives::cppDidStopRecord;
  table.cppSpellCheckerResult = vqnatives::cppSpellCheckerResult;
}

namespace {
// On the phone the natives exist as soon as the library is loaded, and the
// host announces its activity before the app's init runs; installing them at
// load keeps that order working here too.
const bool kNativesInstalledAtLoad = (installVQNatives(), true);
}  // namespace
