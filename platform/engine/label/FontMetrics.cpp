/*
 * Opens font files with FreeType, measures text on them and picks the font file for a name.
 * FontMetrics::get returns one shared object per file and size, which owns its FreeType face and
 * remembers the advances it has looked up. measure decodes UTF-8 to code points and adds up
 * advance and kerning, both unhinted, so widths keep their fractions. The UTF-8 helpers replace
 * bad input instead of failing.
 */
#include "platform/engine/label/FontMetrics.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cmath>
#include <filesystem>
#include <map>
#include <mutex>

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"

#ifndef TB_FONT_DIR
#define TB_FONT_DIR "/usr/share/fonts/truetype"
#endif

namespace stage {

namespace {
// FreeType is started on first use and kept for the whole run. If that fails the null is kept as
// well, and every later attempt to open a font ends in null.
FT_Library library() {
  static FT_Library lib = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) made = nullptr;
    return made;
  }();
  return lib;
}

std::map<std::pair<std::string, int>, std::shared_ptr<FontMetrics>>& cache() {
  static std::map<std::pair<std::string, int>, std::shared_ptr<FontMetrics>> metrics;
  return metrics;
}

// FreeType gives these measures as whole numbers of 1/64: 96 means 1.5.
constexpr float k26Dot6 = 64.f;
}  // namespace

// The lead byte tells how many continuation bytes follow, and each of those adds six bits. E2 82
// AC starts with 2, becomes 0x82 and then 0x20AC, the euro sign.
std::u32string utf8ToUtf32(const std::string& utf8) {
  std::u32string out;
  out.reserve(utf8.size());
  const auto* s = reinterpret_cast<const unsigned char*>(utf8.data());
  const size_t n = utf8.size();
  size_t i = 0;
  while (i < n) {
    const unsigned char c = s[i];
    int extra = 0;
    char32_t cp = 0;
    if (c < 0x80) {
      cp = c;
    } else if ((c & 0xE0) == 0xC0) {
      cp = c & 0x1F;
      extra = 1;
    } else if ((c & 0xF0) == 0xE0) {
      cp = c & 0x0F;
      extra = 2;
    } else if ((c & 0xF8) == 0xF0) {
      cp = c & 0x07;
      extra = 3;
    } else {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      if (i + static_cast<size_t>(k) >= n || (s[i + static_cast<size_t>(k)] & 0xC0) != 0x80) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (s[i + static_cast<size_t>(k)] & 0x3F);
    }
    // Only the lead byte is replaced and skipped. The bytes after it are looked at again, so a
    // valid letter following a broken sequence is kept.
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<size_t>(extra) + 1;
  }
  return out;
}

// The size of the code point decides the number of bytes. U+00E9 needs two: 0xC0 | 3 gives C3 and
// 0x80 | 0x29 gives A9.
std::string utf32ToUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t cp : text) {
    if (cp < 0x80) {
      out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
  }
  return out;
}

std::string systemFontFile(bool bold) {
  return std::string(TB_FONT_DIR) + (bold ? "/andika/Andika-Bold.ttf" : "/andika/Andika-Regular.ttf");
}

std::string fontFileForName(const std::string& fontName) {
  // A name must be longer than its extension; this also keeps the substr offset from wrapping
  // below zero.
  if (fontName.size() > 4) {
    const std::string ext = fontName.substr(fontName.size() - 4);
    if (ext == ".ttf" || ext == ".otf" || ext == ".TTF" || ext == ".OTF") {
      const std::string found = FileUtils::getInstance()->fullPathForFilename(fontName);
      if (!found.empty() && FileUtils::getInstance()->isFileExist(found)) return found;
      // With the error code, a font folder that cannot be opened gives an empty loop instead of an
      // exception, and the system font is used.
      std::error_code ec;
      for (const auto& entry : std::filesystem::recursive_directory_iterator(TB_FONT_DIR, ec)) {
        if (entry.path().filename() == std::filesystem::path(fontName).filename()) {
          return entry.path().string();
        }
      }
    }
  }
  const bool bold = fontName.find("Bold") != std::string::npos || fontName.find("bold") != std::string::npos;
  return systemFontFile(bold);
}

std::shared_ptr<FontMetrics> FontMetrics::get(const std::string& fontFile, float size) {
  // FreeType needs a real size, so zero and negative sizes are measured as 1.
  if (size <= 0.f) size = 1.f;
  // Sizes are kept in 1/64 points, as FreeType takes them.
  const int key26 = static_cast<int>(std::lround(size * k26Dot6));
  static std::mutex mutex;
  std::lock_guard<std::mutex> lock(mutex);
  auto& metrics = cache();
  auto it = metrics.find({fontFile, key26});
  if (it != metrics.end()) return it->second;
  FT_Library lib = library();
  FT_Face face = nullptr;
  if (!lib || FT_New_Face(lib, fontFile.c_str(), 0, &face) != 0) {
    log("FontMetrics: can not open font >%s<", fontFile.c_str());
    return nullptr;
  }
  // At 72 dots per inch one point is one pixel, so the size can be used directly in pixels. The
  // face must be closed here on failure, as no FontMetrics owns it yet.
  if (FT_Set_Char_Size(face, 0, key26, 72, 72) != 0) {
    FT_Done_Face(face);
    log("FontMetrics: can not size font >%s<", fontFile.c_str());
    return nullptr;
  }
  // The constructor is private, which rules out make_shared.
  std::shared_ptr<FontMetrics> made(new FontMetrics());
  made->fontFile_ = fontFile;
  // The rounded size is reported, not the requested one: 12.3 becomes 787/64, about 12.297.
  // Requests that round alike share one object.
  made->size_ = static_cast<float>(key26) / k26Dot6;
  made->face_ = face;
  made->ascender_ = static_cast<float>(face->size->metrics.ascender) / k26Dot6;
  made->descender_ = static_cast<float>(face->size->metrics.descender) / k26Dot6;
  made->lineHeight_ = static_cast<float>(face->size->metrics.height) / k26Dot6;
  made->hasKerning_ = FT_HAS_KERNING(face);
  metrics[{fontFile, key26}] = made;
  return made;
}

void FontMetrics::clearCache() { cache().clear(); }

FontMetrics::~FontMetrics() {
  if (face_) FT_Done_Face(static_cast<FT_Face>(face_));
}

float FontMetrics::advance(char32_t codePoint) {
  auto it = advances_.find(codePoint);
  if (it != advances_.end()) return it->second;
  auto face = static_cast<FT_Face>(face_);
  float width = 0.f;
  // A code point the font lacks gives glyph 0, the font's own missing-glyph shape, and its advance
  // is used. If a glyph fails to load, width 0 is remembered.
  const FT_UInt glyph = FT_Get_Char_Index(face, codePoint);
  if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) == 0) {
    width = static_cast<float>(face->glyph->advance.x) / k26Dot6;
  }
  advances_[codePoint] = width;
  return width;
}

float FontMetrics::kerning(char32_t left, char32_t right) {
  if (!hasKerning_) return 0.f;
  auto face = static_cast<FT_Face>(face_);
  FT_Vector delta{};
  // Unfitted kerning is scaled but not rounded to whole pixels, in keeping with the unhinted
  // advances.
  if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                     FT_KERNING_UNFITTED, &delta) != 0) {
    return 0.f;
  }
  return static_cast<float>(delta.x) / k26Dot6;
}

float FontMetrics::measure(const std::string& utf8) {
  const std::u32string text = utf8ToUtf32(utf8);
  float width = 0.f;
  for (size_t i = 0; i < text.size(); ++i) {
    width += advance(text[i]);
    // Kerning belongs to a pair, so the last letter adds its advance alone.
    if (i + 1 < text.size()) width += kerning(text[i], text[i + 1]);
  }
  return width;
}

}  // namespace stage
