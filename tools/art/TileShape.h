// TileShape draws the rounded, softly shadowed tile that letters stand on.
// Colours come from the letters' palette file, so a change of palette is one
// edit; the tile is light so that the board's tints (black in the
// high-contrast modes) read true.
#pragma once

#include "platform/desktop/image/RgbaImage.h"

namespace art {

struct TilePalette {
  desktop::Rgba faceTop{255, 255, 255, 255};
  desktop::Rgba faceBottom{234, 238, 245, 255};
  desktop::Rgba edge{176, 186, 206, 255};
  desktop::Rgba shadow{40, 50, 80, 90};
};

// A tile picture of width x height pixels: a rounded face inset from the
// picture's border, a thin edge, and a soft shadow below it.
desktop::RgbaImage drawTile(int width, int height, const TilePalette& palette);

// The ring drawn under a tile to show its word's spelling: a rounded band of
// `stroke` pixels whose inner edge stands `inset` pixels inside the picture's
// border plus `glow`, and a soft halo of `glow` pixels outside it at
// `glowStrength` (0: none, 1: as strong as the ring).
struct OutlineStyle {
  desktop::Rgba colour{88, 160, 220, 255};
  desktop::Rgba glowColour{88, 160, 220, 255};
  float stroke = 6.f;
  float glow = 5.f;
  float radius = 24.f;  // of the band's outer edge
  float glowStrength = 0.f;
};
desktop::RgbaImage drawOutline(int width, int height, const OutlineStyle& style);

// Fills a rounded rectangle (anti-aliased) with a vertical gradient.
void fillRoundedRect(desktop::RgbaImage& image, float left, float top, float right, float bottom,
                     float radius, desktop::Rgba topColour, desktop::Rgba bottomColour);

}  // namespace art
