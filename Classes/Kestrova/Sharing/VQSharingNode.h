// VQSharingNode: what the export and import screens share. Both are list
// screens pushed behind the parental gate over the screen that opened them;
// they keep a start folder and the folder shown, a status text, build their
// rows when entered (so nothing exists while the gate is up) and open the
// folder and file chooser over themselves.
//
// A subclass sets rowCount in rebuildIndex() and says what each row holds
// in describeRow(); the rows are rebuilt whole on every rebuildScrollView().
#pragma once

#include <functional>
#include <string>

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQScrollNode.h"
#include "Kestrova/Sharing/VQPathChooserDelegate.h"

class VQButton;

class VQSharingNode : public VQScrollNode, public VQCellProtocol, public VQPathChooserDelegate {
 public:
  static constexpr int kRowZ = 50;
  // The footer's own push button (Save, Import).
  static constexpr int kFooterButtonTag = 7;

  // The base enter, then the rows.
  void onVQEnter() override;
  // true: back from the chooser, the rows rebuilt and slid back in; false:
  // the list that opened this screen comes back.
  void back(bool comingBack) override;
  // One cell a row, top to bottom, as describeRow() fills them.
  void rebuildScrollView() override;

  const std::string& getStatusText() const { return statusText; }
  const std::string& getCurrentFolder() const { return currentFolder; }

 protected:
  VQSharingNode() = default;

  // Stores the tag and folders, then the sub-list init with the gate on.
  bool initSharing(const stage::Size& size, const std::string& title, VQ_Scroll_View_Type type, unsigned long tag,
                   const std::string& startFolder);
  // The row's text and cell type; a row may add its own decorations to the cell.
  virtual void describeRow(int row, VQCellLayout* cell, std::string& text, VQ_CellLayout_Type& type) = 0;
  // Pushes the chooser (titled "Browse", from the start folder at the folder
  // shown) over this screen, with this screen as its delegate.
  void loadChooser(VQ_Finder_Type finderType);
  // The folder shown, the desktop's external root written "home".
  std::string folderText() const;
  // A push button of the localized key at the right of the cell, running
  // `action` when a touch ends on it; null when none can be made.
  VQButton* addFooterButton(VQCellLayout* cell, const std::string& key, std::function<void()> action);

  unsigned long sharingTag = 0;
  stage::Size rowSize;
  std::string statusText;
  std::string rootFolder;
  std::string currentFolder;
};
