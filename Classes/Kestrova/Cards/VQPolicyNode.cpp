#include "Kestrova/Cards/VQPolicyNode.h"

#include "App/AppMapper.h"
#include "Kestrova/Cards/VQCardContent.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Web/VQWebView.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQComplexButton.h"

VQPolicyNode* VQPolicyNode::createWithTitle(float scale, const std::string& title, const std::string& message) {
  auto* card = new VQPolicyNode();
  return stage::finishCreate(card, card->initWithTitle(scale, title, message));
}

bool VQPolicyNode::initWithTitle(float scale, const std::string& titleText, const std::string& messageText) {
  if (!VQCardContent::initCardFrame(this, scale, titleText)) return false;
  message = messageText;
  resetDraw();
  VQDevice* device = VQDevice::getInstance();
  setPosition(device->getOrigin().x, device->getOrigin().y - device->getWinSize().height);
  return true;
}

void VQPolicyNode::resetDraw() {
  if (isDrawing) return;
  isDrawing = true;
  VQToastNode::resetDraw();
  if (stage::Node* card = getCard()) {
    const std::string text =
        message + "\n\n" + VQLocalization::getString("For further information, please visit:", "");
    if (VQCardContent::addMessage(card, text, cardSize)) {
      if (VQButton* policy = VQButton::buttonWithTitle(VQLocalization::getString("Privacy policy", ""),
                                                       VQ_BT_DEFAULT)) {
        const stage::Size size = policy->getContentSize();
        policy->setPosition(30.f - cardSize.width / 2 + size.width / 2, size.height / 2 + 60.f);
        policy->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType type) {
          if (type == stage::ui::Widget::TouchEventType::ENDED) doOpenPolicy();
        });
        card->addChild(policy, 2);
      }
      VQCardContent::addOkButton(card, this, cardSize, kOkTag);
    }
  }
  isDrawing = false;
}

void VQPolicyNode::clicByVQCpButton(VQComplexButton* button) {
  if (button && (button->getTag() == kOkTag || button->getTag() == kCloseTag)) onDismissNode();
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
