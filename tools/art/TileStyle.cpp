/*
 * Turns a text file of keyed lines into a TileStyle in two steps: reading drops comments and blank
 * lines, then parsing applies each line over the built-in defaults. A key that is absent leaves
 * its default in place, and an unknown key is ignored.
 */
#include "tools/art/TileStyle.h"

#include <fstream>

namespace art {

std::vector<std::string> readArtLines(const std::string& path, bool* ok) {
  // The success flag is taken right after opening, because reading to the end puts the stream in a
  // failed state.
  std::ifstream in(path);
  *ok = static_cast<bool>(in);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Must precede the blank test, or an empty line with a Windows ending would be kept.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    lines.push_back(line);
  }
  return lines;
}

desktop::Rgba parseColour(std::istringstream& fields, desktop::Rgba fallback) {
  int r = fallback.r, g = fallback.g, b = fallback.b, a = fallback.a;
  fields >> r >> g >> b;
  // A missing alpha does not fall back: "tile-shadow 40 50 80" gives 255, not the default 90.
  if (!(fields >> a)) a = 255;
  // Clamps before narrowing, since 300 would otherwise wrap to 44.
  auto clampByte = [](int v) { return static_cast<uint8_t>(v < 0 ? 0 : (v > 255 ? 255 : v)); };
  return {clampByte(r), clampByte(g), clampByte(b), clampByte(a)};
}

TileStyle parseTileStyle(const std::vector<std::string>& lines) {
  TileStyle style;
  for (const std::string& line : lines) {
    std::istringstream fields(line);
    std::string key;
    fields >> key;
    // Sizes add up over repeated lines, whereas for other keys a later line overrides an earlier
    // one.
    if (key == "sizes") {
      int size = 0;
      while (fields >> size) style.sizes.push_back(size);
    } else if (key == "print-font") {
      fields >> style.printFont;
    } else if (key == "cursive-font") {
      fields >> style.cursiveFont;
    } else if (key == "letter-colour") {
      style.letterColour = parseColour(fields, style.letterColour);
    } else if (key == "tile-top") {
      style.palette.faceTop = parseColour(fields, style.palette.faceTop);
    } else if (key == "tile-bottom") {
      style.palette.faceBottom = parseColour(fields, style.palette.faceBottom);
    } else if (key == "tile-edge") {
      style.palette.edge = parseColour(fields, style.palette.edge);
    } else if (key == "tile-shadow") {
      style.palette.shadow = parseColour(fields, style.palette.shadow);
    } else if (key.rfind("width-", 0) == 0) {
      // The text after the prefix is the map key, so "width-XL 1.2" replaces the default 1.1 and a
      // new name adds a class.
      fields >> style.widths[key.substr(6)];
    } else if (key == "letter-fill") {
      fields >> style.letterFill;
    } else if (key == "contour-size") {
      fields >> style.contourSize;
    } else if (key == "contour-gap") {
      fields >> style.contourGap;
    } else if (key == "contour-stroke") {
      fields >> style.contourStroke;
    } else if (key == "contour-glow") {
      fields >> style.contourGlow;
    } else if (key == "contour-colour") {
      style.contourColour = parseColour(fields, style.contourColour);
    } else if (key == "contour-wrong-colour") {
      style.contourWrongColour = parseColour(fields, style.contourWrongColour);
    } else if (key == "contour-wrong-glow") {
      style.contourWrongGlow = parseColour(fields, style.contourWrongGlow);
    }
  }
  return style;
}

}  // namespace art
