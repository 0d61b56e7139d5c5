// The fuzz targets' scratch folder: one fresh temporary folder per process,
// made the engine's writable folder (and its resource root when asked),
// removed at exit, with the log silenced (a fuzz run would otherwise print
// every refused input).
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"

namespace fuzzing {

inline const std::string& scratchFolder(const char* prefix, bool resourceRoot = false) {
  static const std::string path = [prefix, resourceRoot] {
    const std::string made = stage::harness::makeTempDirectory(prefix);
    static const struct RemoveAtExit {
      std::string path;
      ~RemoveAtExit() { std::filesystem::remove_all(path); }
    } removeAtExit{made};
    stage::FileUtils::getInstance()->setWritablePath(made);
    if (resourceRoot) stage::FileUtils::getInstance()->setResourceRoot(made);
    stage::setLogSink([](const std::string&) {});
    return made;
  }();
  return path;
}

inline std::string textOf(const uint8_t* data, size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

}  // namespace fuzzing
