// VQPolicyNode: the card the launch screen shows before it asks for the
// storage permission: its title, the message, "For further information,
// please visit:", a "Privacy policy" button that opens the local policy
// page in a web window over the card, and "OK" (see VQMessageCard).
//
//   VQPolicyNode* card = VQPolicyNode::createWithTitle(0.7f, title, message);
//   card->viewNodeDelegate = this;     // told when "OK" or the cross closes it
//   addChild(card, 3, tag);
//   card->selfShow();
//
// Every redraw rebuilds the content whole (one label, one of each button);
// a redraw started from inside a redraw is ignored. The web window (kWebTag,
// z 200) closes itself and leaves the card open.
#pragma once

#include <string>

#include "Kestrova/Cards/VQMessageCard.h"

class VQPolicyNode : public VQMessageCard {
 public:
  static constexpr int kOkTag = 11080002;
  static constexpr int kWebTag = 12;

  // Placed one window height below the visible origin; null when init fails.
  static VQPolicyNode* createWithTitle(float scale, const std::string& title, const std::string& message) {
    return createCard<VQPolicyNode>(scale, title, message);
  }

  void resetDraw() override;

  // Opens the local policy page in a web window over the card.
  void doOpenPolicy();

 protected:
  friend class VQMessageCard;
  VQPolicyNode() : VQMessageCard(kOkTag) {}
};
