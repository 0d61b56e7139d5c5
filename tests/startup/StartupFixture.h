// A fresh engine, a recording host, an empty user folder and a resource
// root of the test's own, with fresh singletons of the start-up road.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/testing/RecordingHost.h"
#include "platform/testing/EngineHarness.h"

// Tests derive from this class; `engine` and `hostStub` are members, so both exist before the
// constructor body and outlive the destructor body.
class StartupTest : public ::testing::Test {
 protected:
  StartupTest() {
    VQSystemContext::resetForTesting();
    VQDevice::resetForTesting();
    resourceRoot_ = stage::harness::makeTempDirectory("talkboard-res");
    auto* files = stage::FileUtils::getInstance();
    savedRoot_ = files->getResourceRoot();
    files->setResourceRoot(resourceRoot_);
    // With "base" as the search path, a lookup of element/dog.3gp finds the file that addResource
    // wrote to base/element/dog.3gp.
    files->setSearchPaths({"base"});
    stage::setLogSink([this](const std::string& line) { logs.push_back(line); });
  }
  ~StartupTest() override {
    // The sink holds `this`, so it must go before `logs` is destroyed.
    stage::setLogSink({});
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(savedRoot_);
    files->setSearchPaths({""});
    std::error_code ec;
    // The error_code overload keeps a failed clean-up from throwing out of a destructor.
    std::filesystem::remove_all(resourceRoot_, ec);
    VQSystemContext::resetForTesting();
    VQDevice::resetForTesting();
  }

  // The app's own resources instead of the test's empty root.
  static void useAppResources() {
    stage::FileUtils::getInstance()->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
  }
  std::string addResource(const std::string& relative, const std::string& content = "3gp") {
    // Root and name are joined without a separator, so the root has to end in a slash.
    return writeFile(resourceRoot_ + relative, content);
  }
  std::string addUserFile(const std::string& name, const std::string& content = "3gp") {
    return writeFile(userRoot() + name, content);
  }
  static std::string writeFile(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // The temporary stream closes at the end of this statement, so the content is written out
    // before the path is returned; an existing file is overwritten.
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  static bool exists(const std::string& path) { return std::filesystem::exists(path); }
  static std::string readFile(const std::string& path) {
    // A missing file also reads as an empty string; use exists() to tell the two apart.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  const std::string& userRoot() const { return engine.writablePath(); }
  int logsContaining(const std::string& part) const {
    int count = 0;
    // Counts lines, so a line holding the text twice adds 1.
    for (const std::string& line : logs) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }

  stage::harness::EngineHarness engine;
  host::testing::RecordingHost hostStub;
  std::vector<std::string> logs;

 private:
  std::string resourceRoot_;
  std::string savedRoot_;
};
