/*
 * Draws tiles and outline rings by measuring, for each pixel centre, the signed distance to a
 * rounded rectangle and turning it into a blending coverage. The same distance gives hard
 * anti-aliased edges, wide soft shadows and halos, depending on how fast coverage falls with it.
 * Layers are blended from back to front, so the order of the drawing steps matters.
 */
#include "tools/art/TileShape.h"

#include <algorithm>
#include <cmath>

namespace art {

namespace {

// Signed distance from a pixel centre to a rounded rectangle (negative inside).
float roundedRectDistance(float px, float py, float left, float top, float right, float bottom, float radius) {
  const float cx = (left + right) / 2.f, cy = (top + bottom) / 2.f;
  const float hx = (right - left) / 2.f - radius, hy = (bottom - top) / 2.f - radius;
  // Measures from the box left after shrinking the rectangle by the radius. For a 10x10 rectangle
  // with radius 2 that box reaches 3 from the centre: a point 6 to the right gives 3 - 2 = 1
  // outside, the centre gives -3 - 2 = -5.
  const float qx = std::fabs(px - cx) - hx, qy = std::fabs(py - cy) - hy;
  const float outside = std::hypot(std::max(qx, 0.f), std::max(qy, 0.f));
  return outside + std::min(std::max(qx, qy), 0.f) - radius;
}

// Expects t within 0..1, which keeps the result in byte range; 255 to 234 at 0.5 is 244.5 and
// rounds to 245.
desktop::Rgba mix(desktop::Rgba a, desktop::Rgba b, float t) {
  auto lerp = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
  };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

}  // namespace

void fillRoundedRect(desktop::RgbaImage& image, float left, float top, float right, float bottom, float radius,
                     desktop::Rgba topColour, desktop::Rgba bottomColour) {
  // A larger radius would make the inner box of the distance formula negative; a 40x20 rectangle
  // is held to 10.
  radius = std::min(radius, std::min(right - left, bottom - top) / 2.f);
  for (int y = std::max(0, static_cast<int>(top) - 1); y < std::min(image.height(), static_cast<int>(bottom) + 2); ++y) {
    // Sampled at the row's centre; the lower bound of 1 avoids dividing by zero for a flat
    // rectangle.
    const float t = std::clamp((static_cast<float>(y) + 0.5f - top) / std::max(bottom - top, 1.f), 0.f, 1.f);
    const desktop::Rgba colour = mix(topColour, bottomColour, t);
    for (int x = std::max(0, static_cast<int>(left) - 1); x < std::min(image.width(), static_cast<int>(right) + 2); ++x) {
      const float d = roundedRectDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, left, top,
                                          right, bottom, radius);
      // Full from half a pixel inside the edge, 0.5 on it, and zero from half a pixel outside.
      const float coverage = std::clamp(0.5f - d, 0.f, 1.f);
      if (coverage > 0.f) image.blendPixel(x, y, colour, coverage);
    }
  }
}

desktop::RgbaImage drawTile(int width, int height, const TilePalette& palette) {
  desktop::RgbaImage image(width, height);
  const float unit = static_cast<float>(std::min(width, height));
  // The smaller top and larger bottom margins leave room for the shadow. At 100x100 the tile spans
  // 3 to 93 vertically; the shadow's edge lies at 96 and its fade ends near 98.
  const float margin = std::max(1.f, unit * 0.05f);
  const float left = margin, top = margin * 0.6f;
  const float right = static_cast<float>(width) - margin, bottom = static_cast<float>(height) - margin * 1.4f;
  const float radius = unit * 0.16f;
  const float drop = std::max(1.f, unit * 0.03f);

  // Shadow: the tile shape moved down, faded over a few pixels.
  const float blur = std::max(1.f, unit * 0.04f);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float d = roundedRectDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, left,
                                          top + drop, right, bottom + drop, radius);
      const float coverage = std::clamp(0.5f - d / blur, 0.f, 1.f);
      if (coverage > 0.f) image.blendPixel(x, y, palette.shadow, coverage);
    }
  }
  const float edge = std::max(1.f, unit * 0.02f);
  fillRoundedRect(image, left, top, right, bottom, radius, palette.edge, palette.edge);
  // Covers all but a rim of the edge colour; reducing the radius by the same amount keeps that rim
  // even round the corners.
  fillRoundedRect(image, left + edge, top + edge, right - edge, bottom - edge, radius - edge, palette.faceTop,
                  palette.faceBottom);
  return image;
}

desktop::RgbaImage drawOutline(int width, int height, const OutlineStyle& style) {
  desktop::RgbaImage image(width, height);
  // The band's centre line, as a rounded rectangle inside the glow margin.
  const float half = style.stroke / 2.f;
  // With stroke 6 and glow 5 the centre line lies 8 pixels in, so the band covers 5 to 11 and the
  // halo has the outer 5.
  const float left = style.glow + half, top = style.glow + half;
  const float right = static_cast<float>(width) - style.glow - half;
  const float bottom = static_cast<float>(height) - style.glow - half;
  const float radius = std::max(1.f, style.radius - half);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      const float d = roundedRectDistance(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, left, top,
                                          right, bottom, radius);
      const float band = std::clamp(half + 0.5f - std::fabs(d), 0.f, 1.f);
      if (style.glowStrength > 0.f && d > 0.f) {
        // Full strength up to the band's outer edge, then falling to zero across the glow width.
        // Squaring softens the tail: halfway out, a quarter of the strength remains. The band is
        // blended afterwards and covers the halo beneath it.
        const float fade = std::clamp(1.f - (d - half) / std::max(style.glow, 1.f), 0.f, 1.f);
        const float halo = style.glowStrength * fade * fade;
        if (halo > 0.f) image.blendPixel(x, y, style.glowColour, halo);
      }
      if (band > 0.f) image.blendPixel(x, y, style.colour, band);
    }
  }
  return image;
}

}  // namespace art
