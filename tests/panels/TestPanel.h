// A panel as its subclasses build one: title bar, close cross, back button
// and content panel, then the gate or the content. It counts what the
// panel base calls on it.
#pragma once

#include <string>
#include <vector>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Panels/VQNode.h"

namespace panels {

class TestPanel : public VQNode {
 public:
  static TestPanel* create(const stage::Size& size, const std::string& titleText, bool parental,
                           bool atOrigin = false) {
    auto* panel = new TestPanel();
    return stage::finishCreate(panel, panel->initPanel(size, titleText, parental, atOrigin));
  }
  bool initPanel(const stage::Size& size, const std::string& titleText, bool parental, bool atOrigin) {
    panelSize = size;
    title = titleText;
    dismissString = "Close";
    needsParentalCheck = parental;
    if (!initVQNode(atOrigin)) return false;
    setContentSize(VQDevice::getInstance()->getWinSize());
    getTitleSprite();
    getRootNode()->addChild(getContentSprite(false), 1, kContentTag);
    doDismissCrossButton();
    doBackButton();
    if (needsParentalCheck) {
      doParentalControl();
    } else {
      resetTitle();
      onVQEnter();
    }
    return true;
  }
  void onVQEnter() override {
    ++enters;
    ++entersEver;
  }
  void dismiss() override { ++dismisses; }
  void back(bool toFather) override { backs.push_back(toFather); }
  ~TestPanel() override { ++destroyed; }

  int enters = 0;
  int dismisses = 0;
  std::vector<bool> backs;
  static inline int destroyed = 0;
  static inline int entersEver = 0;
};

}  // namespace panels
