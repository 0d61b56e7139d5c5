// PolicyScreen: the permissions card over the home base, as the launch
// screen shows it when write access is refused, for scripted runs (the
// screen table's "policy"). Closing the card is logged ("policy card
// closed") and leaves the home base.
//
//   stage::Scene* scene = PolicyScreen::createScene();
#pragma once

#include <string>

#include "Screens/HomeBaseLayer.h"
#include "Kestrova/Windows/VQViewNodeDelegate.h"

class PolicyScreen : public HomeBaseLayer, public VQViewNodeDelegate {
 public:
  static constexpr int kCardTag = 19800004;
  static constexpr int kCardZ = 3;

  static PolicyScreen* create();
  // A new scene holding one new PolicyScreen tagged HomeBaseLayer::kSceneTag.
  static stage::Scene* createScene();

  // The home base, then the card slides up (once).
  void onEnter() override;
  // "FRAMESIZE" redraws the open card too.
  void newNotification(const std::string& name) override;
  void dismissByViewNode(stage::Node* node) override;

 protected:
  PolicyScreen() = default;

 private:
  bool cardShown_ = false;
};
