// BitmapFont reads a bitmap font in the .fnt text format:
//   info face="..." size=32 ...
//   common lineHeight=38 base=30 scaleW=256 scaleH=256 pages=1
//   page id=0 file="font.png"
//   char id=65 x=0 y=0 width=20 height=24 xoffset=1 yoffset=6 xadvance=22 page=0
//   kerning first=65 second=86 amount=-2
// Values are in pixels of the page pictures (beside the .fnt file).
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/base/Types.h"
#include "platform/engine/renderer/RefPtr.h"
#include "platform/engine/renderer/Texture2D.h"

namespace stage {

class BitmapFont {
 public:
  struct Char {
    Rect rect;  // pixels in the page
    float xOffset = 0.f;
    float yOffset = 0.f;
    float xAdvance = 0.f;
    int page = 0;
  };

  // Parsed once per file; null when the file or a page picture is missing.
  static std::shared_ptr<BitmapFont> load(const std::string& fntFile);
  static void clearCache();

  float lineHeight = 0.f;  // pixels
  float base = 0.f;        // pixels from the top of a line to the baseline
  std::map<char32_t, Char> chars;
  std::map<std::pair<char32_t, char32_t>, float> kerning;
  std::vector<RefPtr<Texture2D>> pages;
};

}  // namespace stage
