// VQForParentNode: the parents' menu, the main list of the For Parents
// window, behind the parental gate: the help page (a sub list sliding in),
// a button that writes to the makers, the rate button once the app has been
// in use for 20 days, and a footer with the app's title and version.
//
//   VQForParentNode* menu = VQForParentNode::createView(size, false, VQ_SCROLL_TITLE_CLOSE,
//                                                       "For Parents", true);
//   window->getScrollController()->addMainViewAndSubHide(menu, false);
//
// Rows (numbered again at every rebuild, so the rate rows appear once due):
//   0 header | 1 Help (disclosure) | 2 header "Have a suggestion,..." (1.9 x)
//   | 3 Email Us | [4 header "You like this app?" | 5 Rate the App] | footer
// Nothing of the rows exists while the gate is up: they are built when the
// list is entered (onVQEnter), which the gate delays until a right answer.
#pragma once

#include <string>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQScrollNode.h"

class VQForParentNode : public VQScrollNode, public VQCellProtocol {
 public:
  static constexpr long kNoRow = 9999;
  static constexpr int kRowZ = 50;
  static constexpr int kButtonZ = 1;
  static constexpr int kVersionLabelZ = 20;
  static constexpr float kSuggestionHeightRatio = 1.9f;
  static constexpr float kFooterHeightRatio = 1.5f;

  static VQForParentNode* createView(const stage::Size& size, bool asSubView, VQ_Scroll_View_Type type,
                                     const std::string& titleText, bool parental);
  bool initView(const stage::Size& size, bool asSubView, VQ_Scroll_View_Type type, const std::string& titleText,
                bool parental);
  // Rebuilds the rows.
  void loadSelf() { rebuildScrollView(); }
  void loadHelp() {}

  void onVQEnter() override;
  // true: the help page came back; the rows are rebuilt and slide back in.
  void back(bool rebuild) override;
  void rebuildIndex() override;
  void rebuildScrollView() override;
  float heightForRowAtIndex(long index) override;
  bool isFooterAtIndex(long index) override { return index == footerRow; }
  bool isHeaderAtIndex(long index) override;
  void tagDidClick(VQCellLayout* cell, int id) override;

  // "<title> (<version>)", the footer's label.
  static std::string versionText();

  long getHelpRow() const { return helpRow; }
  long getEmailRow() const { return emailRow; }
  long getRateRow() const { return rateRow; }
  long getFooterRow() const { return footerRow; }

 protected:
  VQForParentNode() = default;

 private:
  void openHelp(long row);

  long topHeaderRow = 0;
  long helpRow = 1;
  long suggestionRow = 2;
  long emailRow = 3;
  long likeRow = kNoRow;
  long rateRow = kNoRow;
  long footerRow = 4;
};
