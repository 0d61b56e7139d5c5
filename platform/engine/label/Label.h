// Label draws a text: with a system font (a TrueType file measured and drawn
// through FreeType) or a bitmap font (.fnt text format, drawn as quads of its
// page picture).
//
// The content size is measured at once whenever the text or a layout setting
// changes: the widest line by the number of lines times the line height. A
// set dimension (width or height above 0) replaces the measured one; a width
// (dimensions or setMaxLineWidth) wraps the text at blanks, and a word wider
// than the line is cut between letters. "\n" starts a new line.
// Alignment places each line inside the content width, and the block of
// lines inside a set height. The anchor is the centre.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/2d/Node.h"
#include "platform/engine/renderer/DrawCommand.h"

namespace stage {

class BitmapFont;

class Label : public Node {
 public:
  static Label* create();
  // fontName: a font file (found through the search paths or among the
  // system fonts) or any other name for the system font.
  static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                     float fontSize, const Size& dimensions = Size::ZERO,
                                     TextAlignment hAlignment = TextAlignment::LEFT,
                                     TextVAlignment vAlignment = TextVAlignment::TOP);
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size::ZERO,
                              TextAlignment hAlignment = TextAlignment::LEFT,
                              TextVAlignment vAlignment = TextVAlignment::TOP);
  // Null when the .fnt file or its page picture is missing.
  static Label* createWithBMFont(const std::string& fntFile, const std::string& text,
                                 TextAlignment hAlignment = TextAlignment::LEFT,
                                 float maxLineWidth = 0.f);

  bool init() override;

  virtual void setString(const std::string& text);
  const std::string& getString() const { return text_; }
  // The number of code points.
  size_t getStringLength() const;

  void setSystemFontName(const std::string& fontName);
  const std::string& getSystemFontName() const { return fontName_; }
  void setSystemFontSize(float size);
  float getSystemFontSize() const { return fontSize_; }
  // Bitmap fonts: false when the file can not be loaded.
  bool setBMFontFilePath(const std::string& fntFile);
  bool isBitmapFont() const { return bitmapFont_ != nullptr; }

  // The colour of the glyphs (system fonts); setColor tints the whole label.
  void setTextColor(const Color4B& color);
  const Color4B& getTextColor() const { return textColor_; }

  void setAlignment(TextAlignment hAlignment) { setHorizontalAlignment(hAlignment); }
  void setAlignment(TextAlignment hAlignment, TextVAlignment vAlignment);
  void setHorizontalAlignment(TextAlignment hAlignment);
  void setVerticalAlignment(TextVAlignment vAlignment);
  TextAlignment getHorizontalAlignment() const { return hAlignment_; }
  TextVAlignment getVerticalAlignment() const { return vAlignment_; }

  void setDimensions(float width, float height);
  Size getDimensions() const { return dimensions_; }
  void setWidth(float width) { setDimensions(width, dimensions_.height); }
  void setHeight(float height) { setDimensions(dimensions_.width, height); }
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return maxLineWidth_; }
  void setLineBreakWithoutSpace(bool breakAnywhere);

  // The lines after wrapping, as drawn.
  std::vector<std::string> getLines() const;
  int getStringNumLines() const { return static_cast<int>(layout_ ? layout_->lines.size() : 0); }
  float getLineHeight() const;
  // The lines with their pen positions and widths (system fonts; bitmap
  // fonts keep only the texts and widths).
  std::shared_ptr<const TextLayout> getTextLayout() const { return layout_; }

  // Labels measure themselves; a set content size is overridden on the next
  // layout, as the engine's labels do.
  void setContentSize(const Size& size) override;

  void draw(Renderer* renderer, const AffineTransform& transform, uint32_t flags) override;

 protected:
  Label() = default;
  ~Label() override;
  void updateLayout();

 private:
  struct Glyph {
    Rect quad;        // node space
    Rect pixels;      // in the page picture
    int page = 0;
  };
  std::vector<std::string> wrap(const std::u32string& text, float width) const;
  float lineWidth(const std::u32string& line) const;
  float advanceOf(char32_t c, char32_t next) const;

  std::string text_;
  std::string fontName_;
  std::string fontFile_;
  float fontSize_ = 12.f;
  Color4B textColor_ = Color4B::WHITE;
  TextAlignment hAlignment_ = TextAlignment::LEFT;
  TextVAlignment vAlignment_ = TextVAlignment::TOP;
  Size dimensions_;
  float maxLineWidth_ = 0.f;
  bool breakWithoutSpace_ = false;
  std::shared_ptr<TextLayout> layout_;
  std::shared_ptr<BitmapFont> bitmapFont_;
  std::vector<Glyph> glyphs_;
  bool laidOut_ = false;
};

}  // namespace stage
