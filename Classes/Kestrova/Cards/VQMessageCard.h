// VQMessageCard: what the policy and notice cards share. Their fixed frame
// (no gate, no Internet, ratio 0.66, a green top over a white bottom), their
// message, their grey message label and green "OK" button, and closing by
// "OK" or the close button alike.
//
//   class MyCard : public VQMessageCard {
//     MyCard() : VQMessageCard(kMyOkTag) {}
//     void resetDraw() override {         // VQToastNode::resetDraw(), then
//       addMessage(message);              //   the content on getCard()
//       addOkButton();
//     }
//   };
//   MyCard* card = VQMessageCard::createCard<MyCard>(0.7f, title, message);
//
// The card is created one window height below the visible origin; its owner
// sets viewNodeDelegate, adds it and calls selfShow().
#pragma once

#include <string>

#include "Kestrova/Cards/VQToastNode.h"
#include "Kestrova/Windows/VQViewNodeDelegate.h"

namespace stage {
class Label;
}

class VQMessageCard : public VQToastNode, public VQViewNodeDelegate {
 public:
  static constexpr float kRatio = 0.66f;

  // A new Card (derived from this class, default-constructible by it),
  // autoreleased; null when init fails.
  template <class Card>
  static Card* createCard(float scale, const std::string& title, const std::string& message) {
    auto* card = new Card();
    return stage::finishCreate(card, card->initWithTitle(scale, title, message));
  }

  // The frame with the title, the message kept, drawn, placed below the window.
  bool initWithTitle(float scale, const std::string& title, const std::string& message);

  // "OK" and the close button close the card; other buttons are ignored.
  void clicByVQCpButton(VQComplexButton* button) override;
  // Windows the card opens close themselves: nothing to do.
  void dismissByViewNode(stage::Node*) override {}

  int getOkTag() const { return okTag_; }
  const std::string& getMessage() const { return message; }

 protected:
  explicit VQMessageCard(int okTag) : okTag_(okTag) {}

  // The message label on the card, anchored at its top centre 20 below the
  // top of the bottom part, wrapped within card width - 60 (z 2); null when
  // none can be made.
  stage::Label* addMessage(const std::string& text);
  // The "OK" button at the card's lower right (z 3, the OK tag).
  VQComplexButton* addOkButton();

  std::string message;

 private:
  int okTag_;
};
