// Shared set-up of the model tests: a fresh engine with the app's resources
// and an empty user folder, and a listener node that records model events.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrova/Device/VQDevice.h"
#include "Model/ModelListener.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/2d/Node.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/testing/RecordingHost.h"
#include "platform/testing/EngineHarness.h"

namespace modeltest {

// Keeps the name of each event it is sent, in order of arrival. It has to be a Node to be
// registered with the model and a ModelListener to be sent events.
class EventRecorder : public stage::Node, public ModelListener {
 public:
  // The node is autoreleased, so a test that reads it after another listener has replaced it must
  // retain it first and release it at the end.
  static EventRecorder* create() {
    auto* node = new EventRecorder();
    node->autorelease();
    return node;
  }
  void modelChanged(const std::string& name) override { events.push_back(name); }
  std::vector<std::string> events;
};

// A node that is not a ModelListener (as the loading screen is not).
class PlainNode : public stage::Node {
 public:
  static PlainNode* create() {
    auto* node = new PlainNode();
    node->autorelease();
    return node;
  }
};

// Derived fixtures that override SetUp or TearDown call this SetUp first and this TearDown last,
// so their own steps run while the paths, host answers and log sink are in place.
class ModelFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* files = stage::FileUtils::getInstance();
    // FileUtils is shared by the whole process; without putting these values back, later tests
    // would inherit this fixture's paths.
    savedRoot_ = files->getResourceRoot();
    savedPaths_ = files->getOriginalSearchPaths();
    files->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
    files->setSearchPaths({""});
    answerFolderQuestions();
    VQDevice::getInstance()->prepareVersion();
    // Set last, so lines logged by the steps above do not land in logs, which some tests expect to
    // be empty.
    stage::setLogSink([this](const std::string& line) { logs.push_back(line); });
  }
  void TearDown() override {
    // The sink holds a pointer to this fixture, so it must be gone before logs is destroyed, or a
    // later line would be written to a dead object.
    stage::setLogSink({});
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(savedRoot_);
    files->setSearchPaths(savedPaths_);
  }
  std::string userPath(const std::string& name) const { return engine.writablePath() + name; }
  bool writePlist(const std::string& name, const stage::ValueMap& map) const {
    return stage::FileUtils::getInstance()->writeValueMapToFile(map, userPath(name));
  }
  stage::ValueMap readPlist(const std::string& name) const {
    return stage::FileUtils::getInstance()->getValueMapFromFile(userPath(name));
  }
  int logsContaining(const std::string& part) const {
    int count = 0;
    // Counts lines, not hits: a line that holds the text twice adds 1.
    for (const auto& line : logs) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }

  // The host answers file questions from the real file system.
  void answerFolderQuestions() {
    namespace methods = host::methods;
    host.answer(methods::kFileSep, std::string("/"));
    host.answer(methods::kFileExists, [](const host::HostArgs& args) -> host::HostValue {
      return stage::FileUtils::getInstance()->isFileExist(host::asText(args.at(0)));
    });
    host.answer(methods::kListFiles, [](const host::HostArgs& args) -> host::HostValue {
      std::string joined;
      for (const auto& name : stage::FileUtils::getInstance()->listFiles(host::asText(args.at(0)))) {
        // The separator goes between names: a.xml and b.xml give "a.xml<||>b.xml", and an empty
        // folder gives an empty text.
        joined += (joined.empty() ? "" : "<||>") + name;
      }
      return joined;
    });
  }

  stage::harness::EngineHarness engine;
  host::testing::RecordingHost host;
  std::vector<std::string> logs;

 private:
  std::string savedRoot_;
  std::vector<std::string> savedPaths_;
};

}  // namespace modeltest
