// DamageRegion is the part of a kept frame that the next frame must paint
// again: either the whole frame or a few boxes that do not overlap, so that
// no pixel is painted twice.
//
//   DamageRegion damage(frame);
//   damage.add(oldBox);
//   damage.add(newBox);
//   damage.settle(boxesOfTheNewList);   // merged, widened over scaled copies
//   if (damage.whole()) ... else for (const PixelBox& box : damage.boxes()) ...
#pragma once

#include <vector>

#include "platform/desktop/render/PixelBox.h"

namespace desktop {

class DamageRegion {
 public:
  explicit DamageRegion(const PixelBox& frame) : frame_(frame) {}
  static DamageRegion wholeOf(const PixelBox& frame) {
    DamageRegion region(frame);
    region.setWhole();
    return region;
  }

  // Adds a box (cut to the frame).
  void add(const PixelBox& box);
  void setWhole() {
    whole_ = true;
    boxes_.clear();
  }
  // Merges overlapping boxes; widens a box over every command drawn in it
  // whose copy a clip would change (see CommandBox) until none is cut; the
  // whole frame when that leaves most of it to paint, or too many boxes.
  void settle(const std::vector<CommandBox>& commands);

  bool whole() const { return whole_; }
  bool empty() const { return !whole_ && boxes_.empty(); }
  const std::vector<PixelBox>& boxes() const { return boxes_; }
  const PixelBox& frame() const { return frame_; }

 private:
  // Joins boxes that overlap or nearly touch; true when any were joined.
  bool merge();

  PixelBox frame_;
  std::vector<PixelBox> boxes_;
  bool whole_ = false;
};

}  // namespace desktop
