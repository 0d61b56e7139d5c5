// SplashLayer: the launch screen, the first scene the app runs. On entering
// it loads the model once, shows the background and the splash picture, and
// after the splash delay (2.0 s) checks that the app may write to external
// storage, asking the host for it when it may not.
//
//   stage::Director::getInstance()->runWithScene(SplashLayer::createScene());
//
// As the notification listener it redraws on "FRAMESIZE" and goes on when
// "PERM_WRITE_EXTERNAL_GRANTED" arrives.
#pragma once

#include <string>

#include "Kestrova/Notification/VQNotificationListener.h"
#include "Kestrova/Scenes/VQLayer.h"

namespace stage {
class Scene;
}

class SplashLayer : public VQLayer, public VQNotificationListener {
 public:
  static constexpr int kSceneTag = 19950001;
  static constexpr int kBackgroundTag = 19800003;
  static constexpr int kSplashPictureTag = 19800002;
  static constexpr const char* kSplashPicture = "ui/splashscreen.png";

  // A new scene holding one new SplashLayer tagged kSceneTag.
  static stage::Scene* createScene();
  static SplashLayer* create();

  void onEnter() override;
  void newNotification(const std::string& name) override;

  // Cancels a pending splash step and schedules it after the splash delay.
  void startLayer();
  // The splash step at once: the write permission is checked.
  void removeSplashAndGoNext();
  // Rebuilds the background and the splash picture.
  void resetDraw();

  float getSplashDelay() const { return splashDelay_; }
  // True once write access was found granted.
  bool isPermissionGranted() const { return permissionGranted_; }

 protected:
  SplashLayer() = default;

 private:
  void goOn();

  float splashDelay_ = 2.0f;
  bool showsSplashPicture_ = true;
  bool permissionGranted_ = false;
};
