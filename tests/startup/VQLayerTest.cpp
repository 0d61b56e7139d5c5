/*
 * Checks the screen layer's life cycle: it takes the window size on entering, drops its children
 * on leaving, and moves and shows or hides the children whose tags it manages. TwoButtonLayer
 * supplies content and positions for these checks; a layer enters when it is added to a running
 * scene or its scene starts.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Kestrova/Scenes/VQLayer.h"
#include "StartupFixture.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"

namespace {

// A screen that builds its content on each enter and manages three tags.
class TwoButtonLayer : public VQLayer {
 public:
  static TwoButtonLayer* create() {
    auto* layer = new TwoButtonLayer();
    return stage::finishCreate(layer, layer->init());
  }
  void onEnter() override {
    VQLayer::onEnter();
    ++builds;
    addChild(stage::Node::create(), 1, 10);
    addChild(stage::Node::create(), 1, 30);
  }
  // Positions carry the tag: 30 is shown at (30, 1) and hidden at (-30, -1), so a mix-up of
  // children or states shows in the coordinates.
  stage::Vec2 positionToShowButton(int tag) override { return stage::Vec2(static_cast<float>(tag), 1.f); }
  stage::Vec2 positionToHideButton(int tag) override { return stage::Vec2(static_cast<float>(-tag), -1.f); }

  int builds = 0;

 private:
  TwoButtonLayer() { managedButtonTags_ = {30, 20, 10}; }
};

class VQLayerTest : public StartupTest {
 protected:
  VQLayerTest() { VQDevice::getInstance()->updateScreenView(stage::Size(1920, 1080), true); }
};

TEST_F(VQLayerTest, EnteringCoversTheVisibleArea) {
  auto* scene = stage::Scene::create();
  auto* layer = VQLayer::create();
  scene->addChild(layer);
  stage::Director::getInstance()->runWithScene(scene);
  EXPECT_EQ(layer->getContentSize(), VQDevice::getInstance()->getWinSize());
  // 1920 × 1080 scaled to a width of 1024 gives a height of 1080 × 1024 / 1920 = 576.
  EXPECT_EQ(layer->getContentSize(), stage::Size(1024, 576));
}

TEST_F(VQLayerTest, ALayerShownAgainStartsEmpty) {
  auto* layer = TwoButtonLayer::create();
  // Holds the layer across removeFromParent, which gives up the scene's reference; paired with the
  // release at the end.
  layer->retain();
  auto* scene = stage::Scene::create();
  scene->addChild(layer);
  stage::Director::getInstance()->runWithScene(scene);
  layer->addChild(stage::Node::create(), 2, 99);  // content added while shown
  // Two children from onEnter and the one added above.
  EXPECT_EQ(layer->getChildrenCount(), 3u);

  layer->removeFromParent();
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  // The scene is already running, so adding the layer enters it at once and builds the content a
  // second time.
  scene->addChild(layer);
  EXPECT_EQ(layer->builds, 2);
  EXPECT_EQ(layer->getChildrenCount(), 2u);
  EXPECT_EQ(layer->getChildByTag(99), nullptr);
  layer->release();
}

TEST_F(VQLayerTest, ShowAllPlacesTheManagedChildrenThatExist) {
  auto* scene = stage::Scene::create();
  auto* layer = TwoButtonLayer::create();
  scene->addChild(layer);
  stage::Director::getInstance()->runWithScene(scene);
  // Tag 20 is managed but has no child: it is skipped.
  layer->showAllImmediatly(false);
  for (int tag : {10, 30}) {
    EXPECT_EQ(layer->getChildByTag(tag)->getPosition(), stage::Vec2(static_cast<float>(-tag), -1.f));
    EXPECT_FALSE(layer->getChildByTag(tag)->isVisible());
  }
  layer->showAllImmediatly(true);
  for (int tag : {10, 30}) {
    EXPECT_EQ(layer->getChildByTag(tag)->getPosition(), stage::Vec2(static_cast<float>(tag), 1.f));
    EXPECT_TRUE(layer->getChildByTag(tag)->isVisible());
  }
  EXPECT_EQ(layer->getChildrenCount(), 2u);
}

TEST_F(VQLayerTest, QuitEndsTheFrameLoop) {
  auto* layer = VQLayer::create();
  layer->quitApp();
  EXPECT_TRUE(stage::Director::getInstance()->isEnded());
  EXPECT_EQ(layer->positionToShowButton(5), stage::Vec2::ZERO);
  EXPECT_EQ(layer->positionToHideButton(5), stage::Vec2::ZERO);
}

}  // namespace
