// VQAlertParentNode: a window that shows nothing but the parental gate, so
// an owner can guard an action (leaving the board, editing word lists). It
// closes by itself once the gate is answered, with hasSuccess() true; the
// close cross leaves it false.
//
//   VQAlertParentNode* gate = VQAlertParentNode::createAlertParent();
//   gate->viewNodeDelegate = this;   // act when hasSuccess()
//   addChild(gate, 6000);
#pragma once

#include "Kestrova/Windows/VQViewNode.h"

class VQAlertParentNode : public VQViewNode {
 public:
  static VQAlertParentNode* createAlertParent();
  bool initAlertParent();

  // The gate was answered: close, passed.
  void onVQEnter() override;
  bool hasSuccess() const { return gatePassed; }
  // The content panel; nothing is drawn on it.
  stage::Node* loadSelf();

 protected:
  VQAlertParentNode() = default;

  bool gatePassed = false;
};
