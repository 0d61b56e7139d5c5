// VQFileHelper: the file service every store goes through. It tells the
// read-only resources (found through the engine's search paths) from the
// app's writable folder (the user root), reads and writes whole files,
// copies and moves them, keeps a user plist in step with its defaults, reads
// a text file as lines, and turns a word into a file-name-safe name.
//
//   std::string path = VQFileHelper::userPathForFile("users.xml");
//   if (!VQFileHelper::saveStringFile(path, xml)) ...   // old file kept
//   std::string name = VQFileHelper::replaceAccents(VQHelp::toLower(word)) + ".3gp";
//
// Every write is whole or nothing: a temporary file beside the target,
// flushed and renamed over it. A failed write leaves the old file as it was.
#pragma once

#include <string>
#include <vector>

#include "platform/engine/base/Value.h"
#include "platform/engine/platform/FileUtils.h"

class VQFileHelper {
 public:
  VQFileHelper() = delete;

  // ---- Paths ----
  // The engine's writable folder, ending with the separator.
  static std::string getWritablePath();
  // inUserDir: the writable folder followed by name; otherwise the full path
  // of the resource name ("" when no search path holds it).
  static std::string pathForFileAndInUserDir(const std::string& name, bool inUserDir);
  static std::string userPathForFile(const std::string& name);
  // The resource folder/name ("" when not found); name alone for no folder.
  static std::string bundlePathForFile(const std::string& name, const std::string& folder = "");
  static bool fileExistAtPath(const std::string& path);

  // ---- Whole files ----
  // Empty when the file is missing.
  static std::string readStringFile(const std::string& path);
  // Files from outside (an imported word list, a profanity list) are read
  // only up to this size: anything bigger is no list of ours.
  static constexpr size_t kMaxOutsideFileBytes = 16 * 1024 * 1024;
  // The file's text when it holds at most maxBytes; false (and "") when it
  // holds more, found without reading past the limit. A missing file reads
  // as "" and true, as readStringFile.
  static bool readStringFileWithin(const std::string& path, std::string* text,
                                   size_t maxBytes = kMaxOutsideFileBytes);
  static stage::Data readFile(const std::string& path);
  // The text as the whole file; logs and gives false when it can not.
  static bool saveStringFile(const std::string& path, const std::string& text);
  // The text up to its first NUL as the whole file; logs and gives false.
  static bool saveFile(const std::string& path, const std::string& text);
  // False when the source is missing or empty or the write fails.
  static bool copyFileAsDataFromFullPath(const std::string& from, const std::string& to);
  // The copy, then the source removed; the source stays when the copy fails.
  static bool moveFile(const std::string& from, const std::string& to);
  static bool createDirectory(const std::string& path);

  // ---- Damaged files ----
  // Copies an existing file to "<path>.<seconds since 1970>" beside it; the
  // file itself stays. False when there is nothing to copy or the copy fails.
  static bool createBackup(const std::string& path);
  // Whether a damaged file may now be replaced without losing anything: true
  // when there is no file or an empty one, or once its backup was made.
  static bool backUpBeforeReplacing(const std::string& path);

  // ---- Plists and lines ----
  // The plist dictionary at path; logs and gives an empty one when missing.
  static stage::ValueMap defaultFromFlatFilePath(const std::string& path);
  // The plist dictionary at path, empty when missing; `damaged` tells whether
  // a file exists there that does not read as a dictionary (an empty file
  // counts as damaged too).
  static stage::ValueMap valueMapFromFile(const std::string& path, bool* damaged);
  static bool isDamagedValueMapFile(const std::string& path);
  // Writes the dictionary as the plist file at path, whole or not at all. A
  // damaged file there is kept as its backup first; when no backup can be
  // made, nothing is written (logged, false).
  static bool saveValueMapFile(const stage::ValueMap& map, const std::string& path);
  // Adds the defaults' keys the target lacks (replacing its values too when
  // overwrite is true), removes the keys the defaults do not hold, and writes
  // the target only when something changed. Missing or empty defaults leave
  // the target untouched.
  static void valueMapSynchronize(const std::string& defaultsPath, const std::string& targetPath,
                                  bool overwrite);
  // The file's non-empty lines in order, without their line ends (CR, LF
  // and CRLF all end a line). Lines are not trimmed.
  static std::vector<std::string> getFileLinesAsArray(const std::string& path);
  // The same lines of a text already read.
  static std::vector<std::string> getTextLinesAsArray(std::string text);

  // ---- Names ----
  // The NFC word with each accented, phonetic or hiragana letter, "?", "+",
  // "=", "/" and "\" turned into a fixed ASCII token ("é" -> "__eacute__",
  // "/" -> "__slash__"), so the result can never name a path outside its
  // folder. Other letters are kept.
  static std::string replaceAccents(const std::string& word);
  // "/", the folder separator, "?" and "*" become "_".
  static std::string cleanPathElementName(const std::string& name);
};
