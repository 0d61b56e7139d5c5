/*
 * Links the host's speech engine with the pipeline in both directions. Reports come in through the
 * natives table, pass the cpp functions and the static methods here, and end in TTSInstance;
 * installSpeechNatives has to run before the host can use that path. The folder methods build
 * their paths from what TTSEnvironment answers, and the speaker rewrites are plain lookups on a
 * whole text.
 */
#include "Speech/VQTTSHelp.h"

#include <vector>

#include "Kestrova/Text/VQHelp.h"
#include "Speech/TTSEnvironment.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/registry/Natives.h"

namespace {

// The first matching row decides and its result isn't looked up again. Only an exact match counts:
// with the row "ab", the text "ab" becomes "'ab" while "abs" comes back as it was.
std::string rewrite(const std::string& text,
                    const std::vector<std::pair<const char*, const char*>>& table) {
  for (const auto& [from, to] : table) {
    if (text == from) return to;
  }
  return text;
}

// Walks one folder of the installed voice (see checkVoiceInitDeclaration).
void checkVoiceFolder(const TTSEnvironment& environment, const std::string& folder,
                      const std::string& separator) {
  const std::string listing = environment.listFileAndDirectory(folder);
  // An empty listing ends the walk; it stands for a plain file as well as for a folder with
  // nothing in it.
  if (listing.empty()) return;
  bool hasNlp = false;
  std::string configuration;
  for (const std::string& name : VQHelp::split(listing, "<||>")) {
    const std::string entry = folder + separator + name;
    if (name == "NLP") hasNlp = true;
    // With several ".ini" names in one folder, the last one listed is the one examined.
    if (VQHelp::stringContains(name, ".ini")) configuration = name;
    if (!environment.listFileAndDirectory(entry).empty()) {
      checkVoiceFolder(environment, entry, separator);
    }
  }
  // Only a folder holding both an "NLP" entry and an ".ini" file is examined; its subfolders have
  // already been walked by then.
  if (!hasNlp || configuration.empty()) return;
  const std::string text = stage::FileUtils::getInstance()->getStringFromFile(
      folder + separator + configuration);
  // The same name as TTSInstance::kUserDicoName, written out again: a change to one has to be made
  // to the other.
  if (!VQHelp::stringContains(text, "exceptions.userdico")) {
    stage::log("ERROR: no exceptions.userdico declared in voice file ini !!!!! * * * * * * *");
  }
}

}  // namespace

std::string VQTTSHelp::getUserDicoDirPath() { return TTSInstance::environment().getUserRoot(); }

std::string VQTTSHelp::androidPrefixForVersionPath() {
  return VQHelp::addSlashToPath(TTSInstance::environment().userDirectory()) + kVoiceFolderSuffix;
}

std::string VQTTSHelp::fullAndroidVoiceVersionPath() {
  return VQHelp::addSlashToPath(androidPrefixForVersionPath()) + kVoiceVersion;
}

void VQTTSHelp::checkVoiceInitDeclaration() {
  const TTSEnvironment& environment = TTSInstance::environment();
  const std::string separator = environment.folderSeparator();
  // No separator is added after the root, so it has to bring its own: root "/u/" and separator "/"
  // give "/u/tts/voice/160".
  const std::string folder =
      environment.getUserRoot() + kVoiceFolderSuffix + separator + kVoiceVersion;
  checkVoiceFolder(environment, folder, separator);
}

void VQTTSHelp::didFinishSpeaking(bool ok) { TTSInstance::getInstance()->didFinishSpeaking(ok); }

void VQTTSHelp::willSpeakAtLocation(int location) {
  TTSInstance::getInstance()->willSpeakAtLocation(location);
}

std::string VQTTSHelp::handleHeatherExceptions(const std::string& text) {
  return rewrite(text, {{"ab", "'ab"},
                        {"cer", "ser"},
                        {"i'm", "I'm"},
                        {"been", "'been"},
                        {"your", "'your"},
                        {"must", "'must"},
                        {"with", "'with"},
                        {"shall", "shall'"},
                        {"black", "black'"}});
}

std::string VQTTSHelp::handleRachelExceptions(const std::string& text) {
  return rewrite(text, {{"i'm", "I'm"}, {"ab", "'ab"}, {"ba", "'ba"}});
}

std::string VQTTSHelp::handleTracyExceptions(const std::string& text) {
  // "of" is settled before the table because its result depends on a setting: it stays "of" while
  // getAbbreviations() is true and becomes ":of," otherwise.
  if (text == "of") return TTSInstance::environment().getAbbreviations() ? text : ":of,";
  return rewrite(text, {{"i'm", "I'm"}, {"must", "'must"}});
}

std::map<std::string, std::string> VQTTSHelp::getPhonics() { return {}; }

std::string cppTTSExternalVoiceSuffix() { return VQTTSHelp::kVoiceFolderSuffix; }
std::string cppTTSExternalVoiceVersion() { return VQTTSHelp::kVoiceVersion; }
// Only the value 1 counts as success; any other number is reported as false.
void cppDidFinishSpeaking(int ok) { VQTTSHelp::didFinishSpeaking(ok == 1); }
void cppWillSpeakAtLocation(int location) { VQTTSHelp::willSpeakAtLocation(location); }

void installSpeechNatives() {
  // Taken by reference, so the assignments reach the host's own table and not a copy.
  host::Natives& table = host::natives();
  table.cppTTSExternalVoiceSuffix = cppTTSExternalVoiceSuffix;
  table.cppTTSExternalVoiceVersion = cppTTSExternalVoiceVersion;
  table.cppDidFinishSpeaking = cppDidFinishSpeaking;
  table.cppWillSpeakAtLocation = cppWillSpeakAtLocation;
}
