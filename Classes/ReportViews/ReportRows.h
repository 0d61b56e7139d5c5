// ReportRows: the row building and navigation that the users-and-reports
// lists share.
//
//   void MyList::rebuildScrollView() {
//     VQScrollNode::rebuildScrollView();
//     ReportRows::build(this, this, [&](int row, VQCellLayout* cell, ReportRows::Row& out) {
//       out.text = "...";
//       out.type = M_CELL_PANE;          // M_CELL_PANE and M_CELL_BUTTON rows get the delegate
//       cell->addChild(content, 1);     // content as large as the row
//     });
//   }
//
// build() makes one VQCellLayout per row (scroll view's inner width x the
// row's height), stacked down from getStartY(), lets `fill` choose the text
// and type and add content, draws it with updateCell and adds it to the
// scroll view at z kRowZ with the row as tag.
#pragma once

#include <functional>
#include <string>

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQScrollNode.h"

class ReportRows {
 public:
  static constexpr int kRowZ = 50;

  struct Row {
    std::string text;
    VQ_CellLayout_Type type = M_CELL_DEFAULT;
  };
  using Fill = std::function<void(int row, VQCellLayout* cell, Row& out)>;

  ReportRows() = delete;

  static void build(VQScrollNode* list, VQCellProtocol* delegate, const Fill& fill);

  // The row `row` of the list, or null.
  static VQCellLayout* cellAt(const VQScrollNode* list, int row);

  // Pushes `sub` over `list` (list becomes its scroll father); a null sub
  // pushes nothing.
  static void push(VQScrollNode* list, VQScrollNode* sub);

  // back(true): rebuild the rows and slide the list back in; back(false):
  // back(true) on its scroll father.
  static void back(VQScrollNode* list, bool slideIn);
};
