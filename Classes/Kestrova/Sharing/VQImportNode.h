// VQImportNode: the list screen that asks the host's file picker for a file.
// Pushed, behind the parental gate, over the word-list screens; two rows: a
// header and the "Import" button row. The picked file is copied into the
// import folder (VQAppHelper::getImportPath(), whatever destination the
// opener names, so no picked "users.xml" can land on a kept file) and the
// host announces it to the model, which posts "IMPORT_READY".
//
// The class also carries an import-from-folder path: loadPathChooser, then
// importFile of the chosen file; no row of the screen leads there.
#pragma once

#include <string>

#include "Kestrova/Notification/VQNotificationListener.h"
#include "Kestrova/Sharing/VQExportDelegate.h"
#include "Kestrova/Sharing/VQSharingNode.h"

class VQImportNode : public VQSharingNode, public VQNotificationListener {
 public:
  static constexpr int kImportButtonTag = kFooterButtonTag;

  static VQImportNode* create(const stage::Size& size, const std::string& title, VQ_Scroll_View_Type type,
                              unsigned long importTag, const std::string& startFolder,
                              const std::string& destinationFolder);
  bool initPathChooser(const stage::Size& size, const std::string& title, VQ_Scroll_View_Type type,
                       unsigned long importTag, const std::string& startFolder,
                       const std::string& destinationFolder);

  void setImportDelegate(VQImportDelegate* delegate) { importDelegate = delegate; }

  void rebuildIndex() override;
  bool isFooterAtIndex(long index) override { return index == footerRow; }
  bool isHeaderAtIndex(long index) override { return index == importHeaderRow || index == secondHeaderRow; }
  void tagDidClick(VQCellLayout* cell, int row) override;
  void pathChooserDidSelect(unsigned long id, const std::string& path) override;
  // "IMPORT_READY" goes back to the list that opened the screen.
  void newNotification(const std::string& name) override;

  // Opens the host's file picker (the button row's action).
  void startHostImport();
  void loadPathChooser();
  // Copies the chosen file into the import folder and hands it to the app.
  void importFile();

  const std::string& getSelectedFile() const { return selectedFile; }

 protected:
  void describeRow(int row, VQCellLayout* cell, std::string& text, VQ_CellLayout_Type& type) override;

 private:
  int importHeaderRow = 0;
  int importButtonRow = 1;
  int secondHeaderRow = -1;
  int fileRow = -1;
  int footerRow = -1;
  std::string destinationFolder;
  std::string selectedFile;
  VQImportDelegate* importDelegate = nullptr;
};
