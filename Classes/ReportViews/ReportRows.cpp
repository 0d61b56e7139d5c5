/*
 * Stacks the rows of a list and moves between a list and its sub lists. push records the father
 * and back follows that link, so a sub list returns by calling its father's own back(true). Row
 * numbers serve as tags, by which cellAt finds a row.
 */
#include "ReportViews/ReportRows.h"

#include "Kestrova/Lists/VQScrollController.h"

void ReportRows::build(VQScrollNode* list, VQCellProtocol* delegate, const Fill& fill) {
  stage::ui::ScrollView* view = list->getScrollView(false);
  if (!view) return;
  const float width = view->getInnerContainerSize().width;
  float y = list->getStartY();
  for (int row = 0; row < list->getRowCount(); ++row) {
    const float height = list->heightForRowAtIndex(row);
    // Lowered before the row is placed: from 300, two rows of 50 sit at 250 and 200.
    y -= height;
    VQCellLayout* cell = VQCellLayout::create(stage::Size(width, height));
    // The height is already taken off y, so a failed row leaves a gap and the rest keep their
    // places.
    if (!cell) continue;
    Row out;
    fill(row, cell, out);
    if (out.type == M_CELL_PANE || out.type == M_CELL_BUTTON) cell->setDelegate(delegate);
    cell->setPosition(0.f, y);
    cell->updateCell(row, out.text, out.type);
    view->addChild(cell, kRowZ, row);
  }
}

VQCellLayout* ReportRows::cellAt(const VQScrollNode* list, int row) {
  stage::ui::ScrollView* view = list ? list->findScrollView() : nullptr;
  if (!view) return nullptr;
  return dynamic_cast<VQCellLayout*>(view->getInnerContainer()->getChildByTag(row));
}

void ReportRows::push(VQScrollNode* list, VQScrollNode* sub) {
  if (!sub) return;
  VQScrollController* controller = list->getScrollNodeController();
  if (!controller) return;
  sub->setScrollFather(list);
  controller->addSubView(sub);
}

// A list without a father ignores back(false).
void ReportRows::back(VQScrollNode* list, bool slideIn) {
  if (slideIn) {
    list->rebuildScrollView();
    if (VQScrollController* controller = list->getScrollNodeController()) {
      controller->addMainViewAndSubHide(list, true);
    }
  } else if (VQScrollNode* father = list->getScrollFather()) {
    father->back(true);
  }
}
