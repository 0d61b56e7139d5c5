// FontFace draws text with a TrueType font (FreeType) into an RgbaImage.
//
//   desktop::FontFace face;
//   if (face.open("/usr/share/fonts/truetype/andika/Andika-Regular.ttf", 48)) {
//     face.drawText(image, 10, face.ascender() + 10, "hello", {30, 40, 80, 255});
//   }
//
// Sizes are in pixels of the em square. Metrics follow FreeType: the
// ascender is above the baseline, the descender below it (a positive number
// here), the line height is the font's own line spacing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/desktop/image/RgbaImage.h"

namespace desktop {

// Box of the inked pixels of a text drawn with its origin at (0, 0), the
// baseline at y = 0 and y growing downwards (top is negative above it).
struct InkBox {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool empty() const { return right <= left || bottom <= top; }
  int width() const { return right - left; }
  int height() const { return bottom - top; }
};

class FontFace {
 public:
  FontFace();
  ~FontFace();
  FontFace(const FontFace&) = delete;
  FontFace& operator=(const FontFace&) = delete;

  // Opens the font at a pixel size; false (and logged) when it can not.
  bool open(const std::string& path, float pixelSize);
  bool isOpen() const { return face_ != nullptr; }

  float ascender() const;
  float descender() const;
  float lineHeight() const;

  // Width of the text's advances on one line.
  float measure(std::string_view utf8) const;
  // The inked box of the text on one line.
  InkBox inkBox(std::string_view utf8) const;

  // Draws one line with its pen starting at (x, baseline).
  void drawText(RgbaImage& image, float x, float baseline, std::string_view utf8, Rgba color) const;

 private:
  void* library_ = nullptr;  // FT_Library
  void* face_ = nullptr;     // FT_Face
};

}  // namespace desktop
