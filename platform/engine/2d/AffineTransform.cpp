/*
 * Defines the shared identity transform and the mapping of a rectangle to its bounding box.
 */
#include "platform/engine/2d/AffineTransform.h"

#include <algorithm>

namespace stage {

const AffineTransform AffineTransform::IDENTITY{};

Rect AffineTransform::applyToRect(const Rect& r) const {
  // Any corner can become the extreme: a quarter turn (a=0, b=1, c=-1, d=0) sends (2, 1) to (-1,
  // 2).
  const Vec2 p1 = apply({r.getMinX(), r.getMinY()});
  const Vec2 p2 = apply({r.getMaxX(), r.getMinY()});
  const Vec2 p3 = apply({r.getMinX(), r.getMaxY()});
  const Vec2 p4 = apply({r.getMaxX(), r.getMaxY()});
  const float minX = std::min({p1.x, p2.x, p3.x, p4.x});
  const float maxX = std::max({p1.x, p2.x, p3.x, p4.x});
  const float minY = std::min({p1.y, p2.y, p3.y, p4.y});
  const float maxY = std::max({p1.y, p2.y, p3.y, p4.y});
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

}  // namespace stage
