// VQExportNode: the list screen that hands one file (a word list, a zipped
// set of lists or of reports) to the host's share function. It is pushed,
// behind the parental gate, over the screen that made the file, and shows
// two rows: a header and the "Export" button row. A tap on the button hands
// the file to the host again each time ("text/xml", or "application/zip"
// for a file whose extension is "zip"); a file that does not exist is not
// handed over: the error is logged and shown in an alert.
//
//   VQExportNode* node = VQExportNode::create(size, "Export", type, 0, VQSystem::externalPath(),
//                                             path, subject, body);
//   node->setScrollFather(this);
//   getScrollNodeController()->addSubView(node);
//
// The class also carries a save-to-folder path (loadPathChooser, then
// saveOnDisk into the folder chosen) and an e-mail path (saveOnMail); no row
// of the screen leads there. saveOnDisk never replaces a file: it takes the
// first free name of "name.ext", "name copy.ext", "name copy 2.ext", ...
#pragma once

#include <string>

#include "Kestrova/Sharing/VQExportDelegate.h"
#include "Kestrova/Sharing/VQSharingNode.h"

class VQExportNode : public VQSharingNode {
 public:
  static constexpr int kSaveButtonTag = kFooterButtonTag;

  static VQExportNode* create(const stage::Size& size, const std::string& title, VQ_Scroll_View_Type type,
                              unsigned long exportTag, const std::string& startFolder, const std::string& filePath,
                              const std::string& mailSubject, const std::string& mailBody);
  bool initExport(const stage::Size& size, const std::string& title, VQ_Scroll_View_Type type,
                  unsigned long exportTag, const std::string& startFolder, const std::string& filePath,
                  const std::string& mailSubject, const std::string& mailBody);

  void setExportDelegate(VQExportDelegate* delegate) { exportDelegate = delegate; }

  void rebuildIndex() override;
  // A file that does not exist is logged and kept in the status text.
  void rebuildScrollView() override;
  bool isFooterAtIndex(long index) override { return index == saveRow; }
  bool isHeaderAtIndex(long index) override { return index == exportHeaderRow || index == saveHeaderRow; }
  void tagDidClick(VQCellLayout* cell, int row) override;
  void pathChooserDidSelect(unsigned long id, const std::string& path) override;

  // Hands the file to the host (the button row's action).
  void exportFile();
  // Opens the folder chooser over this screen.
  void loadPathChooser();
  // Copies the file into the folder chosen, under the first free name.
  void saveOnDisk();
  // Hands the file to the host's e-mail with the subject and body.
  void saveOnMail();

  // "application/zip" for a file whose extension is "zip" (any case), else "text/xml".
  static std::string mimeTypeFor(const std::string& path);
  // The first name in `folder` free for `fileName`: the name itself, then
  // "stem copy.ext", "stem copy 2.ext", ...
  static std::string freeNameIn(const std::string& folder, const std::string& fileName);

  const std::string& getFilePath() const { return filePath; }

 protected:
  void describeRow(int row, VQCellLayout* cell, std::string& text, VQ_CellLayout_Type& type) override;

 private:
  int exportHeaderRow = 0;
  int exportButtonRow = 1;
  int saveHeaderRow = -1;
  int folderRow = -1;
  int saveRow = -1;
  std::string filePath;
  std::string mailSubject;
  std::string mailBody;
  VQExportDelegate* exportDelegate = nullptr;
};
