// Shared set-up of the settings tests: a fresh engine whose resource root is
// a folder of the test's own (or the shipped resources), a log catcher, and
// helpers to write specifier lists.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"

using stage::Value;
using stage::ValueMap;
using stage::ValueVector;

// Gives the settings tests a private resource folder and user folder inside the harness's writable
// path, and builders for the lists they write there. SetUp saves the engine's resource root and
// search paths before redirecting them, and TearDown puts them back, because the FileUtils
// instance is shared. Log lines are collected from SetUp to TearDown and searched with logged. The
// builders nest: toggle and childPane make single elements, and specifierList wraps a vector of
// them as the root map of a plist.
inline ValueMap specifierList(const ValueVector& elements) {
  return ValueMap{{"PreferenceSpecifiers", Value(elements)}};
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    files_ = stage::FileUtils::getInstance();
    savedRoot_ = files_->getResourceRoot();
    savedPaths_ = files_->getOriginalSearchPaths();
    // The folders must exist before putResource writes into settings/.
    resources_ = engine_.writablePath() + "res/";
    std::filesystem::create_directories(resources_ + "settings");
    files_->setResourceRoot(resources_);
    files_->setWritablePath(userRoot());
    stage::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
  }
  void TearDown() override {
    // The sink captures this and must not outlive the fixture; it goes before the pool is cleared,
    // so lines logged by that release are not collected.
    stage::setLogSink({});
    files_->setResourceRoot(savedRoot_);
    files_->setSearchPaths(savedPaths_);
    stage::AutoreleasePool::getInstance().clear();
  }

  // Creates the folder on each call, which does nothing if it already exists, so a path can be
  // asked for even before SetUp.
  std::string userRoot() const {
    const std::string root = engine_.writablePath() + "user/";
    std::filesystem::create_directories(root);
    return root;
  }
  std::string userFile(const std::string& name) const { return userRoot() + name; }
  // Writes settings/<name>.plist among the resources.
  void putResource(const std::string& name, const ValueMap& map) {
    ASSERT_TRUE(files_->writeValueMapToFile(map, resources_ + "settings/" + name + ".plist"));
  }
  // Call it after SetUp, which would otherwise set the root back to the private folder.
  void useShippedResources() {
    files_->setResourceRoot(std::string(TB_SOURCE_DIR) + "/resources/");
  }
  bool logged(const std::string& part) const {
    for (const std::string& line : logLines_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  // Gives 0 when the file can't be examined. Comparing the numbers from before and after a write
  // shows whether the path still names the same file.
  static ino_t inodeOf(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  stage::harness::EngineHarness engine_;
  stage::FileUtils* files_ = nullptr;
  std::string resources_;
  std::string savedRoot_;
  std::vector<std::string> savedPaths_;
  std::vector<std::string> logLines_;
};

inline Value fields(ValueMap map) { return Value(std::move(map)); }
// The key doubles as the title, so a test can find the row by either.
inline Value toggle(const std::string& key, Value defaultValue) {
  return fields({{"Type", Value("PSToggleSwitchSpecifier")}, {"Title", Value(key)},
                 {"Key", Value(key)}, {"DefaultValue", std::move(defaultValue)}});
}
inline Value childPane(const std::string& file) {
  return fields({{"Type", Value("PSChildPaneSpecifier")}, {"Title", Value(file)},
                 {"File", Value(file)}});
}
