// A list panel behind the parental gate, drawn by the desktop renderer: the
// green title bar, the keys in the default button look, the green "?".
#include <gtest/gtest.h>

#include <string>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Lists/VQScrollNode.h"
#include "Kestrova/Panels/VQParentNode.h"
#include "SceneDrawing.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"

namespace {

using windowtest::near;

class PanelDrawTest : public ::testing::Test {
 protected:
  PanelDrawTest() {
    auto* files = stage::FileUtils::getInstance();
    savedRoot_ = files->getResourceRoot();
    savedPaths_ = files->getOriginalSearchPaths();
    files->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
    VQDevice::resetForTesting();
    VQDevice::getInstance()->updateScreenView({1024, 768}, true);
    scene = stage::Scene::create();
    stage::Director::getInstance()->runWithScene(scene);
  }
  ~PanelDrawTest() override {
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(savedRoot_);
    files->setSearchPaths(savedPaths_);
    VQDevice::resetForTesting();
  }
  stage::harness::EngineHarness engine;
  stage::Scene* scene = nullptr;

 private:
  std::string savedRoot_;
  std::vector<std::string> savedPaths_;
};

TEST_F(PanelDrawTest, AGatedPanelLooksFinished) {
  VQScrollNode* list = VQScrollNode::createMainViewWithType({928, 672}, VQ_SCROLL_TITLE_CLOSE, "Settings", true);
  ASSERT_NE(list, nullptr);
  list->setPosition(48, 48);
  scene->addChild(list);
  engine.step();
  windowtest::SceneDrawing drawing;
  ASSERT_TRUE(drawing.open());
  drawing.draw();
  drawing.save("gated-panel");

  // Title bar: the app's green, away from the title text and the buttons.
  EXPECT_TRUE(near(drawing.at({48 + 200, 48 + 672 - 10}), 147, 183, 51));
  // The content panel behind the gate.
  EXPECT_TRUE(near(drawing.at({48 + 12, 48 + 20}), 246, 246, 249));

  stage::Node* panel = list->getChildByTag(VQNode::kRootTag)->getChildByTag(VQNode::kContentTag);
  auto* gate = dynamic_cast<VQParentNode*>(panel->getChildByTag(VQNode::kGateTag));
  ASSERT_NE(gate, nullptr);
  // A key's face, beside its digit: the default button green.
  stage::Node* five = gate->getChildByTag(VQParentNode::kKeypadTag)->getChildByTag(5);
  const stage::Size key = five->getContentSize();
  const stage::Vec2 face = five->convertToWorldSpace({key.width * 0.85f, key.height * 0.5f});
  EXPECT_TRUE(near(drawing.at(face), 127, 158, 44));
  // The answer "?" is drawn in green: some of its ink is.
  stage::Node* answer = gate->getChildByTag(VQParentNode::kAnswerTag);
  const stage::Rect box(answer->convertToWorldSpace({0, 0}), answer->getContentSize());
  int green = 0;
  for (float x = box.getMinX(); x < box.getMaxX(); x += 1.f) {
    for (float y = box.getMinY(); y < box.getMaxY(); y += 1.f) green += near(drawing.at({x, y}), 10, 222, 29, 30);
  }
  EXPECT_GT(green, 10);
}

}  // namespace
