// Shared set-up of the row, page bar, panel and gate tests: a fresh engine
// of a chosen frame size with the app's built resources, the device set up
// for that frame, a running scene, the log, and taps at nodes.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AppConstants.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/InputInjector.h"

namespace panels {

class PanelsFixture : public ::testing::Test {
 protected:
  explicit PanelsFixture(stage::Size frame = {1024.f, 768.f}, float dpi = 132.f) : engine(frame) {
    auto* files = stage::FileUtils::getInstance();
    savedRoot_ = files->getResourceRoot();
    savedPaths_ = files->getOriginalSearchPaths();
    files->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
    stage::Director::getInstance()->getOpenGLView()->setDPI(dpi);
    VQDevice::resetForTesting();
    VQDevice::getInstance()->updateScreenView(frame, true);
    scene = stage::Scene::create();
    stage::Director::getInstance()->runWithScene(scene);
    engine.step();
    stage::setLogSink([this](const std::string& line) { logs.push_back(line); });
  }
  ~PanelsFixture() override {
    stage::setLogSink({});
    stage::AutoreleasePool::getInstance().clear();
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(savedRoot_);
    files->setSearchPaths(savedPaths_);
    VQDevice::resetForTesting();
  }

  // The "ComplexParentalGate" setting in force (the hard gate when true).
  static void setHardGate(bool hard) {
    stage::ValueMap settings;
    settings[AppConstants::ComplexParentalGate] = stage::Value(hard);
    stage::FileUtils::getInstance()->writeValueMapToFile(
        settings, VQFileHelper::userPathForFile("VQSettingsCurrent.plist"));
  }

  // The middle of a node's box in design space.
  static stage::Vec2 centreOf(const stage::Node* node) {
    const stage::Size size = node->getContentSize();
    return node->convertToWorldSpace(stage::Vec2(size.width / 2.f, size.height / 2.f));
  }
  void tap(const stage::Node* node) { input.tap(centreOf(node)); }
  // A touch that starts on the node and is cancelled there.
  void cancelledTouch(const stage::Node* node) {
    input.touchBegin(3, centreOf(node));
    input.touchCancel(3, centreOf(node));
  }

  int logsContaining(const std::string& part) const {
    int count = 0;
    for (const auto& line : logs) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }

  stage::harness::EngineHarness engine;
  stage::harness::InputInjector input;
  stage::Scene* scene = nullptr;
  std::vector<std::string> logs;

 private:
  std::string savedRoot_;
  std::vector<std::string> savedPaths_;
};

}  // namespace panels
