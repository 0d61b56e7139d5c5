// LabelTextures draws the lines of system-font labels with FreeType, through
// the same font files and sizes the engine measured them with, and keeps
// each drawn line as a texture for as long as it is shown.
//
// A line is drawn white (alpha = glyph coverage) so the label's colour is
// applied when it is drawn, like any tint.
#pragma once

#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "platform/desktop/image/FontFace.h"

namespace desktop {

class TextureStore;

struct LineTexture {
  SDL_Texture* texture = nullptr;
  // Where the picture sits relative to the pen (start of the baseline), in
  // its pixels: left and top of the picture, x right and y down.
  int left = 0, top = 0;
  int width = 0, height = 0;
};

class LabelTextures {
 public:
  LabelTextures() = default;
  ~LabelTextures() { clear(); }
  LabelTextures(const LabelTextures&) = delete;
  LabelTextures& operator=(const LabelTextures&) = delete;

  // The line drawn at `pixelSize` with the font at `fontFile`; an empty
  // texture for an empty line or a font that can not be opened.
  const LineTexture& line(TextureStore& store, const std::string& fontFile, float pixelSize, const std::string& text);

  // Forgets the lines not asked for since the last call (call once a frame).
  void endFrame();
  void clear();

 private:
  using Key = std::tuple<std::string, int, std::string>;  // font, size in 1/4 px, text
  struct Entry {
    LineTexture line;
    bool used = true;
  };

  FontFace* face(const std::string& fontFile, float pixelSize);

  std::map<Key, Entry> lines_;
  std::map<std::pair<std::string, int>, std::unique_ptr<FontFace>> faces_;
};

}  // namespace desktop
