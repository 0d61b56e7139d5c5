// A fresh engine on a 1024x768 frame with the app's resources, a recording
// host with its activity started, fresh device metrics and a running scene
// to put widgets in; log lines are kept for the test.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/testing/RecordingHost.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/InputInjector.h"

// Builds the surroundings a widget test needs and puts the shared ones back afterwards. The
// constructor resets the singletons, points file lookup at the test resources, starts the host's
// activity and runs an empty scene for one frame. Tests then add nodes to scene and move time
// through engine.
class WidgetTest : public ::testing::Test {
 protected:
  explicit WidgetTest(stage::Size frame = stage::Size(1024.f, 768.f)) : engine(frame) {
    VQSystemContext::resetForTesting();
    VQDevice::resetForTesting();
    auto* files = stage::FileUtils::getInstance();
    savedRoot_ = files->getResourceRoot();
    files->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
    VQDevice::getInstance()->updateScreenView(frame, true);
    VQSystemContext::getInstance()->setActivity(hostStub.startActivity());
    stage::setLogSink([this](const std::string& line) { logs.push_back(line); });
    scene = stage::Scene::create();
    stage::Director::getInstance()->runWithScene(scene);
    engine.step();
  }
  ~WidgetTest() override {
    // Must come before the members go: logs is destroyed ahead of hostStub and engine, being
    // declared after them, so a line logged during their teardown would land in a dead vector.
    stage::setLogSink({});
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(savedRoot_);
    files->setSearchPaths({""});
    VQSystemContext::resetForTesting();
    VQDevice::resetForTesting();
  }

  void setOnline(bool online) { hostStub.answer(host::methods::kIsOnline, host::HostValue(online)); }
  // Counts lines, not occurrences: a line holding the text twice adds one.
  int logsContaining(const std::string& part) const {
    int count = 0;
    for (const std::string& line : logs) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }

  stage::harness::EngineHarness engine;
  host::testing::RecordingHost hostStub;
  stage::harness::InputInjector input;
  stage::Scene* scene = nullptr;
  std::vector<std::string> logs;

 private:
  std::string savedRoot_;
};
