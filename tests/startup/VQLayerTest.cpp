#include <gtest/gtest.h>

#include <vector>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Scenes/VQLayer.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/testing/EngineHarness.h"

namespace {

// A screen naming three buttons, one of which it never adds.
class ButtonsLayer : public VQLayer {
 public:
  static ButtonsLayer* create() {
    auto* layer = new ButtonsLayer();
    return stage::finishCreate(layer, layer->init());
  }
  bool init() override {
    managedButtonTags_ = {3, 1, 2};
    return VQLayer::init();
  }
  stage::Vec2 positionToShowButton(int tag) override { return stage::Vec2(tag * 10.f, 0); }
  stage::Vec2 positionToHideButton(int tag) override { return stage::Vec2(0, -tag * 10.f); }
};

class VQLayerTest : public ::testing::Test {
 protected:
  VQLayerTest() : engine_(stage::Size(1920, 1080)) {
    VQDevice::resetForTesting();
    VQDevice::getInstance()->updateScreenView(stage::Size(1920, 1080), true);
  }
  ~VQLayerTest() override { VQDevice::resetForTesting(); }
  stage::harness::EngineHarness engine_;
};

TEST_F(VQLayerTest, ShowAndHideMoveOnlyTheButtonsThatExist) {
  ButtonsLayer* layer = ButtonsLayer::create();
  stage::Node* one = stage::Node::create();
  stage::Node* three = stage::Node::create();
  layer->addChild(one, 0, 1);
  layer->addChild(three, 0, 3);

  layer->showAllImmediatly(false);
  EXPECT_EQ(one->getPosition(), stage::Vec2(0, -10));
  EXPECT_FALSE(three->isVisible());
  layer->showAllImmediatly(true);
  EXPECT_EQ(three->getPosition(), stage::Vec2(30, 0));
  EXPECT_TRUE(one->isVisible());
}

TEST_F(VQLayerTest, CoversTheVisibleAreaAndForgetsItsContentWhenItLeaves) {
  stage::Director* director = stage::Director::getInstance();
  stage::Scene* scene = stage::Scene::create();
  director->runWithScene(scene);
  ButtonsLayer* layer = ButtonsLayer::create();
  layer->retain();
  scene->addChild(layer);
  engine_.step();
  EXPECT_EQ(layer->getContentSize(), stage::Size(1024, 576));

  layer->addChild(stage::Node::create(), 0, 1);
  layer->removeFromParentAndCleanup(false);
  EXPECT_TRUE(layer->getChildren().empty());
  scene->addChild(layer);
  EXPECT_TRUE(layer->getChildren().empty());
  layer->release();
}

TEST_F(VQLayerTest, QuitAppEndsTheDirector) {
  ButtonsLayer::create()->quitApp();
  EXPECT_TRUE(stage::Director::getInstance()->isEnded());
}

}  // namespace
