// LoadingLayer: the loading screen, between the launch screen and the home
// screen. On entering it becomes the notification and model listener,
// probes the host spell checker with one good word ("welcome") and one bad
// one ("wekcome") (when both come back as expected the model trusts the host
// spell checker, spellCheckerWorks = 1), and checks the installed voice:
//
//   - "ttsversion.txt" in the user root holds the voice version ("160");
//   - a stale or missing version, or a speech player the host could not
//     make, removes the whole voices root first (only inside the user root);
//   - a ready voice goes home; otherwise, with 50 MB or more free, the host
//     installs it and reports progress ("UPDATE_LOADING_INDIC", shown in the
//     bubble) and its outcome ("ASSET_COPY_DONE_OK" / "_KO").
//
// The screen stays at least 2.0 s (engine clock), then replaces itself by
// the home screen without a transition. Its dead ends (too little storage,
// a failed copy, voices that do not reload) show an alert; closing the alert
// runs the voice check again. The back key does nothing.
//
//   director->replaceScene(LoadingLayer::createScene());
#pragma once

#include <string>

#include "Kestrova/Notification/VQNotificationListener.h"
#include "Kestrova/Scenes/VQLayer.h"
#include "Kestrova/Windows/VQViewNodeDelegate.h"

namespace stage {
class Scene;
}
class VQMessageNode;

class LoadingLayer : public VQLayer, public VQNotificationListener, public VQViewNodeDelegate {
 public:
  enum class VoiceCopy { kPending, kDone, kFailed };

  static constexpr int kBackgroundTag = 19800003;
  static constexpr int kSplashPictureTag = 19800002;
  static constexpr int kLabelZ = 30;
  static constexpr int kAlertZ = 50;
  static constexpr const char* kVersionFile = "ttsversion.txt";
  static constexpr int kMinimumFreeMegabytes = 50;
  static constexpr float kLabelDelay = 0.25f;

  // A new scene holding one new LoadingLayer.
  static stage::Scene* createScene();
  static LoadingLayer* create();

  static std::string getOkWord() { return "welcome"; }
  static std::string getKoWord() { return "wekcome"; }

  void onEnter() override;
  void onExit() override;
  void newNotification(const std::string& name) override;
  // An error alert has finished hiding: the voice check runs again.
  void dismissByViewNode(stage::Node* node) override;

  // A host spell-check answer, handed over by the model while this layer is
  // its listener. Only the probe's expected answers count.
  void spellCheckerDid(const std::string& word, bool correct);
  int getProbeAnswerCount() const { return _probeAnswerCount; }

  // Installs the voice when it is not ready, else schedules the jump home.
  void voiceTest();
  // Schedules the jump home so that the screen stays _minimumDisplayTime.
  void waitIfFinishedTooSoon();
  // The delay waitIfFinishedTooSoon uses, `elapsed` seconds after the layer
  // was made: the time left + 0.1 s, or 1.1 s when more than 10 s are left.
  float jumpDelay(double elapsed) const;

  // "Loading... (<last progress text of the model>)".
  std::string getLoadingText() const { return loadingText_; }
  VoiceCopy getVoiceCopy() const { return voiceCopy_; }
  // The support address and device facts of the failed-unzip message.
  static std::string unzipErrorMessage();

 protected:
  LoadingLayer();

 private:
  void resetDraw();
  void updateLoadingLabel();
  void jumpHome();
  void showErrorAlert(const std::string& message);
  // The voices root removed, unless it lies outside the user root (logged).
  static void deleteVoicesRoot();

  int _probeAnswerCount = 0;
  float _minimumDisplayTime = 2.0f;
  // The progress bubble (a child), null until the scene is entered.
  VQMessageNode* _loadingLabel = nullptr;
  // Engine clock seconds at construction.
  double _startTime = 0.0;
  std::string loadingText_;
  VoiceCopy voiceCopy_ = VoiceCopy::kPending;
  // After voices that did not reload, the next check installs them again.
  bool reinstall_ = false;
};
