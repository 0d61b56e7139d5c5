/*
 * Records one word's sound through the host into a temporary file, then moves it to the word's own
 * or description recording. The steps go in order: updateContext chooses the word, requestRecord
 * arms, startRecord starts the host, stopRecord asks it to end, and didStopRecord saves or
 * discards the take. Flags guard this order, and custom events tell listeners the outcome.
 * Playback and removal use the paths and file flags that updateContext last worked out.
 */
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
VQSound* sound() { return VQSound::getInstance(); }

bool fileExists(const std::string& path) {
  return !path.empty() && VQFileHelper::fileExistAtPath(path);
}

}  // namespace

bool VQAudioRecordHelper::allowed() { return AppMapper::isOkToRecord(); }

void VQAudioRecordHelper::post(const char* event) {
  stage::Director::getInstance()->getEventDispatcher()->dispatchCustomEvent(event);
}

std::string VQAudioRecordHelper::getTemporaryPath() const {
  // Asked at each use: the host's folder may not be known at construction.
  const std::string folder = context()->tmpSoundPath();
  // Without it the path would sit at the file-system root.
  if (folder.empty()) return "";
  return folder + VQSystem::folderSeparator() + temporaryName_ + ".3gp";
}

bool VQAudioRecordHelper::startHostTake() {
  if (getTemporaryPath().empty()) {
    stage::log("\n## VQERROR::VQAudioRecordHelper no temporary folder from the host, no recording");
    post(kRecordHardStopEvent);
    return false;
  }
  // takeRunning_ lasts until didStopRecord, whereas recording_ ends as soon as a stop is asked
  // for.
  takeRunning_ = true;
  discardTake_ = false;
  context()->record();
  return true;
}

// Resets the request flags but leaves takeRunning_ and discardTake_ alone, since the host may
// still be ending a take for the screen that was left.
void VQAudioRecordHelper::updateContext(const std::string& word) {
  idle_ = true;
  recording_ = false;
  stopped_ = false;
  contextReady_ = true;
  forDescription_ = false;
  word_ = word;

  bundleSound_ = VQHelpAudio::soundFileForName(word, true);
  hasBundleFile = !VQHelpAudio::bundlePathForFile(word).empty();
  userFile_ = VQHelpAudio::userPathForFile(word);
  hasUserFile = fileExists(userFile_);
  // A user recording hides the app's sound: with both present, hasUserFile is true and
  // hasBundleFile false.
  if (hasUserFile) hasBundleFile = false;
  descriptionFile_ = VQFileHelper::userPathForFile(VQHelpAudio::descriptionFileForName(word));
  hasDescriptionFile = fileExists(descriptionFile_);
}

// Arms a recording without starting it. Returns false silently when recording is not allowed; when
// a request is already armed or a take is under way, it also posts the hard stop.
bool VQAudioRecordHelper::requestRecord(bool forDescription) {
  if (!allowed()) return false;
  if (contextReady_ && idle_) {
    const std::string temporary = getTemporaryPath();
    if (temporary.empty()) {
      stage::log("\n## VQERROR::VQAudioRecordHelper no temporary folder from the host, no recording");
      post(kRecordHardStopEvent);
      return false;
    }
    idle_ = false;
    forDescription_ = forDescription;
    // A leftover file must go, or saveRecord could take it for the new recording. A failed removal
    // is logged and the request stays armed.
    if (fileExists(temporary) && !stage::FileUtils::getInstance()->removeFile(temporary)) {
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

void VQAudioRecordHelper::cancelRequest() {
  // With a take under way these flags stay as they are, for didStopRecord to settle; only the
  // event is posted.
  if (!recording_ && !takeRunning_) {
    idle_ = true;
    forDescription_ = false;
  }
  post(kRecordHardStopEvent);
}

void VQAudioRecordHelper::startRecord() {
  if (!allowed()) return;
  // A call during a recording acts as a stop.
  if (recording_) {
    context()->stopRecord();
    recording_ = false;
    return;
  }
  sound()->stopAllSounds();
  if (!contextReady_) {
    recording_ = true;
    return;
  }
  // The flags below change only once the host has been started.
  if (!startHostTake()) return;
  recording_ = true;
  stopped_ = false;
  // Makes requestRecord refuse until didStopRecord sets it again.
  contextReady_ = false;
}

// Stopping never asks for the permission: it may have been taken back while
// the microphone was on.
void VQAudioRecordHelper::stopRecord() {
  // Only asks the host to stop; the file is saved when the host's report reaches didStopRecord.
  context()->stopRecord();
  recording_ = false;
}

void VQAudioRecordHelper::didStopRecord() {
  contextReady_ = true;
  idle_ = true;
  recording_ = false;
  takeRunning_ = false;
  if (discardTake_) {
    // The take of a screen that was left: the user's recording stays as it
    // was and nobody is told.
    discardTake_ = false;
    stopped_ = false;
    const std::string temporary = getTemporaryPath();
    if (fileExists(temporary)) stage::FileUtils::getInstance()->removeFile(temporary);
    return;
  }
  // Must come before saveRecord, which does nothing without it. The updateContext call in there
  // clears it again, so one take is saved once.
  stopped_ = true;
  saveRecord();
}

void VQAudioRecordHelper::saveRecord() {
  if (!allowed()) return;
  sound()->stopAllSounds();
  if (!stopped_) return;
  const std::string temporary = getTemporaryPath();
  // An empty or missing recording never replaces the one the user has.
  if (!fileExists(temporary) || VQFileHelper::readFile(temporary).empty()) {
    stage::log("\n## VQERROR::VQAudioRecordHelper::saveRecord _tmpSoundFilePath is not here");
    post(kRecordHardStopEvent);
    return;
  }
  // Chosen before updateContext runs, as that resets forDescription_ and works the paths out anew.
  const std::string target = forDescription_ ? descriptionFile_ : userFile_;
  // The copy is written beside the target and renamed over it, so a failed
  // move leaves the old recording as it was.
  const bool moved = VQFileHelper::moveFile(temporary, target);
  if (!moved) stage::log("\n## VQERROR::VQAudioRecordHelper::saveRecord  when moving tmp sound file");
  // Refreshes the file flags before the event, because listeners read them to show their buttons.
  updateContext(word_);
  post(moved ? kRecordStopEvent : kRecordHardStopEvent);
}

void VQAudioRecordHelper::forceToStop() {
  context()->pauseMusic();
  // Leaving the screen while recording must not leave the microphone on, and
  // the take it was making is thrown away when the host reports its end.
  if (recording_ || takeRunning_) context()->stopRecord();
  // Follows takeRunning_, not recording_: after stopRecord the latter is already false while the
  // host may still be finishing, and that take is dropped too. With no take running it becomes
  // false, so a later recording is kept.
  discardTake_ = takeRunning_;
  stopped_ = false;
  idle_ = true;
  recording_ = false;
}

void VQAudioRecordHelper::playContextBundleFile() {
  sound()->stopAllSounds();
  if (hasBundleFile && !bundleSound_.empty()) sound()->playLong(bundleSound_, 0.6f, false, false);
}

void VQAudioRecordHelper::playContextUserFile() {
  sound()->stopAllSounds();
  if (hasUserFile && !userFile_.empty()) sound()->playUser3gp(userFile_, 1.0f);
}

void VQAudioRecordHelper::playContextDescription() {
  sound()->stopAllSounds();
  if (hasDescriptionFile && !descriptionFile_.empty()) sound()->playUser3gp(descriptionFile_, 1.0f);
}

void VQAudioRecordHelper::playContextFile() {
  if (hasUserFile) {
    playContextUserFile();
  } else if (hasBundleFile) {
    playContextBundleFile();
  }
}

void VQAudioRecordHelper::removeContextFile(const std::string& path) {
  if (!fileExists(path)) return;
  // Removal comes first: `path` refers to a member that updateContext assigns again, and the flags
  // must be read once the file is gone.
  stage::FileUtils::getInstance()->removeFile(path);
  updateContext(word_);
  post(kRecordHardStopEvent);
}

void VQAudioRecordHelper::removeUserBaseFile() { removeContextFile(userFile_); }

void VQAudioRecordHelper::removeDescriptionFile() { removeContextFile(descriptionFile_); }

bool VQAudioRecordHelper::copyCurrentBaseUserFileTo(const std::string& path) {
  return VQFileHelper::moveFile(userFile_, path);
}

// The host's figure is divided by 1000, so 1500 becomes 1.5.
float VQAudioRecordHelper::durationForFile(const std::string& path, bool flag) {
  return static_cast<float>(context()->durationForFile(path, flag)) / 1000.f;
}

// Checks the files afresh, since hasBundleFile is false whenever a user recording exists. The
// user's file is measured first, then the app's sound under "base/"; with neither the answer is 2
// seconds.
float VQAudioRecordHelper::durationForFileInContext() {
  const bool hasBundle = !VQHelpAudio::bundlePathForFile(word_).empty();
  if (!fileExists(userFile_) && !hasBundle) return 2.0f;
  if (fileExists(userFile_)) return durationForFile(userFile_, true);
  return durationForFile("base/" + bundleSound_, false);
}

bool VQAudioRecordHelper::hasMicrophone() { return context()->hasMicrophone(); }

// Starts the host directly, leaving recording_, idle_ and contextReady_ untouched; without a
// temporary folder only the hard stop event tells of the failure.
void VQAudioRecordHelper::startRecordingNow() {
  if (allowed()) startHostTake();
}

void VQAudioRecordHelper::stopAllPlay() { sound()->stopAllSounds(); }
