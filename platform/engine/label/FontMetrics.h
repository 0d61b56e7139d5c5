// FontMetrics measures text with FreeType on a real font file, so label
// sizes are the same in tests and on screen.
//
// A metrics object is one font file at one pixel size. Measurements are in
// points of that size: advances include kerning, the line height is the
// font's own (ascender - descender + line gap).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace stage {

class FontMetrics {
 public:
  // Shared metrics of a font file at a size; null when the file can not be
  // read as a font.
  static std::shared_ptr<FontMetrics> get(const std::string& fontFile, float size);
  static void clearCache();

  ~FontMetrics();
  FontMetrics(const FontMetrics&) = delete;
  FontMetrics& operator=(const FontMetrics&) = delete;

  float getSize() const { return size_; }
  float getAscender() const { return ascender_; }
  // Negative: below the baseline.
  float getDescender() const { return descender_; }
  float getLineHeight() const { return lineHeight_; }
  // The advance of a code point (0 for a missing glyph's fallback-less font).
  float advance(char32_t codePoint);
  float kerning(char32_t left, char32_t right);
  // The advance width of a UTF-8 text on one line.
  float measure(const std::string& utf8);
  const std::string& getFontFile() const { return fontFile_; }

 private:
  FontMetrics() = default;

  std::string fontFile_;
  float size_ = 0.f;
  float ascender_ = 0.f;
  float descender_ = 0.f;
  float lineHeight_ = 0.f;
  void* face_ = nullptr;  // FT_Face
  bool hasKerning_ = false;
  std::unordered_map<char32_t, float> advances_;
};

// Decodes UTF-8 (invalid bytes become U+FFFD).
std::u32string utf8ToUtf32(const std::string& utf8);
std::string utf32ToUtf8(const std::u32string& text);

// The system font: SIL Andika, a font made for beginning readers.
std::string systemFontFile(bool bold = false);
// The font file for a font name: a font file found through the search paths
// or in the system font folder, otherwise the system font.
std::string fontFileForName(const std::string& fontName);

}  // namespace stage
