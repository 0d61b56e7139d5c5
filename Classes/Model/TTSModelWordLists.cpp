// The model's two word-list trees: loading, saving, import and export.
#include <algorithm>
#include <set>

#include "App/LocaleHelper.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Files/VQZipHelp.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Services/VQAppHelper.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Users/VQProfilesActivities.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizList.h"
#include "Quiz/QuizWordList.h"
#include "Quiz/QuizXMLHelper.h"
#include "Reports/ActivityResult.h"
#include "Reports/ProfilesReports.h"
#include "Reports/aResult.h"
#include "platform/engine/base/Log.h"

namespace {

// Looks at the top level only: a tree whose one folder holds no lists does not count as empty
// here.
bool isEmptyTree(const QuizList* tree) {
  return tree->getContainers().empty() && tree->getWordLists().empty();
}

// The tree of a resource file, read as it is: a resource is never repaired in
// place (an unreadable one gives an empty tree).
QuizList* loadResourceTree(const std::string& path, bool editable) {
  // No path or no file gives the empty tree without a log line; only a file that is there but
  // gives no tree is logged. Callers therefore never get null from a failed read.
  if (!path.empty() && VQFileHelper::fileExistAtPath(path)) {
    if (QuizList* tree = QuizXMLHelper::quizListFromText(VQFileHelper::readStringFile(path),
                                                         editable)) {
      return tree;
    }
    stage::log("\n## VQERROR::TTSModel: the resource lists could not be read %s", path.c_str());
  }
  return QuizList::create();
}

// Whether the loader backed the file up ("<path>.<seconds>") at one of the
// seconds from `since` to now.
bool backedUpSince(const std::string& path, long since) {
  // The clock is read again on each pass, so seconds that go by during the search are covered too.
  // With `since` 100 and the clock at 102, the names tried end in ".100", ".101" and ".102".
  for (long second = since; second <= VQHelp::timeSinceZero(); ++second) {
    if (VQFileHelper::fileExistAtPath(path + "." + std::to_string(second))) return true;
  }
  return false;
}

}  // namespace

// Prefers the saved copy in the user folder, which carries the scores, and falls back to the
// resource under "data/". The member ends up with a tree flagged as built-in on either path, even
// if that tree is empty.
void TTSModel::loadBuiltInQuizzes() {
  const std::string name = LocaleHelper::localizedQuizListFilename() + ".xml";
  builtInQuizPath_ = keptFilePath(VQFileHelper::pathForFileAndInUserDir(name, true));
  QuizList* tree = nullptr;
  if (!builtInQuizPath_.empty() && VQFileHelper::fileExistAtPath(builtInQuizPath_)) {
    // Taken before the load, because a backup is named after the second it was made in. A time
    // read afterwards could be later than that second, and backedUpSince would miss the file.
    const long loadStart = VQHelp::timeSinceZero();
    QuizList* saved = QuizXMLHelper::loadQuizList(builtInQuizPath_, false);
    // A file that parses but holds nothing is refused as well. It has nothing to lose, so its path
    // is kept and the next save may write over it; only a failed load goes through the backup test
    // below.
    if (!saved->getLoadFailed() && !isEmptyTree(saved)) {
      tree = saved;
    } else {
      // The child still gets the edition's lists. The damaged copy is left
      // as it is; the next save replaces it only when the loader kept a
      // backup of it.
      stage::log("\n## VQERROR::TTSModel: the saved built-in lists could not be read %s",
                 builtInQuizPath_.c_str());
      if (saved->getLoadFailed() && !backedUpSince(builtInQuizPath_, loadStart)) {
        stage::log("\n## VQERROR::TTSModel: no backup of %s, the built-in lists are not saved",
                   builtInQuizPath_.c_str());
        // The empty path is what blocks saving: saveBuiltInQuizList returns false on it, so scores
        // of this session stay in memory and the unreadable file is left untouched until the lists
        // are loaded again.
        builtInQuizPath_.clear();
      }
    }
  }
  if (tree == nullptr) {
    const std::string path = VQFileHelper::pathForFileAndInUserDir("data/" + name, false);
    if (!VQFileHelper::fileExistAtPath(path)) {
      stage::log("Error::TTSModel::initAll: pathToBuiltInQuizInBundle not found %s", path.c_str());
    }
    // Also reached when the file is missing. The empty tree that comes back then keeps the calls
    // on `tree` below valid.
    tree = loadResourceTree(path, false);
  }
  tree->setIsBuiltInQuiz(true);
  stage::safeAssign(builtInQuiz_, tree);
}

// Tries three sources in order: the user's own file, a fresh copy of the template, and the
// template read directly when there is no user path or the copy fails. In that last case the path,
// if there is one, stays set, so a later save can still create the file.
void TTSModel::loadUserQuizzes() {
  userQuizPath_ = keptFilePath(LocaleHelper::userUserQuizListFile());
  stage::safeRelease(userQuiz_);
  QuizList* tree = nullptr;
  // There is no isEmptyTree test as for the built-in lists: a user file with no lists left in it
  // is not swapped for the template.
  if (!userQuizPath_.empty() && VQFileHelper::fileExistAtPath(userQuizPath_)) {
    tree = QuizXMLHelper::loadQuizList(userQuizPath_, true);
  } else {
    const std::string path = LocaleHelper::bundleUserQuizListFile();
    if (!VQFileHelper::fileExistAtPath(path)) {
      stage::log("ERROR::TTSModel::loadUserQuizzes: no user quizz default file");
    }
    // The template is read from a copy in the user folder, so a repair by
    // the loader only ever touches the user's file.
    if (!userQuizPath_.empty() && VQFileHelper::fileExistAtPath(path) &&
        VQFileHelper::copyFileAsDataFromFullPath(path, userQuizPath_)) {
      // From here on the copy is the user's file; the next load finds it and takes the first
      // branch.
      tree = QuizXMLHelper::loadQuizList(userQuizPath_, true);
    } else {
      tree = loadResourceTree(path, true);
    }
  }
  // Further list files of the user folder would join as folders through the
  // per-folder prefix; no edition sets one, so the user's lists are one file.
  stage::safeAssign(userQuiz_, tree);
}

// Returns false without writing when there is no tree, or when loadBuiltInQuizzes cleared the path
// to protect a damaged file.
bool TTSModel::saveBuiltInQuizList() {
  if (builtInQuiz_ == nullptr || builtInQuizPath_.empty()) return false;
  return QuizXMLHelper::saveBuiltInQuiz(builtInQuiz_, builtInQuizPath_);
}

// A missing tree, an empty path and a failed write all end in the same alert. Nothing is returned,
// so the failure is told to the user and not to the calling method.
void TTSModel::saveQuizUserList() {
  if (userQuiz_ != nullptr && !userQuizPath_.empty() &&
      QuizXMLHelper::saveUserQuizzesListAndFilePath(userQuiz_, userQuizPath_)) {
    return;
  }
  showAlertDialogInModel(
      VQLocalization::getString("Error", ""),
      VQLocalization::getString(
          "Sorry there was an error when saving your list. Please email us at ", "") +
          LocaleHelper::getSupportEmail());
}

// Both trees are reset in memory before either is written. The result speaks for the built-in file
// only; trouble with the user's file shows as the alert of saveQuizUserList.
bool TTSModel::resetAllScores() {
  if (userQuiz_ != nullptr) userQuiz_->resetAllScore();
  if (builtInQuiz_ != nullptr) builtInQuiz_->resetAllScore();
  saveQuizUserList();
  return saveBuiltInQuizList();
}

// Sends the file down one of three routes: archive, profanity list or word list. The result says
// whether a word list joined the user's tree, which is why the profanity route returns false even
// after a successful copy.
bool TTSModel::createNewUserQuizFromURL(const std::string& path, const std::string& hint) {
  // An archive by its extension or by the name (or mime type) the host gave;
  // a word file whose name merely holds "zip" is no archive.
  const auto isZip = [](const std::string& name) {
    return VQHelp::stringEqualsIgnoreCase(VQHelp::getExtension(name), "zip");
  };
  // The hint matters when the local path has lost its extension: "download" with the hint
  // "Animals.ZIP" is an archive, while "zipwords.txt" with an empty hint is not.
  const bool archive = isZip(path) || isZip(hint) ||
                       VQHelp::stringEqualsIgnoreCase(hint, "application/zip");
  if (archive) return importQuizzesFromZip(path);
  // Must come before the word-list import, which would otherwise take this file for a list.
  // Archive entries do not pass through here, as importQuizzesFromZip calls the list import
  // directly.
  if (VQHelp::fileNameFromPath(path) == LocaleHelper::localizedProfanityFilename()) {
    const std::string destination = keptFilePath(
        VQFileHelper::pathForFileAndInUserDir(LocaleHelper::localizedProfanityFilename(), true));
    std::string within;
    // The text itself is not used. The read is a test, made before the copy so that a file failing
    // it never replaces the one in the user folder.
    if (!VQFileHelper::readStringFileWithin(path, &within)) {
      showAlertDialogInModel(
          "Error", VQLocalization::getString("Sorry, there was an error when importing the word list", ""));
      return false;
    }
    if (destination.empty() || !VQFileHelper::copyFileAsDataFromFullPath(path, destination)) {
      stage::log("\n## VQERROR::TTSModel::createNewUserQuizFromURL profanity file not copied");
      return false;
    }
    updateProfanities();
    return false;
  }
  return createNewUserQuizFromURLAndShowAlertViews(path, true);
}

// Unpacks, imports entry by entry, clears up, then reports. For "a.xml", "b.png" and "c.xml",
// where the last holds no list, `tried` is 2 and `imported` is 1: the user sees the error for the
// third entry and the success message, and the result is true.
bool TTSModel::importQuizzesFromZip(const std::string& path) {
  int tried = 0;
  int imported = 0;
  if (VQZipHelp::uncompress(VQFileHelper::bundlePathForFile(path, ""))) {
    const std::string folder = VQZipHelp::pathForUnzipping();
    const std::string separator = VQSystem::folderSeparator();
    for (const std::string& entry : VQHelp::split(VQSystem::listFiles(folder), "<||>")) {
      // Entries of other kinds are passed over without being counted, so an archive of pictures
      // leaves `tried` at 0 and gets the single error at the end.
      if (!VQHelp::contains(entry, LocaleHelper::getUserQuizFileExtension()) &&
          !VQHelp::contains(entry, ".xml")) {
        continue;
      }
      ++tried;
      // The false argument silences the success message only. Each imported entry also saves the
      // user's file itself, so earlier entries are kept if a later one fails.
      if (createNewUserQuizFromURLAndShowAlertViews(folder + separator + entry, false)) {
        ++imported;
      }
    }
  } else {
    stage::log("\n## VQERROR::TTSModel::importQuizzesFromZip archive not unpacked");
  }
  auto* context = VQSingleton<VQSystemContext>::getInstance();
  // Clearing is done after a failed unpacking too. The loop above takes whatever matching files
  // the folder lists, so leftovers could slip into the next import. The import folder is emptied
  // as well, so `path` should not be used after this.
  context->clearDirectory(VQZipHelp::pathForUnzipping(), false);
  context->clearDirectory(VQAppHelper::getImportPath(), false);
  // Each entry without a list already said so; an archive that gave no entry
  // at all (refused or empty) says it once.
  if (imported > 0) {
    showAlertDialogInModel("", VQLocalization::getString("Word Lists imported successfully", ""));
  } else if (tried == 0) {
    showAlertDialogInModel(
        "Error", VQLocalization::getString("Sorry, there was an error when importing the word list", ""));
  }
  return imported > 0;
}

bool TTSModel::createNewUserQuizFromURLAndShowAlertViews(const std::string& path,
                                                         bool showAlerts) {
  stage::Vector<QuizWordList*> lists = QuizXMLHelper::importWordList(path);
  // A file without lists and a missing user tree give the same error, shown whatever `showAlerts`
  // says; importQuizzesFromZip relies on that for its entries.
  if (lists.empty() || userQuiz_ == nullptr) {
    showAlertDialogInModel(
        "Error", VQLocalization::getString("Sorry, there was an error when importing the word list", ""));
    return false;
  }
  // One file can hold several lists. Each goes to the very front, so A, B, C from the file end up
  // as C, B, A ahead of the older lists.
  for (QuizWordList* list : lists) userQuiz_->pushToWordListsStart(list);
  saveQuizUserList();
  if (showAlerts) {
    const std::string format =
        VQLocalization::getString("Word List %s was imported successfully !", "");
    std::string message = format;
    // The name is put in by text replacement, not by a format call, so a percent sign in it is not
    // read as a directive. With several lists in the file, only the first is named.
    VQStr::replaceDirect(message, "%s", lists.at(0)->getName(), true);
    showAlertDialogInModel(VQLocalization::getString("Import", ""), message);
  }
  return true;
}

namespace {

// Returns the path written, or an empty string for a null list or a failed write. `taken` is null
// for a single export, while an export of all lists passes the same set for every list.
std::string exportOne(QuizWordList* list, std::set<std::string>* taken) {
  if (list == nullptr) return "";
  const std::string path = VQHelp::addSlashToPath(VQAppHelper::getExportPath()) +
                           QuizXMLHelper::exportFileName(list->getName(), taken);
  return QuizXMLHelper::exportUserQuizAndFilePath(list, path) ? path : "";
}

}  // namespace

std::string TTSModel::exportUserQuiz(QuizWordList* list) { return exportOne(list, nullptr); }

std::string TTSModel::exportAllUserQuizzes() {
  if (userQuiz_ == nullptr) return "";
  // These are the top-level lists only; lists inside folders are not part of the export.
  const stage::Vector<QuizWordList*> lists = userQuiz_->getWordLists();
  if (lists.empty()) return "";
  std::set<std::string> taken;
  std::string joined;
  for (QuizWordList* list : lists) {
    const std::string path = exportOne(list, &taken);
    // One list that cannot be written is left out and the others still go into the archive. The
    // result is empty only if none could be written.
    if (path.empty()) continue;
    if (!joined.empty()) joined += "<||>";
    joined += path;
  }
  if (joined.empty()) return "";
  const std::string archive = VQHelp::addSlashToPath(VQAppHelper::getExportPath()) +
                              LocaleHelper::getAllUserQuizzesZipFileName();
  VQSingleton<VQSystemContext>::getInstance()->zipFilePaths(joined, archive);
  return archive;
}

// Call this before the list itself takes the new name: past runs are found by comparing their name
// with the one the list still has.
void TTSModel::updateReportsWithQuizNameChanged(QuizWordList* list, const std::string& newName) {
  if (list == nullptr || profiles_ == nullptr) return;
  const std::vector<std::string> words = list->getWords();
  const auto holdsWord = [&words](const std::string& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
  };
  bool renamed = false;
  for (VQProfilesActivities* activities : profiles_->getAllActivities()) {
    for (ActivityResult* run : activities->getResults()) {
      if (!VQHelp::stringEquals(run->name, list->getName())) continue;
      // Another list may bear the same name, so the words decide too. For a list of "cat" and
      // "dog", a run with "cat" is renamed and a run with "cat" and "sun" is not. A run with no
      // recorded words passes on its name alone.
      const bool allWordsInList =
          std::all_of(run->results.begin(), run->results.end(),
                      [&](const aResult* entry) { return holdsWord(entry->name); });
      if (!allWordsInList) continue;
      run->name = newName;
      renamed = true;
    }
  }
  // Written once after the loops, and not at all when no run matched.
  if (renamed) profiles_->saveToDisk();
}
