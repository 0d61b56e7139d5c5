// VQPopupNode: a popup window with a list controller in a bordered,
// translucent panel at an edge of the screen; the board's options pane. A
// touch outside its panel closes it; it has no title bar and no cross.
//
//   VQPopupNode* pane = VQPopupNode::createPopupNode(device->getModalTableSize(),
//                                                    {-48, 48}, false, VQ_POPUP_RIGHT, "");
//   pane->viewNodeDelegate = this;
//   pane->getScrollController()->addMainViewAndSubHide(options, false);
//   addChild(pane, 6000, 18900005);
//
// VQ_POPUP_RIGHT stands at the right edge and slides in from the right
// (move type 2); any other type stands at the visible origin and slides up
// (move type 1). The offset moves the panel from that place.
#pragma once

#include <cstdint>
#include <string>

#include "Kestrova/Lists/VQScrollControllerProtocol.h"
#include "Kestrova/Windows/VQViewNode.h"

class VQLayerColor;
class VQScrollController;

enum VQ_Popup_Type : int32_t {
  VQ_POPUP_BOTTOM = 0,
  VQ_POPUP_RIGHT = 1,
};

class VQPopupNode : public VQViewNode, public VQScrollControllerProtocol {
 public:
  static constexpr const char* kFramePicture = "vqui/vq-cuikit-border9.png";

  static VQPopupNode* createPopupNode(const stage::Size& size, const stage::Vec2& offset, bool headerView,
                                      VQ_Popup_Type type, const std::string& title);
  bool initPopupNode(const stage::Size& size, const stage::Vec2& offset, bool headerView, VQ_Popup_Type type,
                     const std::string& title);

  VQScrollController* getScrollController() const { return scrollController; }
  bool isHeaderView() const { return headerView; }
  stage::Node* getPopupPanel() const { return popupPanel; }

  void scrollAskForDismiss() override { VQViewNode::dismiss(); }

 protected:
  VQPopupNode() = default;

  bool headerView = false;
  stage::Vec2 popupOffset;
  VQ_Popup_Type popupType = VQ_POPUP_BOTTOM;
  VQScrollController* scrollController = nullptr;
  VQLayerColor* popupBackground = nullptr;
  stage::Node* popupPanel = nullptr;
};
