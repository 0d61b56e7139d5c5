/*
 * Draws a list row whose look follows from its type, and redraws it in place when the row is given
 * another id, text or type. updateCell stores the new values first, then the background, press
 * button, marks and label are each brought in line with them. The background is made anew on each
 * draw, while the press button is hidden and reused and the one label is kept by a reference of
 * the cell's own. Finished touches go to the delegate with the current id.
 */
#include "Kestrova/Cells/VQCellLayout.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Log.h"

namespace {

constexpr const char* kPressNormal = "vqui/vq-cuikit-square9.png";
constexpr const char* kPressPressed = "vqui/vq-cuikit-square9-over.png";
constexpr const char* kEmptyMark = "vqui/vq-child-select-uncheck.png";
constexpr const char* kCheckMark = "vqui/vq-child-select-check.png";
constexpr const char* kPaneArrow = "vqui/vq-selector-pane.png";
constexpr const char* kInfoMark = "vqui/vq-info-cell.png";
// This z and the label's hold only until the end of updateCell(), which moves both to kChildZ.
constexpr int kMarkZ = 10;
constexpr int kLabelZ = 20;
constexpr int kPressZ = 40;
// The background starts 64/15 from the left and is 10 narrower than the cell.
constexpr float kBackgroundX = 64.f / 15.f;

bool isFullHeight(VQ_CellLayout_Type type) { return type == M_CELL_HEADER || type == M_CELL_FOOTER; }

stage::Color4B opaque(const stage::Color3B& c) { return {c.r, c.g, c.b, 255}; }

}  // namespace

VQCellLayout* VQCellLayout::create(const stage::Size& size) {
  auto* cell = new VQCellLayout();
  return stage::finishCreate(cell, cell->initCellLayout(size));
}

bool VQCellLayout::initCellLayout(const stage::Size& size) {
  if (!Layout::init()) return false;
  setContentSize(size);
  baseFontSize_ = VQDevice::getInstance()->getFontSize();
  label_ = VQHelp::createSysLabel("");
  if (!label_) return false;
  // The cell's own reference: updateLabel() takes the label out of the children, which would
  // otherwise release the last one. The destructor gives it back, and label_ is still null there
  // if init failed earlier.
  label_->retain();
  label_->setSystemFontSize(baseFontSize_);
  return true;
}

VQCellLayout::~VQCellLayout() { stage::safeRelease(label_); }

bool VQCellLayout::isButton() const {
  return delegate_ && (type_ == M_CELL_BUTTON || type_ == M_CELL_UNSELECTED || type_ == M_CELL_PANE);
}

stage::ui::Button* VQCellLayout::getPressButton() const {
  return dynamic_cast<stage::ui::Button*>(getChildByTag(kPressButtonTag));
}

void VQCellLayout::updateCell(int id, const std::string& text, VQ_CellLayout_Type type) {
  cellId_ = id;
  type_ = type;
  // M_CELL_NO_LABEL drops the text itself, so getTitle() is empty for such a row too.
  text_ = type == M_CELL_NO_LABEL ? std::string() : text;
  drawBackground();
  updatePressButton();
  updateMarks();
  updateLabel();
  // Everything but the background and the press button draws above the
  // press button.
  stage::Node* background = getChildByTag(kBackgroundTag);
  stage::Node* press = getChildByTag(kPressButtonTag);
  // Walks a copy, so the loop does not depend on what reorderChild does to the node's own list.
  // Children added by a subclass are raised as well.
  const stage::Vector<stage::Node*> children = getChildren();
  for (stage::Node* child : children) {
    if (child != background && child != press) reorderChild(child, kChildZ);
  }
}

// Rows are drawn 2 lower than the cell, which leaves a thin gap between neighbours; headers and
// footers fill it. A 320 x 60 row gets a 310 x 58 background, a header 310 x 60.
void VQCellLayout::drawBackground() {
  const stage::Size size = getContentSize();
  removeChildByTag(kBackgroundTag);
  const bool full = isFullHeight(type_);
  const stage::Color3B colour = full ? VQ_CONTENT_BACK_COLOR : VQ_CELLVIEW_BACK_COLOR;
  const float height = full ? size.height : size.height - 2.f;
  VQLayerColor* background = VQLayerColor::create(opaque(colour), size.width - 10.f, height);
  if (!background) return;
  background->setPosition(kBackgroundX, 0.f);
  addChild(background, 0, kBackgroundTag);
}

void VQCellLayout::updatePressButton() {
  stage::ui::Button* press = getPressButton();
  if (!isButton()) {
    if (press) {
      // Hidden, not removed: the listener stays attached for the next clickable type, and a redraw
      // made from inside the button's own touch does not take the button away.
      press->setVisible(false);
      press->setEnabled(false);
    }
    return;
  }
  const stage::Size size = getContentSize();
  const stage::Size area(size.width - 10.f, isFullHeight(type_) ? size.height : size.height - 2.f);
  if (!press) {
    press = stage::ui::Button::create(kPressNormal, kPressPressed);
    if (!press) {
      stage::log("\n## VQERROR::VQCellLayout::updateCell: can not load %s", kPressNormal);
      return;
    }
    press->setScale9Enabled(true);
    press->setTouchEnabled(true);
    press->addTouchEventListener(
        [this](stage::Ref*, stage::ui::Widget::TouchEventType type) { onPress(type); });
    addChild(press, kPressZ, kPressButtonTag);
  }
  press->setVisible(true);
  press->setEnabled(true);
  press->setContentSize(area);
  // Centres the button on the background: for a 320 x 60 row the area is 310 x 58 and the centre
  // is about (159.3, 29).
  press->setPosition(kBackgroundX + area.width / 2.f, area.height / 2.f);
}

void VQCellLayout::onPress(stage::ui::Widget::TouchEventType type) {
  // isButton() is asked again because the delegate or the type may have changed since the button
  // was drawn; it also guarantees a non-null delegate below.
  if (type != stage::ui::Widget::TouchEventType::ENDED || !isButton()) return;
  // The owner may rebuild its rows and drop this cell from inside the call.
  VQCellProtocol* delegate = delegate_;
  const int id = cellId_;
  retain();
  delegate->tagDidClick(this, id);
  release();
}

void VQCellLayout::showMark(int tag, const char* picture, bool shown, bool tinted) {
  if (!shown) {
    removeChildByTag(tag);
    return;
  }
  stage::Node* mark = getChildByTag(tag);
  if (!mark) {
    mark = stage::Sprite::create(picture);
    if (!mark) {
      stage::log("\n## VQERROR::VQCellLayout::updateCell: can not load %s", picture);
      return;
    }
    if (tinted) mark->setColor(VQ_MAIN_UI_COLOR);
    addChild(mark, kMarkZ, tag);
  }
  // Runs for a kept mark too, so it follows a change in the cell's size. The picture and tint are
  // set only on creation, which is enough because each tag has one fixed picture.
  mark->setPosition(VQHelp::cellDecoratorPositionAtRight(getContentSize(), mark->getContentSize()));
}

// Each mark belongs to a single type, so at most one is shown and the calls for the others clear
// what an earlier type left behind.
void VQCellLayout::updateMarks() {
  showMark(kEmptyMarkTag, kEmptyMark, type_ == M_CELL_UNSELECTED, false);
  showMark(kCheckMarkTag, kCheckMark, type_ == M_CELL_SELECTED, true);
  showMark(kPaneArrowTag, kPaneArrow, type_ == M_CELL_PANE, false);
  showMark(kInfoMarkTag, kInfoMark, type_ == M_CELL_INFO, true);
}

void VQCellLayout::updateLabel() {
  const stage::Size size = getContentSize();
  const float padding = VQDevice::getInstance()->getCellPadding();
  const bool header = type_ == M_CELL_HEADER;
  const bool footer = type_ == M_CELL_FOOTER;
  label_->setTextColor(opaque(header ? VQ_GREEN_BITDARKER_COLOR : stage::Color3B::BLACK));
  // The label is reused, so the corner anchor of an earlier header or footer draw must be undone;
  // the plain row's position below counts on the middle anchor.
  label_->setAnchorPoint(stage::Vec2::ANCHOR_MIDDLE);
  label_->setPosition(padding + size.width / 2.f, size.height / 2.f);
  if (text_.empty()) {
    // Passing false removes the label without cleanup, as it will be used again.
    if (label_->getParent() == this) removeChild(label_, false);
    return;
  }
  if (label_->getParent() == this) removeChild(label_, false);
  addChild(label_, kLabelZ, kLabelTag);
  label_->setString(text_);

  const float lineWidth = header || footer ? size.width : 0.8f * size.width;
  // Zero sets no fixed width, so the text stays on one line. In a cell 320 wide a button wraps at
  // 256 and a pane at 224, but from 81 letters on lineWidth takes over, 256 for both.
  float wrapWidth = 0.f;
  if (type_ == M_CELL_BUTTON) wrapWidth = 0.8f * size.width;
  if (type_ == M_CELL_PANE) wrapWidth = 0.7f * size.width;
  float fontSize = baseFontSize_;
  const int letters = VQHelp::numberOfLetter(text_);
  // With a base size of 20, a text of 85 letters is drawn at 16 and wrapped, one of 50 letters at
  // 16, and one of 35 letters at 16 in a pane row but at 20 in a button row.
  if (letters >= 81) {
    wrapWidth = lineWidth;
    fontSize = 0.8f * baseFontSize_;
  } else if (letters >= 41) {
    fontSize = 0.8f * baseFontSize_;
  } else if (letters >= 31 && type_ == M_CELL_PANE) {
    fontSize = 0.8f * baseFontSize_;
  }
  label_->setSystemFontSize(fontSize);
  label_->setDimensions(wrapWidth, 0.f);
  label_->setScale(header ? 0.9f : footer ? 0.8f : 1.f);

  if (header) {
    label_->setAnchorPoint(stage::Vec2::ANCHOR_BOTTOM_LEFT);
    label_->setPosition(stage::Vec2(padding, padding / 2.f) + labelOffset_);
  } else if (footer) {
    label_->setAnchorPoint(stage::Vec2::ANCHOR_TOP_LEFT);
    label_->setPosition(stage::Vec2(padding, size.height - padding / 2.f) + labelOffset_);
  } else {
    // Read after the font size and dimensions are set, since they decide the label's width. With
    // padding 10 and a label 100 wide the centre is at 60, so the text starts at 10.
    label_->setPosition(stage::Vec2(padding + label_->getContentSize().width / 2.f, size.height / 2.f) +
                        labelOffset_);
  }
}

// Call it after updateCell(), which sets the position again and fixes the width used here. With
// padding 10, a label 100 wide and offset x 30, the centre is 20 + 50 + 30 = 100, so a
// middle-anchored label starts at 50.
void VQCellLayout::changeLabelPosition(const stage::Vec2& offset) {
  const float padding = VQDevice::getInstance()->getCellPadding();
  label_->setPosition(2.f * padding + label_->getContentSize().width / 2.f + offset.x + labelOffset_.x,
                      getContentSize().height / 2.f + offset.y + labelOffset_.y);
}
