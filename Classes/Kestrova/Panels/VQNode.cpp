/*
 * Builds the frame of a panel on demand: a tagged root node with a title bar and a content panel,
 * plus the title label and the close, back and dismiss buttons. The getters for the root, bar,
 * panel and label first look for their piece by tag and make it when the lookup fails, so the node
 * tree is the store and no pointers are kept. Sizes are read from panelSize when a piece is made,
 * so it has to be set before the first getter runs. The parental gate borrows the title label and
 * the content panel, and onVQEnter() follows its answer.
 */
#include "Kestrova/Panels/VQNode.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Panels/VQParentNode.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/ui/Button.h"

namespace {

constexpr int kPanelZ = 1;
constexpr int kButtonZ = 2;
constexpr int kTitleLetters = 31;

// An engine button that calls `action` when a touch ends on it.
stage::ui::Button* barButton(const char* normal, const char* pressed, const char* disabled,
                             std::function<void()> action) {
  stage::ui::Button* button = stage::ui::Button::create(normal, pressed, disabled);
  if (!button) {
    stage::log("\n## VQERROR::VQNode: can not load %s", normal);
    return nullptr;
  }
  button->setTouchEnabled(true);
  button->setColor(VQ_CLOSE_UIBT_COLOR);
  button->addTouchEventListener([action = std::move(action)](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) action();
  });
  return button;
}

}  // namespace

VQNode::VQNode() : dummyOrigin(VQDevice::getInstance()->getOrigin()) {}

bool VQNode::initVQNode(bool atOrigin) {
  if (!Node::init()) return false;
  rootAtOrigin = atOrigin;
  return true;
}

stage::Node* VQNode::getRootNode() {
  if (stage::Node* root = getChildByTag(kRootTag)) return root;
  stage::Node* root = stage::Node::create();
  if (!root) return nullptr;
  root->setContentSize(panelSize);
  // The position is worked out once, when the root is made; a later change of dummyOrigin,
  // panelSize or the node's own size does not move it. With an own size of 1000 x 800, a panel of
  // 600 x 400 and a zero origin the root lands at (500, 400) - (300, 200) = (200, 200).
  if (!rootAtOrigin) {
    const stage::Size own = getContentSize();
    root->setPosition(stage::Vec2(own.width / 2.f, own.height / 2.f) + dummyOrigin -
                      stage::Vec2(panelSize.width / 2.f, panelSize.height / 2.f));
  }
  addChild(root, kPanelZ, kRootTag);
  return root;
}

stage::ui::Scale9Sprite* VQNode::getTitleSprite() {
  stage::Node* root = getRootNode();
  if (!root) return nullptr;
  if (auto* bar = dynamic_cast<stage::ui::Scale9Sprite*>(root->getChildByTag(kTitleBarTag))) return bar;
  const float height = VQDevice::getInstance()->getTitleHeight();
  stage::ui::Scale9Sprite* bar =
      VQNodeMaker::titleWithImageAndSize(kPanelPicture, stage::Size(panelSize.width, height));
  if (!bar) {
    stage::log("\n## VQERROR::VQNode::getTitleSprite: can not load %s", kPanelPicture);
    return nullptr;
  }
  // Half a bar height below the panel's top edge: a panel 400 high with a bar of 40 gives y = 380.
  bar->setPosition(panelSize.width / 2.f, panelSize.height - height / 2.f);
  root->addChild(bar, kPanelZ, kTitleBarTag);
  return bar;
}

stage::ui::Scale9Sprite* VQNode::getContentSprite(bool full) {
  stage::Node* root = getRootNode();
  if (!root) return nullptr;
  if (auto* panel = dynamic_cast<stage::ui::Scale9Sprite*>(root->getChildByTag(kContentTag))) return panel;
  const float height = full ? panelSize.height : panelSize.height - VQDevice::getInstance()->getTitleHeight();
  stage::ui::Scale9Sprite* panel =
      VQNodeMaker::contentWithImageAndSize(kPanelPicture, stage::Size(panelSize.width, height));
  if (!panel) {
    stage::log("\n## VQERROR::VQNode::getContentSprite: can not load %s", kPanelPicture);
    return nullptr;
  }
  panel->setPosition(panelSize.width / 2.f, 0.f);
  // Unlike the title bar, the panel is returned without a parent, so until the caller adds it
  // under kContentTag every call makes another one.
  return panel;
}

stage::Label* VQNode::getTitleLabel(const std::string& text) {
  stage::ui::Scale9Sprite* bar = getTitleSprite();
  if (!bar) return nullptr;
  if (auto* label = dynamic_cast<stage::Label*>(bar->getChildByTag(kTitleLabelTag))) return label;
  stage::Label* label = VQNodeMaker::titleWithString(text);
  if (!label) return nullptr;
  const stage::Size size = bar->getContentSize();
  label->setPosition(size.width / 2.f, size.height / 2.f);
  bar->addChild(label, kPanelZ, kTitleLabelTag);
  return label;
}

void VQNode::setTitle(const std::string& text) {
  // The empty text matters only when the label has to be made; the real text is set below in
  // either case.
  stage::Label* label = getTitleLabel("");
  if (!label) return;
  label->setString(text);
  if (VQHelp::numberOfLetter(text) >= kTitleLetters) {
    label->setSystemFontSize(0.8f * VQDevice::getInstance()->getFontSize());
  }
}

void VQNode::resetTitle() { setTitle(title); }

void VQNode::doDismissCrossButton() {
  stage::ui::Scale9Sprite* bar = getTitleSprite();
  if (!bar) return;
  // The old cross goes first, so repeated calls leave one button and not a stack of them.
  VQHelp::removeByTag(bar, kCrossTag);
  stage::ui::Button* cross = barButton(kCrossPicture, "", "", [this] { dismiss(); });
  if (!cross) return;
  const stage::Size size = bar->getContentSize();
  // Flush with the bar's right end: a bar 600 wide and a cross 40 wide give x = 580.
  cross->setPosition(size.width - cross->getContentSize().width / 2.f, size.height / 2.f);
  bar->addChild(cross, kButtonZ, kCrossTag);
}

stage::Node* VQNode::getDismissCrossButton() {
  stage::ui::Scale9Sprite* bar = getTitleSprite();
  return bar ? bar->getChildByTag(kCrossTag) : nullptr;
}

void VQNode::doBackButton() {
  stage::ui::Scale9Sprite* bar = getTitleSprite();
  if (!bar) return;
  VQHelp::removeByTag(bar, kBackTag);
  stage::ui::Button* backButton =
      barButton(kBackPicture, kBackPressedPicture, kBackPicture, [this] { back(false); });
  if (!backButton) return;
  backButton->setPosition(backButton->getContentSize().width / 2.f, bar->getContentSize().height / 2.f);
  bar->addChild(backButton, kButtonZ, kBackTag);
}

void VQNode::back(stage::Ref*, stage::ui::Widget::TouchEventType) { back(false); }

void VQNode::doDismissStringButton(stage::Node* node) {
  if (!node) return;
  node->removeChildByTag(kDismissStringTag);
  VQButton* button = VQButton::buttonWithTitleAndSize(dismissString, VQDevice::getInstance()->getAlertButtonSize(),
                                                      VQ_BT_DEFAULT);
  if (!button) return;
  // The handler keeps a bare pointer to this panel while the button lives in the caller's node, so
  // that node must not outlive the panel.
  button->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) dismiss();
  });
  node->addChild(button, kButtonZ, kDismissStringTag);
}

void VQNode::doParentalControl() {
  if (parentalCheckPassed) {
    onVQEnter();
    return;
  }
  // Only the label changes here; the title member keeps the panel's own text for resetTitle().
  setTitle(VQLocalization::getString("Parental Control"));
  // The content panel must already be attached: a newly made one has no parent, and a gate put on
  // it would not be seen.
  stage::ui::Scale9Sprite* panel = getContentSprite(false);
  if (!panel) return;
  // A second call replaces the gate, and with it the factors and the digits typed so far.
  panel->removeChildByTag(kGateTag);
  VQParentNode* gate = VQParentNode::create(this, panel->getContentSize(), VQ_MAIN_UI_COLOR, VQ_VERY_LIGHT_COLOR);
  if (!gate) return;
  panel->addChild(gate, kGateZ, kGateTag);
}

void VQNode::didParentControlSuccess() {
  if (parentalCheckPassed) return;
  // Set before the content is built, so that isInParentCheckin() is already false inside
  // onVQEnter().
  parentalCheckPassed = true;
  // This runs inside the gate's own resultUpdated(), which retains the gate for the call, so it
  // can be removed here.
  if (stage::ui::Scale9Sprite* panel = getContentSprite(false)) panel->removeChildByTag(kGateTag);
  resetTitle();
  onVQEnter();
}
