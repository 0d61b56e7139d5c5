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

// Fills a rounded rectangle (anti-aliased) with a vertical gradient.
void fillRoundedRect(desktop::RgbaImage& image, float left, float top, float right, float bottom,
                     float radius, desktop::Rgba topColour, desktop::Rgba bottomColour);

}  // namespace art
