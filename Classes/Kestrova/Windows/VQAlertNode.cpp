/*
 * Fills a dismissable window with one message and a button. Setup fixes the panel's layout first,
 * then stores the message, because loading the content reads both. Content is loaded either during
 * setup or, when a parental check is needed, on entering.
 */
#include "Kestrova/Windows/VQAlertNode.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/label/Label.h"

VQAlertNode* VQAlertNode::create(const std::string& titleText, const std::string& dismissText,
                                 const std::string& messageText, bool parental) {
  auto* alert = new VQAlertNode();
  return stage::finishCreate(alert, alert->initAlert(titleText, dismissText, messageText, parental));
}

bool VQAlertNode::initAlert(const std::string& titleText, const std::string& dismissText,
                            const std::string& messageText, bool parental) {
  if (!initWithTitleAndDismissString(titleText, dismissText, parental)) return false;
  prepareLayoutWithSize(VQDevice::getInstance()->getAlertSize());
  message = messageText;
  // Exactly one of this and onVQEnter loads the content, as both test the same flag.
  if (!needsParentalCheck) loadSelf();
  return true;
}

void VQAlertNode::onVQEnter() {
  if (needsParentalCheck) loadSelf();
}

stage::Label* VQAlertNode::addMessageLabel(VQViewNode* window, const std::string& text, int tag) {
  stage::Node* content = window->getContentPanel();
  if (!content) return nullptr;
  VQDevice* device = VQDevice::getInstance();
  const float padding = window->getLayoutPadding();
  const stage::Size panel = window->getPanelSize();
  const float width = content->getContentSize().width - 2.f * padding;
  stage::Label* label = stage::Label::createWithSystemFont(text, "", device->getFontSize());
  if (!label) return nullptr;
  label->setTextColor(stage::Color4B(0, 0, 0, 255));
  label->setHorizontalAlignment(stage::TextAlignment::CENTER);
  // A height of 0 leaves the height free: the text wraps at the width and grows downwards in
  // lines.
  label->setDimensions(width, 0.f);
  const stage::Vec2 place(panel.width / 2.f, 0.6f * panel.height);
  label->setPosition(place);
  // A very long message shrinks to stay between the button and the top.
  const float room = 2.f * (content->getContentSize().height - place.y) - padding / 2.f;
  // The room is twice the distance from the label's centre to the content's top, less half a
  // padding. With a panel 400 high, content 340 high and a padding of 20, the centre is at 240 and
  // the room is 190, so the text ends 5 below the top.
  VQHelp::nodeAutoResize(label, stage::Size(width, room));
  content->addChild(label, 2, tag);
  return label;
}

void VQAlertNode::loadSelf() {
  stage::Node* content = getContentPanel();
  if (!content) return;
  doDismissStringButton(content);
  if (stage::Node* button = content->getChildByTag(kDismissStringTag)) {
    // Replaces the button's default place: 400 high with a padding of 20 gives y 120.
    button->setPosition(panelSize.width / 2.f, panelSize.height / 4.f + layoutPadding);
  }
  // Removed first, so loading again on a later entry leaves a single label.
  content->removeChildByTag(kMessageTag);
  addMessageLabel(this, message, kMessageTag);
}
