/*
 * Free functions that build the frame, message label and OK button on a card given by the caller.
 * They keep no state: the frame is set up first, then the label and button are placed from the
 * card size passed in. Presses go to the delegate the caller supplies.
 */
#include "Kestrova/Cards/VQCardContent.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQComplexButton.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/label/Label.h"

namespace VQCardContent {

bool initCardFrame(VQToastNode* card, float scale, const std::string& title) {
  return card->initVQToastNode(kRatio, scale, false, false, title, "vqui/vq-cuikit-rounded9top.png",
                               "vqui/vq-cuikit-rounded9bot.png", VQ_MAIN_UI_COLOR, stage::Color3B(255, 255, 255),
                               stage::Color3B(242, 242, 242));
}

stage::Label* addMessage(stage::Node* card, const std::string& text, const stage::Size& cardSize) {
  stage::Label* label = VQHelp::createSysLabel(text);
  if (!label) return nullptr;
  label->setSystemFontSize(0.86f * VQDevice::getInstance()->getFontSize());
  label->setVerticalAlignment(stage::TextVAlignment::CENTER);
  // The width limits the wrapping, 540 on a card 600 wide; the height of 0 sets no fixed limit.
  label->setDimensions(cardSize.width - 60.f, 0.f);
  label->setTextColor(stage::Color4B(101, 101, 101, 255));
  label->setAnchorPoint(stage::Vec2::ANCHOR_MIDDLE_TOP);
  // On a card 1000 high the bottom part ends at 660, so the text starts at 640 and runs downwards.
  label->setPosition(0, cardSize.height * kRatio - 20.f);
  card->addChild(label, 2);
  return label;
}

VQComplexButton* addOkButton(stage::Node* card, VQCpButtonDelegate* delegate, const stage::Size& cardSize, int tag) {
  VQComplexButton* ok = VQComplexButton::createButton(stage::Size(200, 90), "vqui/vq-cuikit-rounded18.png", "",
                                                      VQ_MAIN_UI_COLOR, stage::Color3B(255, 255, 255), true);
  if (!ok) return nullptr;
  const stage::Size size = ok->getRequestedSize();
  // With a card 600 wide and a requested size of 200 by 90, this gives x = 300 - 100 - 60 = 140
  // and y = 45 + 60 = 105.
  ok->setPosition(cardSize.width / 2 - size.width / 2 - 60.f, size.height / 2 + 60.f);
  ok->delegate = delegate;
  if (stage::ui::Button* button = ok->getButton()) {
    if (stage::Label* label = stage::Label::createWithBMFont(VQToastNode::kFontFile,
                                                             VQLocalization::getString("OK", ""),
                                                             stage::TextAlignment::CENTER)) {
      label->setPosition(size.width / 2, size.height / 2 + 5.f);
      label->setScale(1.2f);
      // The name repeats the label's scale as text for the complex button's press effect; change
      // both together.
      label->setName("1.2");
      button->addChild(label, 2, VQComplexButton::kOverlayTag);
    }
  }
  card->addChild(ok, 3, tag);
  return ok;
}

}  // namespace VQCardContent
