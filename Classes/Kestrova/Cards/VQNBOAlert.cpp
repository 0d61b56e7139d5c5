#include "Kestrova/Cards/VQNBOAlert.h"

#include "Kestrova/Cards/VQCardContent.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQComplexButton.h"

VQNBOAlert* VQNBOAlert::createWithTitle(float scale, const std::string& title, const std::string& message) {
  auto* card = new VQNBOAlert();
  return stage::finishCreate(card, card->initWithTitle(scale, title, message));
}

bool VQNBOAlert::initWithTitle(float scale, const std::string& titleText, const std::string& messageText) {
  if (!VQCardContent::initCardFrame(this, scale, titleText)) return false;
  message = messageText;
  resetDraw();
  VQDevice* device = VQDevice::getInstance();
  setPosition(device->getOrigin().x, device->getOrigin().y - device->getWinSize().height);
  return true;
}

void VQNBOAlert::resetDraw() {
  VQToastNode::resetDraw();
  stage::Node* card = getCard();
  if (!card) return;
  if (!VQCardContent::addMessage(card, message, cardSize)) return;
  VQCardContent::addOkButton(card, this, cardSize, kOkTag);
}

void VQNBOAlert::clicByVQCpButton(VQComplexButton* button) {
  if (button && (button->getTag() == kOkTag || button->getTag() == kCloseTag)) onDismissNode();
}
