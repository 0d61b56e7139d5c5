/*
 * Lays out a row of buttons from a list of entries and reports which one was hit. The three
 * factories differ only in the lists and sizes they pass to one initialiser, which stores them and
 * builds the row through setButtonSelected. That method is also the only place where segments are
 * made, so each selection change discards the old ones and builds the row again from the stored
 * lists. A finished touch goes through buttonHit, which selects first and then tells the delegate.
 */
#include "Kestrova/Widgets/VQMultiButton.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQButton.h"
#include "platform/engine/base/Log.h"

VQMultiButton* VQMultiButton::createWithText(const std::vector<std::string>& texts, const stage::Size& rowSize,
                                             bool selectionOn, float fontRatio) {
  auto* row = new VQMultiButton();
  return stage::finishCreate(
      row, row->initMultiButton(texts, {}, rowSize, stage::Size(0.f, rowSize.height), selectionOn, fontRatio));
}

VQMultiButton* VQMultiButton::createWithImage(const std::vector<std::string>& pictures, const stage::Size& rowSize,
                                              const stage::Size& pictureSize, bool selectionOn) {
  auto* row = new VQMultiButton();
  return stage::finishCreate(row, row->initMultiButton({}, pictures, rowSize, pictureSize, selectionOn, 1.6f));
}

VQMultiButton* VQMultiButton::createWithBoth(const std::vector<std::string>& texts,
                                             const std::vector<std::string>& pictures, const stage::Size& rowSize,
                                             bool selectionOn) {
  auto* row = new VQMultiButton();
  return stage::finishCreate(
      row, row->initMultiButton(texts, pictures, rowSize, stage::Size(0.f, rowSize.height), selectionOn, 1.6f));
}

bool VQMultiButton::initMultiButton(const std::vector<std::string>& texts, const std::vector<std::string>& pictures,
                                    const stage::Size& rowSize, const stage::Size& pictureSize, bool selectionOn,
                                    float fontRatio) {
  if (!Node::init()) return false;
  setTag(0);
  texts_ = texts;
  pictures_ = pictures;
  rowSize_ = rowSize;
  pictureSize_ = pictureSize;
  // A picture size without a height takes the row's: (80, 0) in a row 60 high becomes (80, 60).
  if (pictureSize_.height == 0.f) pictureSize_.height = rowSize.height;
  selectionOn_ = selectionOn;
  fontRatio_ = fontRatio;
  hasPictures_ = !pictures_.empty();
  // This list sets the number of segments. When both lists are given the pictures decide: three
  // pictures with two texts make three segments, and texts beyond the last picture are not shown.
  entries_ = hasPictures_ ? pictures_ : texts_;
  // Builds the first row. Tags start at 0, so -1 matches no segment.
  setButtonSelected(-1);
  return true;
}

void VQMultiButton::setButtonSelected(int index) {
  removeAllChildren();
  VQDevice* device = VQDevice::getInstance();
  const float s = device->getButtonSpacer();
  std::vector<VQButton*> segments;
  for (size_t i = 0; i < entries_.size(); ++i) {
    VQButton* segment = nullptr;
    if (!hasPictures_) {
      segment = VQButton::buttonWithTitleAndSize(entries_[i], pictureSize_, VQ_BT_GRAY);
      if (segment) segment->setFontSize(fontRatio_ * device->getFontSize());
    } else if (texts_.empty()) {
      segment = VQButton::createWithImage(entries_[i], pictureSize_, VQ_BT_GRAY);
    } else {
      // A picture without a text of its own gets an empty title.
      const std::string title = i < texts_.size() ? texts_[i] : std::string();
      segment = VQButton::createWithTitleAndImage(title, entries_[i], stage::Size(0.f, rowSize_.height * 0.8f),
                                                  VQ_BT_GRAY_IMAGE_LEFT);
    }
    // A failed entry is left out but keeps its number: if entry 1 of three fails, the others are
    // still tagged 0 and 2, so a reported index always points into the entry list. The row closes
    // up over the gap, because placing goes by the segments that were made.
    if (!segment) {
      stage::log("\n## VQERROR::VQMultiButton::setButtonSelected: no segment for >%s<", entries_[i].c_str());
      continue;
    }
    const int tag = static_cast<int>(i);
    segment->addTouchEventListener([this, tag](stage::Ref* sender, stage::ui::Widget::TouchEventType type) {
      auto* pressed = static_cast<VQButton*>(sender);
      if (type == stage::ui::Widget::TouchEventType::ENDED) buttonHit(tag);
      // The return to the normal state rests at 1: back to the row's scale
      // (a rebuilt row has left this segment behind, which is harmless).
      pressed->setScale(kSegmentScale);
    });
    segment->setScale(kSegmentScale);
    segment->setTag(tag);
    // With selection off no segment is drawn selected, whatever index is passed.
    segment->setSelected(selectionOn_ && tag == index);
    addChild(segment, kSegmentZ);
    segments.push_back(segment);
  }
  std::vector<float> widths;
  // Placing waits until all segments exist, since centring the row needs its total width.
  for (VQButton* segment : segments) widths.push_back(segment->getContentSize().width);
  const float c = rowWidth(widths, s);
  computedSize_ = stage::Size(c, rowSize_.height);
  setContentSize(computedSize_);
  const std::vector<float> centres = segmentCentres(widths, s);
  for (size_t i = 0; i < segments.size(); ++i) segments[i]->setPosition(centres[i], 0.f);
}

// Adds a spacer after each width but the last: 100, 50 and 80 with a spacer of 10 give 250. An
// empty list gives 0.
float VQMultiButton::rowWidth(const std::vector<float>& widths, float spacer) {
  float c = 0.f;
  for (size_t i = 0; i < widths.size(); ++i) c += widths[i] + (i + 1 < widths.size() ? spacer : 0.f);
  return c;
}

// Walks from left to right with x at each segment's left edge, then shifts by half the row width.
// Widths 100, 50 and 80 with a spacer of 10 have centres at -75, 10 and 85, so the row runs from
// -125 to 125.
std::vector<float> VQMultiButton::segmentCentres(const std::vector<float>& widths, float spacer) {
  const float c = rowWidth(widths, spacer);
  std::vector<float> centres;
  float x = 0.f;
  for (float w : widths) {
    centres.push_back(x + w / 2.f - c / 2.f);
    x += w + spacer;
  }
  return centres;
}

void VQMultiButton::buttonHit(int index) {
  // The delegate may remove the row.
  retain();
  // The selection comes before the report, so the delegate finds the row already rebuilt and may
  // select another index itself.
  if (selectionOn_) setButtonSelected(index);
  if (delegate) delegate->multiButtonAndDidIndex(this, index);
  // This may free the row if the delegate removed it, so no member may be used after it.
  release();
}
