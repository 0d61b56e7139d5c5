// The model's pronunciation exceptions and profanity lists.
#include <algorithm>

#include "App/LocaleHelper.h"
#include "Kestrova/Audio/VQHelpAudio.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Text/VQHelp.h"
#include "Model/TTSModel.h"
#include "Model/UserException.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"


namespace {

// Holds one exception per line, the word, a blank, then the replacement text. initUserExceptions
// reads this form and userExceptionsUpdated writes it, so the two must change together.
const char* const kExceptionsFile = "userExceptions.txt";
const char* const kSoundExtension = ".3gp";

// Compares whole entries: with "abc" listed, "ABC" is a hit but "abcd" is not.
bool listHoldsIgnoringCase(const std::vector<std::string>& list, const std::string& word) {
  return std::any_of(list.begin(), list.end(), [&word](const std::string& entry) {
    return VQHelp::stringEqualsIgnoreCase(entry, word);
  });
}

}  // namespace

// ---- Exceptions ----

std::string TTSModel::getUserExceptionFilePath() const {
  return keptFilePath(VQFileHelper::pathForFileAndInUserDir(kExceptionsFile, true));
}

// Rebuilds the list from the file. The old entries are released first, so a second call leaves no
// duplicates, and entries that were added but never written are lost. With no user root the list
// ends up empty.
void TTSModel::initUserExceptions() {
  for (UserException* exception : userExceptions_) exception->release();
  userExceptions_.clear();
  const std::string path = getUserExceptionFilePath();
  if (path.empty()) return;
  for (const std::string& rawLine : VQFileHelper::getFileLinesAsArray(path)) {
    const std::string line = VQHelp::trim(rawLine);
    // A line without a blank has a word but no replacement, so it is skipped. This also passes
    // over the lone newline that userExceptionsUpdated writes for an empty list.
    if (!VQHelp::contains(line, " ")) continue;
    const std::vector<std::string> pieces = VQHelp::split(line, " ");
    if (pieces.size() < 2) continue;
    const std::string& word = pieces[0];
    std::string text = pieces[1];
    // The replacement may itself hold blanks, so the pieces after the first are joined again: "tom
    // #Thomas Smith" gives the word "tom" and the text "#Thomas Smith".
    for (size_t i = 2; i < pieces.size(); ++i) text += " " + pieces[i];
    // In the file "#" marks plain text, while in memory it is the phonetic text that carries a
    // marker. "#Thomas Smith" becomes "Thomas Smith", and a text without "#" gets kPhoneticMarker
    // in front.
    if (VQHelp::contains(text, "#")) {
      VQStr::replaceDirect(text, "#", "");
    } else {
      text = UserException::kPhoneticMarker + text;
    }
    const bool isAudio = !getFilePathForExistingAudioException(word).empty();
    UserException* exception = UserException::create(word, text, isAudio);
    // The list owns one reference to each entry. It is given back in removeUserExceptions or at
    // the next load.
    exception->retain();
    userExceptions_.push_back(exception);
  }
}

std::vector<UserException*> TTSModel::getUserExceptions() const {
  // Retains through a const method: the list is unchanged but the reference counts are not, so
  // even a caller that only looks must release each entry.
  for (UserException* exception : userExceptions_) exception->retain();
  return userExceptions_;
}

// Changes memory only. The file and the engine's dictionary follow when userExceptionsUpdated is
// called. Null is ignored, and a word already listed is not looked for.
void TTSModel::addUserException(UserException* exception) {
  if (exception == nullptr) return;
  if (!exception->canBeStored()) {
    // Its line would read back as another exception, or as two.
    stage::log("\n## VQERROR::TTSModel::addUserException refused, its line would not read back as it: %s",
               exception->getWord().c_str());
    return;
  }
  exception->retain();
  userExceptions_.push_back(exception);
}

void TTSModel::removeUserExceptions(UserException* exception) {
  // Finds the entry by pointer, not by word, so another object with the same word is not removed.
  const auto it = std::find(userExceptions_.begin(), userExceptions_.end(), exception);
  if (it != userExceptions_.end()) {
    userExceptions_.erase(it);
    exception->release();
  }
  // Runs even when nothing was removed, so this call also writes out earlier changes still held in
  // memory.
  userExceptionsUpdated();
}

// Puts words in lower case before sorting, since the plain string comparison would otherwise place
// "Zoo" before "apple". It edits the shared objects in place, and writes nothing to disk.
void TTSModel::sortUserExceptions() {
  for (UserException* exception : userExceptions_) {
    exception->setWord(VQHelp::toLower(exception->getWord()));
    exception->setIsAudio(!getFilePathForExistingAudioException(exception->getWord()).empty());
  }
  std::sort(userExceptions_.begin(), userExceptions_.end(),
            [](const UserException* a, const UserException* b) {
              return a->getWord() < b->getWord();
            });
}

void TTSModel::userExceptionsUpdated() {
  std::string text;
  for (const UserException* exception : userExceptions_) {
    // The editor changes listed exceptions in place: one whose word took a
    // blank since is left out rather than written as a different one.
    if (!exception->canBeStored()) {
      stage::log("\n## VQERROR::TTSModel::userExceptionsUpdated left out, its line would not read back as it: %s",
                 exception->getWord().c_str());
      continue;
    }
    text += exception->getWord() + " " + exception->getReplaceByForAcapelaDico() + "\n";
  }
  // An empty list still replaces the file's former content, with a single newline that the loader
  // skips.
  if (text.empty()) text = "\n";
  const std::string path = getUserExceptionFilePath();
  // Without a user root there is no file to rebuild the dictionary from.
  if (path.empty()) return;
  if (!stage::FileUtils::getInstance()->writeStringToFile(text, path)) {
    stage::log("  > Impossible to save exception at path: ");
    VQHelp::logPath(path);
  }
  TTSInstance::getInstance()->userDicoUpdated();
}

bool TTSModel::isAnException(const std::string& word) const {
  return std::any_of(userExceptions_.begin(), userExceptions_.end(),
                     [&word](const UserException* exception) {
                       return VQHelp::stringEqualsIgnoreCase(exception->getWord(), word);
                     });
}

// With checkFiles the disk is searched at each call. Without it the answer comes from the entries'
// audio flags, which loading and sorting set from that same search, so a recording made since may
// not show yet.
bool TTSModel::isAudioException(const std::string& word, bool checkFiles) const {
  if (checkFiles) return !getFilePathForExistingAudioException(word).empty();
  return std::any_of(userExceptions_.begin(), userExceptions_.end(),
                     [&word](const UserException* exception) {
                       return exception->getIsAudio() &&
                              VQHelp::stringEqualsIgnoreCase(exception->getWord(), word);
                     });
}

std::string TTSModel::getFilePathForExistingAudioException(const std::string& word) const {
  const std::string path = VQHelpAudio::getSoundPathForWord(word);
  // The direct path counts only when the file exists under the user root; a sound found elsewhere
  // is not the user's recording.
  if (!path.empty() && VQSystem::fileExists(path) &&
      VQHelp::contains(path, VQDevice::getInstance()->getUserRoot())) {
    return path;
  }
  // A recording whose file name differs only in letter case: compare the same
  // file-name form the recorder writes.
  const std::string wanted = VQFileHelper::replaceAccents(VQHelp::toLower(word)) + kSoundExtension;
  const std::string folder = VQFileHelper::getWritablePath();
  for (const std::string& entry : VQHelp::split(VQSystem::listFiles(folder), "<||>")) {
    if (!VQHelp::contains(entry, kSoundExtension)) continue;
    if (VQHelp::stringEqualsIgnoreCase(wanted, entry)) return folder + entry;
  }
  return "";
}

// Gives the path whether or not a file is there, unlike getFilePathForExistingAudioException.
std::string TTSModel::getFilePathForAudioException(const std::string& word) const {
  return VQHelpAudio::getSoundPathForWord(word);
}

// ---- Profanity ----

void TTSModel::initProfanities() {
  profanityList_ = LocaleHelper::getProfanityList();
  // The sound list starts as a copy of the word list, so whatever checkForProfanity catches is
  // caught by checkForProfanitySound too. updateProfanities keeps this true by adding its lines to
  // both.
  profanitySoundList_ = profanityList_;
  const std::vector<std::string> sounds = LocaleHelper::getProfanitySoundList();
  profanitySoundList_.insert(profanitySoundList_.end(), sounds.begin(), sounds.end());
}

// Appends to the lists, so it has to run after initProfanities, which replaces them and would drop
// the user's lines.
void TTSModel::updateProfanities() {
  const std::string path = keptFilePath(
      VQFileHelper::pathForFileAndInUserDir(LocaleHelper::localizedProfanityFilename(), true));
  if (path.empty() || !VQFileHelper::fileExistAtPath(path)) return;
  std::string text;
  if (!VQFileHelper::readStringFileWithin(path, &text)) return;  // no list of ours
  const std::vector<std::string> lines = VQFileHelper::getTextLinesAsArray(std::move(text));
  profanityList_.insert(profanityList_.end(), lines.begin(), lines.end());
  profanitySoundList_.insert(profanitySoundList_.end(), lines.begin(), lines.end());
}

bool TTSModel::checkForProfanity(const std::string& word) const {
  return listHoldsIgnoringCase(profanityList_, word);
}

bool TTSModel::checkForProfanitySound(const std::string& word) const {
  return listHoldsIgnoringCase(profanitySoundList_, word);
}
