#include "Kestrova/Sharing/VQImportNode.h"

#include <algorithm>

#include "App/AppMapper.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Services/VQAppHelper.h"
#include "Kestrova/Sharing/VQPathChooser.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/AtomicFile.h"

VQImportNode* VQImportNode::create(const stage::Size& size, const std::string& title, VQ_Scroll_View_Type type,
                                   unsigned long tag, const std::string& startFolder,
                                   const std::string& destination) {
  auto* node = new VQImportNode();
  return stage::finishCreate(node, node->initPathChooser(size, title, type, tag, startFolder, destination));
}

bool VQImportNode::initPathChooser(const stage::Size& size, const std::string& titleText, VQ_Scroll_View_Type type,
                                   unsigned long tag, const std::string& startFolder,
                                   const std::string& destination) {
  importTag = tag;
  rootFolder = startFolder;
  currentFolder = startFolder;
  destinationFolder = destination;
  rowSize = stage::Size(size.width, VQDevice::getInstance()->getCellHeaderHeight());
  return initAsSubViewAndType(size, true, type, titleText, true);
}

void VQImportNode::onVQEnter() {
  VQScrollNode::onVQEnter();
  rebuildScrollView();
}

void VQImportNode::rebuildIndex() {
  importHeaderRow = 0;
  importButtonRow = 1;
  secondHeaderRow = -1;
  fileRow = -1;
  footerRow = -1;
  rowCount = 2;
}

void VQImportNode::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  stage::ui::ScrollView* view = getScrollView(false);
  if (!view) return;
  float y = std::max(getFullHeight(), view->getParent()->getContentSize().height);
  view->setInnerContainerSize(stage::Size(panelSize.width, y));
  for (int row = 0; row < rowCount; ++row) {
    const float height = heightForRowAtIndex(row);
    y -= height;
    VQCellLayout* cell = VQCellLayout::create(stage::Size(panelSize.width, height));
    if (!cell) continue;
    cell->setPosition(0.f, y);
    std::string text;
    VQ_CellLayout_Type type = M_CELL_DEFAULT;
    if (row == importHeaderRow || row == secondHeaderRow) {
      text = VQLocalization::getString("Select a file");
    } else if (row == importButtonRow) {
      text = VQLocalization::getString("Import");
      type = M_CELL_BUTTON;
      cell->setDelegate(this);
    } else if (row == fileRow) {
      const std::string external = VQSystem::externalPath();
      text = !selectedFile.empty() ? VQHelp::fileNameFromPath(selectedFile)
             : external.empty()    ? currentFolder
                                   : VQHelp::replace(currentFolder, external, "home");
      type = M_CELL_PANE;
      cell->setDelegate(this);
    } else if (row == footerRow) {
      text = statusText;
      type = M_CELL_FOOTER;
      if (!selectedFile.empty()) {
        if (VQButton* import = VQButton::buttonWithTitle(VQLocalization::getString("Import"), VQ_BT_DEFAULT)) {
          import->setPosition(
              VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), import->getBoundingBox().size));
          import->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType touch) {
            if (touch == stage::ui::Widget::TouchEventType::ENDED) importFile();
          });
          cell->addChild(import, 1, kImportButtonTag);
        }
      }
    }
    cell->updateCell(row, text, type);
    view->addChild(cell, kRowZ, row);
  }
}

void VQImportNode::tagDidClick(VQCellLayout*, int row) {
  if (row < 0) return;
  if (row == importButtonRow) {
    startHostImport();
  } else if (row == fileRow) {
    loadPathChooser();
  }
}

void VQImportNode::startHostImport() {
  // One import folder, whatever the opener named: the host never copies
  // over a file the app keeps.
  VQSystemContext::getInstance()->importFile(VQAppHelper::getImportPath());
}

void VQImportNode::newNotification(const std::string& name) {
  if (name == "IMPORT_READY") {
    back(false);
  } else {
    stage::log("  > VQImportNode Case not handled !!! ");
  }
}

void VQImportNode::loadPathChooser() {
  VQPathChooser* chooser = VQPathChooser::create(panelSize, VQLocalization::getString("Browse"), viewType, 0,
                                                 rootFolder, currentFolder, VQ_FINDER_FILE);
  if (!chooser || !scrollNodeController) return;
  chooser->setPathChooserDelegate(this);
  chooser->setScrollFather(this);
  scrollNodeController->addSubView(chooser);
}

void VQImportNode::pathChooserDidSelect(unsigned long, const std::string& path) {
  selectedFile = path;
  statusText.clear();
  importFile();
}

void VQImportNode::importFile() {
  const std::string name = VQHelp::fileNameFromPath(selectedFile);
  const std::string folder = VQAppHelper::getImportPath();
  VQFileHelper::createDirectory(folder);
  const std::string target = VQHelp::addSlashToPath(folder) + name;
  const stage::Data bytes = VQFileHelper::readFile(selectedFile);
  const bool copied = !name.empty() && VQFileHelper::fileExistAtPath(selectedFile) &&
                      stage::writeFileAtomically(
                          target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!copied) {
    stage::log("\n## VQERROR::VQImportNode::importFile: can not copy %s", selectedFile.c_str());
    statusText = VQLocalization::getString("Error");
    reload();
    return;
  }
  AppMapper::appDidImport(target, VQHelp::getExtension(name));
}

void VQImportNode::back(bool comingBack) {
  if (comingBack) {
    rebuildScrollView();
    if (scrollNodeController) scrollNodeController->addMainViewAndSubHide(this, true);
  } else if (scrollFather) {
    scrollFather->back(true);
  }
}
