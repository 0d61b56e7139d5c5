// FolderService answers the host's file and folder methods on the desktop:
// existence, listings, creating, clearing and deleting folders.
//
// Listings give bare names, sorted, joined by "<||>"; hidden entries (names
// beginning with ".") and names holding the separator are left out; a path
// that is no folder lists as "", and a folder that can not be read lists as
// "" with one log line. Anything that deletes works only strictly inside one of
// the protected roots (the app's data and sharable folders), after links and
// ".." are resolved, so no path the core is handed can reach the rest of the
// disk.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace host {

class FolderService {
 public:
  enum class Listing { kFiles, kFolders, kFilesAndFolders };

  explicit FolderService(std::vector<std::string> deletableRoots);

  static bool exists(const std::string& path);
  static std::string list(const std::string& path, Listing what);

  // Creates root/name with any missing parents; name must be relative and
  // free of "..". True when the folder exists afterwards.
  static bool createSubFolder(const std::string& root, const std::string& name);

  // True when path lies strictly inside one of the roots.
  bool isDeletable(const std::string& path) const;
  // Empties the folder and keeps it. True when it is empty afterwards.
  bool clearDirectory(const std::string& path) const;
  // Removes the folder and all it holds; true when nothing is left there.
  bool forceDeleteFullDirectory(const std::string& path) const;
  // Removes one file (or empty folder); true when it was removed.
  bool deleteFile(const std::string& path) const;

  // Free megabytes on the storage holding path (its nearest existing
  // parent), 0 when that can not be measured.
  static int64_t megabytesFree(const std::string& path);

 private:
  // isDeletable, logging the refusal ("refused to <what> <path>").
  bool mayRemove(const std::string& path, const char* what) const;

  std::vector<std::string> roots_;
};

// Joins names with "<||>", the separator of the host's path lists; and the
// reverse, dropping empty pieces.
std::string joinPathList(const std::vector<std::string>& names);
std::vector<std::string> splitPathList(const std::string& text);

}  // namespace host
