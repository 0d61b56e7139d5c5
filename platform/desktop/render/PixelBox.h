// PixelBox is a box of whole pixels of the surface being drawn, from x0, y0
// (top-left, included) to x1, y1 (excluded). CommandBox is what one draw
// command can touch: its box, and whether a clip box cut through it leaves
// the pixels inside the same as an unclipped draw would (SDL's software
// renderer samples a scaled copy differently once the copy is clipped).
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace desktop {

struct PixelBox {
  int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

  bool empty() const { return x1 <= x0 || y1 <= y0; }
  int64_t area() const { return empty() ? 0 : static_cast<int64_t>(x1 - x0) * (y1 - y0); }
  bool intersects(const PixelBox& o) const {
    return !empty() && !o.empty() && x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
  }
  bool contains(const PixelBox& o) const {
    return o.empty() || (x0 <= o.x0 && y0 <= o.y0 && o.x1 <= x1 && o.y1 <= y1);
  }
  PixelBox cutTo(const PixelBox& o) const {
    const PixelBox cut{std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    return cut.empty() ? PixelBox{} : cut;
  }
  PixelBox united(const PixelBox& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  bool operator==(const PixelBox& o) const = default;

  // The whole pixels a shape spanning these coordinates can reach, `margin`
  // pixels more on every side.
  static PixelBox around(float minX, float minY, float maxX, float maxY, int margin) {
    if (!(minX <= maxX) || !(minY <= maxY)) return {};
    auto low = [margin](float v) { return static_cast<int>(std::clamp(std::floor(v), -1e8f, 1e8f)) - margin; };
    auto high = [margin](float v) { return static_cast<int>(std::clamp(std::ceil(v), -1e8f, 1e8f)) + margin; };
    return {low(minX), low(minY), high(maxX), high(maxY)};
  }
};

struct CommandBox {
  PixelBox box;
  bool clipSafe = true;
};

}  // namespace desktop
