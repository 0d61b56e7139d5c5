#include "Kestrova/Audio/VQAudioRecordHelper.h"

#include "App/AppMapper.h"
#include "Kestrova/Audio/VQHelpAudio.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/platform/FileUtils.h"

namespace {
VQSystemContext* context() { return VQSystemContext::getInstance(); }
stage::FileUtils* files() { return stage::FileUtils::getInstance(); }
}  // namespace

bool VQAudioRecordHelper::allowed() { return AppMapper::isOkToRecord(); }

void VQAudioRecordHelper::post(const char* event) {
  stage::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event);
}

std::string VQAudioRecordHelper::getTemporaryPath() const {
  return context()->tmpSoundPath() + VQSystem::folderSeparator() + temporaryName_ + ".3gp";
}

void VQAudioRecordHelper::updateContext(const std::string& word) {
  idle_ = true;
  recording_ = false;
  stopped_ = false;
  contextReady_ = true;
  forDescription_ = false;
  word_ = word;

  bundleSound_ = VQHelpAudio::soundFileForName(word, true);
  const std::string bundlePath = VQFileHelper::pathForFileAndInUserDir(bundleSound_, false);
  hasBundleFile = !bundlePath.empty() && VQFileHelper::fileExistAtPath(bundlePath);

  userFile_ = VQHelpAudio::userPathForFile(word);
  hasUserFile = VQFileHelper::fileExistAtPath(userFile_);
  if (hasUserFile) hasBundleFile = false;

  descriptionFile_ = VQFileHelper::userPathForFile(VQHelpAudio::descriptionFileForName(word));
  hasDescriptionFile = VQFileHelper::fileExistAtPath(descriptionFile_);
}

bool VQAudioRecordHelper::requestRecord(bool forDescription) {
  if (!allowed()) return false;
  if (contextReady_ && idle_) {
    idle_ = false;
    forDescription_ = forDescription;
    const std::string temporary = getTemporaryPath();
    if (files()->isFileExist(temporary) && !files()->removeFile(temporary)) {
      stage::log("\n## VQERROR::VQAudioRecordHelper::requestRecord > !!!!! error when removing cache file");
    }
    return true;
  }
  post(kRecordHardStopEvent);
  if (contextReady_) {
    context()->stopRecord();
    recording_ = false;
  }
  return false;
}

void VQAudioRecordHelper::startRecord() {
  if (!allowed()) return;
  if (recording_) {
    context()->stopRecord();
    recording_ = false;
    return;
  }
  VQSound::getInstance()->stopAllSounds();
  recording_ = true;
  if (!contextReady_) return;
  stopped_ = false;
  contextReady_ = false;
  context()->record();
}

void VQAudioRecordHelper::stopRecord() {
  if (!allowed()) return;
  context()->stopRecord();
  recording_ = false;
}

void VQAudioRecordHelper::didStopRecord() {
  if (!allowed()) return;
  contextReady_ = true;
  idle_ = true;
  stopped_ = true;
  recording_ = false;
  saveRecord();
}

void VQAudioRecordHelper::saveRecord() {
  if (!allowed()) return;
  VQSound::getInstance()->stopAllSounds();
  if (!stopped_) return;

  const std::string temporary = getTemporaryPath();
  // An empty or missing take never replaces a recording the user has.
  if (!files()->isFileExist(temporary) || files()->getFileSize(temporary) <= 0) {
    stage::log("\n## VQERROR::VQAudioRecordHelper::saveRecord _tmpSoundFilePath is not here");
    post(kRecordHardStopEvent);
    return;
  }
  const std::string target = forDescription_ ? descriptionFile_ : userFile_;
  // The move writes the target whole and renames it over the old one, so a
  // failed move leaves the old recording in place.
  if (!VQFileHelper::moveFile(temporary, target)) {
    stage::log("\n## VQERROR::VQAudioRecordHelper::saveRecord  when moving tmp sound file");
    updateContext(word_);
    post(kRecordHardStopEvent);
    return;
  }
  updateContext(word_);
  post(kRecordStopEvent);
}

void VQAudioRecordHelper::forceToStop() {
  if (!allowed()) return;
  context()->pauseMusic();
  if (recording_) context()->stopRecord();
  stopped_ = true;
  idle_ = true;
  recording_ = false;
}

void VQAudioRecordHelper::playContextBundleFile() {
  VQSound::getInstance()->stopAllSounds();
  if (hasBundleFile && !bundleSound_.empty()) {
    VQSound::getInstance()->playLong(bundleSound_, 0.6f, false, false);
  }
}

void VQAudioRecordHelper::playContextUserFile() {
  VQSound::getInstance()->stopAllSounds();
  if (hasUserFile && !userFile_.empty()) VQSound::getInstance()->playUser3gp(userFile_, 1.0f);
}

void VQAudioRecordHelper::playContextDescription() {
  VQSound::getInstance()->stopAllSounds();
  if (hasDescriptionFile && !descriptionFile_.empty()) {
    VQSound::getInstance()->playUser3gp(descriptionFile_, 1.0f);
  }
}

void VQAudioRecordHelper::playContextFile() {
  if (hasUserFile) {
    playContextUserFile();
  } else if (hasBundleFile) {
    playContextBundleFile();
  }
}

void VQAudioRecordHelper::removeContextFile(const std::string& path) {
  if (path.empty() || !files()->isFileExist(path)) return;
  files()->removeFile(path);
  updateContext(word_);
  post(kRecordHardStopEvent);
}

void VQAudioRecordHelper::removeUserBaseFile() { removeContextFile(userFile_); }

void VQAudioRecordHelper::removeDescriptionFile() { removeContextFile(descriptionFile_); }

bool VQAudioRecordHelper::copyCurrentBaseUserFileTo(const std::string& path) {
  return VQFileHelper::moveFile(userFile_, path);
}

float VQAudioRecordHelper::durationForFile(const std::string& path, bool flag) {
  return static_cast<float>(context()->durationForFile(path, flag)) / 1000.f;
}

float VQAudioRecordHelper::durationForFileInContext() {
  if (!hasUserFile && !hasBundleFile) return 2.0f;
  if (hasUserFile) return durationForFile(userFile_, true);
  return durationForFile("base/" + bundleSound_, false);
}

bool VQAudioRecordHelper::hasMicrophone() { return context()->hasMicrophone(); }

void VQAudioRecordHelper::startRecordingNow() {
  if (allowed()) context()->record();
}

void VQAudioRecordHelper::stopAllPlay() { VQSound::getInstance()->stopAllSounds(); }
