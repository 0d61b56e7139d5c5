/*
 * Puts up a window holding only the parental gate; answering it runs onVQEnter, which records the
 * pass before dismiss() starts the hide, so the owner reads a settled result.
 */
#include "Kestrova/Windows/VQAlertParentNode.h"

#include "Kestrova/Device/VQDevice.h"

VQAlertParentNode* VQAlertParentNode::createAlertParent() {
  auto* node = new VQAlertParentNode();
  return stage::finishCreate(node, node->initAlertParent());
}

bool VQAlertParentNode::initAlertParent() {
  if (!initWithTitleAndDismissString("", "", true)) return false;
  prepareLayoutWithSize(VQDevice::getInstance()->getAlertSize());
  return true;
}

void VQAlertParentNode::onVQEnter() {
  // A window already closing by its cross keeps gatePassed false.
  if (isHiding()) return;
  gatePassed = true;
  dismiss();
}

stage::Node* VQAlertParentNode::loadSelf() {
  stage::Node* root = getChildByTag(kRootTag);
  return root ? root->getChildByTag(kContentTag) : nullptr;
}
