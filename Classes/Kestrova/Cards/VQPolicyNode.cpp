/*
 * Extends the shared card drawing with a message, a button for the local policy page and an OK
 * button. The base redraw empties the node first, so this content has to be added again after it.
 * The web window hangs on this node, not on the card inside it.
 */
#include "Kestrova/Cards/VQPolicyNode.h"

#include "App/AppMapper.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Web/VQWebView.h"
#include "Kestrova/Widgets/VQButton.h"

void VQPolicyNode::resetDraw() {
  if (isDrawing) return;
  isDrawing = true;
  VQToastNode::resetDraw();
  stage::Node* card = getCard();
  const std::string text =
      message + "\n\n" + VQLocalization::getString("For further information, please visit:", "");
  if (card && addMessage(text)) {
    if (VQButton* policy =
            VQButton::buttonWithTitle(VQLocalization::getString("Privacy policy", ""), VQ_BT_DEFAULT)) {
      const stage::Size size = policy->getContentSize();
      // The card's origin is the middle of its bottom edge: with a card 800 wide and a button 200
      // wide, x is 30 - 400 + 100 = -270, which puts the button's left edge 30 inside the card.
      policy->setPosition(30.f - cardSize.width / 2 + size.width / 2, size.height / 2 + 60.f);
      policy->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType type) {
        if (type == stage::ui::Widget::TouchEventType::ENDED) doOpenPolicy();
      });
      card->addChild(policy, 2);
    }
    addOkButton();
  }
  isDrawing = false;
}

void VQPolicyNode::doOpenPolicy() {
  if (isClosing()) return;
  VQWebView* web =
      VQWebView::create(VQLocalization::getString("Privacy Policy", ""), "", "", AppMapper::localPolicyUrl());
  if (!web) return;
  web->viewNodeDelegate = this;
  web->setDummyOrigin(stage::Vec2(0, 0));
  // The second layout replaces the first one's children, its page node too.
  web->prepareLayoutWithSize(VQDevice::getInstance()->getModalTableSize());
  if (stage::Node* old = getChildByTag(kWebTag)) old->removeFromParent();
  addChild(web, 200, kWebTag);
}
