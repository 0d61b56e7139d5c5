/*
 * Gathers the changed boxes of a frame and settles them into separate boxes to paint. settle
 * alternates joining with widening until neither changes a box, because a joined box can reach new
 * commands and a widened one can reach other boxes. Once the region is whole, add and settle do
 * nothing.
 */
#include "platform/desktop/render/DamageRegion.h"

namespace desktop {

namespace {

// Boxes this close are painted as one: each box costs a pass over the list.
constexpr int kJoinGap = 8;
// Past this many boxes, or this share of the frame, one whole paint is cheaper.
constexpr size_t kMostBoxes = 64;
constexpr double kMostShare = 0.5;

bool near(const PixelBox& a, const PixelBox& b) {
  const PixelBox grown{a.x0 - kJoinGap, a.y0 - kJoinGap, a.x1 + kJoinGap, a.y1 + kJoinGap};
  return grown.intersects(b);
}

}  // namespace

void DamageRegion::add(const PixelBox& box) {
  if (whole_) return;
  const PixelBox cut = box.cutTo(frame_);
  if (!cut.empty()) boxes_.push_back(cut);
}

bool DamageRegion::merge() {
  bool joined = false;
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < boxes_.size(); ++i) {
      for (size_t j = i + 1; j < boxes_.size();) {
        if (near(boxes_[i], boxes_[j])) {
          boxes_[i] = boxes_[i].united(boxes_[j]);
          // j stays put, as the erase moves the next box into its place.
          boxes_.erase(boxes_.begin() + static_cast<std::ptrdiff_t>(j));
          // The grown box may now be near one it was compared with earlier.
          again = joined = true;
        } else {
          ++j;
        }
      }
    }
  }
  return joined;
}

void DamageRegion::settle(const std::vector<CommandBox>& commands) {
  if (whole_) return;
  for (bool widened = true; widened;) {
    merge();
    widened = false;
    for (PixelBox& box : boxes_) {
      for (const CommandBox& command : commands) {
        if (command.clipSafe || !command.box.intersects(box)) continue;
        const PixelBox reach = command.box.cutTo(frame_);
        if (box.contains(reach)) continue;
        box = box.united(reach);
        widened = true;
      }
    }
  }
  // No widening followed the last merge, so the boxes lie apart and the sum counts no pixel twice.
  int64_t area = 0;
  for (const PixelBox& box : boxes_) area += box.area();
  if (boxes_.size() > kMostBoxes || static_cast<double>(area) > kMostShare * static_cast<double>(frame_.area())) {
    setWhole();
  }
}

}  // namespace desktop
