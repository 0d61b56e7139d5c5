// VQMultiButton: a segmented row of VQButtons (texts, pictures, or both)
// spaced by the device button spacer and centred on the row's origin. The
// activity-result view and the word-list selector use it.
//
//   VQMultiButton* row = VQMultiButton::createWithText({"All", "Mine"}, size, true, 1.f);
//   row->delegate = this;          // multiButtonAndDidIndex(row, index)
//   row->setButtonSelected(0);
//
// Segments are the row's children, tagged 0 to n - 1 in entry order (z 10),
// drawn at scale 0.9 in VQ_BT_GRAY (pictures with texts: picture left of the
// title). A finished touch on a segment selects it when selection is on
// (the whole row is rebuilt, from inside that segment's own touch) and is
// reported with its index. Segment objects do not survive a selection: keep
// indexes, not segments. A press that leaves its segment, or a finished
// touch on a row with selection off, puts the segment back at 0.9.
#pragma once

#include <string>
#include <vector>

#include "Kestrova/Widgets/VQMultiButtonDelegate.h"
#include "platform/engine/2d/Node.h"

class VQMultiButton : public stage::Node {
 public:
  static constexpr float kSegmentScale = 0.9f;
  static constexpr int kSegmentZ = 10;

  static VQMultiButton* createWithText(const std::vector<std::string>& texts, const stage::Size& rowSize,
                                       bool selectionOn, float fontRatio);
  static VQMultiButton* createWithImage(const std::vector<std::string>& pictures, const stage::Size& rowSize,
                                        const stage::Size& pictureSize, bool selectionOn);
  static VQMultiButton* createWithBoth(const std::vector<std::string>& texts, const std::vector<std::string>& pictures,
                                       const stage::Size& rowSize, bool selectionOn);
  bool initMultiButton(const std::vector<std::string>& texts, const std::vector<std::string>& pictures,
                       const stage::Size& rowSize, const stage::Size& pictureSize, bool selectionOn,
                       float fontRatio);

  // Rebuilds the row; the segment with the index is drawn selected when
  // selection is on; -1 selects none.
  void setButtonSelected(int index);
  // As a finished touch on the segment: selected (selection on), reported.
  void buttonHit(int index);

  // The row's width for segments of these widths (one spacer between two),
  // and each segment's centre when the row is centred on its origin.
  static float rowWidth(const std::vector<float>& widths, float spacer);
  static std::vector<float> segmentCentres(const std::vector<float>& widths, float spacer);

  const stage::Size& getComputedSize() const { return computedSize_; }
  bool isSelectionOn() const { return selectionOn_; }
  size_t getEntryCount() const { return entries_.size(); }

  VQMultiButtonDelegate* delegate = nullptr;

 protected:
  VQMultiButton() = default;

 private:
  float fontRatio_ = 1.f;
  stage::Size rowSize_;
  stage::Size pictureSize_;
  stage::Size computedSize_;
  bool hasPictures_ = false;
  bool selectionOn_ = false;
  std::vector<std::string> texts_;
  std::vector<std::string> pictures_;
  std::vector<std::string> entries_;
};
