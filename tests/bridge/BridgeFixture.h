// A fresh engine, a recording host and fresh bridge singletons per test.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/testing/RecordingHost.h"
#include "platform/testing/EngineHarness.h"

class BridgeTest : public ::testing::Test {
 protected:
  // The body runs after engine_ and host_ are built, so the singletons are reset with both in
  // place. The old resource root is read before the temporary one replaces it, or the destructor
  // would have nothing to restore.
  BridgeTest() {
    VQSystemContext::resetForTesting();
    VQDevice::resetForTesting();
    resourceRoot_ = stage::harness::makeTempDirectory("talkboard-res");
    savedRoot_ = stage::FileUtils::getInstance()->getResourceRoot();
    stage::FileUtils::getInstance()->setResourceRoot(resourceRoot_);
  }
  // The body runs before the members are destroyed, so the singletons are reset while engine_ and
  // host_ still exist.
  ~BridgeTest() override {
    stage::FileUtils::getInstance()->setResourceRoot(savedRoot_);
    stage::FileUtils::getInstance()->setSearchPaths({""});
    // With an error code, remove_all reports failure without throwing; an exception leaving a
    // destructor would end the whole run.
    std::error_code ec;
    std::filesystem::remove_all(resourceRoot_, ec);
    VQSystemContext::resetForTesting();
    VQDevice::resetForTesting();
  }

  // Writes a file under the test's resource root (folders made as needed).
  std::string addResource(const std::string& relative, const std::string& content) {
    // The strings are joined as they are, with no separator added.
    return writeFile(resourceRoot_ + relative, content);
  }
  static std::string writeFile(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  static std::string readFile(const std::string& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  const std::string& userRoot() const { return engine_.writablePath(); }

  stage::harness::EngineHarness engine_;
  host::testing::RecordingHost host_;
  std::string resourceRoot_;
  std::string savedRoot_;
};
