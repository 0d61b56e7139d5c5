/*
 * Lets the user walk through folders from a root and pick a folder or a file, depending on
 * finderType. rebuildIndex lists currentFolder into entries and numbers the rows;
 * rebuildScrollView draws one cell per row. A tap on a folder or on Back changes currentFolder and
 * rebuilds, while a Select button reports a path to the delegate and closes the chooser. Row r
 * between header and footer stands for entries[r - 1], in drawing and tapping alike.
 * previousFolder holds where Back goes next.
 */
#include "Kestrova/Sharing/VQPathChooser.h"

#include <algorithm>

#include "App/AppMapper.h"
#include "Kestrova/Cells/VQCellPathChooser.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQStr.h"
#include "Kestrova/Widgets/VQButton.h"
#include "platform/engine/base/Log.h"

namespace {
// Must be the same text that VQSystem::listFileAndDirectory puts between the names.
constexpr const char* kListSeparator = "<||>";
}  // namespace

VQPathChooser* VQPathChooser::create(const stage::Size& size, const std::string& title, VQ_Scroll_View_Type type,
                                     unsigned long tag, const std::string& root, const std::string& current,
                                     VQ_Finder_Type finder) {
  auto* chooser = new VQPathChooser();
  return stage::finishCreate(chooser, chooser->initPathChooser(size, title, type, tag, root, current, finder));
}

bool VQPathChooser::initPathChooser(const stage::Size& size, const std::string& titleText, VQ_Scroll_View_Type type,
                                    unsigned long tag, const std::string& root, const std::string& current,
                                    VQ_Finder_Type finder) {
  if (!initAsSubViewAndType(size, true, type, titleText, false)) return false;
  chooserTag = tag;
  finderType = finder;
  rootFolder = root;
  // When the chooser opens deeper than the root, the first Back therefore goes straight to the
  // root: with root "/a" and current "/a/b/c" it lands on "/a".
  previousFolder = root;
  currentFolder = current;
  rowSize = stage::Size(size.width, heightForRowAtIndex(0));
  // The rebuild lists currentFolder and compares it with rootFolder, so both are set before it.
  rebuildScrollView();
  return true;
}

bool VQPathChooser::isAtRoot() const {
  // Both sides get a closing slash so that "/docs" and "/docs/" count as the same folder.
  return VQHelp::addSlashToPath(currentFolder) == VQHelp::addSlashToPath(rootFolder);
}

bool VQPathChooser::isChoosableFile(const std::string& name) {
  if (!VQHelp::contains(name, ".")) return false;
  const std::string extension = VQHelp::toLower(VQHelp::getExtension(name));
  // The extension is lowered first, so "LIST.TXT" is accepted as well.
  return extension == "txt" || extension == "xml" || extension == "zip" ||
         extension == VQHelp::toLower(AppMapper::appExtension());
}

void VQPathChooser::rebuildIndex() {
  entries = VQHelp::split(VQSystem::listFileAndDirectory(currentFolder), kListSeparator);
  headerRow = 0;
  // An empty folder gives header 0, a placeholder row 1 and footer 2, three rows in all. With
  // three entries they take rows 1 to 3, the footer is 4 and rowCount is 5.
  if (entries.empty()) {
    emptyRow = 1;
    footerRow = 2;
  } else {
    emptyRow = kNoRow;
    footerRow = static_cast<int>(entries.size()) + 1;
  }
  rowCount = footerRow + 1;
}

VQButton* VQPathChooser::addButton(stage::Node* cell, const std::string& key, int row, bool atRight) {
  VQButton* button = VQButton::buttonWithTitle(VQLocalization::getString(key), VQ_BT_DEFAULT);
  if (!button) return nullptr;
  const stage::Size size = button->getBoundingBox().size;
  button->setPosition(atRight ? VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), size)
                              : VQHelp::cellDecoratorPositionAtLeft(cell->getContentSize(), size));
  cell->addChild(button, kButtonZ, row);
  return button;
}

void VQPathChooser::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  stage::ui::ScrollView* view = getScrollView(false);
  if (!view) return;
  // Cells are placed from the top down while y counts up from the bottom. Taking at least the
  // parent's height keeps a short list at the top: with height 400 and rows of 50, the header sits
  // at 350.
  float y = std::max(getFullHeight(), view->getParent()->getContentSize().height);
  view->setInnerContainerSize(stage::Size(panelSize.width, y));
  using Touch = stage::ui::Widget::TouchEventType;
  for (int row = 0; row < rowCount; ++row) {
    const float height = heightForRowAtIndex(row);
    y -= height;
    VQCellPathChooser* cell = VQCellPathChooser::create(stage::Size(panelSize.width, height));
    // y has already moved down, so a cell that could not be made leaves a gap and the other rows
    // keep their places.
    if (!cell) continue;
    cell->setPosition(0.f, y);
    cell->setDelegate(this);
    if (row == headerRow) {
      if (!isAtRoot()) {
        if (VQButton* backButton = addButton(cell, "Back", row, false)) {
          backButton->addTouchEventListener([this](stage::Ref*, Touch type) {
            if (type == Touch::ENDED) didBackFolderButton();
          });
        }
      }
      // In folder mode the header's button picks the folder on display; the entry rows get no
      // Select button and only lead further down.
      if (finderType == VQ_FINDER_FOLDER) {
        if (VQButton* select = addButton(cell, "Select", row, true)) {
          select->addTouchEventListener([this](stage::Ref*, Touch type) {
            if (type == Touch::ENDED) didSelectCurrentPath();
          });
        }
      }
    } else if (row != emptyRow && row != footerRow) {
      const std::string name = entries[static_cast<size_t>(row - 1)];
      cell->setFileName(name);
      if (finderType == VQ_FINDER_FILE && isChoosableFile(name)) {
        if (VQButton* select = addButton(cell, "Select", row, true)) {
          // The name is captured by value because entries is replaced at the next listing, which
          // would leave a reference dangling.
          select->addTouchEventListener([this, name](stage::Ref*, Touch type) {
            if (type == Touch::ENDED) didSelectCurrentFile(name);
          });
        }
      }
    }
    cell->updateCell(row, "", M_CELL_BUTTON);
    view->addChild(cell, kRowZ, row);
  }
}

void VQPathChooser::tagDidClick(VQCellLayout*, int row) {
  // Leaves only rows 1 to entries.size(), so row - 1 is a valid index. In an empty folder row 1 is
  // the placeholder and entries has no element 0.
  if (row <= headerRow || row >= footerRow || row == emptyRow) return;
  const std::string& name = entries[static_cast<size_t>(row - 1)];
  // A dot in the name marks a file; the disk is not asked. A folder called "v1.2" is thus not
  // entered.
  if (VQHelp::contains(name, ".")) return;
  previousFolder = currentFolder;
  // name refers into entries, so the new path is built before the rebuild replaces that list.
  currentFolder = VQHelp::addSlashToPath(currentFolder) + name;
  rebuildScrollView();
}

void VQPathChooser::didSelectCurrentPath() {
  // The delegate is told first, before the chooser closes. The id passed is a fixed 0, not
  // chooserTag.
  if (pathChooserDelegate) pathChooserDelegate->pathChooserDidSelect(0, currentFolder);
  back(false);
}

void VQPathChooser::didSelectCurrentFile(const std::string& name) {
  const std::string path = VQHelp::addSlashToPath(currentFolder) + name;
  if (pathChooserDelegate) pathChooserDelegate->pathChooserDidSelect(0, path);
  back(false);
}

void VQPathChooser::didBackFolderButton() {
  if (isAtRoot()) return;
  // Back moves to the remembered folder, then the rest of the method works out the folder for the
  // following Back.
  currentFolder = previousFolder;
  if (VQHelp::addSlashToPath(previousFolder) == VQHelp::addSlashToPath(rootFolder)) {
    previousFolder = rootFolder;
  } else {
    const std::string separator = VQSystem::folderSeparator();
    const std::vector<std::string> parts = VQHelp::split(currentFolder, separator);
    // Keeps the leading separator of an absolute path, which is not part of the pieces joined
    // below; a relative path starts from the empty text.
    std::string parent = currentFolder.empty() ? std::string() : currentFolder.substr(0, 1);
    if (parent != separator) parent.clear();
    // Joins all parts but the last: for "/a/b/c" the parts "a" and "b" give "/a/b/". Writing i + 1
    // < size avoids the unsigned wrap that size - 1 would have with no parts.
    for (size_t i = 0; i + 1 < parts.size(); ++i) parent += VQHelp::addSlashToPath(parts[i]);
    previousFolder = parent;
  }
  // Never above the root.
  if (VQHelp::addSlashToPath(previousFolder).rfind(VQHelp::addSlashToPath(rootFolder), 0) != 0) {
    // The prefix test compares paths with closing slashes, so with root "/a/b" a sibling such as
    // "/a/bc" does not count as inside it.
    previousFolder = rootFolder;
  }
  rebuildScrollView();
}

void VQPathChooser::back(bool comingBack) {
  // True means a screen above has closed: the folder is listed again and this view is shown. False
  // means this chooser is closing, so it passes true to the screen that opened it.
  if (comingBack) {
    rebuildScrollView();
    if (scrollNodeController) scrollNodeController->addMainViewAndSubHide(this, true);
  } else if (scrollFather) {
    scrollFather->back(true);
  }
}
