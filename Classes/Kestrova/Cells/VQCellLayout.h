// VQCellLayout: one row of a list screen, drawn for an id, a text and a
// VQ_CellLayout_Type (header, plain row, footer, clickable row, check rows,
// disclosure row, info row).
//
//   VQCellLayout* cell = VQCellLayout::create({width, 60});
//   cell->setDelegate(this);                       // before updateCell
//   cell->updateCell(row, "Sounds", M_CELL_BUTTON);
//   scroll->addChild(cell, 50, row);
//
// Children (tags): background kBackgroundTag (z 0), press button
// kPressButtonTag, label kLabelTag, marks kEmptyMarkTag, kCheckMarkTag,
// kPaneArrowTag, kInfoMarkTag. After a draw every child but the background
// and the press button stands at z 40 after the press button, so that it
// draws above it.
//
// A cell may be drawn again for another id, text or type: each draw leaves
// exactly what the new type shows. The press button is there (visible and
// enabled) only while isButton() holds, and reports the id the cell has when
// the touch ends. Long texts are drawn smaller from the cell's base font size
// (not from the size of the previous draw). The label leaves the cell while
// the text is empty; the cell keeps it for the next draw.
#pragma once

#include <string>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Cells/VQCellType.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Layout.h"

class VQCellLayout : public stage::ui::Layout {
 public:
  static constexpr int kBackgroundTag = 11250001;
  static constexpr int kPressButtonTag = 11250002;
  static constexpr int kLabelTag = 11250003;
  static constexpr int kEmptyMarkTag = 11250004;
  static constexpr int kCheckMarkTag = 11250005;
  static constexpr int kPaneArrowTag = 11250006;
  static constexpr int kInfoMarkTag = 11250007;
  static constexpr int kChildZ = 40;

  // A cell of that content size; null when the layout can not be made.
  static VQCellLayout* create(const stage::Size& size);
  bool initCellLayout(const stage::Size& size);

  // The owner told of finished touches; set it before updateCell.
  void setDelegate(VQCellProtocol* delegate) { delegate_ = delegate; }
  VQCellProtocol* getDelegate() const { return delegate_; }

  // Draws the cell for the id, the text and the type.
  virtual void updateCell(int id, const std::string& text, VQ_CellLayout_Type type);

  // A delegate is set and the type is 3, 5 or 7.
  bool isButton() const;
  const std::string& getTitle() const { return text_; }
  int getCellId() const { return cellId_; }
  VQ_CellLayout_Type getCellType() const { return type_; }
  stage::Label* getLabel() const { return label_; }
  // The press button, or null when none was ever made.
  stage::ui::Button* getPressButton() const;
  // The font size a draw starts from.
  float getBaseFontSize() const { return baseFontSize_; }

  // Places the label at (2 x padding + label width / 2 + offset x + label
  // offset x, height / 2 + offset y + label offset y): for a picture at the
  // left of the cell.
  void changeLabelPosition(const stage::Vec2& offset);
  // Added to every place of the label (subclasses set it).
  void setLabelOffset(const stage::Vec2& offset) { labelOffset_ = offset; }
  const stage::Vec2& getLabelOffset() const { return labelOffset_; }

  stage::ui::LayoutParameter* getLayoutParameter() const override { return Layout::getLayoutParameter(); }

 protected:
  VQCellLayout() = default;
  ~VQCellLayout() override;

  stage::Vec2 labelOffset_;

 private:
  void drawBackground();
  void updatePressButton();
  void updateMarks();
  void updateLabel();
  // Adds the mark picture when `shown` and it is missing, removes it otherwise.
  void showMark(int tag, const char* picture, bool shown, bool tinted);
  void onPress(stage::ui::Widget::TouchEventType type);

  stage::Label* label_ = nullptr;
  std::string text_;
  VQCellProtocol* delegate_ = nullptr;
  int cellId_ = -1;
  VQ_CellLayout_Type type_ = M_CELL_DEFAULT;
  float baseFontSize_ = 0.f;
};
