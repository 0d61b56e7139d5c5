// HomeBaseLayer: the home-screen base as it stands before the home menu is
// built on it: the "colors" background over the visible area and the
// "More Apps" button in the bottom-right corner while the device is online.
// The screen table shows it as "home"; windows shown over the home screen
// (alerts, questions, cards) are shown over it in their scripted runs.
//
//   stage::Scene* scene = HomeBaseLayer::createScene();
//
// As the notification listener it redraws on "FRAMESIZE".
#pragma once

#include <string>

#include "Kestrova/Notification/VQNotificationListener.h"
#include "Kestrova/Scenes/VQHomeLayer.h"

namespace stage {
class Scene;
}

class HomeBaseLayer : public VQHomeLayer, public VQNotificationListener {
 public:
  static constexpr int kSceneTag = 19950002;
  static constexpr int kBackgroundTag = 19890009;

  static HomeBaseLayer* create();
  // A new scene holding one new HomeBaseLayer tagged kSceneTag.
  static stage::Scene* createScene();

  void onEnter() override;
  void newNotification(const std::string& name) override;
  // (W - bw/2, bh/2) from the visible origin for the "More Apps" button.
  stage::Vec2 positionToShowButton(int tag) override;
  stage::Vec2 positionToHideButton(int tag) override { return positionToShowButton(tag); }

  // Rebuilds the background and the button.
  void resetDraw();

 protected:
  HomeBaseLayer();
};
