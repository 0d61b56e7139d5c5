/*
 * Lays out a fixed set of rows from the top of the base class's scroll view downwards.
 * rebuildIndex sets the row numbers that the header's isFooterAtIndex, isHeaderAtIndex and
 * isBigHeightAtIndex answer from, and rebuildScrollView asks for each row's height and stacks a
 * layer, a label and a cell at the same place.
 */
#include "Kestrova/VQTest/Cpp/VQTestScrollClassic.h"

#include <algorithm>

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "platform/engine/label/Label.h"

VQTestScrollClassic* VQTestScrollClassic::createView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                                     const std::string& titleText, bool parental) {
  auto* list = new VQTestScrollClassic();
  return stage::finishCreate(list, list->initView(size, sub, type, titleText, parental));
}

bool VQTestScrollClassic::initView(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                   const std::string& titleText, bool parental) {
  if (!initAsSubViewAndType(size, sub, type, titleText, parental)) return false;
  rebuildScrollView();
  return true;
}

void VQTestScrollClassic::rebuildIndex() {
  headerRow = 0;
  bigRow = 2;
  footerRow = 3;
  // The count must stay one more than the last index used above, or the footer row is not drawn.
  rowCount = 4;
}

void VQTestScrollClassic::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  stage::Node* content = getContentSprite(false);
  stage::ui::ScrollView* view = getScrollView(false);
  if (!content || !view) return;
  VQDevice* device = VQDevice::getInstance();
  const float w = getContentSize().width;
  // Never less than the visible height, so a short list hangs from the top: rows totalling 200 in
  // a content 500 high start at 500 and leave 300 empty below.
  const float total = std::max(getFullHeight(), content->getContentSize().height);
  view->setInnerContainerSize(stage::Size(w, total));
  float y = total;
  for (int i = 0; i < rowCount; ++i) {
    const float h = heightForRowAtIndex(i);
    // Taken off before drawing, because y is the bottom edge of the row.
    y -= h;
    if (VQLayerColor* layer = VQLayerColor::create(kLayerColor, w, h)) {
      layer->setPosition(0.f, y);
      view->addChild(layer, 10, i);
    }
    const std::string text = "cell idx:" + std::to_string(i);
    if (stage::Label* label = stage::Label::createWithSystemFont(text, "", device->getFontSize())) {
      label->setAnchorPoint(stage::Vec2(0.5f, 0.5f));
      label->setPosition(device->getCellPadding() + label->getContentSize().width / 2.f, y + h / 2.f);
      view->addChild(label, 20);
    }
    if (VQCellLayout* cell = VQCellLayout::create(stage::Size(w, h))) {
      cell->setPosition(0.f, y);
      if (i == headerRow) {
        cell->updateCell(i, "Header", M_CELL_HEADER);
      } else if (i == footerRow) {
        cell->updateCell(i, "Footer", M_CELL_FOOTER);
      } else {
        cell->updateCell(i, text, M_CELL_DEFAULT);
      }
      // The z orders 10, 20 and 50 keep the layer lowest, the label over it and the cell on top.
      view->addChild(cell, 50);
    }
  }
}
