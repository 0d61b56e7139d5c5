/*
 * Builds a list popup whose visible panel is its own node beside the root: a translucent
 * background carries the list controller, and a frame is drawn above it. Type and offset decide
 * where the panel stands, and the same rectangle then tells onTouchBegan which touches count as
 * outside.
 */
#include "Kestrova/Windows/VQPopupNode.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/ui/Scale9Sprite.h"

VQPopupNode* VQPopupNode::createPopupNode(const stage::Size& size, const stage::Vec2& offset, bool header,
                                          VQ_Popup_Type type, const std::string& titleText) {
  auto* popup = new VQPopupNode();
  return stage::finishCreate(popup, popup->initPopupNode(size, offset, header, type, titleText));
}

bool VQPopupNode::initPopupNode(const stage::Size& size, const stage::Vec2& offset, bool header, VQ_Popup_Type type,
                                const std::string& titleText) {
  if (!initWithTitle(titleText, false)) return false;
  panelSize = size;
  popupOffset = offset;
  headerView = header;
  popupType = type;
  VQScrollController* controller = VQScrollController::create();
  if (!controller) return false;
  controller->setScrollControllerDelegate(this);
  dismissOnOutsideTouch = true;
  // The layout below reads moveType, so it has to be known first.
  moveType = type == VQ_POPUP_RIGHT ? 2 : 1;
  prepareTableNodeLayout(size, false);

  popupPanel = stage::Node::create();
  if (!popupPanel) return false;
  popupPanel->setContentSize(panelSize);
  addChild(popupPanel, 1);
  popupBackground = VQLayerColor::create(stage::Color4B(0, 246, 249, 155), panelSize.width, panelSize.height);
  if (!popupBackground) return false;
  popupPanel->addChild(popupBackground, 5);
  if (stage::ui::Scale9Sprite* frame = stage::ui::Scale9Sprite::create(kFramePicture)) {
    frame->setScale9Enabled(true);
    frame->setContentSize(panelSize);
    frame->setColor(stage::Color3B(179, 179, 179));
    frame->setPosition(panelSize.width / 2.f, panelSize.height / 2.f);
    popupPanel->addChild(frame, 10);
  } else {
    // A missing frame picture costs only the border; the popup still opens.
    stage::log("\n## VQERROR::VQPopupNode::initPopupNode: can not load %s", kFramePicture);
  }
  VQDevice* device = VQDevice::getInstance();
  const stage::Vec2 origin = device->getOrigin();
  stage::Vec2 place = origin;
  // Right-aligned: with sizeWidth() 1024, a panel 600 wide, origin (0, 0) and offset (-48, 48), x
  // is 1024 - 600 - 48 = 376 and y is 48.
  if (type == VQ_POPUP_RIGHT) place = stage::Vec2(device->sizeWidth() - panelSize.width + origin.x, origin.y);
  place += popupOffset;
  popupPanel->setPosition(place);
  controller->setContentSize(panelSize);
  popupBackground->addChild(controller, 1);
  scrollController = controller;
  // Replaces the root's box stored by the layout, so that touches are tested against the panel
  // where it really stands, offset included.
  insideRect = stage::Rect(place.x, place.y, panelSize.width, panelSize.height);
  return true;
}
