/*
 * Lists, creates, measures and deletes on the local file system. The static methods take any path,
 * while each deleting method first goes through mayRemove and isDeletable, which compare the
 * resolved path with the roots given at construction. Clearing, full deletion and creation report
 * success by looking at the disk afterwards rather than by trusting the operation's own result.
 */
#include "platform/host/desktop/FolderService.h"

#include <sys/statvfs.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "platform/engine/base/Log.h"

namespace fs = std::filesystem;

namespace host {
namespace {

constexpr const char* kListSeparator = "<||>";

// Compares whole path components, so "a/../b" is caught but a name such as "a..b" is not.
bool hasParentStep(const fs::path& path) {
  for (const auto& part : path) {
    if (part == "..") return true;
  }
  return false;
}

// weakly_canonical follows links in the part that exists and tidies the rest, so a path need not
// exist to be compared. An empty result means failure.
fs::path resolved(const std::string& path) {
  std::error_code error;
  fs::path full = fs::weakly_canonical(fs::absolute(path, error), error);
  return error ? fs::path() : full;
}

}  // namespace

std::string joinPathList(const std::vector<std::string>& names) {
  std::string text;
  for (const auto& name : names) {
    if (!text.empty()) text += kListSeparator;
    text += name;
  }
  return text;
}

// "a<||><||>b" gives "a" and "b": the empty piece between the separators has end equal to start
// and is dropped.
std::vector<std::string> splitPathList(const std::string& text) {
  std::vector<std::string> pieces;
  const std::string separator = kListSeparator;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + separator.size();
  }
  return pieces;
}

FolderService::FolderService(std::vector<std::string> deletableRoots)
    : roots_(std::move(deletableRoots)) {}

bool FolderService::exists(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::exists(path, error);
}

std::string FolderService::list(const std::string& path, Listing what) {
  std::error_code error;
  if (path.empty() || !fs::is_directory(path, error)) return "";
  std::vector<std::string> names;
  fs::directory_iterator entries(path, error);
  if (error) {
    stage::log("FolderService: can not read %s", path.c_str());
    return "";
  }
  for (const auto& entry : entries) {
    const std::string name = entry.path().filename().string();
    // Hidden entries stay hidden; a name holding the separator would break the list.
    if (name.empty() || name[0] == '.') continue;
    if (name.find(kListSeparator) != std::string::npos) {
      stage::log("FolderService: left out %s", name.c_str());
      continue;
    }
    bool folder = entry.is_directory(error);
    // The comparison covers both single kinds: kFolders wants entries that are folders, kFiles
    // those that are not. is_directory follows links, so a link to a folder counts as a folder.
    bool wanted = what == Listing::kFilesAndFolders || (what == Listing::kFolders) == folder;
    if (wanted) names.push_back(name);
  }
  // The file system gives entries in no set order. This sorts by byte value, so capitals come
  // before small letters.
  std::sort(names.begin(), names.end());
  return joinPathList(names);
}

bool FolderService::createSubFolder(const std::string& root, const std::string& name) {
  fs::path relative(name);
  // An absolute name has to be refused because joining it with "/" would discard root altogether.
  if (root.empty() || relative.is_absolute() || hasParentStep(relative)) {
    stage::log("FolderService: refused to create %s under %s", name.c_str(), root.c_str());
    return false;
  }
  fs::path folder = fs::path(root) / relative;
  std::error_code error;
  fs::create_directories(folder, error);
  // create_directories returns false for a folder that already exists, so the folder itself is
  // checked.
  return fs::is_directory(folder, error);
}

bool FolderService::isDeletable(const std::string& path) const {
  if (path.empty()) return false;
  fs::path full = resolved(path);
  if (full.empty()) return false;
  const std::string text = full.string();
  for (const auto& rootPath : roots_) {
    // Resolved now: a root may be created, or reached through a link, later.
    if (rootPath.empty()) continue;
    const std::string root = resolved(rootPath).string();
    if (root.empty() || root == "/") continue;
    // With root "/data/app", "/data/app/x" passes. "/data/app" is too short, and "/data/apple" has
    // "l" where the "/" must be.
    if (text.size() > root.size() + 1 && text.compare(0, root.size(), root) == 0 &&
        text[root.size()] == '/') {
      return true;
    }
  }
  return false;
}

bool FolderService::mayRemove(const std::string& path, const char* what) const {
  if (isDeletable(path)) return true;
  stage::log("FolderService: refused to %s %s", what, path.c_str());
  return false;
}

bool FolderService::clearDirectory(const std::string& path) const {
  if (!mayRemove(path, "clear")) return false;
  std::error_code error;
  if (!fs::is_directory(path, error)) return false;
  for (const auto& entry : fs::directory_iterator(path, error)) {
    // Each removal has its own error, so an entry that can not be removed does not stop the
    // others; is_empty below then reports the leftover.
    std::error_code removal;
    fs::remove_all(entry.path(), removal);  // links are removed, never followed
  }
  return fs::is_empty(path, error);
}

bool FolderService::forceDeleteFullDirectory(const std::string& path) const {
  if (!mayRemove(path, "delete")) return false;
  std::error_code error;
  fs::remove_all(path, error);
  // symlink_status looks at a link itself, so a dangling link still in place counts as something
  // left. A path that was never there gives true.
  return !fs::exists(fs::symlink_status(path, error));
}

bool FolderService::deleteFile(const std::string& path) const {
  if (!mayRemove(path, "delete")) return false;
  std::error_code error;
  // Unlike forceDeleteFullDirectory, this returns false when there was nothing to remove.
  return fs::remove(path, error);
}

int64_t FolderService::megabytesFree(const std::string& path) {
  std::error_code error;
  fs::path probe = path.empty() ? fs::path("/") : fs::absolute(path, error);
  // Climbs to the nearest existing parent, because statvfs needs a path that exists. The root
  // check ends the loop, as the root's parent is the root itself.
  while (!probe.empty() && !fs::exists(probe, error) && probe != probe.root_path()) {
    probe = probe.parent_path();
  }
  struct statvfs facts {};
  if (probe.empty() || statvfs(probe.c_str(), &facts) != 0) return 0;
  // f_bavail counts the blocks open to ordinary users, in units of f_frsize. Both are widened
  // before multiplying to avoid overflow: 1000000 blocks of 4096 bytes give 3906 megabytes,
  // rounded down.
  unsigned long long bytes = static_cast<unsigned long long>(facts.f_bavail) *
                             static_cast<unsigned long long>(facts.f_frsize);
  return static_cast<int64_t>(bytes / (1024ull * 1024ull));
}

}  // namespace host
