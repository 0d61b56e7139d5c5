// ActivityHistoryCellNode: one word of a quiz run drawn in a table row: the
// word, its result icon and message, the word "History" and one column per
// run date (at most 21, in the order given): the icon of the word's result
// in the run of that date, a faded red cross when that run does not hold the
// word, and an orange marker under the column of the run shown.
//
//   auto* row = ActivityHistoryCellNode::create(run->getaResultWithHistory(entry, false), entry,
//                                               cell->getContentSize(), dates);
//
// Without a history or an entry the node stays empty (and is still made).
// Children are named for what they are: "word", "icon", "message",
// "history", and per column n "column:n" (each icon drawn), "missing:n" and
// "marker:n".
#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/2d/Node.h"

class VQResultHistory;
class aResult;

class ActivityHistoryCellNode : public stage::Node {
 public:
  static constexpr int kMaxColumns = 21;
  static constexpr const char* kMeasurePicture = "ui/checkmark-green.png";
  static constexpr const char* kMissingPicture = "ui/cross-red.png";
  static constexpr const char* kMarkerPicture = "ui/indicator.png";
  static constexpr uint8_t kMissingOpacity = 50;

  // Null only when the engine node can not be made.
  static ActivityHistoryCellNode* create(VQResultHistory* history, aResult* entry, const stage::Size& size,
                                         std::vector<int64_t> dates);

  // Centre x of column `column` for a row of `width` whose "History" label
  // is `historyWidth` wide, the measuring picture `iconWidth` wide.
  static float columnX(float width, float historyWidth, float iconWidth, int column);

 protected:
  ActivityHistoryCellNode() = default;

 private:
  bool initWithHistory(VQResultHistory* history, aResult* entry, const stage::Size& size,
                       const std::vector<int64_t>& dates);
  void addColumns(VQResultHistory* history, aResult* entry, const stage::Size& size,
                  const std::vector<int64_t>& dates, float historyWidth);
};
