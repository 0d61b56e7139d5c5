/*
 * Draws the base card, then the message, then OK, which is added only once the label exists.
 */
#include "Kestrova/Cards/VQNBOAlert.h"

void VQNBOAlert::resetDraw() {
  VQToastNode::resetDraw();
  if (!addMessage(message)) return;
  addOkButton();
}
