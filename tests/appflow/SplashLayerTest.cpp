#include <gtest/gtest.h>

#include <string>

#include "AppFlowFixture.h"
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
