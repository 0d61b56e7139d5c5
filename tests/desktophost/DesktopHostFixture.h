// A desktop host installed over a fresh temporary folder: the user, sharable,
// external and temporary roots all live in the harness's folder, the opener
// records what it would have launched, and natives are stand-ins that keep
// what the host delivered.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/host/desktop/DesktopHost.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/testing/RecordingHost.h"
#include "platform/testing/EngineHarness.h"

namespace host::desktoptest {

namespace fs = std::filesystem;

// A file that is missing or can't be opened reads as an empty string, so comparing with non-empty
// text also proves that the file exists, while comparing with "" would not. Binary mode keeps the
// bytes as they are.
inline std::string readWhole(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Creates missing parent folders and replaces earlier content. The stream is a temporary that
// closes at the end of its statement, so the bytes can be read back on the next line.
inline void writeWhole(const fs::path& path, const std::string& text) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

class DesktopHostTest : public ::testing::Test {
 protected:
  // Only fills in config_ and the natives, so a test can still change settings before it calls
  // install(). root_ ends in a slash, which is why names are appended to it directly.
  DesktopHostTest() : root_(engine_.writablePath()) {
    config_.userRoot = root_ + "user";
    config_.sharableRoot = root_ + "documents/talkboard";
    config_.externalRoot = root_ + "home";
    config_.temporaryFolder = root_ + "cache";
    config_.bundleDirectory = root_ + "bundle";
    config_.settingsFile = root_ + "config/host.conf";
    config_.opener = [this](const std::vector<std::string>& argv) {
      opened_.push_back(argv);
      return true;
    };
    // The sharable and temporary folders are deliberately not made here; tests that find them
    // later know the host or writeWhole() made them.
    fs::create_directories(config_.userRoot);
    fs::create_directories(config_.externalRoot);
    auto& table = hostStub_.natives();
    table.cppSpellCheckerResult = [this](const std::string& word, int ok) {
      verdicts_.emplace_back(word, ok);
    };
    table.cppPermissionResult = [this](int type, int granted) {
      permissions_.emplace_back(type, granted);
    };
    table.cppDidImport = [this](const std::string& path, const std::string& name) {
      imports_.emplace_back(path, name);
    };
  }

  void install() { installDesktopHost(config_); }

  // Uses EXPECT because ASSERT can't be used in a function that returns a value. An unregistered
  // method is recorded as a failure and the test goes on with a default HostValue.
  HostValue call(const HostMethodId& id, HostArgs args) {
    auto answer = HostRegistry::get().call(id, args);
    EXPECT_TRUE(answer.has_value()) << id.methodName;
    if (!answer) return HostValue();
    return std::move(*answer);
  }
  // Activity-bound methods take the activity first.
  HostValue callBound(const HostMethodId& id, HostArgs args) {
    HostArgs full;
    full.reserve(args.size() + 1);
    full.emplace_back(kDesktopActivity);
    for (auto& value : args) full.push_back(std::move(value));
    return call(id, std::move(full));
  }
  bool boolean(const HostMethodId& id, HostArgs args) {
    return asBoolean(call(id, std::move(args)));
  }
  bool booleanBound(const HostMethodId& id, HostArgs args) {
    return asBoolean(callBound(id, std::move(args)));
  }
  std::string textOf(const HostMethodId& id, HostArgs args = {}) {
    return asText(call(id, std::move(args)));
  }

  // Declaration order matters: root_ is initialised from engine_, so engine_ has to come first,
  // and it is then also destroyed last.
  stage::harness::EngineHarness engine_;
  std::string root_;
  testing::RecordingHost hostStub_;
  DesktopHostConfig config_;
  std::vector<std::vector<std::string>> opened_;
  std::vector<std::pair<std::string, int>> verdicts_;
  std::vector<std::pair<int, int>> permissions_;
  std::vector<std::pair<std::string, std::string>> imports_;
};

}  // namespace host::desktoptest
