// The engine user dictionary and the abbreviation lists of TTSInstance.
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Text/VQHelp.h"
#include "Model/KeptFilePath.h"
#include "Speech/TTSInstance.h"
#include "Speech/VQTTS.h"
#include "Speech/VQTTSHelp.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

// Takes the pieces from index `first` on, with one space between them: {"Dr", "Doctor", "No"} from
// 1 gives "Doctor No". When `first` is at or past the end, the result is an empty text.
std::string joinFrom(const std::vector<std::string>& pieces, size_t first) {
  std::string joined;
  for (size_t i = first; i < pieces.size(); ++i) {
    if (!joined.empty()) joined += " ";
    joined += pieces[i];
  }
  return joined;
}

// "abbrev/<kind>-<locale>.txt" among the resources.
std::string abbreviationFile(const std::string& kind) {
  // With kind "Abbrev-change" and locale "en", the environment is asked for
  // "abbrev/Abbrev-change-en.txt".
  const TTSEnvironment& environment = TTSInstance::environment();
  return environment.resourcePath("abbrev/" + kind + "-" + environment.getLocaleForVersion() + ".txt");
}

// An empty path gives an empty list without any read, so the lists built from it simply end up
// with no entries.
std::vector<std::string> resourceLines(const std::string& path) {
  if (path.empty()) return {};
  return speechFileLines(path);
}

// Whether a file the pipeline writes lies inside the user root, by the rule
// the model keeps its files by.
bool isInUserRoot(const std::string& path) {
  return isKeptFilePath(VQTTSHelp::getUserDicoDirPath(), path);
}

// The dictionary's path in the user root; empty (and logged) while the user
// root is unknown, so nothing is ever written beside the working directory.
std::string userDicoPath() {
  // The name is appended directly, so the root has to end with its separator: "/data/" gives
  // "/data/exceptions.userdico".
  const std::string path = VQTTSHelp::getUserDicoDirPath() + TTSInstance::kUserDicoName;
  if (!isInUserRoot(path)) {
    stage::log("\n## VQError no user root for the user dico/exceptions");
    return "";
  }
  return path;
}

}  // namespace

void TTSInstance::initUserDico() {
  // The rebuild replaces the file whole; a failed write keeps the old one.
  initUserDicoForBundledVoices(true);
  // Sent after the rebuild, so a listener that calls isWordInUserDico while answering is served
  // from the new word list.
  environment().notifyEvent("TTSNOTIF_VOICE_SPEAKER");
}

void TTSInstance::userDicoUpdated() {
  initUserDicoForBundledVoices(true);
  environment().notifyEvent("TTSNOTIF_VOICE_SPEAKER");
}

void TTSInstance::initUserDicoForBundledVoices(bool) {
  stage::FileUtils* files = stage::FileUtils::getInstance();
  // Cleared ahead of the early return: with no user root, isWordInUserDico answers false instead
  // of matching words of an earlier build.
  userDicoWords_.clear();
  const std::string dicoPath = userDicoPath();
  if (dicoPath.empty()) return;
  const std::string exceptionsPath = environment().getUserExceptionFilePath();
  std::vector<std::string> lines;
  if (files->isFileExist(exceptionsPath)) {
    lines = speechFileLines(exceptionsPath);
  } else if (isInUserRoot(exceptionsPath)) {
    // `lines` stays empty on this path, so the dictionary written below holds only its
    // "exceptions." line.
    VQFileHelper::saveStringFile(exceptionsPath, "\n");  // logs its own failure
  }
  std::string content = "exceptions.\n";
  for (const std::string& line : lines) {
    const std::string trimmed = VQHelp::trim(line);
    // A trimmed line without a space has a word but no replacement, or is blank; either way it
    // gives no entry.
    if (!VQHelp::stringContains(trimmed, " ")) continue;
    const std::vector<std::string> pieces = VQHelp::split(trimmed, " ");
    if (pieces.empty()) continue;
    const std::string& word = pieces[0];
    const std::string replacement = joinFrom(pieces, 1);
    userDicoWords_.push_back(word);
    // Each exception is written twice, with and without a final point, so both forms of the word
    // have an entry. The line "Dr Doctor No" yields "Dr." and "Dr", both replaced by "Doctor No";
    // only "Dr" goes into userDicoWords_.
    content += word + ".\t13\t" + replacement + "\n";
    content += word + "\t13\t" + replacement + "\n";
  }
  if (!files->writeStringToFile(content, dicoPath)) {
    stage::log("\n## VQError writing user dico/exceptions");
    VQHelp::logPath(dicoPath);
  }
  VQTTS::updateAndroidExceptionsFiles(dicoPath, kUserDicoName);
}

bool TTSInstance::isWordInUserDico(const std::string& text) const {
  for (const std::string& word : userDicoWords_) {
    if (VQHelp::stringEquals(word, text)) return true;
  }
  return false;
}

void TTSInstance::initAbbreviations() {
  abbreviationsToSpell_ = resourceLines(abbreviationFile("Abbrev-force-spell"));
}

bool TTSInstance::handleAbbreviationsToSpell(const std::string& text) const {
  // Texts of one letter or none are refused before the list is read, so an entry of a single
  // letter in the resource never matches.
  if (VQHelp::numberOfLetter(text) <= 1) return false;
  for (const std::string& entry : abbreviationsToSpell_) {
    if (VQHelp::stringEquals(entry, text)) return true;
  }
  return false;
}

void TTSInstance::initExceptions() {
  abbreviationChanges_.clear();
  for (const std::string& line : resourceLines(abbreviationFile("Abbrev-change"))) {
    const std::string trimmed = VQHelp::trim(line);
    if (trimmed.empty()) continue;
    const std::vector<std::string> letters = VQHelp::lettersOfWord(trimmed);
    // A line whose first letter is "/" is a remark in the resource, not an abbreviation.
    if (!letters.empty() && letters[0] == "/") continue;
    const std::vector<std::string> pieces = VQHelp::split(trimmed, " ");
    if (pieces.size() < 2) continue;
    // The first piece is the key and the rest its replacement: "etc et cetera" maps "etc" to "et
    // cetera".
    abbreviationChanges_.emplace(pieces[0], joinFrom(pieces, 1));  // the first line wins
  }
}

std::string TTSInstance::handleGenericAbbreviations(const std::string& text) const {
  // The whole text has to equal a key exactly; an abbreviation inside a longer text is left alone.
  auto it = abbreviationChanges_.find(text);
  if (it == abbreviationChanges_.end()) return text;
  std::string value = it->second;
  // Only speaker 1 gets its phoneme symbols rewritten, and only in values that contain "Prn";
  // plain replacement words keep their capitals.
  if (environment().getSpeaker() == 1 && VQHelp::stringContains(value, "Prn")) {
    value = VQHelp::replace(value, "E", "e1");
    // "AI" has to go before the single "A". It becomes "aI", which the next step no longer
    // touches; in the other order "AI" would end as "QI".
    value = VQHelp::replace(value, "AI", "aI");
    value = VQHelp::replace(value, "A", "Q");
  }
  return value;
}
