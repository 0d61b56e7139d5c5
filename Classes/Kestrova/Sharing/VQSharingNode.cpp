/*
 * Builds the rows of a scrolling list screen and moves control between it, the list under it and a
 * chooser over it. initSharing has to run first, because it stores the folders and row size that
 * later steps read. Entering the screen and coming back from the chooser both end in
 * rebuildScrollView, where describeRow supplies the content. Two folders are kept, the root handed
 * to the chooser and the one being shown.
 */
#include "Kestrova/Sharing/VQSharingNode.h"

#include <algorithm>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Sharing/VQPathChooser.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"

bool VQSharingNode::initSharing(const stage::Size& size, const std::string& titleText, VQ_Scroll_View_Type type,
                                unsigned long tag, const std::string& startFolder) {
  // Stored first: the content is built when the gate is answered.
  sharingTag = tag;
  rootFolder = startFolder;
  currentFolder = startFolder;
  rowSize = stage::Size(size.width, VQDevice::getInstance()->getCellHeaderHeight());
  return initAsSubViewAndType(size, true, type, titleText, true);
}

void VQSharingNode::onVQEnter() {
  VQScrollNode::onVQEnter();
  rebuildScrollView();
}

void VQSharingNode::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  stage::ui::ScrollView* view = getScrollView(false);
  if (!view) return;
  // The larger of list and viewport height is used, so a short list still hangs from the top: with
  // a full height of 300 in a 500 high parent, a first row of 50 sits at y 450.
  float y = std::max(getFullHeight(), view->getParent()->getContentSize().height);
  view->setInnerContainerSize(stage::Size(panelSize.width, y));
  for (int row = 0; row < rowCount; ++row) {
    const float height = heightForRowAtIndex(row);
    // Lowered before the cell is made, so a cell that can't be created leaves a gap and the rows
    // below keep their places.
    y -= height;
    VQCellLayout* cell = VQCellLayout::create(stage::Size(panelSize.width, height));
    if (!cell) continue;
    cell->setPosition(0.f, y);
    std::string text;
    VQ_CellLayout_Type type = M_CELL_DEFAULT;
    describeRow(row, cell, text, type);
    cell->updateCell(row, text, type);
    view->addChild(cell, kRowZ, row);
  }
}

void VQSharingNode::back(bool comingBack) {
  if (comingBack) {
    rebuildScrollView();
    if (scrollNodeController) scrollNodeController->addMainViewAndSubHide(this, true);
  } else if (scrollFather) {
    scrollFather->back(true);
  }
}

void VQSharingNode::loadChooser(VQ_Finder_Type finderType) {
  VQPathChooser* chooser = VQPathChooser::create(panelSize, VQLocalization::getString("Browse"), viewType, 0,
                                                 rootFolder, currentFolder, finderType);
  if (!chooser || !scrollNodeController) return;
  chooser->setPathChooserDelegate(this);
  chooser->setScrollFather(this);
  scrollNodeController->addSubView(chooser);
}

std::string VQSharingNode::folderText() const {
  const std::string external = VQSystem::externalPath();
  return external.empty() ? currentFolder : VQHelp::replace(currentFolder, external, "home");
}

VQButton* VQSharingNode::addFooterButton(VQCellLayout* cell, const std::string& key, std::function<void()> action) {
  VQButton* button = VQButton::buttonWithTitle(VQLocalization::getString(key), VQ_BT_DEFAULT);
  if (!button) return nullptr;
  button->setPosition(VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), button->getBoundingBox().size));
  // The listener takes over the callback, so whatever the action captures must stay valid while
  // the button can be touched.
  button->addTouchEventListener([action = std::move(action)](stage::Ref*, stage::ui::Widget::TouchEventType touch) {
    if (touch == stage::ui::Widget::TouchEventType::ENDED) action();
  });
  cell->addChild(button, 1, kFooterButtonTag);
  return button;
}
