// VQMarketingNode: the other-apps screen, the main list of the Other Apps
// window, behind the parental gate: a grid of the maker's other apps
// (VQMarketApps, from "market/market.plist"), three columns on a tablet and
// two on a phone, one 300-high row per line. A touch on an app's icon or
// name hands its store page to the host.
//
//   VQMarketingNode* apps = VQMarketingNode::createView(size, false, VQ_SCROLL_TITLE_CLOSE,
//                                                       "Other Apps", true);
//   window->getScrollController()->addMainViewAndSubHide(apps, false);
//
// The list is read once, when the screen is made; the rows are built when
// it is entered (after the gate). An app without an icon, or whose icon is
// missing, keeps its name button where it would stand with the icon.
#pragma once

#include <string>

#include "Kestrova/Lists/VQScrollNode.h"
#include "platform/engine/base/Value.h"

class VQMarketingNode : public VQScrollNode {
 public:
  static constexpr float kRowHeight = 300.f;
  static constexpr int kRowZ = 50;
  static constexpr int kIconZ = 10;
  static constexpr int kNameZ = 100;
  // The icons' own width ("market/<Short>.png", design units).
  static constexpr float kIconWidth = 200.f;

  static VQMarketingNode* createView(const stage::Size& size, bool asSubView, VQ_Scroll_View_Type type,
                                     const std::string& titleText, bool parental);
  bool initView(const stage::Size& size, bool asSubView, VQ_Scroll_View_Type type, const std::string& titleText,
                bool parental);

  // Opens the store page of a package id through the host.
  static bool doMarketForBundle(const std::string& bundle);

  void onVQEnter() override;
  void rebuildIndex() override;
  void rebuildScrollView() override;
  float heightForRowAtIndex(long) override { return kRowHeight; }

  long getColumns() const { return columns; }
  const stage::ValueVector& getApplications() const { return applications; }

 protected:
  VQMarketingNode() = default;

 private:
  long columns = 3;
  stage::ValueVector applications;
};
