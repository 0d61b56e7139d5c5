/*
 * Caches drawn label lines as textures, together with the fonts opened for them. line() returns a
 * kept line, or draws its ink through face() and has the TextureStore upload it. Its textures are
 * destroyed here, not in the store, once endFrame() finds them unasked for.
 */
#include "platform/desktop/render/LabelTextures.h"

#include <cmath>

#include "platform/desktop/render/TextureStore.h"

namespace desktop {

namespace {

// Sizes round to quarter pixels, so nearly equal ones share a font and a line: 12.3 gives 49,
// which face() opens at 12.25.
int quarterPixels(float pixelSize) { return static_cast<int>(std::lround(pixelSize * 4.f)); }

}  // namespace

FontFace* LabelTextures::face(const std::string& fontFile, float pixelSize) {
  const auto key = std::make_pair(fontFile, quarterPixels(pixelSize));
  auto found = faces_.find(key);
  if (found == faces_.end()) {
    auto opened = std::make_unique<FontFace>();
    // A font that fails to open is kept as null, so later lines do not try it again.
    if (!opened->open(fontFile, static_cast<float>(key.second) / 4.f)) opened.reset();
    found = faces_.emplace(key, std::move(opened)).first;
  }
  return found->second.get();
}

const LineTexture& LabelTextures::line(TextureStore& store, const std::string& fontFile, float pixelSize,
                                       const std::string& text) {
  const Key key{fontFile, quarterPixels(pixelSize), text};
  auto found = lines_.find(key);
  if (found != lines_.end()) {
    found->second.used = true;
    return found->second.line;
  }
  Entry entry;
  if (FontFace* font = face(fontFile, pixelSize); font && !text.empty()) {
    const InkBox ink = font->inkBox(text);
    if (!ink.empty()) {
      RgbaImage image(ink.width(), ink.height());
      // The pen is shifted so the ink starts at pixel 0, 0: ink with left 2 and top -9 is drawn
      // from pen -2, 9.
      font->drawText(image, static_cast<float>(-ink.left), static_cast<float>(-ink.top), text, {255, 255, 255, 255});
      entry.line = {store.upload(image), ink.left, ink.top, ink.width(), ink.height()};
    }
  }
  return lines_.emplace(key, entry).first->second.line;
}

void LabelTextures::endFrame() {
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (!it->second.used) {
      if (it->second.line.texture) SDL_DestroyTexture(it->second.line.texture);
      it = lines_.erase(it);
    } else {
      // A new entry starts as used, so it outlives the endFrame() of the frame that made it.
      it->second.used = false;
      ++it;
    }
  }
  // Faces of sizes no longer shown cost memory only; keep a bounded number.
  if (faces_.size() > 64) faces_.clear();
}

void LabelTextures::clear() {
  for (auto& [key, entry] : lines_) {
    if (entry.line.texture) SDL_DestroyTexture(entry.line.texture);
  }
  lines_.clear();
  faces_.clear();
}

}  // namespace desktop
