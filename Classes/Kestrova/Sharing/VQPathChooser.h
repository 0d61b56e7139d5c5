// VQPathChooser: a list screen that browses the device's folders through
// the host's listing and picks a folder (VQ_FINDER_FOLDER) or a file
// (VQ_FINDER_FILE). It is pushed as a sub list over the export or import
// screen and tells its delegate the choice, then closes.
//
//   VQPathChooser* chooser = VQPathChooser::create(size, "Browse", type, 0, root, root, VQ_FINDER_FILE);
//   chooser->setPathChooserDelegate(this);
//   chooser->setScrollFather(this);
//   getScrollNodeController()->addSubView(chooser);
//
// Rows: a header (Back below the root, Select in folder mode), one row per
// entry of the folder (a folder icon, or a file icon for names with "."),
// or one blank row for an empty folder, and a footer. A tap on a folder row
// opens it; in file mode, files with the extension txt, xml, zip or the
// word-list extension get a Select button. Back goes up one folder and never
// above the root (folders compare with or without a trailing separator).
#pragma once

#include <string>
#include <vector>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQScrollNode.h"
#include "Kestrova/Sharing/VQPathChooserDelegate.h"

class VQButton;

class VQPathChooser : public VQScrollNode, public VQCellProtocol {
 public:
  static constexpr int kRowZ = 50;
  static constexpr int kButtonZ = 1;
  static constexpr int kNoRow = 999999;

  static VQPathChooser* create(const stage::Size& size, const std::string& title, VQ_Scroll_View_Type type,
                               unsigned long chooserTag, const std::string& rootFolder,
                               const std::string& currentFolder, VQ_Finder_Type finderType);
  bool initPathChooser(const stage::Size& size, const std::string& title, VQ_Scroll_View_Type type,
                       unsigned long chooserTag, const std::string& rootFolder,
                       const std::string& currentFolder, VQ_Finder_Type finderType);

  void setPathChooserDelegate(VQPathChooserDelegate* delegate) { pathChooserDelegate = delegate; }

  // The buttons' actions.
  void didSelectCurrentPath();
  void didSelectCurrentFile(const std::string& name);
  void didBackFolderButton();

  void tagDidClick(VQCellLayout* cell, int row) override;
  void back(bool comingBack) override;
  void rebuildIndex() override;
  void rebuildScrollView() override;
  bool isFooterAtIndex(long index) override { return index == footerRow; }
  bool isHeaderAtIndex(long index) override { return index == headerRow; }

  const std::string& getCurrentFolder() const { return currentFolder; }
  const std::string& getPreviousFolder() const { return previousFolder; }
  const std::vector<std::string>& getEntries() const { return entries; }
  VQ_Finder_Type getFinderType() const { return finderType; }
  // True when the folder shown is the root (a trailing separator aside).
  bool isAtRoot() const;
  // True when a file of that name can be chosen in file mode.
  static bool isChoosableFile(const std::string& name);

 private:
  VQButton* addButton(stage::Node* cell, const std::string& key, int row, bool atRight);

  int headerRow = 0;
  int emptyRow = kNoRow;
  int footerRow = 1;
  std::vector<std::string> entries;
  unsigned long chooserTag = 0;
  stage::Size rowSize;
  VQ_Finder_Type finderType = VQ_FINDER_FOLDER;
  std::string rootFolder;
  std::string previousFolder;
  std::string currentFolder;
  VQPathChooserDelegate* pathChooserDelegate = nullptr;
};
