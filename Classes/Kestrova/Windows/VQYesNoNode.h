// VQYesNoNode: an alert with a second button; it remembers whether the yes
// button closed it (hasSuccess), read by the owner in dismissByViewNode.
// The no button (the dismiss text) and the close cross leave it false; a yes
// tapped while the window already slides out changes nothing.
//
//   VQYesNoNode* ask = VQYesNoNode::create(title, "No", "Yes", question, false);
//   ask->viewNodeDelegate = this;
//   addChild(ask, 6000);
#pragma once

#include <string>

#include "Kestrova/Windows/VQAlertNode.h"

class VQYesNoNode : public VQAlertNode {
 public:
  static constexpr int kYesTag = 11010011;

  static VQYesNoNode* create(const std::string& title, const std::string& noText, const std::string& yesText,
                             const std::string& message, bool parental);
  bool initYesNo(const std::string& title, const std::string& noText, const std::string& yesText,
                 const std::string& message, bool parental);

  // Puts the no button at the left and the yes button at the right.
  void loadSelf();
  void onVQEnter() override;
  // As a finished touch on the yes button.
  void hitYes();
  bool hasSuccess() const { return yesChosen; }

 protected:
  VQYesNoNode() = default;

  std::string yesString;
  bool yesChosen = false;
};
