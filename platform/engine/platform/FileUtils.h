// FileUtils finds, reads and writes files for the engine and the app.
//
// Relative names are looked up among the resources: for each search path in
// order (each relative to the resource root unless absolute), the first file
// that exists wins. Absolute paths are used unchanged. Writes of whole files
// are atomic (see AtomicFile.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/base/Value.h"

namespace stage {

using Data = std::vector<uint8_t>;

class FileUtils {
 public:
  static FileUtils* getInstance();

  // The folder the resources live in; ends with "/".
  void setResourceRoot(const std::string& root);
  const std::string& getResourceRoot() const { return resourceRoot_; }

  // Search paths are tried in order; "" stands for the resource root itself.
  // A relative path is taken under the resource root. Each ends with "/".
  void setSearchPaths(const std::vector<std::string>& paths);
  void addSearchPath(const std::string& path, bool front = false);
  const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }
  // The original, unresolved search paths as they were set.
  const std::vector<std::string>& getOriginalSearchPaths() const { return originalSearchPaths_; }

  // The first existing file among the search paths, the path itself when it is
  // absolute, and "" when nothing is found.
  std::string fullPathForFilename(const std::string& filename) const;
  static bool isAbsolutePath(const std::string& path);

  bool isFileExist(const std::string& filename) const;
  bool isDirectoryExist(const std::string& path) const;
  int64_t getFileSize(const std::string& filename) const;

  // Whole-file reads; empty when the file is missing.
  std::string getStringFromFile(const std::string& filename) const;
  Data getDataFromFile(const std::string& filename) const;

  // Whole-file writes (atomic); false when the file can not be written.
  bool writeStringToFile(const std::string& text, const std::string& path) const;
  bool writeDataToFile(const Data& data, const std::string& path) const;

  bool removeFile(const std::string& path) const;
  bool renameFile(const std::string& oldPath, const std::string& newPath) const;
  // Creates the folder and any missing parents.
  bool createDirectory(const std::string& path) const;
  // Removes the folder and everything in it.
  bool removeDirectory(const std::string& path) const;
  // Bare names of the entries of a folder, sorted; empty when it is no folder.
  std::vector<std::string> listFiles(const std::string& path) const;

  // The folder the app may write to; ends with "/". Created on first use.
  std::string getWritablePath() const;
  void setWritablePath(const std::string& path);

  // Plists: a missing or unparseable file reads as an empty map (and logs).
  ValueMap getValueMapFromFile(const std::string& filename) const;
  ValueVector getValueVectorFromFile(const std::string& filename) const;
  bool writeValueMapToFile(const ValueMap& map, const std::string& path) const;
  bool writeValueVectorToFile(const ValueVector& vector, const std::string& path) const;
  bool writeToFile(const ValueMap& map, const std::string& path) const {
    return writeValueMapToFile(map, path);
  }

 private:
  FileUtils();

  std::string resolveSearchPath(const std::string& path) const;

  std::string resourceRoot_;
  std::vector<std::string> searchPaths_;
  std::vector<std::string> originalSearchPaths_;
  std::string writablePath_;
};

}  // namespace stage
