// VQTTS: the static calls of the core into the host speech engine
// (host class VQTTSHelper). Each call looks its host method up by name and
// signature; the calls that take the host activity do nothing (answer false
// or an empty text) while no activity is held, and every call does nothing
// when the host lacks the method.
//
// The host answers later through the speech natives: word starts through
// cppWillSpeakAtLocation, the end of each utterance through
// cppDidFinishSpeaking, the voice installation through
// cppUpdateLoadingIndicator and cppAssetsCopyDone.
#pragma once

#include <string>

class VQTTS {
 public:
  VQTTS() = delete;

  static void startVoiceCopy();
  static bool createTTSPlayer();
  static bool reloadVoices();
  // Needs no activity.
  static void updateAndroidExceptionsFiles(const std::string& path, const std::string& fileName);
  static void setVoiceRate(float rate);
  static void setSpeakerName(const std::string& voiceName);
  static std::string getState();
  static bool speak(const std::string& text);
  static void startSpeakingText(const std::string& text);
  static void stopSpeaking();
};
