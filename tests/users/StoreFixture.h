// A users store on a fresh writable folder, with the built resources as the
// resource root, a manual clock and a delegate that records what it is told.
// Shared by the users, reports and quiz-run tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrova/Users/VQProfilesReports.h"
#include "Reports/ActivityResult.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"

namespace tbtest {

struct RecordingDelegate : VQProfilesReportsDelegate {
  struct Selected {
    std::string name;
    int id;
  };
  struct Created {
    std::string name;
    int newId;
    int previousId;
  };
  void userSelectedAndUserID(const std::string& name, int id) override {
    selected.push_back({name, id});
  }
  void newUserCreated(const std::string& name, int newId, int previousId) override {
    created.push_back({name, newId, previousId});
  }
  std::vector<Selected> selected;
  std::vector<Created> created;
};

// One word of a test run: (word, value, hints, seconds).
struct Entry {
  std::string word;
  std::string value;
  std::string hints;
  int seconds;
};

class StoreFixture : public ::testing::Test {
 protected:
  StoreFixture() {
    files_ = stage::FileUtils::getInstance();
    savedRoot_ = files_->getResourceRoot();
    savedPaths_ = files_->getOriginalSearchPaths();
    files_->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
    files_->setSearchPaths({""});
  }
  ~StoreFixture() override {
    for (auto* store : stores_) store->release();
    stage::AutoreleasePool::getInstance().clear();
    files_->setResourceRoot(savedRoot_);
    files_->setSearchPaths(savedPaths_);
  }

  // A store kept for the whole test; `derived` picks the app's subclass.
  template <typename Store = VQProfilesReports>
  Store* makeStore() {
    Store* store = Store::create(&delegate_);
    store->retain();
    stores_.push_back(store);
    return store;
  }

  std::string userPath(const std::string& name) const { return engine_.writablePath() + name; }
  void writeUserFile(const std::string& name, const std::string& text) {
    ASSERT_TRUE(files_->writeStringToFile(text, userPath(name)));
  }
  std::string readUserFile(const std::string& name) const {
    return files_->getStringFromFile(userPath(name));
  }
  bool userFileExists(const std::string& name) const { return files_->isFileExist(userPath(name)); }
  // Names in the writable folder that start with `prefix`.
  std::vector<std::string> userFilesStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const auto& name : files_->listFiles(engine_.writablePath())) {
      if (name.rfind(prefix, 0) == 0) found.push_back(name);
    }
    return found;
  }

  using Entry = tbtest::Entry;
  // A run of the list `listName` at `date` with these words.
  static ActivityResult* makeRun(const std::string& listName, int64_t date,
                                 const std::vector<Entry>& entries, const std::string& type = "default") {
    ActivityResult* run = ActivityResult::create();
    run->name = listName;
    run->date = date;
    run->details = std::to_string(entries.size());
    run->type = type;
    for (const auto& e : entries) {
      run->addResultAndResultAndDetailsAndDuration(e.word, e.value, e.hints, e.seconds);
    }
    return run;
  }

  static constexpr const char* kHeader =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <ProfilesAndReports> \n";
  static constexpr const char* kFooter = "\n</ProfilesAndReports>\n";

  stage::harness::EngineHarness engine_;
  RecordingDelegate delegate_;
  stage::FileUtils* files_ = nullptr;

 private:
  std::string savedRoot_;
  std::vector<std::string> savedPaths_;
  std::vector<VQProfilesReports*> stores_;
};

}  // namespace tbtest
