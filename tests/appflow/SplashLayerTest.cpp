#include <gtest/gtest.h>

#include <string>

#include "AppFlowFixture.h"
#include "Kestrova/Cards/VQPolicyNode.h"
#include "Kestrova/Widgets/VQComplexButton.h"
#include "Screens/LoadingLayer.h"
#include "Screens/SplashLayer.h"
#include "platform/engine/2d/TransitionScene.h"

namespace {

namespace m = host::methods;

class SplashTest : public AppFlowTest {
 protected:
  static SplashLayer* splash() {
    stage::Scene* scene = running();
    return scene ? scene->getChildByTag<SplashLayer*>(SplashLayer::kSceneTag) : nullptr;
  }
  static bool loadingRuns() {
    stage::Scene* scene = running();
    return scene && !scene->getChildren().empty() &&
           dynamic_cast<LoadingLayer*>(scene->getChildren().at(0)) != nullptr;
  }
  static VQPolicyNode* card() {
    return splash() ? dynamic_cast<VQPolicyNode*>(splash()->getChildByTag(SplashLayer::kCardTag)) : nullptr;
  }
  static int cardsInLayer() {
    int count = 0;
    for (stage::Node* child : splash()->getChildren()) count += child->getTag() == SplashLayer::kCardTag ? 1 : 0;
    return count;
  }
  // A tap at the centre of a card button, where it is drawn.
  void tapButton(stage::Node* button) {
    ASSERT_NE(button, nullptr);
    input.tap(button->getParent()->convertToWorldSpace(button->getPosition()));
    engine.step();
  }
  static stage::Node* closeButton(VQPolicyNode* shown) {
    stage::Node* overlay = shown->getChildByTag(VQToastNode::kOverlayTag);
    return overlay ? overlay->getChildByTag(VQToastNode::kCloseTag) : nullptr;
  }
  void refuseWrite(bool refused) { hostStub.answer(m::kIsPermissionByInt, host::HostValue(!refused)); }
  // The host's answer to a permission request, as it arrives.
  void answerWrite(bool granted) {
    refuseWrite(!granted);
    hostStub.deliver(&host::Natives::cppPermissionResult, 2, granted ? 1 : 0);
  }
};

TEST_F(SplashTest, GrantedGoesOnAfterTwoSecondsWithoutAQuestion) {
  launch("");
  ASSERT_NE(splash(), nullptr);
  engine.advance(1.95);
  EXPECT_FALSE(loadingRuns());
  engine.advance(0.1);  // 2.05 s: the step, then 0.05 s
  engine.step();
  EXPECT_TRUE(loadingRuns());
  EXPECT_TRUE(hostStub.callsTo(m::kRequestPermission).empty());
  // Without a transition.
  EXPECT_EQ(dynamic_cast<stage::TransitionScene*>(running()), nullptr);
}

TEST_F(SplashTest, RefusedWritingWaitsForTheHostsGrant) {
  refuseWrite(true);
  launch("");
  engine.advance(3.0);
  EXPECT_FALSE(loadingRuns());
  ASSERT_NE(splash(), nullptr);
  // Closing the card asks the host once; its refusal asks nothing more by
  // itself (no loop), the next close asks again.
  stage::Node* other = stage::Node::create();
  splash()->dismissByViewNode(other);  // not the card: ignored
  EXPECT_TRUE(hostStub.callsTo(m::kRequestPermission).empty());
  stage::Node* card = stage::Node::create();
  card->retain();  // outlives the frames below
  card->setTag(SplashLayer::kCardTag);
  splash()->dismissByViewNode(card);
  ASSERT_EQ(hostStub.callsTo(m::kRequestPermission).size(), 1u);
  EXPECT_EQ(host::asInteger(hostStub.callsTo(m::kRequestPermission)[0].args.back()), 2);
  answerWrite(false);
  engine.advance(1.0);
  EXPECT_EQ(hostStub.callsTo(m::kRequestPermission).size(), 1u);
  EXPECT_FALSE(loadingRuns());
  splash()->dismissByViewNode(card);
  EXPECT_EQ(hostStub.callsTo(m::kRequestPermission).size(), 2u);
  answerWrite(true);
  engine.advance(0.1);
  EXPECT_TRUE(loadingRuns());
  card->release();
}

TEST_F(SplashTest, EachRefusalShowsOnePermissionsCardUntilTheGrant) {
  refuseWrite(true);
  launch("");
  engine.advance(1.9);
  EXPECT_EQ(card(), nullptr);
  engine.advance(0.6);
  VQPolicyNode* shown = card();
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->getLocalZOrder(), SplashLayer::kCardZ);
  EXPECT_EQ(shown->getPosition(), VQDevice::getInstance()->getOrigin());
  EXPECT_EQ(shown->getShownTitle(), "App permissions");
  EXPECT_EQ(shown->getMessage(),
            "Tavrello requires certain permissions. These permissions allow the app to work properly.");
  EXPECT_TRUE(hostStub.callsTo(m::kRequestPermission).empty());

  // "OK" asks the host; a refusal that comes back while the old card still
  // slides out replaces it: one card in the layer.
  tapButton(shown->getCard()->getChildByTag(VQPolicyNode::kOkTag));
  ASSERT_EQ(hostStub.callsTo(m::kRequestPermission).size(), 1u);
  answerWrite(false);
  engine.step();
  EXPECT_EQ(cardsInLayer(), 1);
  ASSERT_NE(card(), nullptr);
  EXPECT_FALSE(card()->isClosing());
  // No loop: nothing more is asked until the adult closes the card again.
  engine.advance(2.0);
  EXPECT_EQ(hostStub.callsTo(m::kRequestPermission).size(), 1u);
  EXPECT_FALSE(loadingRuns());

  // The close button does what "OK" does; the grant goes on.
  tapButton(closeButton(card()));
  EXPECT_EQ(hostStub.callsTo(m::kRequestPermission).size(), 2u);
  answerWrite(true);
  engine.advance(0.5);
  EXPECT_TRUE(loadingRuns());
}

TEST_F(SplashTest, AFrameSizeRedrawsAnOpenCardAtTheNewSize) {
  refuseWrite(true);
  launch("");
  engine.advance(2.5);
  ASSERT_NE(card(), nullptr);
  resize(stage::Size(1920, 1080));
  ASSERT_NE(card(), nullptr);
  EXPECT_EQ(cardsInLayer(), 1);
  // 1024 x 576 visible at 0.7: the margin 576 x 0.3 on both axes.
  EXPECT_NEAR(card()->getInnerSize().width, 1024.f - 172.8f, 0.5f);
  EXPECT_NEAR(card()->getInnerSize().height, 576.f - 172.8f, 0.5f);
  EXPECT_EQ(card()->getPosition(), VQDevice::getInstance()->getOrigin());
}

TEST_F(SplashTest, FrameSizesAndTheBackKeyDuringTheSplash) {
  launch("");
  resize(stage::Size(1920, 1080));
  input.pressBack();
  ASSERT_NE(splash(), nullptr);
  EXPECT_FALSE(stage::Director::getInstance()->isEnded());
  const stage::Node* picture = splash()->getChildByTag(SplashLayer::kSplashPictureTag);
  ASSERT_NE(picture, nullptr);
  // Whole and in proportion inside the 1024 x 576 visible area.
  EXPECT_NEAR(picture->getBoundingBox().size.height, 576.f, 0.5f);
  EXPECT_NEAR(picture->getBoundingBox().size.width, 768.f, 0.5f);
  engine.advance(2.0);
  EXPECT_TRUE(loadingRuns());
}

}  // namespace
