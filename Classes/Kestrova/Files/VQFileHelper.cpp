/*
 * Puts the app's own rules for paths, whole files, property lists and file names on top of the
 * engine's file utilities. Saving and copying methods return whether they succeeded, while several
 * readers answer a missing file with empty content. A dictionary file that exists but does not
 * parse counts as damaged: saveValueMapFile copies it aside before replacing it, and
 * valueMapSynchronize saves by the same route. Words that become file names pass through a table
 * of ASCII tokens that is built once.
 */
#include "Kestrova/Files/VQFileHelper.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string_view>
#include <unordered_map>

#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/AtomicFile.h"
#include "platform/engine/platform/Plist.h"

namespace {

stage::FileUtils* files() { return stage::FileUtils::getInstance(); }

// One letter in UTF-8 and the ASCII text that replaces it in a file name. Accented letters must be
// listed in composed form, because replaceAccents composes a word before looking its letters up.
struct Token {
  const char* letter;
  const char* token;
};

// Letters with no plain-ASCII file name, and their tokens.
constexpr Token kTokens[] = {
    {"á", "__aacute__"},      {"Á", "__aacute__-maj"},
    {"ä", "__adiaeresis__"},  {"Ä", "__adiaeresis__-maj"},
    {"à", "__agrave__"},      {"À", "__agrave__-maj"},
    {"â", "__acircumflex__"}, {"Â", "__acircumflex__-maj"},
    {"æ", "__edansla__"},     {"Æ", "__edansla__-maj"},
    {"å", "__arond__"},       {"Å", "__arond__-maj"},
    {"ß", "__eszett__"},
    {"ç", "__ccedilla__"},    {"Ç", "__ccedilla__-maj"},
    {"é", "__eacute__"},      {"É", "__eacute__-maj"},
    {"è", "__egrave__"},      {"È", "__egrave__-maj"},
    {"ê", "__ecircumflex__"}, {"Ê", "__ecircumflex__-maj"},
    {"ë", "__ediaeresis__"},  {"Ë", "__ediaeresis__-maj"},
    {"í", "__iacute__"},      {"Í", "__iacute__-maj"},
    {"ï", "__idiaeresis__"},  {"Ï", "__idiaeresis__-maj"},
    {"î", "__icircumflex__"}, {"Î", "__icircumflex__-maj"},
    {"ñ", "__ntilde__"},      {"Ñ", "__ntilde__-maj"},
    {"ó", "__oacute__"},      {"Ó", "__oacute__-maj"},
    {"ö", "__odiaeresis__"},  {"Ö", "__odiaeresis__-maj"},
    {"ô", "__ocircumflex__"}, {"Ô", "__ocircumflex__-maj"},
    {"ø", "__oempty__"},      {"Ø", "__oempty__-maj"},
    {"œ", "__edanslo__"},     {"Œ", "__edanslo__-maj"},
    {"ú", "__uacute__"},      {"Ú", "__uacute__-maj"},
    {"ù", "__ugrave__"},      {"Ù", "__ugrave__-maj"},
    {"ü", "__udiaeresis__"},  {"Ü", "__udiaeresis__-maj"},
    {"û", "__ucircumflex__"}, {"Û", "__ucircumflex__-maj"},
    // The basic hiragana, in the order of the syllabary.
    {"あ", "Hir-A"},  {"い", "Hir-I"},  {"う", "Hir-U"},  {"え", "Hir-E"},  {"お", "Hir-O"},
    {"か", "Hir-KA"}, {"き", "Hir-KI"}, {"く", "Hir-KU"}, {"け", "Hir-KE"}, {"こ", "Hir-KO"},
    {"さ", "Hir-SA"}, {"し", "Hir-SI"}, {"す", "Hir-SU"}, {"せ", "Hir-SE"}, {"そ", "Hir-SO"},
    {"た", "Hir-TA"}, {"ち", "Hir-TI"}, {"つ", "Hir-TU"}, {"て", "Hir-TE"}, {"と", "Hir-TO"},
    {"な", "Hir-NA"}, {"に", "Hir-NI"}, {"ぬ", "Hir-NU"}, {"ね", "Hir-NE"}, {"の", "Hir-NO"},
    {"は", "Hir-HA"}, {"ひ", "Hir-HI"}, {"ふ", "Hir-HU"}, {"へ", "Hir-HE"}, {"ほ", "Hir-HO"},
    {"ま", "Hir-MA"}, {"み", "Hir-MI"}, {"む", "Hir-MU"}, {"め", "Hir-ME"}, {"も", "Hir-MO"},
    {"や", "Hir-YA"}, {"ゆ", "Hir-YU"}, {"よ", "Hir-YO"},
    {"ら", "Hir-RA"}, {"り", "Hir-RI"}, {"る", "Hir-RU"}, {"れ", "Hir-RE"}, {"ろ", "Hir-RO"},
    {"わ", "Hir-WA"}, {"を", "Hir-WO"}, {"ん", "Hir-N"},
    // Phonetic symbols and signs.
    {"ʊ", "__uupsilon__"},
    {"ɑ", "__aalpha__"},
    {"ɒ", "__aalphapsd__"},
    {"ə", "__eepsilonpsd__"},
    {"ɜ", "__eepsilonrflct__"},
    {"ʳ", "__ccolouredvowel__"},
    {"ɪ", "__vvowelprclsd__"},
    {"?", "__qqmark__"},
    {"+", "__plus__"},
    {"=", "__equal__"},
    // Folder separators: a word must never name a path outside its folder.
    {"/", "__slash__"},
    {"\\", "__backslash__"},
};

// Built at first use and never deleted, so it stays usable while other static objects are
// destroyed at exit. The views point at string literals, which live as long as the program.
// emplace keeps the first entry, so a letter listed twice would keep its first token.
const std::unordered_map<std::string_view, std::string_view>& tokenTable() {
  static const auto* table = [] {
    auto* map = new std::unordered_map<std::string_view, std::string_view>();
    for (const Token& entry : kTokens) map->emplace(entry.letter, entry.token);
    return map;
  }();
  return *table;
}

}  // namespace

// ---- Paths ----

std::string VQFileHelper::getWritablePath() { return files()->getWritablePath(); }

// The user path is a plain join, made whether or not the file exists; no separator is added, so
// the writable path has to end with one. The other branch is a lookup through the engine, whose
// answer can be empty.
std::string VQFileHelper::pathForFileAndInUserDir(const std::string& name, bool inUserDir) {
  if (inUserDir) return getWritablePath() + name;
  return files()->fullPathForFilename(name);
}

std::string VQFileHelper::userPathForFile(const std::string& name) {
  return pathForFileAndInUserDir(name, true);
}

std::string VQFileHelper::bundlePathForFile(const std::string& name, const std::string& folder) {
  if (folder.empty()) return files()->fullPathForFilename(name);
  return files()->fullPathForFilename(folder + VQSystem::folderSeparator() + name);
}

bool VQFileHelper::fileExistAtPath(const std::string& path) { return files()->isFileExist(path); }

// ---- Whole files ----

std::string VQFileHelper::readStringFile(const std::string& path) {
  return files()->getStringFromFile(path);
}

// The result tells only whether the limit was kept. A file that is missing or can not be opened
// also returns true, with empty text; false means the file holds more than maxBytes, and the text
// is left empty then too.
bool VQFileHelper::readStringFileWithin(const std::string& path, std::string* text, size_t maxBytes) {
  text->clear();
  const std::string full = files()->fullPathForFilename(path);
  if (full.empty()) return true;
  std::ifstream in(full, std::ios::binary);
  if (!in) return true;
  // Read in pieces until one byte past the limit: that tells a file too big
  // whatever its kind (a pipe or a device has no size to ask for).
  std::string read;
  char piece[64 * 1024];
  // With a limit of 100,000 the first 65,536 bytes are within it, so a second piece is read; if
  // that one is full, the total of 131,072 ends the loop. Memory therefore stays within the limit
  // plus one piece. The last, partial read puts the stream in a failed state, but gcount still
  // reports its bytes, which is why the count is tested and not the stream.
  while (read.size() <= maxBytes && in.read(piece, sizeof piece).gcount() > 0) {
    read.append(piece, static_cast<size_t>(in.gcount()));
  }
  if (read.size() > maxBytes) {
    stage::log("\n## VQERROR::VQFileHelper: %s is over %zu bytes, not read", path.c_str(), maxBytes);
    return false;
  }
  *text = std::move(read);
  return true;
}

stage::Data VQFileHelper::readFile(const std::string& path) {
  return files()->getDataFromFile(path);
}

bool VQFileHelper::saveStringFile(const std::string& path, const std::string& text) {
  if (files()->writeStringToFile(text, path)) return true;
  stage::log("\n## VQERROR::VQFileHelper::saveStringFile: can not create file \n%s", path.c_str());
  return false;
}

bool VQFileHelper::saveFile(const std::string& path, const std::string& text) {
  // The text is written as a C string: up to its first NUL.
  const std::string_view content(text.c_str(), std::strlen(text.c_str()));
  if (stage::writeFileAtomically(path, content)) return true;
  stage::log("\n## VQERROR::VQFileHelper::saveFile: can not create file \n%s", path.c_str());
  return false;
}

// Empty data counts as failure, because the engine returns it for an unreadable file as well as
// for an empty one. The target is not written in that case.
bool VQFileHelper::copyFileAsDataFromFullPath(const std::string& from, const std::string& to) {
  const stage::Data data = readFile(from);
  if (!data.empty() && files()->writeDataToFile(data, to)) return true;
  VQHelp::warningError(" > ISSUE WITH A FILE");
  VQHelp::logPath(from);
  return false;
}

// The source is removed only once the copy has succeeded, so a failed move leaves it in place. An
// empty file can not be moved, since the copy refuses it. The returned true speaks for the copy,
// not for the removal.
bool VQFileHelper::moveFile(const std::string& from, const std::string& to) {
  if (!copyFileAsDataFromFullPath(from, to)) return false;
  files()->removeFile(from);
  return true;
}

bool VQFileHelper::createDirectory(const std::string& path) {
  return files()->createDirectory(path);
}

// ---- Damaged files ----

bool VQFileHelper::createBackup(const std::string& path) {
  if (!fileExistAtPath(path)) return false;
  char suffix[32];
  // The time value becomes an extra extension, as in "lists.xml.1700000000". The buffer has room
  // for the dot, the 20 characters of the longest 64-bit number and the terminator.
  std::snprintf(suffix, sizeof suffix, ".%" PRId64, static_cast<int64_t>(VQHelp::timeSinceZero()));
  return copyFileAsDataFromFullPath(path, path + suffix);
}

// True means the caller may go on and replace the file. A missing or empty file has nothing to
// keep, and answering here matters because createBackup would return false for both and so block
// the save.
bool VQFileHelper::backUpBeforeReplacing(const std::string& path) {
  if (!fileExistAtPath(path) || readFile(path).empty()) return true;
  return createBackup(path);
}

// ---- Plists and lines ----

stage::ValueMap VQFileHelper::defaultFromFlatFilePath(const std::string& path) {
  // A missing file yields an empty map, so callers can not tell it from an empty dictionary;
  // valueMapFromFile is the variant that reports damage.
  if (!files()->isFileExist(path)) {
    stage::log("\n## VQERROR::VQFileHelper::defaultFromFlatFilePath: file not found !!!");
    return stage::ValueMap();
  }
  return files()->getValueMapFromFile(path);
}

stage::ValueMap VQFileHelper::valueMapFromFile(const std::string& path, bool* damaged) {
  *damaged = false;
  // Missing is not damaged: an empty path or an absent file gives an empty map with the flag left
  // false. Only a file that is there and fails to parse sets it.
  if (path.empty() || !files()->isFileExist(path)) return stage::ValueMap();
  bool ok = false;
  stage::ValueMap map = stage::plist::parseDictionary(readStringFile(path), &ok);
  *damaged = !ok;
  return map;
}

bool VQFileHelper::isDamagedValueMapFile(const std::string& path) {
  bool damaged = false;
  valueMapFromFile(path, &damaged);
  return damaged;
}

bool VQFileHelper::saveValueMapFile(const stage::ValueMap& map, const std::string& path) {
  // The check and the copy must come before the write, which replaces the content. If the copy
  // fails, the damaged file stays untouched and the new map is not saved. A readable or missing
  // file is written without any copy.
  if (isDamagedValueMapFile(path) && !backUpBeforeReplacing(path)) {
    stage::log("\n## VQERROR::VQFileHelper::saveValueMapFile: unreadable file kept, no backup: %s",
               path.c_str());
    return false;
  }
  return files()->writeValueMapToFile(map, path);
}

// Gives the target exactly the keys of the defaults. With defaults {a:1, b:2} and a target {b:5,
// c:3}, the result is {a:1, b:5}, or {a:1, b:2} when overwrite is set. The target is saved only if
// something changed; with overwrite, any shared key counts as a change even when its value is
// equal.
void VQFileHelper::valueMapSynchronize(const std::string& defaultsPath,
                                       const std::string& targetPath, bool overwrite) {
  const stage::ValueMap defaults = defaultFromFlatFilePath(defaultsPath);
  // Without defaults every user key would count as extra: keep the file.
  if (defaults.empty()) return;
  stage::ValueMap target = defaultFromFlatFilePath(targetPath);

  bool changed = false;
  for (const auto& [key, value] : defaults) {
    auto found = target.find(key);
    if (found == target.end()) {
      target.emplace(key, value);
      changed = true;
    } else if (overwrite) {
      found->second = value;
      changed = true;
    }
  }
  for (auto it = target.begin(); it != target.end();) {
    if (defaults.find(it->first) == defaults.end()) {
      // Erasing invalidates the iterator, so the loop goes on from the one erase returns and
      // advances by itself only in the other branch.
      it = target.erase(it);
      changed = true;
    } else {
      ++it;
    }
  }
  // A target that does not read as a dictionary is kept aside before the
  // defaults take its place.
  if (changed) saveValueMapFile(target, targetPath);
}

std::vector<std::string> VQFileHelper::getFileLinesAsArray(const std::string& path) {
  return getTextLinesAsArray(readStringFile(path));
}

std::vector<std::string> VQFileHelper::getTextLinesAsArray(std::string text) {
  // A Windows line end first becomes two newlines, which the later replacements fold into one:
  // "a\r\nb" turns into "a\n\nb" and then "a\nb". Blank lines are folded in the same way, so an
  // index in the result need not match a line number in the file.
  text = VQHelp::replace(text, "\r", "\n");
  text = VQHelp::replace(text, "\n\n\n", "\n");
  text = VQHelp::replace(text, "\n\n", "\n");
  return VQHelp::split(text, "\n");
}

// ---- Names ----

std::string VQFileHelper::replaceAccents(const std::string& word) {
  const auto& table = tokenTable();
  std::string result;
  // Composing the word first turns an "e" followed by a combining acute into the single "é" that
  // the table knows; left apart, the pair would not match. "été" becomes "__eacute__t__eacute__",
  // and letters without an entry are copied unchanged.
  for (const std::string& letter : VQHelp::lettersOfWord(VQStr::nfc(word))) {
    const auto found = table.find(letter);
    if (found == table.end()) {
      result += letter;
    } else {
      result.append(found->second);
    }
  }
  return result;
}

// Makes a name usable as a single path element: "a/b?" becomes "a_b_". Both "/" and the platform's
// own separator are replaced. Unlike the tokens of replaceAccents, this can not be told apart
// afterwards, since "a/b" and "a_b" give the same result.
std::string VQFileHelper::cleanPathElementName(const std::string& name) {
  std::string result = VQHelp::replace(name, "/", "_");
  result = VQHelp::replace(result, VQSystem::folderSeparator(), "_");
  result = VQHelp::replace(result, "?", "_");
  return VQHelp::replace(result, "*", "_");
}
