// Generates the keyboard's own keys for every resolution folder:
//   res/<folder>/keyboard/keyboard-switch-bg.png   the switch's tile
//   res/<folder>/keyboard/keyboard-<name>.png      its icons (text on clear)
//   res/<folder>/ui/capslock.png, capslock-selected.png
//   res/<folder>/ui/space.png, space-selected.png
// They are drawn with the letter tiles' shape, palette and print font.
//
// Usage: tb_keyboard_keys <keys.txt> <style.txt> <resources folder>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "platform/desktop/image/FontFace.h"
#include "platform/desktop/image/RgbaImage.h"
#include "tools/art/ResolutionFolders.h"
#include "tools/art/TileShape.h"
#include "tools/art/TileStyle.h"

namespace {

// Draws the keyboard's tiles and signs from two text inputs, once per resolution folder. The key
// settings are laid over built-in defaults, while the style supplies the print font, the letter
// colour and the palette of unselected keys. Sizes stay in design units until a folder's scale
// turns them into pixels, and the signs are laid out as fractions of the finished picture, so they
// follow any size. A failed picture does not stop its folder, but it does stop the run after that
// folder.
struct Icon {
  std::string picture;  // path under the resolution folder
  std::string text;
};

// Widths are multiples of the height: 80 with a space width of 2.6 gives a key 208 wide before
// scaling. The fourth colour of both palettes has no setting in the parser, so it stays as given
// here.
struct Keys {
  int height = 80;
  float switchWidth = 1.2f;
  float capsLockWidth = 1.2f;
  float spaceWidth = 2.6f;
  art::TilePalette switchFace{{228, 241, 252, 255}, {196, 220, 244, 255}, {150, 178, 212, 255}, {40, 50, 80, 90}};
  art::TilePalette onFace{{170, 205, 80, 255}, {130, 166, 38, 255}, {104, 136, 28, 255}, {40, 50, 80, 90}};
  desktop::Rgba onInk{255, 255, 255, 255};
  std::vector<Icon> icons;
  float iconFill = 0.42f;
};

// Starts from the defaults and overrides what the lines name. Unknown keys are ignored, and a
// repeated key takes its last value, except that icon lines add up. A height that is not a number
// is stored as 0, which main refuses.
Keys parseKeys(const std::vector<std::string>& lines) {
  Keys keys;
  for (const std::string& line : lines) {
    std::istringstream fields(line);
    std::string key;
    fields >> key;
    if (key == "height") {
      fields >> keys.height;
    } else if (key == "switch-width") {
      fields >> keys.switchWidth;
    } else if (key == "capslock-width") {
      fields >> keys.capsLockWidth;
    } else if (key == "space-width") {
      fields >> keys.spaceWidth;
    } else if (key == "switch-top") {
      keys.switchFace.faceTop = art::parseColour(fields, keys.switchFace.faceTop);
    } else if (key == "switch-bottom") {
      keys.switchFace.faceBottom = art::parseColour(fields, keys.switchFace.faceBottom);
    } else if (key == "switch-edge") {
      keys.switchFace.edge = art::parseColour(fields, keys.switchFace.edge);
    } else if (key == "on-top") {
      keys.onFace.faceTop = art::parseColour(fields, keys.onFace.faceTop);
    } else if (key == "on-bottom") {
      keys.onFace.faceBottom = art::parseColour(fields, keys.onFace.faceBottom);
    } else if (key == "on-edge") {
      keys.onFace.edge = art::parseColour(fields, keys.onFace.edge);
    } else if (key == "on-ink") {
      keys.onInk = art::parseColour(fields, keys.onInk);
    } else if (key == "icon") {
      Icon icon;
      // Reading stops at white space, so an icon's text is a single word. A line without a text is
      // dropped.
      fields >> icon.picture >> icon.text;
      if (!icon.text.empty()) keys.icons.push_back(icon);
    } else if (key == "icon-fill") {
      fields >> keys.iconFill;
    }
  }
  return keys;
}

struct Point {
  float x, y;
};

// Even-odd test: counts the edges crossed by a ray going right from the point, and an odd count
// means inside. In a square from 0 to 10 the point (5, 5) crosses only the edge at x = 10, so it
// is inside.
bool inside(const std::vector<Point>& polygon, float x, float y) {
  bool in = false;
  // `j` trails `i` and starts at the last point, which closes the outline without repeating the
  // first point.
  for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
    const Point& a = polygon[i];
    const Point& b = polygon[j];
    // The first comparison holds only when the edge's ends lie on different sides of y. That skips
    // horizontal edges, so the division can not be by zero, and a corner shared by two edges is
    // not counted twice.
    if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x) in = !in;
  }
  return in;
}

// Fills a polygon, anti-aliased by 4 x 4 samples per pixel.
void fillPolygon(desktop::RgbaImage& image, const std::vector<Point>& polygon, desktop::Rgba colour) {
  float top = 1e9f, bottom = -1e9f, left = 1e9f, right = -1e9f;
  for (const Point& p : polygon) {
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
    left = std::min(left, p.x);
    right = std::max(right, p.x);
  }
  // Visits only the polygon's bounding box, clipped to the picture, so a shape reaching past the
  // border is cut off.
  for (int y = std::max(0, static_cast<int>(top)); y < std::min(image.height(), static_cast<int>(bottom) + 1); ++y) {
    for (int x = std::max(0, static_cast<int>(left)); x < std::min(image.width(), static_cast<int>(right) + 1); ++x) {
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          // Samples lie at the centres of the sub-cells, at 0.125, 0.375, 0.625 and 0.875 of a
          // pixel in both directions.
          if (inside(polygon, static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / 4.f,
                     static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / 4.f)) {
            ++hits;
          }
        }
      }
      // The share of samples hit becomes the coverage: 8 of 16 blends the colour at half strength.
      if (hits > 0) image.blendPixel(x, y, colour, static_cast<float>(hits) / 16.f);
    }
  }
}

// The caps-lock sign: a broad up arrow over a bar.
void drawCapsLock(desktop::RgbaImage& image, desktop::Rgba ink) {
  const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
  const float cx = w / 2.f;
  // Measured from the height alone, so a wider key keeps the arrow's proportions and only moves
  // its centre. On a key 80 high the head reaches 17.6 to both sides and the stem 8.
  const float head = 0.22f * h, stem = 0.1f * h;
  fillPolygon(image,
              {{cx, 0.17f * h},
               {cx + head, 0.45f * h},
               {cx + stem, 0.45f * h},
               {cx + stem, 0.6f * h},
               {cx - stem, 0.6f * h},
               {cx - stem, 0.45f * h},
               {cx - head, 0.45f * h}},
              ink);
  const float bar = 0.14f * h;
  // The bar starts at 0.66 of the height, below the stem's end at 0.6, and this gap keeps the two
  // parts apart.
  art::fillRoundedRect(image, cx - bar, 0.66f * h, cx + bar, 0.73f * h, 0.03f * h, ink, ink);
}

// The space sign: a wide, shallow bracket open at the top.
void drawSpace(desktop::RgbaImage& image, desktop::Rgba ink) {
  const float w = static_cast<float>(image.width()), h = static_cast<float>(image.height());
  // The bracket's length follows the key's width but its thickness follows the height, so a longer
  // space bar does not get a heavier sign.
  const float left = 0.26f * w, right = 0.74f * w, thick = 0.08f * h, radius = 0.035f * h;
  const float top = 0.38f * h, bottom = 0.62f * h;
  // The uprights run down to the same bottom edge as this bar, so the corners join.
  art::fillRoundedRect(image, left, bottom - thick, right, bottom, radius, ink, ink);
  art::fillRoundedRect(image, left, top, left + thick, bottom, radius, ink, ink);
  art::fillRoundedRect(image, right - thick, top, right, bottom, radius, ink, ink);
}

// Text centred on a clear picture, its digits and capitals `fill` of the
// height high, so every icon has the same size of letters.
desktop::RgbaImage drawIcon(int width, int height, const std::string& text, const std::string& font,
                            float fill, desktop::Rgba ink, bool* ok) {
  desktop::RgbaImage image(width, height);
  constexpr float kProbe = 200.f;
  desktop::FontFace probe;
  // On failure the still clear picture is returned and `*ok` is cleared. It is never set to true
  // here, so one flag can serve a run of icons.
  if (!probe.open(font, kProbe)) {
    *ok = false;
    return image;
  }
  const desktop::InkBox reference = probe.inkBox("H");
  // Without ink for "H" the scaling below would divide by zero.
  if (reference.empty()) {
    *ok = false;
    return image;
  }
  // Scales the font so that "H" gets the wanted height. If it measures 140 at the probe size of
  // 200, a picture 80 high with a fill of 0.42 needs 200 * 0.42 * 80 / 140 = 48.
  const float em = kProbe * fill * static_cast<float>(height) / static_cast<float>(reference.height());
  desktop::FontFace face;
  if (!face.open(font, em)) {
    *ok = false;
    return image;
  }
  const desktop::InkBox box = face.inkBox(text);
  // Measured again at the final size, as the baseline depends on it: a capital 34 high in a
  // picture of 80 gives (76.8 + 34) / 2 = 55.4.
  const desktop::InkBox capital = face.inkBox("H");
  // Centre the capital height (not the text's own ink, so "ch" and "123"
  // share one baseline) a little above the face's middle, as the tile's
  // face sits above its shadow.
  const float baseline = (static_cast<float>(height) * 0.96f + static_cast<float>(capital.height())) / 2.f;
  // Centres the ink and not the advance: for a width of 96 and ink 50 wide that starts 3 right of
  // the pen, the pen goes to 20 and the ink begins at 23.
  const float x = (static_cast<float>(width) - static_cast<float>(box.width())) / 2.f - static_cast<float>(box.left);
  face.drawText(image, x, baseline, text, ink);
  return image;
}

bool generateFolder(const Keys& keys, const art::TileStyle& style, const std::string& root,
                    const art::ResolutionFolder& folder) {
  const std::string base = root + "/res/" + folder.name + "/";
  const float h = static_cast<float>(keys.height);
  const int height = art::pixelsFor(h, folder.scale);
  const int switchWidth = art::pixelsFor(h * keys.switchWidth, folder.scale);
  const int capsWidth = art::pixelsFor(h * keys.capsLockWidth, folder.scale);
  const int spaceWidth = art::pixelsFor(h * keys.spaceWidth, folder.scale);
  bool ok = true;

  // The write stands before `&& ok`, so it is still carried out after an earlier failure, and the
  // flag remembers that failure.
  ok = desktop::writePng(art::drawTile(switchWidth, height, keys.switchFace), base + "keyboard/keyboard-switch-bg.png") && ok;
  for (const Icon& icon : keys.icons) {
    // Icons have the size of the switch's tile, so one laid over the other lines up without an
    // offset.
    const desktop::RgbaImage picture =
        drawIcon(switchWidth, height, icon.text, style.printFont, keys.iconFill, style.letterColour, &ok);
    // The setting holds the whole path below the folder, ending included; nothing is appended.
    ok = desktop::writePng(picture, base + icon.picture) && ok;
  }

  // The off state borrows the letter tiles' palette and ink, so only the selected look comes from
  // the key settings.
  const std::pair<bool, const char*> states[] = {{false, ""}, {true, "-selected"}};
  for (const auto& [on, suffix] : states) {
    const art::TilePalette& face = on ? keys.onFace : style.palette;
    const desktop::Rgba ink = on ? keys.onInk : style.letterColour;
    desktop::RgbaImage caps = art::drawTile(capsWidth, height, face);
    drawCapsLock(caps, ink);
    ok = desktop::writePng(caps, base + "ui/capslock" + suffix + ".png") && ok;
    desktop::RgbaImage space = art::drawTile(spaceWidth, height, face);
    drawSpace(space, ink);
    ok = desktop::writePng(space, base + "ui/space" + suffix + ".png") && ok;
  }
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s <keys.txt> <style.txt> <resources folder>\n", argv[0]);
    return 2;
  }
  bool keysOk = false, styleOk = false;
  const Keys keys = parseKeys(art::readArtLines(argv[1], &keysOk));
  const art::TileStyle style = art::parseTileStyle(art::readArtLines(argv[2], &styleOk));
  // At least one icon is required, so a settings file with sizes and colours alone is refused
  // before anything is drawn.
  if (!keysOk || !styleOk || keys.height <= 0 || keys.icons.empty()) {
    std::fprintf(stderr, "keyboard keys: missing or empty input (%s, %s)\n", argv[1], argv[2]);
    return 1;
  }
  // Stops at the first folder that fails; pictures already written stay on disk.
  for (const art::ResolutionFolder& folder : art::kResolutionFolders) {
    if (!generateFolder(keys, style, argv[3], folder)) {
      std::fprintf(stderr, "keyboard keys: could not draw the %s folder\n", folder.name);
      return 1;
    }
  }
  return 0;
}
