// SplashLayer: the launch screen, the first scene the app runs. On entering
// it loads the model once, shows the background and the splash picture, and
// after the splash delay (2.0 s) makes sure the app may write to external
// storage: when it may not, a permissions card explains why, and closing the
// card asks the host. A refusal shows the card again; once access is granted
// the loading screen replaces this one 0.05 s later, without a transition.
//
//   stage::Director::getInstance()->runWithScene(SplashLayer::createScene());
//
// The layer holds at most one card (child kCardTag): a card shown again
// replaces one still showing or still sliding out. The back key does nothing.
#pragma once

#include <string>

#include "Kestrova/Notification/VQNotificationListener.h"
#include "Kestrova/Scenes/VQLayer.h"
#include "Kestrova/Windows/VQViewNodeDelegate.h"

namespace stage {
class Scene;
class Sprite;
}  // namespace stage
class VQPolicyNode;

class SplashLayer : public VQLayer, public VQNotificationListener, public VQViewNodeDelegate {
 public:
  static constexpr int kSceneTag = 19950001;
  static constexpr int kBackgroundTag = 19800003;
  static constexpr int kSplashPictureTag = 19800002;
  static constexpr int kCardTag = 19800004;
  static constexpr int kCardZ = 3;
  static constexpr float kGoOnDelay = 0.05f;
  static constexpr const char* kSplashPicture = "ui/splashscreen.png";

  // A new scene holding one new SplashLayer tagged kSceneTag.
  static stage::Scene* createScene();
  static SplashLayer* create();

  // The splash picture at the scale that fits it, whole and in proportion,
  // into the visible area over the stretched background, centred; null
  // (logged) when the picture is missing. The loading screen shows it too.
  static stage::Sprite* makeSplashPicture();
  // The permissions card ("App permissions", scale 0.7 on tablets and 0.9 on
  // phones), below the window and not yet shown; null when it can not be made.
  static VQPolicyNode* createPermissionCard();

  void onEnter() override;
  void newNotification(const std::string& name) override;
  // The permissions card has finished hiding.
  void dismissByViewNode(stage::Node* node) override;

  // Cancels a pending splash step and schedules it after the splash delay.
  void startLayer();
  // The splash step at once: going on when write access is granted, else
  // the permissions card.
  void removeSplashAndGoNext();
  // Rebuilds the background and the splash picture; an open card redraws.
  void resetDraw();

  float getSplashDelay() const { return _splashDelay; }

 protected:
  SplashLayer() = default;

 private:
  // With write access the loading screen follows; without it, the card.
  void goOn();
  void showPermissionCard();
  void redrawPermissionCard();

  float _splashDelay = 2.0f;
  bool _showsSplashPicture = true;
};
