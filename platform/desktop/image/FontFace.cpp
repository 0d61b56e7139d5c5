/*
 * Measures and draws single lines of text through FreeType. Measuring, finding the inked box and
 * drawing all go through one glyph walk, which keeps the pen and the kerning, so the three agree
 * on where each glyph stands. They differ in what they do per glyph and in whether it is rendered.
 * open() has to succeed first; without a face the metrics are 0, the box is empty and drawing does
 * nothing.
 */
#include "platform/desktop/image/FontFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>

#include "platform/engine/base/Log.h"
#include "platform/engine/label/FontMetrics.h"

namespace desktop {

namespace {

FT_Face asFace(void* face) { return static_cast<FT_Face>(face); }

constexpr float kFixed26 = 64.f;

// Unhinted outlines and advances, with kerning: the engine measures labels
// this way, so drawn glyphs land where the layout put them.
constexpr FT_Int32 kMeasureFlags = FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING;
// FT_LOAD_RENDER fills the glyph slot's bitmap, which the ink box and the drawing read. Measuring
// needs only advances and goes without it.
constexpr FT_Int32 kDrawFlags = FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING | FT_LOAD_RENDER;

float kerning(FT_Face face, char32_t left, char32_t right) {
  // A left character of 0 marks the start of the text, where there is no pair to kern.
  if (!FT_HAS_KERNING(face) || left == 0) return 0.f;
  FT_Vector delta{};
  if (FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right), FT_KERNING_UNFITTED,
                     &delta) != 0) {
    return 0.f;
  }
  return static_cast<float>(delta.x) / kFixed26;
}

// Walks the glyphs of the text from `pen` with kerning, calls onGlyph(slot,
// pen) for each glyph that loads and answers the pen after the last advance.
template <typename OnGlyph>
float walkGlyphs(FT_Face face, std::string_view utf8, float pen, FT_Int32 flags, OnGlyph&& onGlyph) {
  char32_t previous = 0;
  for (char32_t cp : stage::utf8ToUtf32(std::string(utf8))) {
    pen += kerning(face, previous, cp);
    previous = cp;
    // A glyph that fails to load is neither reported nor advanced over, but it still counts as the
    // left neighbour of the next one.
    if (FT_Load_Char(face, cp, flags) != 0) continue;
    onGlyph(face->glyph, pen);
    pen += static_cast<float>(face->glyph->advance.x) / kFixed26;
  }
  return pen;
}

}  // namespace

FontFace::FontFace() = default;

FontFace::~FontFace() {
  // The face goes first, because it belongs to the library and closing the library destroys the
  // faces still open in it.
  if (face_) FT_Done_Face(asFace(face_));
  if (library_) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool FontFace::open(const std::string& path, float pixelSize) {
  if (!library_) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) {
      stage::log("FontFace: FreeType did not start");
      return false;
    }
    library_ = library;
  }
  // The old face is closed before the new one is tried, so after a failed open() the object has no
  // font rather than the former one.
  if (face_) {
    FT_Done_Face(asFace(face_));
    face_ = nullptr;
  }
  FT_Face face = nullptr;
  if (FT_New_Face(static_cast<FT_Library>(library_), path.c_str(), 0, &face) != 0) {
    stage::log("FontFace: can not open %s", path.c_str());
    return false;
  }
  // Sizes below 1 are raised to 1. At 72 dpi a point equals a pixel, so 48 pixels become 48 * 64 =
  // 3072 units.
  const auto size = static_cast<FT_F26Dot6>(std::lround(std::max(pixelSize, 1.f) * kFixed26));
  if (FT_Set_Char_Size(face, 0, size, 72, 72) != 0) {
    FT_Done_Face(face);
    stage::log("FontFace: can not size %s", path.c_str());
    return false;
  }
  // The face is stored only once it is sized, so a non-null face_ can be used for metrics at once.
  face_ = face;
  return true;
}

float FontFace::ascender() const {
  return face_ ? static_cast<float>(asFace(face_)->size->metrics.ascender) / kFixed26 : 0.f;
}

float FontFace::descender() const {
  // FreeType counts the descender as negative below the baseline, so the sign is turned: -640
  // units give 10 pixels.
  return face_ ? -static_cast<float>(asFace(face_)->size->metrics.descender) / kFixed26 : 0.f;
}

float FontFace::lineHeight() const {
  return face_ ? static_cast<float>(asFace(face_)->size->metrics.height) / kFixed26 : 0.f;
}

float FontFace::measure(std::string_view utf8) const {
  if (!face_) return 0.f;
  return walkGlyphs(asFace(face_), utf8, 0.f, kMeasureFlags, [](FT_GlyphSlot, float) {});
}

InkBox FontFace::inkBox(std::string_view utf8) const {
  InkBox box;
  if (!face_) return box;
  bool any = false;
  walkGlyphs(asFace(face_), utf8, 0.f, kDrawFlags, [&](FT_GlyphSlot g, float pen) {
    // Glyphs without ink, such as a space, move the pen but must not stretch the box.
    if (g->bitmap.width > 0 && g->bitmap.rows > 0) {
      // The pen is rounded down to a whole pixel as in drawText, so the box matches the drawn ink:
      // a pen of 12.7 with a bitmap_left of 1 gives 13. bitmap_top counts upwards from the
      // baseline, hence the minus sign below.
      const int left = static_cast<int>(std::floor(pen)) + g->bitmap_left;
      const int top = -g->bitmap_top;
      const int right = left + static_cast<int>(g->bitmap.width);
      const int bottom = top + static_cast<int>(g->bitmap.rows);
      if (!any) {
        box = {left, top, right, bottom};
        any = true;
      } else {
        box.left = std::min(box.left, left);
        box.top = std::min(box.top, top);
        box.right = std::max(box.right, right);
        box.bottom = std::max(box.bottom, bottom);
      }
    }
  });
  return box;
}

void FontFace::drawText(RgbaImage& image, float x, float baseline, std::string_view utf8, Rgba color) const {
  if (!face_) return;
  walkGlyphs(asFace(face_), utf8, x, kDrawFlags, [&](FT_GlyphSlot g, float pen) {
    const FT_Bitmap& bitmap = g->bitmap;
    const int originX = static_cast<int>(std::floor(pen)) + g->bitmap_left;
    const int originY = static_cast<int>(std::lround(baseline)) - g->bitmap_top;
    for (unsigned row = 0; row < bitmap.rows; ++row) {
      // Rows are stepped by pitch, not width, because a bitmap row may be padded.
      const unsigned char* line = bitmap.buffer + static_cast<ptrdiff_t>(row) * bitmap.pitch;
      for (unsigned col = 0; col < bitmap.width; ++col) {
        const float coverage = static_cast<float>(line[col]) / 255.f;
        if (coverage > 0.f) {
          image.blendPixel(originX + static_cast<int>(col), originY + static_cast<int>(row), color, coverage);
        }
      }
    }
  });
}

}  // namespace desktop
