// VQCellPathChooser: the row of the folder and file chooser: a file or
// folder icon at the left and the entry's name after it.
//
//   VQCellPathChooser* cell = VQCellPathChooser::create({width, 60});
//   cell->setDelegate(this);
//   cell->setFileName("lists.xml");        // a name with "." is a file
//   cell->updateCell(row, "", M_CELL_BUTTON);
//
// setFileName and loadImage replace the name label (kNameTag) and the icon
// (kIconTag): a cell keeps one of each however often it is given a name. An
// empty name shows no icon. updateCell places the name with its left edge
// at the icon's right edge + the cell padding.
#pragma once

#include <string>

#include "Kestrova/Cells/VQCellLayout.h"

class VQCellPathChooser : public VQCellLayout {
 public:
  static constexpr int kNameTag = 18100001;
  static constexpr int kIconTag = 18100002;
  static constexpr const char* kFilePicture = "vqui/vq-file.png";
  static constexpr const char* kFolderPicture = "vqui/vq-folder.png";

  static VQCellPathChooser* create(const stage::Size& size);
  bool initPathChooser(const stage::Size& size);

  void setFileName(const std::string& name);
  const std::string& getFileName() const { return fileName_; }
  // Replaces the icon by the picture, tinted green, at the left of the cell.
  void loadImage(const std::string& picture);

  void updateCell(int id, const std::string& text, VQ_CellLayout_Type type) override;

 protected:
  VQCellPathChooser() = default;

 private:
  void placeName();

  std::string fileName_;
};
