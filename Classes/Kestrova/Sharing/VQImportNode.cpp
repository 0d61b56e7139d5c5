/*
 * Brings a file into the app's import folder along two paths. The button row gives the folder to
 * the host's picker, and the screen stays open until newNotification hears that the import is
 * ready. The chooser path stores the picked file in selectedFile, copies it at once in importFile
 * and tells the app itself. Row numbers from rebuildIndex tie what describeRow draws to what
 * tagDidClick does.
 */
#include "Kestrova/Sharing/VQImportNode.h"


#include "App/AppMapper.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Services/VQAppHelper.h"
#include "Kestrova/Text/VQHelp.h"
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
  destinationFolder = destination;
  return initSharing(size, titleText, type, tag, startFolder);
}

void VQImportNode::rebuildIndex() {
  importHeaderRow = 0;
  importButtonRow = 1;
  // Rows numbered -1 are never drawn, as the list holds rows 0 and 1 only.
  secondHeaderRow = -1;
  fileRow = -1;
  footerRow = -1;
  rowCount = 2;
}

void VQImportNode::describeRow(int row, VQCellLayout* cell, std::string& text, VQ_CellLayout_Type& type) {
  if (row == importHeaderRow || row == secondHeaderRow) {
    text = VQLocalization::getString("Select a file");
  } else if (row == importButtonRow) {
    text = VQLocalization::getString("Import");
    type = M_CELL_BUTTON;
    cell->setDelegate(this);
  } else if (row == fileRow) {
    // Shows the file's name once one is chosen, and the folder until then.
    text = !selectedFile.empty() ? VQHelp::fileNameFromPath(selectedFile) : folderText();
    type = M_CELL_PANE;
    cell->setDelegate(this);
  } else if (row == footerRow) {
    text = statusText;
    type = M_CELL_FOOTER;
    // The button appears only with a file chosen, because importFile works on selectedFile.
    if (!selectedFile.empty()) addFooterButton(cell, "Import", [this] { importFile(); });
  }
}

void VQImportNode::tagDidClick(VQCellLayout*, int row) {
  // Keeps a row of -1 from matching fileRow, which is -1 while absent, and opening the chooser.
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
  // Only this exact name closes the screen; other notifications are logged and leave it open.
  if (name == "IMPORT_READY") {
    back(false);
  } else {
    stage::log("  > VQImportNode Case not handled !!! ");
  }
}

void VQImportNode::loadPathChooser() { loadChooser(VQ_FINDER_FILE); }

void VQImportNode::pathChooserDidSelect(unsigned long, const std::string& path) {
  // Stored before importFile runs, since that method takes no argument and reads the path from
  // here.
  selectedFile = path;
  statusText.clear();
  importFile();
}

void VQImportNode::importFile() {
  const std::string name = VQHelp::fileNameFromPath(selectedFile);
  const std::string folder = VQAppHelper::getImportPath();
  // The folder has to exist before the copy is written into it.
  VQFileHelper::createDirectory(folder);
  const std::string target = VQHelp::addSlashToPath(folder) + name;
  const stage::Data bytes = VQFileHelper::readFile(selectedFile);
  // An empty name would make the target the folder itself, so it is ruled out before any write.
  // The copy keeps the file's own name; no free name is searched for, unlike in
  // VQExportNode::saveOnDisk.
  const bool copied = !name.empty() && VQFileHelper::fileExistAtPath(selectedFile) &&
                      stage::writeFileAtomically(
                          target, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
  if (!copied) {
    stage::log("\n## VQERROR::VQImportNode::importFile: can not copy %s", selectedFile.c_str());
    statusText = VQLocalization::getString("Error");
    // The error text is set first so that the reload can show it; the return then keeps the app
    // from being told of a file that was not copied.
    reload();
    return;
  }
  // The app gets the path of the copy, not of the picked file: for "words.xml" that is the path in
  // the import folder, with "xml" as extension.
  AppMapper::appDidImport(target, VQHelp::getExtension(name));
}
