/*
 * Checks how text is measured, broken into lines and placed, first through the font metrics and
 * then on labels built with a system or a bitmap font. System font sizes are mostly compared with
 * those of other labels, so the tests do not depend on exact glyph widths. Alignment does not show
 * in a label's size, so that test draws into a renderer and reads the recorded lines. The bitmap
 * font tests write a picture and a font description to the writable directory and then load them.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/base/Director.h"
#include "platform/engine/label/BitmapFont.h"
#include "platform/engine/label/FontMetrics.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/TestPictures.h"

namespace stage {
namespace {

class LabelTest : public ::testing::Test {
 protected:
  harness::EngineHarness engine;
};

TEST_F(LabelTest, SystemFontIsAndikaAndMeasuresRealGlyphs) {
  EXPECT_NE(systemFontFile().find("Andika-Regular.ttf"), std::string::npos);
  auto metrics = FontMetrics::get(systemFontFile(), 32);
  ASSERT_NE(metrics, nullptr);
  EXPECT_GT(metrics->getLineHeight(), 32 * 0.9f);
  EXPECT_GT(metrics->measure("W"), metrics->measure("i"));
  // The width of a run is the sum of its advances plus the kerning between neighbours, so leaving
  // out the last term would fail with a font that kerns this pair.
  EXPECT_FLOAT_EQ(metrics->measure("ab"), metrics->measure("a") + metrics->measure("b") +
                                              metrics->kerning(U'a', U'b'));
}

TEST_F(LabelTest, SizeFollowsTheTextAndTheFontSize) {
  Label* small = Label::createWithSystemFont("Hello", "Arial", 20);
  Label* large = Label::createWithSystemFont("Hello", "Arial", 40);
  Label* longer = Label::createWithSystemFont("Hello there", "Arial", 20);
  EXPECT_GT(small->getContentSize().width, 0);
  // The tolerance of one unit leaves room for metrics that do not scale exactly with the font
  // size.
  EXPECT_NEAR(large->getContentSize().width, 2 * small->getContentSize().width, 1.0);
  EXPECT_GT(longer->getContentSize().width, small->getContentSize().width);
  EXPECT_FLOAT_EQ(small->getContentSize().height, small->getLineHeight());
  EXPECT_EQ(small->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);

  const float before = small->getContentSize().width;
  small->setString("Hello!!");
  EXPECT_GT(small->getContentSize().width, before);  // measured at once
}

TEST_F(LabelTest, WrapsAtBlanksInsideTheWidth) {
  Label* oneLine = Label::createWithSystemFont("one two three four", "", 24);
  const float full = oneLine->getContentSize().width;
  // A height of 0 leaves the height to the text. At 0.6 of the full width the text cannot stay on
  // one line, yet it fits on two.
  Label* wrapped = Label::createWithSystemFont("one two three four", "", 24, Size(full * 0.6f, 0));
  EXPECT_EQ(wrapped->getStringNumLines(), 2);
  // The content width is the width asked for, not that of the longest wrapped line.
  EXPECT_FLOAT_EQ(wrapped->getContentSize().width, full * 0.6f);
  EXPECT_FLOAT_EQ(wrapped->getContentSize().height, 2 * wrapped->getLineHeight());
  for (const std::string& line : wrapped->getLines()) {
    // The blank at which the text is broken belongs to neither line.
    EXPECT_NE(line.front(), ' ');
    EXPECT_NE(line.back(), ' ');
  }
}

TEST_F(LabelTest, LongWordIsCutAndNewlinesBreak) {
  Label* word = Label::createWithSystemFont("abcdefghijklmnop", "", 24);
  // There is no blank to break at, so the word is cut between characters. A piece is at most a
  // third of the word wide, which makes three pieces the minimum; a fourth appears when the
  // characters do not fill the pieces exactly.
  Label* cut = Label::createWithSystemFont("abcdefghijklmnop", "", 24,
                                           Size(word->getContentSize().width / 3, 0));
  EXPECT_GE(cut->getStringNumLines(), 3);
  // Two newlines in a row leave an empty line that still counts: a, b, the empty line and c make
  // four.
  Label* lines = Label::createWithSystemFont("a\nb\n\nc", "", 24);
  EXPECT_EQ(lines->getStringNumLines(), 4);
}

TEST_F(LabelTest, AlignmentPlacesLinesInsideTheDimensions) {
  const Size box(400, 200);
  Label* left = Label::createWithSystemFont("Hi", "", 24, box, TextAlignment::LEFT);
  Label* centre = Label::createWithSystemFont("Hi", "", 24, box, TextAlignment::CENTER,
                                              TextVAlignment::CENTER);
  Label* right = Label::createWithSystemFont("Hi", "", 24, box, TextAlignment::RIGHT);
  // With both dimensions given, the content size is the box, however little of it the text fills.
  EXPECT_EQ(left->getContentSize(), box);
  EXPECT_EQ(left->getLines().size(), 1u);
  // Rendered lines: left starts at 0, centre in the middle, right ends at 400.
  Renderer renderer;
  renderer.beginFrame();
  left->visit(&renderer, AffineTransform::IDENTITY, 0);
  centre->visit(&renderer, AffineTransform::IDENTITY, 0);
  right->visit(&renderer, AffineTransform::IDENTITY, 0);
  renderer.endFrame();
  const auto& commands = renderer.getDrawList().commands;
  // Each label adds one command in the order of the visits, so the indices 0, 1 and 2 below stand
  // for left, centre and right.
  ASSERT_EQ(commands.size(), 3u);
  const auto& l = commands[0].label->lines[0];
  const auto& c = commands[1].label->lines[0];
  const auto& r = commands[2].label->lines[0];
  EXPECT_FLOAT_EQ(l.pen.x, 0);
  EXPECT_NEAR(c.pen.x + c.width / 2, 200, 1e-3);
  EXPECT_NEAR(r.pen.x + r.width, 400, 1e-3);
  EXPECT_GT(l.pen.y, c.pen.y);  // top aligned sits higher than centred
}

TEST_F(LabelTest, BitmapFontLabelIsMeasuredFromItsCharacters) {
  const std::string dir = engine.writablePath();
  // The font description names its picture without a directory, so the picture is written beside
  // it.
  ASSERT_TRUE(harness::writePng(dir + "digits.png", 64, 32));
  const std::string fnt =
      "info face=\"Digits\" size=32\n"
      "common lineHeight=30 base=24 scaleW=64 scaleH=32 pages=1\n"
      "page id=0 file=\"digits.png\"\n"
      "chars count=2\n"
      "char id=49 x=0 y=0 width=10 height=20 xoffset=1 yoffset=4 xadvance=12 page=0\n"
      "char id=50 x=10 y=0 width=14 height=20 xoffset=0 yoffset=4 xadvance=16 page=0\n"
      "kerning first=49 second=50 amount=-2\n";
  ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(fnt, dir + "digits.fnt"));
  Director::getInstance()->setContentScaleFactor(2.f);
  Label* label = Label::createWithBMFont(dir + "digits.fnt", "12");
  ASSERT_NE(label, nullptr);
  // Character 49 is '1' with advance 12 and 50 is '2' with advance 16. With the kerning of -2 that
  // makes 26 pixels, or 13 points at a content scale of 2; the line height of 30 becomes 15 in the
  // same way.
  EXPECT_FLOAT_EQ(label->getContentSize().width, (12 - 2 + 16) / 2.f);
  EXPECT_FLOAT_EQ(label->getContentSize().height, 15);
  EXPECT_EQ(Label::createWithBMFont(dir + "missing.fnt", "1"), nullptr);
}

// Ids and pages no character can have are skipped, never cast.
TEST_F(LabelTest, BitmapFontSkipsNumbersNoCharacterHas) {
  const std::string dir = engine.writablePath();
  ASSERT_TRUE(harness::writePng(dir + "digits.png", 64, 32));
  // 4294967345 is 2^32 + 49, so a cast to 32 bits would turn it into the character '1'. The other
  // large ids do not fit a signed 32-bit int either.
  const std::string fnt =
      "common lineHeight=30 base=24\n"
      "page id=99999999999 file=\"digits.png\"\n"
      "page id=0 file=\"digits.png\"\n"
      "char id=1e20 x=0 y=0 width=10 height=20 xadvance=12\n"
      "char id=-1 x=0 y=0 width=10 height=20 xadvance=12\n"
      "char id=4294967345 x=0 y=0 width=10 height=20 xadvance=12\n"
      "char id=49 x=0 y=0 width=10 height=20 xadvance=12 page=2222222222\n"
      "kerning first=2222222222 second=49 amount=-2\n";
  ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(fnt, dir + "odd.fnt"));
  const auto font = BitmapFont::load(dir + "odd.fnt");
  ASSERT_NE(font, nullptr);
  EXPECT_EQ(font->pages.size(), 1u);
  ASSERT_EQ(font->chars.size(), 2u);  // 49, and "1e20" read as its leading 1
  EXPECT_EQ(font->chars.count(U'1'), 1u);
  // An impossible page number does not cost the character its entry; it ends up on page 0.
  EXPECT_EQ(font->chars.at(U'1').page, 0);
  // The pair is dropped because its first id lies beyond the last Unicode code point, although its
  // second is a known character.
  EXPECT_TRUE(font->kerning.empty());
}

}  // namespace
}  // namespace stage
