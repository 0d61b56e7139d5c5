// VQAudioRecordHelper: the one pronunciation recorder. It keeps the context
// of one word at a time (the app's sound of the word, the user's recording
// and the user's description recording), arms, starts and stops the host's
// recorder, moves the finished temporary recording into place, plays the
// context's files, and tells the recording control what happened through
// two engine custom events:
//   "VQ_NOTIF_RECORD_STOP"       a new recording was saved, context refreshed;
//   "VQ_NOTIF_RECORD_HARD_STOP"  a request was refused (busy, no context), a
//                                recording could not be saved, or a recording
//                                of the context was deleted.
//
//   VQAudioRecordHelper* recorder = VQAudioRecordHelper::getInstance();
//   recorder->updateContext("apple");
//   if (recorder->requestRecord(false)) ... countdown ... recorder->startRecord();
//   recorder->stopRecord();   // the host then calls cppDidStopRecord
//
// Every recording operation first asks AppMapper::isOkToRecord and does
// nothing without the permission; stopping (stopRecord, didStopRecord,
// forceToStop) never needs it. Without a temporary folder from the host
// nothing is recorded.
#pragma once

#include <string>

#include "Kestrova/Core/VQSingleton.h"

class VQAudioRecordHelper : public VQSingleton<VQAudioRecordHelper> {
 public:
  static constexpr const char* kRecordStopEvent = "VQ_NOTIF_RECORD_STOP";
  static constexpr const char* kRecordHardStopEvent = "VQ_NOTIF_RECORD_HARD_STOP";

  VQAudioRecordHelper() = default;

  // Makes the word the context: fresh state, file names and flags.
  void updateContext(const std::string& word);
  // True when a recording was armed.
  bool requestRecord(bool forDescription);
  // Gives an armed request up before its recording started (a countdown
  // cancelled): idle again, and "VQ_NOTIF_RECORD_HARD_STOP" rests the
  // Record button. A running take is left alone.
  void cancelRequest();
  // Starts the host recorder on a fresh context, or stops it when it runs.
  void startRecord();
  void stopRecord();
  // The host finished a recording: save it.
  void didStopRecord();
  void saveRecord();
  // Leaving the recording screen: stops the music, and the host recorder
  // when it runs; that take is discarded (the user's recording stays as it
  // was, no event is posted when the host reports its end).
  void forceToStop();

  void playContextBundleFile();
  void playContextUserFile();
  void playContextDescription();
  void playContextFile();
  void removeUserBaseFile();
  void removeDescriptionFile();
  bool copyCurrentBaseUserFileTo(const std::string& path);
  // Seconds.
  float durationForFile(const std::string& path, bool flag);
  float durationForFileInContext();
  bool hasMicrophone();
  void startRecordingNow();
  void stopAllPlay();

  // The host's temporary recording file, asked of the host now; "" when
  // the host names no folder.
  std::string getTemporaryPath() const;

  bool hasUserFile = false;
  bool hasBundleFile = false;
  bool hasDescriptionFile = false;

  bool isIdle() const { return idle_; }
  bool isRecording() const { return recording_; }
  bool isStopped() const { return stopped_; }
  bool isContextReady() const { return contextReady_; }
  bool isForDescription() const { return forDescription_; }
  const std::string& getContextWord() const { return word_; }
  const std::string& getBundleSound() const { return bundleSound_; }
  const std::string& getUserFile() const { return userFile_; }
  const std::string& getDescriptionFile() const { return descriptionFile_; }

 private:
  static bool allowed();
  static void post(const char* event);
  void removeContextFile(const std::string& path);
  // Starts the host recorder; false (logged, hard stop posted) without a
  // temporary folder.
  bool startHostTake();

  std::string temporaryName_ = "tmpSound";
  bool idle_ = true;
  bool recording_ = false;
  bool stopped_ = false;
  bool contextReady_ = true;
  bool forDescription_ = false;
  bool takeRunning_ = false;   // the host recorder was started, its end not yet reported
  bool discardTake_ = false;   // that take belongs to a screen that was left
  std::string word_;
  std::string bundleSound_;
  std::string userFile_;
  std::string descriptionFile_;
};
