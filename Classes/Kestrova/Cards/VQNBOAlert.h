// VQNBOAlert: a notice card with a message and "OK" alone, on the policy
// card's frame.
//
//   VQNBOAlert* card = VQNBOAlert::createWithTitle(0.7f, title, message);
//   card->viewNodeDelegate = this;
//   addChild(card, 3);
//   card->selfShow();
#pragma once

#include <string>

#include "Kestrova/Cards/VQToastNode.h"
#include "Kestrova/Windows/VQViewNodeDelegate.h"

class VQNBOAlert : public VQToastNode, public VQViewNodeDelegate {
 public:
  static constexpr int kOkTag = 11150002;

  static VQNBOAlert* createWithTitle(float scale, const std::string& title, const std::string& message);
  bool initWithTitle(float scale, const std::string& title, const std::string& message);

  void resetDraw() override;
  void clicByVQCpButton(VQComplexButton* button) override;
  void dismissByViewNode(stage::Node*) override {}

 protected:
  VQNBOAlert() = default;

  std::string message;
};
