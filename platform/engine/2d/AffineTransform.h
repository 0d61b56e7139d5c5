// AffineTransform maps 2-D points of one space to another:
//   x' = a * x + c * y + tx
//   y' = b * x + d * y + ty
// Nodes use it for node-to-parent and node-to-world transforms.
#pragma once

#include "platform/engine/base/Types.h"

namespace stage {

struct AffineTransform {
  float a = 1.f, b = 0.f, c = 0.f, d = 1.f;
  float tx = 0.f, ty = 0.f;

  Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Only the linear part: for directions and sizes.
  Vec2 applyToVector(const Vec2& v) const { return {a * v.x + c * v.y, b * v.x + d * v.y}; }

  // this after `first`: (this * first)(p) = this(first(p)).
  AffineTransform concat(const AffineTransform& first) const {
    AffineTransform r;
    r.a = a * first.a + c * first.b;
    r.b = b * first.a + d * first.b;
    r.c = a * first.c + c * first.d;
    r.d = b * first.c + d * first.d;
    r.tx = a * first.tx + c * first.ty + tx;
    r.ty = b * first.tx + d * first.ty + ty;
    return r;
  }

  // The inverse; the identity when the transform is singular (a zero scale).
  AffineTransform inverse() const {
    const float det = a * d - b * c;
    if (det == 0.f) return AffineTransform{};
    AffineTransform r;
    r.a = d / det;
    r.b = -b / det;
    r.c = -c / det;
    r.d = a / det;
    r.tx = (c * ty - d * tx) / det;
    r.ty = (b * tx - a * ty) / det;
    return r;
  }

  // The axis-aligned box holding the transformed rectangle.
  Rect applyToRect(const Rect& r) const;

  static AffineTransform translation(float x, float y) { return {1.f, 0.f, 0.f, 1.f, x, y}; }
  static const AffineTransform IDENTITY;
};

}  // namespace stage
