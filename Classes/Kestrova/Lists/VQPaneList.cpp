/*
 * Builds a pane of choice rows on the scroll list base and keeps one row checked. Creation stores
 * the titles and pictures, then builds the rows at once. A tap comes back through tagDidClick()
 * with the row number, which becomes the new selection, goes to the delegate and leads to
 * reload(), which runs rebuildScrollView() again from the stored lists. The check moves because
 * the cells are made anew, not because a cell is changed in place.
 */
#include "Kestrova/Lists/VQPaneList.h"

#include <algorithm>

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Log.h"

VQPaneList* VQPaneList::create(const stage::Size& size, const std::string& title, unsigned long paneId,
                               unsigned long selectedIndex, const std::vector<std::string>& titles,
                               const std::vector<std::string>& images, VQ_Scroll_View_Type type) {
  auto* pane = new VQPaneList();
  return stage::finishCreate(
      pane, pane->initTableSelectorPane(size, title, paneId, selectedIndex, titles, images, type));
}

bool VQPaneList::initTableSelectorPane(const stage::Size& size, const std::string& titleText,
                                       unsigned long id, unsigned long selected,
                                       const std::vector<std::string>& titleList,
                                       const std::vector<std::string>& imageList, VQ_Scroll_View_Type type) {
  // With no gate asked for, the base init already calls onVQEnter() here, before the lists below
  // are stored; that is why the rows are built by the explicit call at the end.
  if (!initAsSubViewAndType(size, true, type, titleText, false)) return false;
  selectedIndex = selected;
  paneId = id;
  titles = titleList;
  images = imageList;
  hasImages = !images.empty();
  // Just the length of entries matters later, as the row count: 3 pictures with 5 titles give 3
  // rows.
  entries = hasImages ? images : titles;
  rebuildScrollView();
  return true;
}

void VQPaneList::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  // Must stand between the base rebuild, which removes the old view, and getScrollView(), which
  // sizes the new one from rowCount.
  rowCount = static_cast<int>(entries.size());
  stage::ui::ScrollView* view = getScrollView(false);
  if (!view) return;
  // The scroll view stands in the content panel.
  float h = std::max(getFullHeight(), view->getParent()->getContentSize().height);
  view->setInnerContainerSize(stage::Size(panelSize.width, h));
  for (int i = 0; i < rowCount; ++i) {
    const float height = heightForRowAtIndex(i);
    // Lowered before placing, because a cell is placed by its lower left corner: from h = 400,
    // rows 60 high land at 340, 280 and 220. A cell that can not be made still uses up its place.
    h -= height;
    VQCellLayout* cell = VQCellLayout::create(stage::Size(panelSize.width, height));
    if (!cell) continue;
    cell->setPosition(0.f, h);
    cell->setDelegate(this);
    const auto row = static_cast<unsigned long>(i);
    const std::string text =
        row < titles.size() ? VQLocalization::getString(titles[row]) : std::string();
    // A selectedIndex past the last row leaves no row checked.
    cell->updateCell(i, text, row == selectedIndex ? M_CELL_SELECTED : M_CELL_UNSELECTED);
    if (hasImages && row < images.size()) {
      if (stage::Sprite* picture = stage::Sprite::create(images[row])) {
        picture->setPosition(VQHelp::cellDecoratorPositionAtLeft(cell->getContentSize(), picture->getContentSize()));
        cell->addChild(picture, kPictureZ, i);
        cell->changeLabelPosition(stage::Vec2(picture->getContentSize().width, 0.f));
      } else {
        stage::log("\n## VQERROR::VQPaneList::rebuildScrollView: can not load %s", images[row].c_str());
      }
    }
    view->addChild(cell, kRowZ, i);
  }
}

void VQPaneList::back(bool) {
  if (scrollFather) scrollFather->back(true);
}

void VQPaneList::tagDidClick(VQCellLayout*, int id) {
  if (id < 0) return;
  // Stored before the callback and reload(), so the delegate reads the new row from
  // getSelectedIndex() and the rebuilt cells show it.
  selectedIndex = static_cast<unsigned long>(id);
  if (paneDelegate) paneDelegate->selectorPaneDid(paneId, selectedIndex);
  reload();
}
