/*
 * Resolves file names against an ordered list of folders and wraps whole-file reads, writes and
 * folder operations around that. The search paths are kept twice, as given and resolved under the
 * resource root, and setSearchPaths is the one place that rebuilds both. Reads and existence
 * checks go through this lookup, while writes, removals, renames and listings use the path exactly
 * as given. Failures come back as an empty value, false or -1, and the file system calls use error
 * codes instead of exceptions.
 */
#include "platform/engine/platform/FileUtils.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <system_error>

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/AtomicFile.h"
#include "platform/engine/platform/Plist.h"

namespace fs = std::filesystem;

namespace stage {
namespace {
std::string withSlash(std::string path) {
  // An empty path stays empty; adding the slash would turn it into the root of the file system.
  if (!path.empty() && path.back() != '/') path += '/';
  return path;
}

bool isRegularFile(const std::string& path) {
  struct stat info {};
  // stat() follows links, so a link to a file counts as a file, while a folder of that name does
  // not.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}
}  // namespace

FileUtils* FileUtils::getInstance() {
  static FileUtils instance;
  return &instance;
}

FileUtils::FileUtils() {
  const char* env = std::getenv("TB_RESOURCES");
  resourceRoot_ = withSlash(env ? env : "resources");
  // "" resolves to the resource root, so the list starts with that one entry. The root must be set
  // before this call.
  setSearchPaths({""});
}

void FileUtils::setResourceRoot(const std::string& root) {
  resourceRoot_ = withSlash(root);
  // The resolved paths still point under the old root, so they are built again from the originals.
  setSearchPaths(originalSearchPaths_);
}

std::string FileUtils::resolveSearchPath(const std::string& path) const {
  if (isAbsolutePath(path)) return withSlash(path);
  return withSlash(resourceRoot_ + path);
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
  originalSearchPaths_ = paths;
  searchPaths_.clear();
  // With the root "res/", the paths "hd" and "/opt/x" become "res/hd/" and "/opt/x/", and "res/"
  // follows. When "" is among the paths, the root keeps that place and is not added a second time.
  for (const std::string& p : paths) searchPaths_.push_back(resolveSearchPath(p));
  // The resource root itself is always searched last, as the engine does.
  if (std::find(searchPaths_.begin(), searchPaths_.end(), resourceRoot_) == searchPaths_.end()) {
    searchPaths_.push_back(resourceRoot_);
  }
}

void FileUtils::addSearchPath(const std::string& path, bool front) {
  // Starts from the paths as given, because the resolved list may already end with the added root.
  // With the default list {""}, adding "hd" at the back searches the root first and then "hd";
  // adding it at the front reverses that.
  std::vector<std::string> paths = originalSearchPaths_;
  if (front) {
    paths.insert(paths.begin(), path);
  } else {
    paths.push_back(path);
  }
  setSearchPaths(paths);
}

bool FileUtils::isAbsolutePath(const std::string& path) { return !path.empty() && path[0] == '/'; }

std::string FileUtils::fullPathForFilename(const std::string& filename) const {
  if (filename.empty()) return "";
  // An absolute path comes back without a check that it exists, so a result that is not empty does
  // not prove there is a file.
  if (isAbsolutePath(filename)) return filename;
  for (const std::string& dir : searchPaths_) {
    const std::string candidate = dir + filename;
    if (isRegularFile(candidate)) return candidate;
  }
  return "";
}

bool FileUtils::isFileExist(const std::string& filename) const {
  // Needs its own test, since fullPathForFilename does not check absolute paths.
  if (isAbsolutePath(filename)) return isRegularFile(filename);
  return !fullPathForFilename(filename).empty();
}

bool FileUtils::isDirectoryExist(const std::string& path) const {
  std::error_code ec;
  if (isAbsolutePath(path)) return fs::is_directory(path, ec);
  for (const std::string& dir : searchPaths_) {
    if (fs::is_directory(dir + path, ec)) return true;
  }
  return false;
}

int64_t FileUtils::getFileSize(const std::string& filename) const {
  const std::string full = fullPathForFilename(filename);
  struct stat info {};
  if (full.empty() || ::stat(full.c_str(), &info) != 0) return -1;
  return static_cast<int64_t>(info.st_size);
}

std::string FileUtils::getStringFromFile(const std::string& filename) const {
  const std::string full = fullPathForFilename(filename);
  if (full.empty()) return "";
  // Opening at the end (ate) makes tellg() below give the size of the file.
  std::ifstream in(full, std::ios::binary | std::ios::ate);
  if (!in) return "";
  // One read of the whole file; a file whose size can not be told (a pipe)
  // is read piece by piece.
  const std::streamoff size = in.tellg();
  if (size < 0) {
    in.clear();
    in.seekg(0);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  std::string text(static_cast<size_t>(size), '\0');
  in.seekg(0);
  in.read(text.data(), size);
  // Cuts the text to the bytes really read, in case the file shrank after it was measured.
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

Data FileUtils::getDataFromFile(const std::string& filename) const {
  const std::string text = getStringFromFile(filename);
  return Data(text.begin(), text.end());
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& path) const {
  return writeFileAtomically(path, text);
}

bool FileUtils::writeDataToFile(const Data& data, const std::string& path) const {
  return writeFileAtomically(
      path, std::string_view(reinterpret_cast<const char*>(data.data()), data.size()));
}

bool FileUtils::removeFile(const std::string& path) const {
  std::error_code ec;
  // fs::remove reports a missing file as false without an error, so removing a file that is not
  // there answers false. removeDirectory differs: a missing folder counts as success.
  return fs::remove(path, ec) && !ec;
}

bool FileUtils::renameFile(const std::string& oldPath, const std::string& newPath) const {
  std::error_code ec;
  fs::rename(oldPath, newPath, ec);
  return !ec;
}

bool FileUtils::createDirectory(const std::string& path) const {
  std::error_code ec;
  fs::create_directories(path, ec);
  // create_directories also returns false when the folder already exists, so the answer comes from
  // looking at the result.
  return fs::is_directory(path, ec);
}

bool FileUtils::removeDirectory(const std::string& path) const {
  std::error_code ec;
  fs::remove_all(path, ec);
  return !ec;
}

std::vector<std::string> FileUtils::listFiles(const std::string& path) const {
  std::vector<std::string> names;
  std::error_code ec;
  // An error on the way ends the loop, and the names found until then are still returned.
  // Sub-folders are listed too, without a mark.
  for (fs::directory_iterator it(path, ec), end; !ec && it != end; it.increment(ec)) {
    names.push_back(it->path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

std::string FileUtils::getWritablePath() const {
  // The first choice that is set wins: the path from setWritablePath, TB_WRITABLE, a folder under
  // XDG_DATA_HOME, then one under HOME, or under /tmp without HOME. The environment is read on
  // each call that has no set path, so a later change to it moves the folder.
  std::string path = writablePath_;
  if (path.empty()) {
    const char* env = std::getenv("TB_WRITABLE");
    if (env && *env) {
      path = env;
    } else {
      const char* data = std::getenv("XDG_DATA_HOME");
      const char* home = std::getenv("HOME");
      path = data && *data ? std::string(data) + "/talkboard"
                           : std::string(home ? home : "/tmp") + "/.local/share/talkboard";
    }
  }
  path = withSlash(path);
  createDirectory(path);
  return path;
}

// An empty path stays empty here and so brings back the choice from the environment.
void FileUtils::setWritablePath(const std::string& path) { writablePath_ = withSlash(path); }

ValueMap FileUtils::getValueMapFromFile(const std::string& filename) const {
  const std::string full = fullPathForFilename(filename);
  if (full.empty()) {
    log("FileUtils: plist not found: %s", filename.c_str());
    return {};
  }
  bool ok = false;
  ValueMap map = plist::parseDictionary(getStringFromFile(full), &ok);
  if (!ok) log("FileUtils: plist can not be parsed: %s", full.c_str());
  return map;
}

ValueVector FileUtils::getValueVectorFromFile(const std::string& filename) const {
  const std::string full = fullPathForFilename(filename);
  if (full.empty()) {
    log("FileUtils: plist not found: %s", filename.c_str());
    return {};
  }
  bool ok = false;
  ValueVector vector = plist::parseArray(getStringFromFile(full), &ok);
  if (!ok) log("FileUtils: plist can not be parsed: %s", full.c_str());
  return vector;
}

bool FileUtils::writeValueMapToFile(const ValueMap& map, const std::string& path) const {
  // The map is turned into text completely before the temporary file is created.
  return writeFileAtomically(path, plist::serialize(map));
}

bool FileUtils::writeValueVectorToFile(const ValueVector& vector, const std::string& path) const {
  return writeFileAtomically(path, plist::serialize(vector));
}

}  // namespace stage
