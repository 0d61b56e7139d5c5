// PixelMapping turns drawing-space points (y up) into pixels of the surface
// being drawn (y down): px = scaleX * x + offsetX, py = scaleY * y + offsetY.
//
// For the window it is the GL view's no-border fit: the design area scaled by
// max(frameW / 1024, frameH / 768), its visible part centred, y flipped. For
// a render texture it is the content scale factor without a flip, since a
// rendered texture keeps the content's bottom row first.
#pragma once

#include "platform/engine/base/Types.h"

namespace desktop {

struct PixelMapping {
  float scaleX = 1.f, offsetX = 0.f;
  float scaleY = -1.f, offsetY = 0.f;

  stage::Vec2 apply(const stage::Vec2& p) const { return {scaleX * p.x + offsetX, scaleY * p.y + offsetY}; }
  bool operator==(const PixelMapping&) const = default;
  // Pixels per drawing unit (the same on both axes here).
  float pixelsPerUnit() const { return scaleX < 0 ? -scaleX : scaleX; }

  // Design space of a view of `frame` pixels whose visible part starts at
  // `visibleOrigin` and is drawn `scale` pixels per design unit.
  static PixelMapping forView(const stage::Size& frame, const stage::Vec2& visibleOrigin, float scale) {
    return {scale, -visibleOrigin.x * scale, -scale, frame.height + visibleOrigin.y * scale};
  }
  // The same mapping moved by whole pixels (a frame placed inside a window).
  PixelMapping movedBy(float dx, float dy) const { return {scaleX, offsetX + dx, scaleY, offsetY + dy}; }
  // Content of a rendered texture: its bottom row first.
  static PixelMapping forRenderedTexture(float contentScale) { return {contentScale, 0.f, contentScale, 0.f}; }
};

}  // namespace desktop
