/*
 * Runs the screen that passes one file to the host, and holds the code that copies that file to a
 * folder or mails it. rebuildIndex sets the row numbers that describeRow and tagDidClick compare
 * against, so drawing and tapping agree on what a row means. filePath stays fixed after init,
 * while statusText carries the outcome of the last check or action to the next time the rows are
 * described.
 */
#include "Kestrova/Sharing/VQExportNode.h"

#include <cstdio>

#include "App/AppMapper.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/AtomicFile.h"

namespace {
constexpr const char* kMissingFile = "Error: file does not exist! Please report this error.";
constexpr int kMaxCopies = 1000;
}  // namespace

VQExportNode* VQExportNode::create(const stage::Size& size, const std::string& title, VQ_Scroll_View_Type type,
                                   unsigned long tag, const std::string& startFolder, const std::string& path,
                                   const std::string& subject, const std::string& body) {
  auto* node = new VQExportNode();
  return stage::finishCreate(node, node->initExport(size, title, type, tag, startFolder, path, subject, body));
}

bool VQExportNode::initExport(const stage::Size& size, const std::string& titleText, VQ_Scroll_View_Type type,
                              unsigned long tag, const std::string& startFolder, const std::string& path,
                              const std::string& subject, const std::string& body) {
  // The path must be in place before the list is built, since rebuildScrollView tests it.
  filePath = path;
  mailSubject = subject;
  mailBody = body;
  return initSharing(size, titleText, type, tag, startFolder);
}

void VQExportNode::rebuildIndex() {
  exportHeaderRow = 0;
  exportButtonRow = 1;
  // The list has rows 0 and 1 only, so a row number of -1 matches no drawn row and its branch in
  // describeRow stays idle.
  saveHeaderRow = -1;
  folderRow = -1;
  saveRow = -1;
  rowCount = 2;
}

void VQExportNode::rebuildScrollView() {
  // A missing file does not stop the build: the Export button still appears, and exportFile
  // repeats the check on each tap.
  if (!VQFileHelper::fileExistAtPath(filePath)) {
    stage::log("%s", kMissingFile);
    statusText = VQLocalization::getString(kMissingFile);
  }
  VQSharingNode::rebuildScrollView();
}

void VQExportNode::describeRow(int row, VQCellLayout* cell, std::string& text, VQ_CellLayout_Type& type) {
  if (row == exportHeaderRow) {
    text = VQLocalization::getString("Export");
  } else if (row == exportButtonRow) {
    text = VQLocalization::getString("Export");
    type = M_CELL_BUTTON;
    cell->setDelegate(this);
  } else if (row == folderRow) {
    text = folderText();
    type = M_CELL_PANE;
    cell->setDelegate(this);
  } else if (row == saveRow) {
    text = statusText.empty() ? VQLocalization::getString("Select a path and hit save") : statusText;
    type = M_CELL_FOOTER;
    addFooterButton(cell, "Save", [this] { saveOnDisk(); });
  }
}

std::string VQExportNode::mimeTypeFor(const std::string& path) {
  const std::string name = VQHelp::fileNameFromPath(path);
  // Only the last part of the path is examined, so a dot in a folder name does not count.
  // "Lists.ZIP" gives the zip type; a name without a dot gives the text type.
  const bool zip = VQHelp::contains(name, ".") && VQHelp::toLower(VQHelp::getExtension(name)) == "zip";
  return zip ? "application/zip" : "text/xml";
}

void VQExportNode::tagDidClick(VQCellLayout*, int row) {
  // Needed because absent rows are numbered -1: a row of -1 would otherwise equal folderRow and
  // open the folder chooser.
  if (row < 0) return;
  if (row == exportButtonRow) {
    exportFile();
  } else if (row == folderRow) {
    loadPathChooser();
  }
}

void VQExportNode::exportFile() {
  // Checked again at the tap, since the file may have gone after the screen was built.
  if (!VQFileHelper::fileExistAtPath(filePath)) {
    stage::log("%s", kMissingFile);
    statusText = VQLocalization::getString(kMissingFile);
    AppMapper::showAlert(VQLocalization::getString("Error"), statusText);
    return;
  }
  VQSystemContext::getInstance()->exportFile(filePath, mimeTypeFor(filePath));
}

void VQExportNode::loadPathChooser() { loadChooser(VQ_FINDER_FOLDER); }

void VQExportNode::pathChooserDidSelect(unsigned long, const std::string& path) {
  currentFolder = path;
  // A message about an earlier save no longer applies to the new folder; clearing it brings back
  // the prompt in the save row's text.
  statusText.clear();
  reload();
}

std::string VQExportNode::freeNameIn(const std::string& folder, const std::string& fileName) {
  const std::string base = VQHelp::addSlashToPath(folder);
  if (!VQFileHelper::fileExistAtPath(base + fileName)) return fileName;
  // A name without a dot gets no extension and no trailing dot: "words" becomes "words copy".
  const bool hasExtension = VQHelp::contains(fileName, ".");
  const std::string stem = hasExtension ? VQHelp::removeExtension(fileName) : fileName;
  const std::string extension = hasExtension ? "." + VQHelp::getExtension(fileName) : std::string();
  // The first copy has no number and the second is "copy 2", so the last name tried ends in "copy
  // 1000". After that the empty text reports failure, which saveOnDisk treats as an error.
  for (int n = 1; n <= kMaxCopies; ++n) {
    const std::string name = stem + (n == 1 ? " copy" : " copy " + std::to_string(n)) + extension;
    if (!VQFileHelper::fileExistAtPath(base + name)) return name;
  }
  return "";
}

void VQExportNode::saveOnDisk() {
  std::string name = VQHelp::fileNameFromPath(filePath);
  // Gives the search a usable name when the path has no last part; the existence test in the loop
  // still decides whether anything is written.
  if (name.empty()) name = "error.xml";
  // Read once before the loop, so each attempt writes the same bytes.
  const stage::Data bytes = VQFileHelper::readFile(filePath);
  bool saved = false;
  std::string written;
  // A file that appears between the look and the write only moves the copy on.
  for (int attempt = 0; attempt < 3 && !saved; ++attempt) {
    written = freeNameIn(currentFolder, name);
    if (written.empty()) break;
    // The source is tested for existence, not for its byte count, so an existing empty file is
    // copied too.
    saved = VQFileHelper::fileExistAtPath(filePath) &&
            stage::writeNewFileAtomically(VQHelp::addSlashToPath(currentFolder) + written,
                                          std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    // A failed write with nothing at the target was not caused by a name clash, so another name
    // would not help and the loop ends. If a file is there now, the next attempt looks for a new
    // free name.
    if (!saved && !VQFileHelper::fileExistAtPath(VQHelp::addSlashToPath(currentFolder) + written)) break;
  }
  if (saved) {
    char text[1024];
    // snprintf cuts the message to 1023 characters plus the terminator, so a very long name is
    // shortened in the status text, not on disk.
    std::snprintf(text, sizeof(text), "File %s saved.", written.c_str());
    statusText = text;
  } else {
    statusText = VQLocalization::getString("Error");
  }
  reload();
}

void VQExportNode::saveOnMail() {
  // Success clears any older message. Unlike saveOnDisk, this does not reload the list.
  const bool sent =
      VQSystemContext::getInstance()->sendEmailFile(filePath, mimeTypeFor(filePath), mailSubject, mailBody);
  statusText = sent ? std::string() : VQLocalization::getString("Error");
}
