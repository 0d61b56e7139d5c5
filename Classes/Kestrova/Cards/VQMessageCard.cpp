/*
 * Sets up the shared card and supplies the pieces that derived cards draw with. initWithTitle
 * builds the frame, stores the message and calls the virtual resetDraw, where a derived card adds
 * its label and button. The OK button reports back to the card itself, which closes through
 * onDismissNode.
 */
#include "Kestrova/Cards/VQMessageCard.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQComplexButton.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/label/Label.h"

bool VQMessageCard::initWithTitle(float scale, const std::string& titleText, const std::string& messageText) {
  if (!initVQToastNode(kRatio, scale, false, false, titleText, "vqui/vq-cuikit-rounded9top.png",
                       "vqui/vq-cuikit-rounded9bot.png", VQ_MAIN_UI_COLOR, stage::Color3B(255, 255, 255),
                       stage::Color3B(242, 242, 242))) {
    return false;
  }
  // Stored before resetDraw, because a derived override reads it to make the label.
  message = messageText;
  resetDraw();
  VQDevice* device = VQDevice::getInstance();
  // Starts the card out of view: with the origin at 0 and a window 1334 high, y is -1334.
  setPosition(device->getOrigin().x, device->getOrigin().y - device->getWinSize().height);
  return true;
}

void VQMessageCard::clicByVQCpButton(VQComplexButton* button) {
  // Buttons are told apart by tag alone, so a derived card's other buttons need tags different
  // from these two.
  if (button && (button->getTag() == okTag_ || button->getTag() == kCloseTag)) onDismissNode();
}

stage::Label* VQMessageCard::addMessage(const std::string& text) {
  stage::Node* card = getCard();
  // No card node means nothing to draw on; the null result lets the caller stop there.
  if (!card) return nullptr;
  stage::Label* label = VQHelp::createSysLabel(text);
  if (!label) return nullptr;
  label->setSystemFontSize(0.86f * VQDevice::getInstance()->getFontSize());
  label->setVerticalAlignment(stage::TextVAlignment::CENTER);
  label->setDimensions(cardSize.width - 60.f, 0.f);
  label->setTextColor(stage::Color4B(101, 101, 101, 255));
  label->setAnchorPoint(stage::Vec2::ANCHOR_MIDDLE_TOP);
  // The label hangs from its top edge, so longer text grows downwards towards the OK button and
  // the top margin stays at 20.
  label->setPosition(0, cardSize.height * kRatio - 20.f);
  card->addChild(label, 2);
  return label;
}

VQComplexButton* VQMessageCard::addOkButton() {
  stage::Node* card = getCard();
  if (!card) return nullptr;
  VQComplexButton* ok = VQComplexButton::createButton(stage::Size(200, 90), "vqui/vq-cuikit-rounded18.png", "",
                                                      VQ_MAIN_UI_COLOR, stage::Color3B(255, 255, 255), true);
  if (!ok) return nullptr;
  const stage::Size size = ok->getRequestedSize();
  // The requested size, not the 200 by 90 passed in, sets the place, so the margins of 60 follow
  // the button's real size.
  ok->setPosition(cardSize.width / 2 - size.width / 2 - 60.f, size.height / 2 + 60.f);
  ok->delegate = this;
  if (stage::ui::Button* button = ok->getButton()) {
    // The green goes on the face alone: cascaded, it would tint the label too.
    button->setCascadeColorEnabled(false);
    for (stage::Node* face : {static_cast<stage::Node*>(button->getRendererNormal()),
                              static_cast<stage::Node*>(button->getRendererClicked())}) {
      // Either renderer may be null and is then skipped; both get the same green, so a press does
      // not change the colour.
      if (face) face->setColor(VQ_MAIN_UI_COLOR);
    }
    if (stage::Label* label = stage::Label::createWithBMFont(kFontFile, VQLocalization::getString("OK", ""),
                                                             stage::TextAlignment::CENTER)) {
      label->setPosition(size.width / 2, size.height / 2 + 5.f);
      label->setScale(1.2f);
      // The base scale the complex button grows by 0.1 while pressed.
      label->setName("1.2");
      button->addChild(label, 2, VQComplexButton::kOverlayTag);
    }
  }
  // This tag is what clicByVQCpButton compares against. The button is added even when its label
  // could not be made.
  card->addChild(ok, 3, okTag_);
  return ok;
}
