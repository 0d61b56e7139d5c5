// The home and game base layers: the "More Apps" button while online, the
// layer forgetting its content between showings, the game scene's layer.
#include <string>

#include "Kestrova/Scenes/VQGameLayer.h"
#include "Kestrova/Scenes/VQHomeLayer.h"
#include "Kestrova/Widgets/VQButton.h"
#include "WidgetFixture.h"
#include "platform/engine/label/Label.h"

namespace {

// Counts the calls of doMarketing() in place of running it, so a test can tell whether a touch set
// it off.
class CountingHomeLayer : public VQHomeLayer {
 public:
  static CountingHomeLayer* create() {
    auto* layer = new CountingHomeLayer();
    return stage::finishCreate(layer, layer->init());
  }
  void doMarketing() override { ++marketing; }
  int marketing = 0;
};

class BaseLayersTest : public WidgetTest {
 protected:
  CountingHomeLayer* shown() {
    CountingHomeLayer* layer = CountingHomeLayer::create();
    scene->addChild(layer);
    return layer;
  }
  // Adds up comparisons, each worth 0 or 1, so a second button with the same tag would show; a
  // lookup by tag could not tell one from two.
  static int marketingButtons(const stage::Node* layer) {
    int count = 0;
    for (const stage::Node* child : layer->getChildren()) count += child->getTag() == VQHomeLayer::kMarketingTag;
    return count;
  }
};

TEST_F(BaseLayersTest, OneMoreAppsButtonWhileOnlineNoneOffline) {
  setOnline(true);
  CountingHomeLayer* layer = shown();
  // Called twice on purpose: a repeated update must not stack a second button on the first.
  layer->updateSimpleMarketingButton();
  layer->updateSimpleMarketingButton();
  EXPECT_EQ(marketingButtons(layer), 1);
  auto* button = layer->getChildByTag<VQButton*>(VQHomeLayer::kMarketingTag);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getLocalZOrder(), 4);
  EXPECT_EQ(button->getType(), VQ_BT_IMAGE_ALONE);
  EXPECT_FLOAT_EQ(button->getScale(), VQDevice::getInstance()->basicButtonScaledHeight(true));
  // The label sits on the picture's lower band, the apps picture above it.
  stage::Label* label = nullptr;
  for (stage::Node* child : button->getChildren()) {
    // Labels without text are passed over, so the one found is the caption.
    if (auto* l = dynamic_cast<stage::Label*>(child); l && !l->getString().empty()) label = l;
  }
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->getString(), "More Apps");
  // The caption's middle lies an eighth of the height above the bottom edge: 25 on a button 200
  // high.
  EXPECT_NEAR(label->getPositionY(), 0.125f * button->getContentSize().height, 0.01f);

  setOnline(false);
  layer->updateSimpleMarketingButton();
  EXPECT_EQ(marketingButtons(layer), 0);
}

TEST_F(BaseLayersTest, MoreAppsRunsOnlyWhenATouchEndsOnIt) {
  setOnline(true);
  CountingHomeLayer* layer = shown();
  layer->updateSimpleMarketingButton();
  stage::Node* button = layer->getChildByTag(VQHomeLayer::kMarketingTag);
  ASSERT_NE(button, nullptr);
  // Puts the button at a known spot, so the touches at (800, 150) hit it and (100, 700) lies off
  // it.
  button->setPosition(800, 150);
  const stage::Vec2 on(800, 150);
  input.touchBegin(0, on);
  input.touchCancel(0, on);
  input.touchBegin(0, on);
  input.touchMove(0, {100, 700});
  input.touchEnd(0, {100, 700});
  // Neither a cancelled touch nor one dragged off the button before it ends may count; the plain
  // tap after this is the first that does.
  EXPECT_EQ(layer->marketing, 0);
  input.tap(on);
  EXPECT_EQ(layer->marketing, 1);
}

TEST_F(BaseLayersTest, AHomeLayerShownAgainHasNoOldChild) {
  setOnline(true);
  CountingHomeLayer* layer = shown();
  // Leaving the scene drops the parent's reference, so the layer needs one of its own to live
  // until it is added again. The release at the end balances it.
  layer->retain();
  layer->updateSimpleMarketingButton();
  EXPECT_EQ(layer->getContentSize(), VQDevice::getInstance()->getWinSize());
  layer->removeFromParent();
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  scene->addChild(layer);
  EXPECT_EQ(layer->getChildrenCount(), 0u);
  layer->release();
}

TEST_F(BaseLayersTest, MissingMoreAppsPictureLeavesNoButton) {
  setOnline(true);
  // Nothing can be found under this search path. The app is online, so the missing picture is the
  // only reason for having no button, and it is logged once.
  stage::FileUtils::getInstance()->setSearchPaths({"nowhere"});
  CountingHomeLayer* layer = shown();
  layer->updateSimpleMarketingButton();
  EXPECT_EQ(marketingButtons(layer), 0);
  EXPECT_EQ(logsContaining("VQHomeLayer::updateSimpleMarketingButton"), 1);
}

TEST_F(BaseLayersTest, GameSceneHoldsItsLayer) {
  stage::Scene* game = VQGameLayer::createScene();
  ASSERT_NE(game, nullptr);
  ASSERT_EQ(game->getChildrenCount(), 1u);
  EXPECT_NE(game->getChildByTag<VQGameLayer*>(VQGameLayer::kSceneTag), nullptr);
}

}  // namespace
