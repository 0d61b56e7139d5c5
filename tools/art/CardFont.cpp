// Generates the cards' bitmap font for every resolution folder:
//   vqres/<folder>/fnt/main_ui_font.fnt and main_ui_font.png
// White glyphs (labels tint them) of a TrueType font, covering printable
// ASCII and every character of the language tables' keys and texts.
//
// Usage: tb_card_font <font.ttf> <design pixel size> <resources folder> <table.json>...
#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/image/FontFace.h"
#include "platform/desktop/image/RgbaImage.h"
#include "tools/art/ResolutionFolders.h"

namespace {

// Packs glyphs into one page per resolution folder and writes the text file that tells where each
// glyph lies. The characters are gathered first, from ASCII and from the tables, into one ordered
// set that all folders share. Each folder then opens the font at its own pixel size, measures and
// places the glyphs, and only afterwards draws them, because the page height is known only once
// the last one is placed. Any failure ends the run with a non-zero exit code.
constexpr int kPageWidth = 1024;
constexpr int kGap = 2;

// Encodes one code point, with the branch choosing one to four bytes. U+00E9 takes the second:
// 0xC0 | 3 gives 0xC3, and 0x80 | 0x29 gives 0xA9.
std::string utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// Code points of well-formed UTF-8; broken sequences are skipped.
void addCodePoints(const std::string& text, std::set<char32_t>& out) {
  for (size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    // The lead byte tells how many continuation bytes follow: 0xC3 >> 5 is 6, so one. A stray
    // continuation byte matches no pattern and gives -1.
    int extra = byte < 0x80 ? 0 : (byte >> 5) == 6 ? 1 : (byte >> 4) == 14 ? 2 : (byte >> 3) == 30 ? 3 : -1;
    // Also catches a sequence cut off by the end of the text, so the reads below stay in bounds.
    // The added 1 keeps a plain ASCII byte from being refused here.
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size() + (extra == 0 ? 1 : 0)) {
      ++i;
      continue;
    }
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three extra
    // bytes. For 0xC3 0xA9 that is 3, then (3 << 6) | 0x29 = 0xE9.
    char32_t c = extra == 0 ? byte : byte & (0x3F >> extra);
    bool ok = true;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
      if ((next & 0xC0) != 0x80) ok = false;
      c = (c << 6) | (next & 0x3F);
    }
    i += static_cast<size_t>(extra) + 1;
    // Control characters such as line breaks in a text get no glyph.
    if (ok && c >= 0x20) out.insert(c);
  }
}

// Reads only the top level of the object: a value that is not a string adds just its key.
bool addTable(const std::string& path, std::set<char32_t>& out) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  rapidjson::Document table;
  table.Parse(buffer.str().c_str());
  if (!in || table.HasParseError() || !table.IsObject()) {
    std::fprintf(stderr, "tb_card_font: can not read %s\n", path.c_str());
    return false;
  }
  // Indexed: clang finds the member iterators' comparison ambiguous in C++20.
  const auto members = table.MemberBegin();
  for (rapidjson::SizeType i = 0; i < table.MemberCount(); ++i) {
    const auto& member = members[i];
    addCodePoints(std::string(member.name.GetString(), member.name.GetStringLength()), out);
    if (member.value.IsString()) addCodePoints(std::string(member.value.GetString(), member.value.GetStringLength()), out);
  }
  return true;
}

bool writeFolder(const std::string& fontPath, float pixelSize, const std::set<char32_t>& chars,
                 const std::string& folderPath) {
  desktop::FontFace face;
  if (!face.open(fontPath, pixelSize)) return false;
  struct Placed {
    char32_t c;
    desktop::InkBox ink;
    int x = 0, y = 0;
    float advance = 0.f;
  };
  std::vector<Placed> placed;
  int x = kGap, y = kGap, rowHeight = 0;
  for (char32_t c : chars) {
    const std::string text = utf8Of(c);
    Placed p{c, face.inkBox(text), 0, 0, face.measure(text)};
    // A character without ink, such as the space, takes no room on the page but is still listed
    // below with its advance, so text can step over it.
    if (!p.ink.empty()) {
      // Starts a new row when the glyph and its gap would pass the right edge: at x = 1000 a glyph
      // 30 wide needs 1032, more than 1024. The row below starts under the tallest glyph of the
      // finished one.
      if (x + p.ink.width() + kGap > kPageWidth) {
        x = kGap;
        y += rowHeight + kGap;
        rowHeight = 0;
      }
      p.x = x;
      p.y = y;
      x += p.ink.width() + kGap;
      rowHeight = std::max(rowHeight, p.ink.height());
    }
    placed.push_back(p);
  }
  // Doubles up to a power of two that holds the last row and its gap: y = 130 with a row 40 high
  // needs 172, so the page becomes 256 high.
  int height = 1;
  while (height < y + rowHeight + kGap) height *= 2;
  desktop::RgbaImage page(kPageWidth, height);
  const desktop::Rgba white{255, 255, 255, 255};
  for (const Placed& p : placed) {
    // The ink box is relative to the pen on the baseline, so subtracting its left and top puts the
    // ink's corner exactly at the placed x and y. With y = 2 and a top of -30 the baseline is at
    // 32.
    if (!p.ink.empty()) face.drawText(page, static_cast<float>(p.x - p.ink.left), static_cast<float>(p.y - p.ink.top),
                                      utf8Of(p.c), white);
  }
  if (!desktop::writePng(page, folderPath + "/main_ui_font.png")) return false;

  const int base = static_cast<int>(face.ascender() + 0.5f);
  std::ofstream fnt(folderPath + "/main_ui_font.fnt", std::ios::trunc);
  fnt << "info face=\"card\" size=" << static_cast<int>(pixelSize) << "\n";
  fnt << "common lineHeight=" << static_cast<int>(face.lineHeight() + 0.5f) << " base=" << base
      << " scaleW=" << kPageWidth << " scaleH=" << height << " pages=1\n";
  fnt << "page id=0 file=\"main_ui_font.png\"\n";
  fnt << "chars count=" << placed.size() << "\n";
  for (const Placed& p : placed) {
    // The y offset runs from the line's top down to the ink: a base of 40 and a top of -30 give
    // 10.
    fnt << "char id=" << static_cast<unsigned>(p.c) << " x=" << p.x << " y=" << p.y << " width=" << p.ink.width()
        << " height=" << p.ink.height() << " xoffset=" << p.ink.left << " yoffset=" << base + p.ink.top
        << " xadvance=" << static_cast<int>(p.advance + 0.5f) << " page=0\n";
  }
  // Closing flushes the buffer, so the test that follows also sees a write that failed late.
  fnt.close();
  if (!fnt) {
    std::fprintf(stderr, "tb_card_font: can not write %s\n", folderPath.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) {
    std::fprintf(stderr, "usage: tb_card_font <font.ttf> <design pixel size> <resources folder> <table.json>...\n");
    return 2;
  }
  const std::string fontPath = argv[1];
  const float designSize = std::stof(argv[2]);
  const std::string out = argv[3];
  std::set<char32_t> chars;
  for (char32_t c = 0x20; c < 0x7F; ++c) chars.insert(c);
  // The tables are read before any folder is written, so an unreadable one leaves the existing
  // output alone.
  for (int i = 4; i < argc; ++i) {
    if (!addTable(argv[i], chars)) return 1;
  }
  for (const art::ResolutionFolder& folder : art::kResolutionFolders) {
    const std::string path = out + "/vqres/" + folder.name + "/fnt";
    if (!writeFolder(fontPath, designSize * folder.scale, chars, path)) return 1;
  }
  return 0;
}
