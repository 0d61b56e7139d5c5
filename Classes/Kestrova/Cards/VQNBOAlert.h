// VQNBOAlert: a notice card with a message and "OK" alone, on the policy
// card's frame (see VQMessageCard).
//
//   VQNBOAlert* card = VQNBOAlert::createWithTitle(0.7f, title, message);
//   card->viewNodeDelegate = this;     // told when "OK" or the cross closes it
//   addChild(card, 3);
//   card->selfShow();
#pragma once

#include <string>

#include "Kestrova/Cards/VQMessageCard.h"

class VQNBOAlert : public VQMessageCard {
 public:
  static constexpr int kOkTag = 11150002;

  // Placed one window height below the visible origin; null when init fails.
  static VQNBOAlert* createWithTitle(float scale, const std::string& title, const std::string& message) {
    return createCard<VQNBOAlert>(scale, title, message);
  }

  // The frame, then the message label and "OK".
  void resetDraw() override;

 protected:
  friend class VQMessageCard;
  VQNBOAlert() : VQMessageCard(kOkTag) {}
};
