/*
 * Builds a list whose one row is a cell holding a web page node. The init stores the address and
 * file name first, because rebuildScrollView hands them to the new page node. A later rebuild
 * makes another page node, so the page starts loading afresh.
 */
#include "Kestrova/Web/VQScrollWeb.h"

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Web/VQWebNode.h"
#include "platform/engine/ui/ScrollView.h"

VQScrollWeb* VQScrollWeb::createSubViewWithType(const stage::Size& size, VQ_Scroll_View_Type type,
                                                const std::string& titleText, bool parental, uint64_t row,
                                                const std::string& url, const std::string& localFileName) {
  auto* list = new VQScrollWeb();
  return stage::finishCreate(list,
                             list->initAsSubViewAndType(size, type, titleText, parental, row, url, localFileName));
}

bool VQScrollWeb::initAsSubViewAndType(const stage::Size& size, VQ_Scroll_View_Type type,
                                       const std::string& titleText, bool parental, uint64_t row,
                                       const std::string& url, const std::string& localFileName) {
  if (!VQScrollNode::initAsSubViewAndType(size, true, type, titleText, parental)) return false;
  rowId = row;
  pageUrl = url;
  localFile = localFileName;
  rebuildScrollView();
  return true;
}

void VQScrollWeb::back(bool) {
  // Without a father list the call does nothing.
  if (scrollFather) scrollFather->back(true);
}

void VQScrollWeb::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  stage::ui::ScrollView* scroll = getScrollView(false);
  if (!scroll) return;
  const float height = panelSize.height;
  // The start is raised by one title height, then lowered by the row's height. With a start of
  // 400, a title of 40 and a panel of 300, the cell is placed at y 140.
  float y = getStartY() + VQDevice::getInstance()->getTitleHeight();
  const float w = scroll->getInnerContainerSize().width;
  VQCellLayout* cell = VQCellLayout::create(stage::Size(w - 4.f, height));
  if (!cell) return;
  y -= height;
  cell->setPosition(4.f, y);
  const stage::Size shown = scroll->getContentSize();
  // The page takes the visible size of the scroll view, not that of its inner container. If the
  // node can't be made, the cell is still added, empty.
  if (VQWebNode* page = VQWebNode::create(stage::Size(shown.width - 4.f, shown.height), pageUrl, localFile)) {
    cell->addChild(page, 0, kPageTag);
  }
  cell->updateCell(0, "", M_CELL_DEFAULT);
  scroll->addChild(cell, 50);
}
