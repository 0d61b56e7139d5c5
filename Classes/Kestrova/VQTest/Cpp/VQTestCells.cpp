/*
 * Lists sample table cells in a scroll view and opens a sub list when a pane row or the web row is
 * touched. rebuildIndex numbers the rows, rebuildScrollView draws the entry of kRows at the same
 * index, and tagDidClick compares the reported id with those numbers. The table and the numbering
 * must therefore keep the same order. Sub lists go through the scroll controller, and back draws
 * this list again before it returns.
 */
#include "Kestrova/VQTest/Cpp/VQTestCells.h"

#include <vector>

#include "App/AppMapper.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Lists/VQPaneList.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Web/VQScrollWeb.h"
#include "platform/engine/label/Label.h"

namespace {

struct RowKind {
  const char* text;
  VQ_CellLayout_Type type;
  bool delegated;
};

// Row by row: text, kind, whether the row reports touches.
const RowKind kRows[] = {
    {"Header", M_CELL_HEADER, false},
    {"M_TEST_CELL_ONE", M_CELL_DEFAULT, false},
    {"M_TEST_CELL_TWO", M_CELL_DEFAULT, false},
    {"M_CELL_BUTTON", M_CELL_BUTTON, true},
    {"M_CELL_COLOR_1", M_CELL_COLOR, false},
    {"M_CELL_UNSELECTED", M_CELL_UNSELECTED, true},
    {"M_CELL_SELECTED", M_CELL_SELECTED, true},
    {"M_CELL_PANE1", M_CELL_PANE, true},
    {"M_CELL_PANE2", M_CELL_PANE, true},
    {"M_CELL_PANE3", M_CELL_PANE, true},
    {"M_CELL_WEB", M_CELL_PANE, true},
    {"M_CELL_INFO", M_CELL_INFO, false},
    {"M_CELL_NO_LABEL", M_CELL_NO_LABEL, false},
    {"Footer", M_CELL_FOOTER, false},
};

}  // namespace

VQTestCells* VQTestCells::createView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                     const std::string& titleText, bool parental) {
  auto* list = new VQTestCells();
  return stage::finishCreate(list, list->initView(size, sub, type, titleText, parental));
}

bool VQTestCells::initView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                           const std::string& titleText, bool parental) {
  if (!initAsSubViewAndType(size, sub, type, titleText, parental)) return false;
  rebuildScrollView();
  return true;
}

// The order of this list sets the row numbers: webRow is eleventh and gets 10, where kRows holds
// M_CELL_WEB. A row added here needs its entry at the same place in kRows, or texts and touches go
// to the wrong rows.
void VQTestCells::rebuildIndex() {
  int row = 0;
  for (int* index : {&headerRow, &cellOneRow, &cellTwoRow, &buttonRow, &colorRow, &unselectedRow, &selectedRow,
                     &paneOneRow, &paneTwoRow, &paneThreeRow, &webRow, &infoRow, &noLabelRow, &footerRow}) {
    *index = row++;
  }
  rowCount = row;
}

void VQTestCells::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  stage::ui::ScrollView* view = getScrollView(false);
  // Without a view there is nothing to put rows in, so only the base class part has run.
  if (!view) return;
  VQDevice* device = VQDevice::getInstance();
  const float p = device->getCellPadding();
  const float w = view->getInnerContainerSize().width;
  float y = getStartY();
  // Both bounds matter: a rowCount larger than the table must not read past its end.
  for (int i = 0; i < rowCount && i < static_cast<int>(std::size(kRows)); ++i) {
    const float h = heightForRowAtIndex(i);
    // y is a row's bottom edge, so the height comes off before placing: from 600, heights of 40
    // and 80 give 560 and 480.
    y -= h;
    if (stage::Label* index = stage::Label::createWithSystemFont(" idx:" + std::to_string(i), "",
                                                                 0.8f * device->getFontSize())) {
      index->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
      index->setTextColor(stage::Color4B(0, 0, 0, 255));
      index->setPosition(getContentSize().width - index->getContentSize().width / 2.f - 4.f * p, y + h / 2.f);
      view->addChild(index, 90);
    }
    if (VQCellLayout* cell = VQCellLayout::create(stage::Size(w, h))) {
      cell->setPosition(0.f, y);
      if (kRows[i].delegated) cell->setDelegate(this);
      cell->updateCell(i, kRows[i].text, kRows[i].type);
      view->addChild(cell, 50, i);
    }
  }
}

// Button, selected and unselected rows have this list as delegate too, but match no case here and
// do nothing.
void VQTestCells::tagDidClick(VQCellLayout*, int id) {
  if (id == paneOneRow || id == paneTwoRow || id == paneThreeRow) {
    loadSubPaneSample(id);
    return;
  }
  if (id != webRow) return;
  VQScrollController* controller = getScrollNodeController();
  if (!controller) return;
  VQScrollWeb* web = VQScrollWeb::createSubViewWithType(getContentSize(), viewType, VQLocalization::getString("Help", ""),
                                                        false, id, "", AppMapper::getSampleHtml());
  if (!web) return;
  web->setScrollFather(this);
  controller->addSubView(web);
}

void VQTestCells::loadSubPaneSample(int paneId) {
  // The same picture path serves as title and as image, so a pane with titles gets the path as its
  // text.
  const std::vector<std::string> entries(kPaneEntries, kPanePicture);
  std::string paneTitle;
  std::vector<std::string> titles;
  std::vector<std::string> images;
  if (paneId == paneOneRow) {
    paneTitle = "M_CELL_PANE1";
    titles = entries;
  } else if (paneId == paneTwoRow) {
    paneTitle = "M_CELL_PANE2";
    images = entries;
  } else if (paneId == paneThreeRow) {
    paneTitle = "M_CELL_PANE3";
    titles = entries;
    images = entries;
  } else {
    // An id that is no pane row opens nothing.
    return;
  }
  VQScrollController* controller = getScrollNodeController();
  if (!controller) return;
  VQPaneList* pane = VQPaneList::create(getContentSize(), paneTitle, static_cast<unsigned long>(paneId),
                                        kSelectedPaneEntry, titles, images, viewType);
  if (!pane) return;
  pane->setPaneDelegate(this);
  pane->setScrollFather(this);
  controller->addSubView(pane);
}

// Without slideIn nothing happens. With it the rows are rebuilt first, even when there is no
// controller to bring the list back.
void VQTestCells::back(bool slideIn) {
  if (!slideIn) return;
  rebuildScrollView();
  if (VQScrollController* controller = getScrollNodeController()) controller->addMainViewAndSubHide(this, true);
}
