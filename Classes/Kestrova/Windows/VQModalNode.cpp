/*
 * Wires a list controller into a sliding window: the controller sits in a white mask on the
 * panel's root, and its request to close arrives as scrollAskForDismiss, which dismisses the
 * window.
 */
#include "Kestrova/Windows/VQModalNode.h"

#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Widgets/VQLayerColor.h"

VQModalNode* VQModalNode::createModalNode(const stage::Size& size, const std::string& titleText, bool view) {
  auto* modal = new VQModalNode();
  return stage::finishCreate(modal, modal->initModalNode(size, titleText, view));
}

bool VQModalNode::initModalNode(const stage::Size& size, const std::string& titleText, bool view) {
  if (!initWithTitle(titleText, false)) return false;
  panelSize = size;
  withView = view;
  VQScrollController* controller = VQScrollController::create();
  if (!controller) return false;
  controller->setScrollControllerDelegate(this);
  // Known before the layout: the window's enter hook may show its first list.
  scrollController = controller;
  // Set before the layout, which reads it for the off-screen start and the dimming.
  moveType = 0;
  dismissOnOutsideTouch = false;
  prepareTableNodeLayout(size, withView);
  stage::Size mask = panelSize;
  if (withView) {
    // With the view layout the mask takes the content panel's size instead of the full panel size.
    if (stage::Node* content = getRootNode()->getChildByTag(kContentTag)) mask = content->getContentSize();
  }
  // Built after the layout, because the layout removes all children.
  scrollMasked = VQLayerColor::create(stage::Color4B(255, 255, 255, 255), mask.width, mask.height);
  if (!scrollMasked) return false;
  scrollMasked->setPosition(stage::Vec2::ZERO);
  getRootNode()->addChild(scrollMasked, kMaskZ);
  controller->setContentSize(mask);
  controller->setPosition(stage::Vec2::ZERO);
  scrollMasked->addChild(controller, 1);
  return true;
}
