// VQPaneList: the sub list that picks one value from a short list. One row
// per choice (counted from the pictures when there are any, else from the
// titles), the current choice checked; a tap on another row reports
// (paneId, row) to the delegate and redraws the rows with the new check,
// keeping the scroll place. The checked row does not react. Back, whatever
// its argument, returns to the list that opened the pane.
//
//   VQPaneList* pane = VQPaneList::create(size, "Voice", kVoicePane, current,
//                                         titles, {}, VQ_SCROLL_TITLE_CLOSE);
//   pane->setPaneDelegate(this);
//   pane->setScrollFather(this);
//   getScrollNodeController()->addSubView(pane);
//
// Rows: cell tag = row, z 50 in the scroll view; a row's picture at z 40 in
// its cell, tag = row, with the label moved right past it. Titles are keys
// of the language tables.
#pragma once

#include <string>
#include <vector>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQPaneDelegate.h"
#include "Kestrova/Lists/VQScrollNode.h"

class VQPaneList : public VQScrollNode, public VQCellProtocol {
 public:
  static constexpr int kRowZ = 50;
  static constexpr int kPictureZ = 40;

  static VQPaneList* create(const stage::Size& size, const std::string& title, unsigned long paneId,
                            unsigned long selectedIndex, const std::vector<std::string>& titles,
                            const std::vector<std::string>& images, VQ_Scroll_View_Type type);
  bool initTableSelectorPane(const stage::Size& size, const std::string& title, unsigned long paneId,
                             unsigned long selectedIndex, const std::vector<std::string>& titles,
                             const std::vector<std::string>& images, VQ_Scroll_View_Type type);

  void setPaneDelegate(VQPaneDelegate* delegate) { paneDelegate = delegate; }

  void rebuildScrollView() override;
  void back(bool) override;
  void tagDidClick(VQCellLayout* cell, int id) override;

  unsigned long getSelectedIndex() const { return selectedIndex; }
  unsigned long getPaneId() const { return paneId; }

 protected:
  VQPaneList() = default;

 private:
  unsigned long selectedIndex = 0;
  unsigned long paneId = 0;
  bool hasImages = false;
  std::vector<std::string> entries;
  std::vector<std::string> titles;
  std::vector<std::string> images;
  VQPaneDelegate* paneDelegate = nullptr;
};
