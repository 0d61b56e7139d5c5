/*
 * Extends the alert with a yes button: the alert draws the message and the no button first, then
 * loadSelf() moves the no button aside and adds yes. Both steps run at the end of init, or from
 * onVQEnter() behind a gate.
 */
#include "Kestrova/Windows/VQYesNoNode.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQButton.h"

VQYesNoNode* VQYesNoNode::create(const std::string& titleText, const std::string& noText, const std::string& yesText,
                                 const std::string& messageText, bool parental) {
  auto* node = new VQYesNoNode();
  return stage::finishCreate(node, node->initYesNo(titleText, noText, yesText, messageText, parental));
}

bool VQYesNoNode::initYesNo(const std::string& titleText, const std::string& noText, const std::string& yesText,
                            const std::string& messageText, bool parental) {
  if (!initAlert(titleText, noText, messageText, parental)) return false;
  yesString = yesText;
  if (!needsParentalCheck) loadSelf();
  return true;
}

void VQYesNoNode::onVQEnter() {
  // Has to come first, since loadSelf() repositions the button it draws. loadSelf() is not
  // virtual, so the alert's own drawing does not add yes.
  VQAlertNode::onVQEnter();
  if (needsParentalCheck) loadSelf();
}

void VQYesNoNode::loadSelf() {
  stage::Node* content = getContentPanel();
  if (!content) return;
  const float width = content->getContentSize().width;
  if (stage::Node* no = content->getChildByTag(kDismissStringTag)) {
    // Quarter points: on a panel 600 wide, no stands at x 150 and yes at 450.
    no->setPosition(width * 0.25f, no->getContentSize().height / 2.f + layoutPadding);
  }
  // Keeps a single yes button when the body is drawn again.
  content->removeChildByTag(kYesTag);
  VQButton* yes = VQButton::buttonWithTitleAndSize(yesString, VQDevice::getInstance()->getAlertButtonSize(), VQ_BT_DEFAULT);
  if (!yes) return;
  yes->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) hitYes();
  });
  yes->setPosition(width * 0.75f, yes->getContentSize().height / 2.f + layoutPadding);
  content->addChild(yes, 2, kYesTag);
}

void VQYesNoNode::hitYes() {
  // The result is fixed once the window hides.
  if (isHiding()) return;
  // Stored before the hide starts, because the owner reads it when told.
  yesChosen = true;
  dismiss();
}
