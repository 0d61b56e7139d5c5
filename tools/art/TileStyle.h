// TileStyle is how tiles look, read from art/letters/style.txt: the tile
// sizes, the fonts, the letter colour, the tile palette, the width of each
// width class, how much of the height the letters fill, and the spelling
// outline around a tile. Every generator
// that draws a tile reads it, so a change of palette or font is one edit.
//
//   bool ok = false;
//   art::TileStyle style = art::parseTileStyle(art::readArtLines(path, &ok));
#pragma once

#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/image/RgbaImage.h"
#include "tools/art/TileShape.h"

namespace art {

struct TileStyle {
  std::vector<int> sizes;
  std::string printFont;
  std::string cursiveFont;
  desktop::Rgba letterColour{34, 46, 86, 255};
  TilePalette palette;
  std::map<std::string, float> widths{{"S", 0.62f}, {"M", 0.8f}, {"L", 0.9f}, {"XL", 1.1f}, {"digraph", 1.45f}};
  float letterFill = 0.8f;
  // The outline frames the widest one-letter tile of this size; stretched
  // 1.75 times across it frames a digraph tile.
  int contourSize = 115;
  float contourGap = 1.f;
  float contourStroke = 6.f;
  float contourGlow = 5.f;
  desktop::Rgba contourColour{88, 160, 220, 255};
  desktop::Rgba contourWrongColour{226, 92, 92, 255};
  desktop::Rgba contourWrongGlow{246, 150, 140, 255};
};

// The lines of an art input file without comments ("#") and blank lines;
// `ok` tells whether the file could be read.
std::vector<std::string> readArtLines(const std::string& path, bool* ok);

// "R G B [A]" from the fields left on the line; missing fields keep the
// fallback's, a missing alpha is opaque, values are clamped to 0..255.
desktop::Rgba parseColour(std::istringstream& fields, desktop::Rgba fallback);

TileStyle parseTileStyle(const std::vector<std::string>& lines);

}  // namespace art
