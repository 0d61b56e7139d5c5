/*
 * Lays out text and turns it into draw commands, with either a system font measured by FontMetrics
 * or a bitmap font. Setters that affect the layout store their value and call updateLayout, which
 * wraps the text, measures the lines, places them and sets the node's content size. draw only
 * reads the results: layout_ for a system font, glyphs_ for a bitmap font. A set bitmapFont_ takes
 * precedence in all measuring and drawing. Nothing is laid out until laidOut_ is set by the first
 * text.
 */
#include "platform/engine/label/Label.h"

#include <algorithm>

#include "platform/engine/base/Director.h"
#include "platform/engine/label/BitmapFont.h"
#include "platform/engine/label/FontMetrics.h"
#include "platform/engine/renderer/Renderer.h"

namespace stage {

namespace {
// Bitmap font values are in page pixels and are divided by this to reach node units; FontMetrics
// values are used as they are.
float scaleFactor() { return Director::getInstance()->getContentScaleFactor(); }
}  // namespace

Label::~Label() = default;

Label* Label::create() {
  auto* label = new Label();
  return finishCreate(label, label->init());
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName,
                                   float fontSize, const Size& dimensions,
                                   TextAlignment hAlignment, TextVAlignment vAlignment) {
  auto* label = new Label();
  if (!label->init()) return finishCreate(label, false);
  // The fields are set directly rather than through the setters, so the text is laid out once and
  // not after each value.
  label->fontName_ = fontName;
  label->fontFile_ = fontFileForName(fontName);
  label->fontSize_ = fontSize;
  label->dimensions_ = dimensions;
  label->hAlignment_ = hAlignment;
  label->vAlignment_ = vAlignment;
  label->text_ = text;
  label->laidOut_ = true;
  label->updateLayout();
  return finishCreate(label, true);
}

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextAlignment hAlignment,
                            TextVAlignment vAlignment) {
  return createWithSystemFont(text, fontFile, fontSize, dimensions, hAlignment, vAlignment);
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text,
                               TextAlignment hAlignment, float maxLineWidth) {
  auto* label = new Label();
  // laidOut_ is still false here, so setting the font does not lay out yet. A font that cannot be
  // loaded makes the whole creation fail.
  if (!label->init() || !label->setBMFontFilePath(fntFile)) return finishCreate(label, false);
  label->hAlignment_ = hAlignment;
  label->maxLineWidth_ = maxLineWidth;
  label->text_ = text;
  label->laidOut_ = true;
  label->updateLayout();
  return finishCreate(label, true);
}

bool Label::init() {
  anchorPoint_ = Vec2::ANCHOR_MIDDLE;
  fontFile_ = systemFontFile();
  transformDirty_ = true;
  return true;
}

void Label::setString(const std::string& text) {
  // Without the laidOut_ test, a first call with the text the label already has would leave it
  // without a layout.
  if (text == text_ && laidOut_) return;
  text_ = text;
  laidOut_ = true;
  updateLayout();
}

size_t Label::getStringLength() const { return utf8ToUtf32(text_).size(); }

void Label::setSystemFontName(const std::string& fontName) {
  fontName_ = fontName;
  fontFile_ = fontFileForName(fontName);
  // While bitmapFont_ is set it wins over fontFile_, so the new system font would have no effect
  // without this.
  bitmapFont_.reset();
  updateLayout();
}

void Label::setSystemFontSize(float size) {
  fontSize_ = size;
  updateLayout();
}

bool Label::setBMFontFilePath(const std::string& fntFile) {
  std::shared_ptr<BitmapFont> font = BitmapFont::load(fntFile);
  // On failure the label keeps the font and layout it had.
  if (!font) return false;
  bitmapFont_ = std::move(font);
  updateLayout();
  return true;
}

void Label::setTextColor(const Color4B& color) { textColor_ = color; }

void Label::setAlignment(TextAlignment hAlignment, TextVAlignment vAlignment) {
  hAlignment_ = hAlignment;
  vAlignment_ = vAlignment;
  updateLayout();
}

void Label::setHorizontalAlignment(TextAlignment hAlignment) {
  hAlignment_ = hAlignment;
  updateLayout();
}

void Label::setVerticalAlignment(TextVAlignment vAlignment) {
  vAlignment_ = vAlignment;
  updateLayout();
}

void Label::setDimensions(float width, float height) {
  dimensions_ = Size(width, height);
  updateLayout();
}

void Label::setMaxLineWidth(float width) {
  maxLineWidth_ = width;
  updateLayout();
}

void Label::setLineBreakWithoutSpace(bool breakAnywhere) {
  breakWithoutSpace_ = breakAnywhere;
  updateLayout();
}

// Changes only the node's box. The text is not wrapped anew, and the next updateLayout sets the
// size again.
void Label::setContentSize(const Size& size) { Node::setContentSize(size); }

std::vector<std::string> Label::getLines() const {
  std::vector<std::string> lines;
  if (layout_) {
    for (const auto& line : layout_->lines) lines.push_back(line.text);
  }
  return lines;
}

float Label::getLineHeight() const {
  if (bitmapFont_) return bitmapFont_->lineHeight / scaleFactor();
  auto metrics = FontMetrics::get(fontFile_, fontSize_);
  return metrics ? metrics->getLineHeight() : fontSize_;
}

// Returns how far the pen moves past c, including the kerning towards next; 0 for next means the
// line ends here. A character missing from a bitmap font has no advance of its own.
float Label::advanceOf(char32_t c, char32_t next) const {
  if (bitmapFont_) {
    auto it = bitmapFont_->chars.find(c);
    float advance = it == bitmapFont_->chars.end() ? 0.f : it->second.xAdvance;
    if (next) {
      auto k = bitmapFont_->kerning.find({c, next});
      if (k != bitmapFont_->kerning.end()) advance += k->second;
    }
    return advance / scaleFactor();
  }
  auto metrics = FontMetrics::get(fontFile_, fontSize_);
  if (!metrics) return 0.f;
  return metrics->advance(c) + (next ? metrics->kerning(c, next) : 0.f);
}

float Label::lineWidth(const std::u32string& line) const {
  float width = 0.f;
  for (size_t i = 0; i < line.size(); ++i) {
    width += advanceOf(line[i], i + 1 < line.size() ? line[i + 1] : 0);
  }
  return width;
}

// Breaks each paragraph greedily: units are added while the line fits. With width 50 and every
// character 10 wide, "ab cd ef" reaches 50 with "ab cd", would reach 80 with " ef", and so gives
// "ab cd" and "ef". A width of 0 or less breaks only at newlines.
std::vector<std::string> Label::wrap(const std::u32string& text, float width) const {
  std::vector<std::string> out;
  std::u32string paragraph;
  auto flushParagraph = [&](const std::u32string& para) {
    if (width <= 0.f) {
      out.push_back(utf32ToUtf8(para));
      return;
    }
    std::u32string line;
    size_t i = 0;
    while (i < para.size()) {
      // The next unit: a word with the blanks before it, or one letter.
      size_t end = i;
      if (breakWithoutSpace_) {
        end = i + 1;
      } else {
        while (end < para.size() && para[end] == U' ') ++end;
        while (end < para.size() && para[end] != U' ') ++end;
      }
      std::u32string unit = para.substr(i, end - i);
      std::u32string candidate = line + unit;
      // Trailing blanks never push a line over.
      std::u32string trimmed = candidate;
      while (!trimmed.empty() && trimmed.back() == U' ') trimmed.pop_back();
      // The small tolerance absorbs float rounding, so text in a box exactly as wide as itself
      // stays on one line.
      if (lineWidth(trimmed) <= width + 0.01f || trimmed.empty()) {
        line = candidate;
        i = end;
        continue;
      }
      // The unit is not consumed here. With the line now empty, the next pass either fits it or
      // cuts it.
      if (!line.empty()) {
        while (!line.empty() && line.back() == U' ') line.pop_back();
        out.push_back(utf32ToUtf8(line));
        line.clear();
        // Blanks at the break are dropped.
        while (i < para.size() && para[i] == U' ') ++i;
        continue;
      }
      // A word wider than the line: cut it between letters.
      size_t fit = i;
      std::u32string piece;
      // The first letter is taken even when it is too wide; otherwise a width below one letter
      // would never advance.
      while (fit < end && (piece.empty() || lineWidth(piece + para[fit]) <= width + 0.01f)) {
        piece.push_back(para[fit]);
        ++fit;
      }
      out.push_back(utf32ToUtf8(piece));
      // The rest of the word becomes the next unit, so its tail can share a line with the words
      // that follow.
      i = fit;
    }
    while (!line.empty() && line.back() == U' ') line.pop_back();
    // An empty paragraph still yields a line, so "a\n\nb" has three. A word used up by cutting
    // leaves no empty line behind it.
    if (!line.empty() || out.empty() || para.empty()) out.push_back(utf32ToUtf8(line));
  };
  for (char32_t c : text) {
    if (c == U'\n') {
      flushParagraph(paragraph);
      paragraph.clear();
    } else {
      paragraph.push_back(c);
    }
  }
  flushParagraph(paragraph);
  return out;
}

void Label::updateLayout() {
  if (!laidOut_) return;
  // A new layout is built each time instead of changing the old one, because draw hands layout_ to
  // the renderer.
  auto layout = std::make_shared<TextLayout>();
  layout->fontFile = fontFile_;
  layout->fontSize = fontSize_;
  glyphs_.clear();
  if (text_.empty()) {
    layout_ = layout;
    // Empty text still takes up the fixed dimensions, and a side that is not fixed becomes 0. The
    // layout has no lines, so draw stops early.
    Node::setContentSize(Size(std::max(0.f, dimensions_.width), std::max(0.f, dimensions_.height)));
    return;
  }
  // A fixed width wins over the maximum line width; if neither is set, lines are not wrapped.
  const float wrapWidth = dimensions_.width > 0.f ? dimensions_.width : maxLineWidth_;
  const std::vector<std::string> lines = wrap(utf8ToUtf32(text_), wrapWidth);

  const float f = scaleFactor();
  const float lineHeight = getLineHeight();
  float ascender = lineHeight;
  if (!bitmapFont_) {
    if (auto metrics = FontMetrics::get(fontFile_, fontSize_)) ascender = metrics->getAscender();
  }
  std::vector<float> widths;
  float widest = 0.f;
  for (const auto& line : lines) {
    widths.push_back(lineWidth(utf8ToUtf32(line)));
    widest = std::max(widest, widths.back());
  }
  const float textHeight = lineHeight * static_cast<float>(lines.size());
  const Size size(dimensions_.width > 0.f ? dimensions_.width : widest,
                  dimensions_.height > 0.f ? dimensions_.height : textHeight);
  // The y axis points up, so top is the upper edge of the first line. In a box 100 high, text 60
  // high starts at 100 for top, 80 for center and 60 for bottom alignment. Text taller than the
  // box sticks out.
  float top = size.height;
  if (dimensions_.height > 0.f) {
    if (vAlignment_ == TextVAlignment::CENTER) top = (size.height + textHeight) / 2.f;
    if (vAlignment_ == TextVAlignment::BOTTOM) top = textHeight;
  }
  for (size_t i = 0; i < lines.size(); ++i) {
    float x = 0.f;
    if (hAlignment_ == TextAlignment::CENTER) x = (size.width - widths[i]) / 2.f;
    if (hAlignment_ == TextAlignment::RIGHT) x = size.width - widths[i];
    const float lineTop = top - lineHeight * static_cast<float>(i);
    TextLayout::Line line;
    line.text = lines[i];
    // The pen sits on the baseline, one ascender below the top of the line.
    line.pen = Vec2(x, lineTop - ascender);
    line.width = widths[i];
    layout->lines.push_back(line);
    if (bitmapFont_) {
      const std::u32string chars = utf8ToUtf32(lines[i]);
      float pen = x;
      for (size_t k = 0; k < chars.size(); ++k) {
        auto it = bitmapFont_->chars.find(chars[k]);
        // Blanks and unknown characters get no quad, but the pen below still moves on by their
        // advance.
        if (it != bitmapFont_->chars.end() && it->second.rect.size.width > 0.f) {
          const BitmapFont::Char& ch = it->second;
          Glyph glyph;
          glyph.pixels = ch.rect;
          glyph.page = ch.page;
          // yOffset counts down from the line top, while the quad wants its lower edge. With scale
          // 2, line top 19, yOffset 6 and height 24, the quad goes from 4 up to 16.
          glyph.quad = Rect(pen + ch.xOffset / f, lineTop - (ch.yOffset + ch.rect.size.height) / f,
                            ch.rect.size.width / f, ch.rect.size.height / f);
          glyphs_.push_back(glyph);
        }
        pen += advanceOf(chars[k], k + 1 < chars.size() ? chars[k + 1] : 0);
      }
    }
  }
  layout_ = layout;
  Node::setContentSize(size);
}

void Label::draw(Renderer* renderer, const AffineTransform& transform, uint32_t) {
  if (!layout_ || layout_->lines.empty()) return;
  if (renderer->isCulled(transform, Rect(Vec2::ZERO, contentSize_), globalZOrder_)) return;
  if (bitmapFont_) {
    for (const Glyph& glyph : glyphs_) {
      // A character can name a page the font file never defined, so the index is checked before
      // use.
      if (glyph.page < 0 || static_cast<size_t>(glyph.page) >= bitmapFont_->pages.size()) continue;
      DrawCommand command;
      command.kind = DrawCommand::Kind::QUAD;
      prepareCommand(command, transform);
      command.quad = glyph.quad;
      command.texture = bitmapFont_->pages[static_cast<size_t>(glyph.page)];
      command.textureRect = glyph.pixels;
      renderer->addCommand(std::move(command));
    }
    return;
  }
  DrawCommand command;
  command.kind = DrawCommand::Kind::LABEL;
  prepareCommand(command, transform);
  // Each channel is the product of text color and node color over 255, rounded down: 200 with 128
  // gives 100.
  command.color = Color4B(static_cast<uint8_t>(textColor_.r * displayedColor_.r / 255),
                          static_cast<uint8_t>(textColor_.g * displayedColor_.g / 255),
                          static_cast<uint8_t>(textColor_.b * displayedColor_.b / 255),
                          static_cast<uint8_t>(textColor_.a * displayedOpacity_ / 255));
  command.label = layout_;
  renderer->addCommand(std::move(command));
}

}  // namespace stage
