// VQTestUi: the test menu's widget samples. Two columns of buttons over a
// faint backdrop: the left one opens the toolkit's windows (alert, yes/no,
// rate, web pages) and the parents'-area screens (parents' menu, settings,
// export, import), with a Record button below; the right one opens modal
// and popup windows holding the sample lists. The label at the lower left
// names the sample opened last.
//
//   VQTestUi* samples = VQTestUi::create(layer);
//   samples->resetDraw();
//   layer->addChild(samples, 10);
//
// Sample windows sit in the test layer at z 200 with kWindowTag; opening one
// removes the one before (Export and Import excepted, which stack). The
// settings and test modal windows sit at z 12 with no tag; the parents'
// menu is a child of this node and goes with it.
#pragma once

#include <string>

#include "Kestrova/Windows/VQViewNodeDelegate.h"
#include "platform/engine/2d/Node.h"

class VQModalNode;
class VQPopupNode;
class VQScrollNode;
class VQViewNode;

class VQTestUi : public stage::Node, public VQViewNodeDelegate {
 public:
  static constexpr int kBackdropTag = 13020001;
  static constexpr int kLabelTag = 13020002;
  static constexpr int kWindowTag = 13020003;
  static constexpr int kMarketingTag = 12;
  static constexpr int kWindowZ = 200;
  static constexpr int kUntaggedWindowZ = 12;
  static constexpr int kButtonZ = 10;
  static constexpr const char* kOnlinePage = "https://www.debian.org/";

  // The layer is where the sample windows go; it is not retained.
  static VQTestUi* create(stage::Node* testLayer);
  bool initTest(stage::Node* testLayer);

  void resetDraw();
  void setLabelString(const std::string& text);
  std::string getLabelString() const;

  void showAlert();
  void showYesNo();
  void showRateAlert();
  void showWebOffline();
  void showWebOnline();
  void showForParent();
  void showSettings();
  void showExport();
  void showImport();
  void showMarketing();
  void testUi(const std::string& name);

  void dismissByViewNode(stage::Node*) override {}

 protected:
  VQTestUi() = default;

 private:
  void clearWindow();
  void showWindow(VQViewNode* window);
  void pushList(VQModalNode* modal, VQScrollNode* list);
  void pushList(VQPopupNode* popup, VQScrollNode* list);

  stage::Node* testLayer = nullptr;
  float spacing = 0.f;
};
