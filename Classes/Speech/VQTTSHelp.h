// VQTTSHelp: static speech services. The installed voice's folders, a check
// of its configuration, the hand-over of the host's speech reports to the
// pipeline, the per-speaker word rewrites and the engine phonics table.
#pragma once

#include <map>
#include <string>

class VQTTSHelp {
 public:
  VQTTSHelp() = delete;

  static constexpr const char* kVoiceFolderSuffix = "tts/voice";
  static constexpr const char* kVoiceVersion = "160";

  // The folder of the engine user dictionary: the user root.
  static std::string getUserDicoDirPath();
  // The host's user directory, a separator, then "tts/voice".
  static std::string androidPrefixForVersionPath();
  // androidPrefixForVersionPath, a separator, then "160".
  static std::string fullAndroidVoiceVersionPath();
  // Logs when the installed voice's configuration does not declare the user
  // dictionary; changes nothing.
  static void checkVoiceInitDeclaration();

  // The host's reports, handed to the pipeline (created when needed).
  static void didFinishSpeaking(bool ok);
  static void willSpeakAtLocation(int location);

  // Whole-text, case-sensitive rewrites for speakers 0, 1 and 4; any other
  // text comes back unchanged.
  static std::string handleHeatherExceptions(const std::string& text);
  static std::string handleRachelExceptions(const std::string& text);
  static std::string handleTracyExceptions(const std::string& text);

  // Letter to its phonemes for the engine; empty in this edition.
  static std::map<std::string, std::string> getPhonics();
  static void testCallCppFromObjC() {}
};

// The core's speech natives, as the host calls them. installSpeechNatives()
// puts them into the host's natives table, leaving its other members as
// they are; the app does it once at start.
std::string cppTTSExternalVoiceSuffix();
std::string cppTTSExternalVoiceVersion();
void cppDidFinishSpeaking(int ok);
void cppWillSpeakAtLocation(int location);
void installSpeechNatives();
