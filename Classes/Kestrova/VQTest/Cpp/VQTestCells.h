// VQTestCells: one row per kind of table cell, three sample single-choice
// panes (titles, pictures, both; entry 3 chosen) and a web page as sub
// lists. Rows without a delegate (plain, colour, info, no label, header,
// footer) do nothing when touched; a choice in a pane changes nothing.
#pragma once

#include <string>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQPaneDelegate.h"
#include "Kestrova/Lists/VQScrollNode.h"

class VQTestCells : public VQScrollNode, public VQCellProtocol, public VQPaneDelegate {
 public:
  static constexpr int kSelectedPaneEntry = 3;
  static constexpr int kPaneEntries = 30;
  static constexpr const char* kPanePicture = "vqui/vq-table-close.png";

  static VQTestCells* createView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                                 const std::string& title, bool parental);
  bool initView(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type, const std::string& title,
                bool parental);

  void loadSub() {}
  void loadSubPaneSample(int paneId);

  void back(bool slideIn) override;
  void rebuildIndex() override;
  void rebuildScrollView() override;
  bool isFooterAtIndex(long index) override { return index == footerRow; }
  bool isHeaderAtIndex(long index) override { return index == headerRow; }
  bool isBigHeightAtIndex(long index) override { return index == cellTwoRow; }
  void tagDidClick(VQCellLayout* cell, int id) override;
  void selectorPaneDid(unsigned long, unsigned long) override {}

  int headerRow = 0, cellOneRow = 1, cellTwoRow = 2, buttonRow = 3, colorRow = 4, unselectedRow = 5,
      selectedRow = 6, paneOneRow = 7, paneTwoRow = 8, paneThreeRow = 9, webRow = 10, infoRow = 11,
      noLabelRow = 12, footerRow = 13;

 protected:
  VQTestCells() = default;
};
