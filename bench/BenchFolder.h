// A fresh temporary folder for a benchmark's data set: logging is silenced so
// it does not weigh on the timings, the folder becomes the writable path and
// it is removed when the program ends.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"

namespace tbbench {

// Answers the folder, ending with "/".
inline std::string makeBenchFolder(const std::string& prefix) {
  stage::setLogSink([](const std::string&) {});
  const std::string dir = stage::harness::makeTempDirectory(prefix);
  stage::FileUtils::getInstance()->setWritablePath(dir);
  static struct RemoveAtExit {
    std::vector<std::string> paths;
    ~RemoveAtExit() {
      for (const std::string& path : paths) std::filesystem::remove_all(path);
    }
  } removeAtExit;
  removeAtExit.paths.push_back(dir);
  return dir;
}

}  // namespace tbbench
