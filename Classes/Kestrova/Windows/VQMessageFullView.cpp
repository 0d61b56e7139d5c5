/*
 * Lays a panel out over the whole window area, then replaces its close cross with a message label,
 * either at the end of init or once the gate is answered.
 */
#include "Kestrova/Windows/VQMessageFullView.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Windows/VQAlertNode.h"
#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/label/Label.h"

VQMessageFullView* VQMessageFullView::create(const std::string& messageText, bool parental) {
  auto* view = new VQMessageFullView();
  return stage::finishCreate(view, view->initMessageFullView(messageText, parental));
}

bool VQMessageFullView::initMessageFullView(const std::string& messageText, bool parental) {
  if (!initWithTitleAndDismissString(VQLocalization::getString("Oops...", ""), "", parental)) return false;
  prepareLayoutWithSize(VQDevice::getInstance()->getWinSize());
  message = messageText;
  if (!needsParentalCheck) loadSelf();
  return true;
}

void VQMessageFullView::onVQEnter() {
  // Without a gate the layout calls this inside init, before message is stored; init then draws
  // the text itself.
  if (needsParentalCheck) loadSelf();
}

void VQMessageFullView::loadSelf() {
  if (stage::Node* bar = getTitleSprite()) VQHelp::removeByTag(bar, kCrossTag);
  VQAlertNode::addMessageLabel(this, message, stage::Node::INVALID_TAG);
}
