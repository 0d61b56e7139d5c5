// VQModalNode: a full window (from below, dims to 190) whose panel is a
// white mask holding a list controller: the users and reports window, the
// parents' menu, the other-apps window and the word-list selector. It never
// shows the gate itself (its lists do) and ignores touches outside its panel;
// its lists close it (their cross asks scrollAskForDismiss).
//
//   VQModalNode* modal = VQModalNode::createModalNode(device->getModalTableSize(), "Parents", true);
//   modal->viewNodeDelegate = this;
//   modal->getScrollController()->addMainViewAndSubHide(firstList, false);
//   addChild(modal, 200, tag);
#pragma once

#include <string>

#include "Kestrova/Lists/VQScrollControllerProtocol.h"
#include "Kestrova/Windows/VQViewNode.h"

class VQLayerColor;
class VQScrollController;

class VQModalNode : public VQViewNode, public VQScrollControllerProtocol {
 public:
  static constexpr int kMaskZ = 10;

  static VQModalNode* createModalNode(const stage::Size& size, const std::string& title, bool withView);
  bool initModalNode(const stage::Size& size, const std::string& title, bool withView);

  VQScrollController* getScrollController() const { return scrollController; }
  VQLayerColor* getScrollMasked() const { return scrollMasked; }
  bool isWithView() const { return withView; }

  void scrollAskForDismiss() override { dismiss(); }

 protected:
  VQModalNode() = default;

  VQScrollController* scrollController = nullptr;
  VQLayerColor* scrollMasked = nullptr;
  bool withView = false;
};
