// LoadingLayer: the loading screen, between the launch screen and the home
// screen. On entering it becomes the notification and model listener and
// probes the host spell checker with one good word ("welcome") and one bad
// one ("wekcome"); when both come back as expected the model trusts the host
// spell checker (spellCheckerWorks = 1).
//
//   director->replaceScene(LoadingLayer::createScene());
//
// As the notification listener it follows the voice installation of the
// host: "UPDATE_LOADING_INDIC" refreshes the progress text, and
// "ASSET_COPY_DONE_OK" / "ASSET_COPY_DONE_KO" give its outcome.
#pragma once

#include <string>

#include "Kestrova/Notification/VQNotificationListener.h"
#include "Kestrova/Scenes/VQLayer.h"

namespace stage {
class Scene;
}

class LoadingLayer : public VQLayer, public VQNotificationListener {
 public:
  enum class VoiceCopy { kPending, kDone, kFailed };

  // A new scene holding one new LoadingLayer.
  static stage::Scene* createScene();
  static LoadingLayer* create();

  static std::string getOkWord() { return "welcome"; }
  static std::string getKoWord() { return "wekcome"; }

  void onEnter() override;
  void newNotification(const std::string& name) override;

  // A host spell-check answer, handed over by the model while this layer is
  // its listener. Only the probe's expected answers count.
  void spellCheckerDid(const std::string& word, bool correct);
  int getProbeAnswerCount() const { return probeAnswerCount_; }

  // "Loading... (<last progress text of the model>)".
  std::string getLoadingText() const { return loadingText_; }
  VoiceCopy getVoiceCopy() const { return voiceCopy_; }

 protected:
  LoadingLayer() = default;

 private:
  void updateLoadingLabel();

  int probeAnswerCount_ = 0;
  std::string loadingText_;
  VoiceCopy voiceCopy_ = VoiceCopy::kPending;
};
