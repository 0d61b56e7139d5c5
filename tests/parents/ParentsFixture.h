// Shared set-up of the parents'-area tests: a fresh engine of a 1024x768
// frame at a chosen DPI (132: a tablet, 400: a phone), the app's built
// resources, a recording host with its activity, a running scene, the log;
// and the parental gate answered the way a grown-up does, key by key.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Panels/VQNode.h"
#include "Kestrova/Panels/VQParentNode.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/testing/RecordingHost.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/InputInjector.h"

class ParentsTest : public ::testing::Test {
 protected:
  explicit ParentsTest(float dpi = 132.f) {
    VQSystemContext::resetForTesting();
    auto* files = stage::FileUtils::getInstance();
    savedRoot_ = files->getResourceRoot();
    savedPaths_ = files->getOriginalSearchPaths();
    files->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
    stage::Director::getInstance()->getOpenGLView()->setDPI(dpi);
    VQDevice::resetForTesting();
    VQDevice::getInstance()->updateScreenView({1024.f, 768.f}, true);
    VQSystemContext::getInstance()->setActivity(hostStub.startActivity());
    hostStub.answer(host::methods::kOpenIntentUrl, host::HostValue(true));
    scene = stage::Scene::create();
    stage::Director::getInstance()->runWithScene(scene);
    engine.step();
    stage::setLogSink([this](const std::string& line) { logs.push_back(line); });
  }
  ~ParentsTest() override {
    stage::setLogSink({});
    stage::AutoreleasePool::getInstance().clear();
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(savedRoot_);
    files->setSearchPaths(savedPaths_);
    VQDevice::resetForTesting();
    VQSystemContext::resetForTesting();
  }

  // A folder searched before the app's resources, holding `relative`.
  std::string overrideResource(const std::string& relative, const std::string& text) {
    const std::string folder = engine.writablePath() + "override/";
    std::filesystem::create_directories(std::filesystem::path(folder + relative).parent_path());
    std::ofstream(folder + relative) << text;
    stage::FileUtils::getInstance()->addSearchPath(folder, true);
    return folder + relative;
  }

  // The gate over a panel's content, or null.
  static VQParentNode* gateOf(VQNode* panel) {
    stage::Node* content = panel->getRootNode()->getChildByTag(VQNode::kContentTag);
    return content ? dynamic_cast<VQParentNode*>(content->getChildByTag(VQNode::kGateTag)) : nullptr;
  }
  // Types the product on the gate's keypad; a wrong answer adds one.
  static void answerGate(VQNode* panel, bool right = true) {
    VQParentNode* gate = gateOf(panel);
    ASSERT_NE(gate, nullptr);
    while (!gate->getTypedAnswer().empty()) gate->didErase();
    const std::string answer = std::to_string(gate->getProduct() + (right ? 0 : 1));
    for (char digit : answer) gate->didAddFigure(digit - '0');
  }

  // Every row cell under a node, in drawing order.
  static std::vector<VQCellLayout*> cellsOf(stage::Node* node) {
    std::vector<VQCellLayout*> cells;
    collect(node, cells);
    return cells;
  }
  // The middle of a node's box in design space.
  static stage::Vec2 centreOf(const stage::Node* node) {
    const stage::Size size = node->getContentSize();
    return node->convertToWorldSpace(stage::Vec2(size.width / 2.f, size.height / 2.f));
  }
  std::vector<std::string> openedLinks() const {
    std::vector<std::string> links;
    for (const auto& call : hostStub.callsTo(host::methods::kOpenIntentUrl)) links.push_back(host::asText(call.args.back()));
    return links;
  }
  int logsContaining(const std::string& part) const {
    int count = 0;
    for (const auto& line : logs) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }

  stage::harness::EngineHarness engine;
  host::testing::RecordingHost hostStub;
  stage::harness::InputInjector input;
  stage::Scene* scene = nullptr;
  std::vector<std::string> logs;

 private:
  static void collect(stage::Node* node, std::vector<VQCellLayout*>& cells) {
    for (stage::Node* child : node->getChildren()) {
      if (auto* cell = dynamic_cast<VQCellLayout*>(child)) {
        cells.push_back(cell);
      } else {
        collect(child, cells);
      }
    }
  }

  std::string savedRoot_;
  std::vector<std::string> savedPaths_;
};
