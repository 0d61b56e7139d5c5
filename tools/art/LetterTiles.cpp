// Generates the letter tile artwork for every resolution folder:
//   res/<folder>/letters-board.png/.plist   tile backgrounds, capital and
//                                           lower-case print letters
//   res/<folder>/letters-cursive.png/.plist capital and lower cursive letters
//                                           and the spelling outlines
//   res/<folder>/contour-wrong-animated.png/.plist the wrong outline's pulse
//   res/<folder>/keyboard/fond-<N>-digraph.png
//   res/<folder>/png/transparent.png
//
// Usage: tb_letter_tiles <letters.txt> <style.txt> <resources folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/image/FontFace.h"
#include "platform/desktop/image/RgbaImage.h"
#include "tools/art/ResolutionFolders.h"
#include "tools/art/SpriteSheet.h"
#include "tools/art/TileShape.h"
#include "tools/art/TileStyle.h"

namespace {

struct Letter {
  std::string text;         // as the letters list holds it
  std::string name;         // its file-name form
  std::string capital;      // the capital it shows
  std::string capitalName;  // the capital's file-name form
  bool symbol = false;      // signs and digits: one picture for both cases
};

// Frames of the wrong outline's pulse: forward, then played backward.
constexpr int kPulseFrames = 13;

bool isSymbol(const std::string& text) {
  if (text.size() != 1) return false;
  const char c = text[0];
  return (c >= '0' && c <= '9') || c == '\'' || c == '+' || c == '-' || c == '.' || c == '=' || c == '?';
}

std::vector<Letter> parseLetters(const std::vector<std::string>& lines) {
  std::vector<Letter> letters;
  for (const std::string& line : lines) {
    std::istringstream fields(line);
    Letter letter;
    fields >> letter.text;
    if (letter.text.empty()) continue;
    if (!(fields >> letter.name)) letter.name = letter.text;
    if (!(fields >> letter.capital)) {
      letter.capital = letter.text;
      if (letter.text.size() == 1 && letter.text[0] >= 'a' && letter.text[0] <= 'z') {
        letter.capital = std::string(1, static_cast<char>(letter.text[0] - 'a' + 'A'));
      }
    }
    if (!(fields >> letter.capitalName)) letter.capitalName = letter.capital;
    letter.symbol = isSymbol(letter.text);
    letters.push_back(letter);
  }
  return letters;
}



// Letters of one font drawn on a common baseline, so that a word of tiles
// reads on one line whatever its letters.
class LetterPainter {
 public:
  // Lower-case letters fill `fill` of the height; capitals and accents may
  // reach higher but always stay inside the picture.
  bool open(const std::string& fontPath, const std::vector<std::string>& lower,
            const std::vector<std::string>& all, int height, float fill) {
    height_ = height;
    // Measure the ink at a large size, then scale.
    constexpr float kProbe = 200.f;
    if (!face_.open(fontPath, kProbe)) return false;
    auto span = [this](const std::vector<std::string>& texts, int& top, int& bottom) {
      top = 0;
      bottom = 0;
      for (const std::string& text : texts) {
        const desktop::InkBox box = face_.inkBox(text);
        if (box.empty()) continue;
        top = std::min(top, box.top);
        bottom = std::max(bottom, box.bottom);
      }
      return static_cast<float>(bottom - top);
    };
    int lowerTop = 0, lowerBottom = 0, allTop = 0, allBottom = 0;
    const float lowerSpan = span(lower, lowerTop, lowerBottom);
    const float allSpan = span(all, allTop, allBottom);
    if (allSpan <= 0.f) return false;
    const float h = static_cast<float>(height);
    float em = kProbe * 0.96f * h / allSpan;
    if (lowerSpan > 0.f) em = std::min(em, kProbe * fill * h / lowerSpan);
    if (!face_.open(fontPath, em)) return false;
    const float k = em / kProbe;
    baseline_ = (h - allSpan * k) / 2.f + static_cast<float>(-allTop) * k;
    return true;
  }

  desktop::RgbaImage draw(const std::string& text, desktop::Rgba colour) const {
    const desktop::InkBox box = face_.inkBox(text);
    const int pad = std::max(1, height_ / 16);
    const int inkWidth = box.empty() ? height_ / 4 : box.width();
    const int width = std::max(inkWidth + 2 * pad, height_ / 4);
    desktop::RgbaImage image(width, height_);
    const float x = static_cast<float>(width - inkWidth) / 2.f - static_cast<float>(box.empty() ? 0 : box.left);
    face_.drawText(image, x, baseline_, text, colour);
    return image;
  }

 private:
  desktop::FontFace face_;
  int height_ = 0;
  float baseline_ = 0.f;
};

desktop::Rgba mixColour(desktop::Rgba a, desktop::Rgba b, float t) {
  auto lerp = [t](uint8_t x, uint8_t y) {
    return static_cast<uint8_t>(std::lround(static_cast<float>(x) + (static_cast<float>(y) - static_cast<float>(x)) * t));
  };
  return {lerp(a.r, b.r), lerp(a.g, b.g), lerp(a.b, b.b), lerp(a.a, b.a)};
}

// The plain and wrong outlines go into the board sheet; the wrong one's
// pulse (a soft halo that swells, never a flash) into a sheet of its own.
bool addOutlines(const art::TileStyle& style, const art::ResolutionFolder& folder, art::SpriteSheet& board,
                 const std::string& base) {
  const float size = static_cast<float>(style.contourSize);
  const float around = style.contourGap + style.contourStroke + style.contourGlow;
  const int width = art::pixelsFor(size * style.widths.at("XL") + 2.f * around, folder.scale);
  const int height = art::pixelsFor(size + 2.f * around, folder.scale);
  art::OutlineStyle outline;
  outline.stroke = std::max(1.f, style.contourStroke * folder.scale);
  outline.glow = std::max(1.f, style.contourGlow * folder.scale);
  // The tile's own corner, widened by the gap and the band.
  outline.radius = (0.16f * size + style.contourGap + style.contourStroke) * folder.scale;
  outline.colour = style.contourColour;
  outline.glowColour = style.contourColour;
  board.add("letter-contour.png", art::drawOutline(width, height, outline));

  art::SpriteSheet pulse;
  outline.glowColour = style.contourWrongGlow;
  for (int i = 0; i < kPulseFrames; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kPulseFrames - 1);
    const float swell = t * t * (3.f - 2.f * t);  // eased in and out
    outline.colour = mixColour(style.contourWrongColour, style.contourWrongGlow, 0.35f * swell);
    outline.glowStrength = 0.6f * swell;
    const desktop::RgbaImage frame = art::drawOutline(width, height, outline);
    char name[48];
    std::snprintf(name, sizeof name, "letter-contour-wrong_%05d.png", i);
    pulse.add(name, frame);
    // The still wrong outline is where the pulse starts.
    if (i == 0) board.add("letter-contour-wrong.png", frame);
  }
  return pulse.write(base, "contour-wrong-animated");
}

bool generateFolder(const std::vector<Letter>& letters, const art::TileStyle& style, const std::string& root,
                    const art::ResolutionFolder& folder) {
  const std::string base = root + "/res/" + folder.name;
  art::SpriteSheet board;
  art::SpriteSheet cursive;
  bool ok = true;
  std::vector<std::string> lowerTexts, printTexts, cursiveTexts;
  for (const Letter& letter : letters) {
    printTexts.push_back(letter.text);
    printTexts.push_back(letter.capital);
    if (!letter.symbol) {
      // Plain a to z set the letter size; accents must only fit.
      if (letter.text == letter.name) lowerTexts.push_back(letter.text);
      cursiveTexts.push_back(letter.text);
      cursiveTexts.push_back(letter.capital);
    }
  }
  for (int size : style.sizes) {
    const int height = art::pixelsFor(static_cast<float>(size), folder.scale);
    const std::string n = std::to_string(size);
    for (const char* cls : {"S", "M", "L", "XL"}) {
      const int width = art::pixelsFor(static_cast<float>(size) * style.widths.at(cls), folder.scale);
      board.add("fond-" + n + "-" + cls + ".png", art::drawTile(width, height, style.palette));
    }
    const int digraphWidth = art::pixelsFor(static_cast<float>(size) * style.widths.at("digraph"), folder.scale);
    ok = desktop::writePng(art::drawTile(digraphWidth, height, style.palette),
                           base + "/keyboard/fond-" + n + "-digraph.png") && ok;

    LetterPainter print;
    LetterPainter school;
    if (!print.open(style.printFont, lowerTexts, printTexts, height, style.letterFill)) {
      std::fprintf(stderr, "letter tiles: can not use the print font %s\n", style.printFont.c_str());
      return false;
    }
    const bool haveCursive = school.open(style.cursiveFont, lowerTexts, cursiveTexts, height, style.letterFill);
    if (!haveCursive) std::fprintf(stderr, "letter tiles: no cursive letters (%s)\n", style.cursiveFont.c_str());
    for (const Letter& letter : letters) {
      if (letter.symbol) {
        board.add(letter.name + "-" + n + ".png", print.draw(letter.text, style.letterColour));
        // Cursive slots of a sign ask for the sign's own text.
        board.addAlias(letter.text + "-" + n + ".png", letter.name + "-" + n + ".png");
        continue;
      }
      board.add(letter.name + "-" + n + ".png", print.draw(letter.capital, style.letterColour));
      board.add(letter.name + "-m-" + n + ".png", print.draw(letter.text, style.letterColour));
      if (haveCursive) {
        cursive.add(letter.name + "-c-" + n + ".png", school.draw(letter.text, style.letterColour));
        cursive.add(letter.capitalName + "-cM-" + n + ".png", school.draw(letter.capital, style.letterColour));
      }
    }
  }
  const int dot = art::pixelsFor(1.f, folder.scale);
  board.add("transparent2.png", desktop::RgbaImage(dot, dot));
  ok = addOutlines(style, folder, board, base) && ok;
  ok = desktop::writePng(desktop::RgbaImage(dot, dot), base + "/png/transparent.png") && ok;
  ok = board.write(base, "letters-board") && ok;
  ok = cursive.write(base, "letters-cursive") && ok;
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <letters.txt> <style.txt> <resources folder>\n", argv[0]);
    return 2;
  }
  bool lettersOk = false, styleOk = false;
  const std::vector<Letter> letters = parseLetters(art::readArtLines(argv[1], &lettersOk));
  const art::TileStyle style = art::parseTileStyle(art::readArtLines(argv[2], &styleOk));
  if (!lettersOk || !styleOk || letters.empty() || style.sizes.empty()) {
    std::fprintf(stderr, "letter tiles: missing or empty input (%s, %s)\n", argv[1], argv[2]);
    return 1;
  }
  for (const art::ResolutionFolder& folder : art::kResolutionFolders) {
    if (!generateFolder(letters, style, argv[3], folder)) return 1;
  }
  return 0;
}
