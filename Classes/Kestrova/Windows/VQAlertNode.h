// VQAlertNode: a window with a title, a message and one button that closes
// it: the model's alerts, the loading screen's errors, the board's notices.
// 600 x 400 (VQDevice::getAlertSize): the message (kMessageTag) wraps within
// the content width less two paddings, centred at 0.6 of the panel height,
// shrunk to fit when it is very long; the button below it.
//
//   VQAlertNode* alert = VQAlertNode::create(title, VQLocalization::getString("Ok", ""), message, false);
//   alert->viewNodeDelegate = this;
//   addChild(alert, 6000, 636016);
//
// With the gate the window shows "Parental Control" and the gate, and draws
// its body once the gate is answered; without, at the end of its init.
// loadSelf() draws the body again (after a resume).
#pragma once

#include <string>

#include "Kestrova/Windows/VQViewNode.h"

namespace stage {
class Label;
}

class VQAlertNode : public VQViewNode {
 public:
  static constexpr int kMessageTag = 12;

  static VQAlertNode* create(const std::string& title, const std::string& dismissText, const std::string& message,
                             bool parental);
  bool initAlert(const std::string& title, const std::string& dismissText, const std::string& message,
                 bool parental);

  // Draws the button and the message on the content panel (nothing
  // without one).
  void loadSelf();
  void onVQEnter() override;

  const std::string& getMessage() const { return message; }

  // The message label as an alert draws it, added to the window's content
  // panel at z 2: wrapped within its width less two paddings, centred at
  // 0.6 of the panel height, shrunk to fit under the panel's top.
  static stage::Label* addMessageLabel(VQViewNode* window, const std::string& message, int tag);

 protected:
  VQAlertNode() = default;

  std::string message;
};
