// TextureStore keeps the SDL textures the draw list needs, uploaded once per
// engine texture (by id) and effect:
//   - file textures are read from their PNG file;
//   - the shader effects that recolour a picture get a variant made from the
//     same pixels: a silhouette (white, the picture's alpha) that the
//     renderer colours red, green, yellow, white or black, and a grey-scale
//     copy;
//   - rendered textures are drawn by the owner of the store (see
//     DrawListRenderer) into target textures kept here by id and version;
//     their variants are made from the target's pixels, read back once per
//     version;
//   - a picture drawn scaled gets a stretched copy at the size it is drawn
//     at, stretched as SDL's software renderer stretches a scaled copy (a
//     linear stretch into a picture of the target size, then blended), so
//     that drawing the copy unscaled paints the same pixels without
//     stretching every frame, and a clip cuts it as it cuts any unscaled
//     copy.
// Textures belong to one SDL renderer; clear() before the renderer goes.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <utility>

#include "platform/desktop/image/RgbaImage.h"

namespace desktop {

enum class PictureVariant { Plain, Silhouette, Grey };

class TextureStore {
 public:
  explicit TextureStore(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextureStore() { clear(); }
  TextureStore(const TextureStore&) = delete;
  TextureStore& operator=(const TextureStore&) = delete;

  // The texture of a PNG file (engine texture `id`) in a variant; null when
  // the file can not be read (logged once).
  SDL_Texture* fileTexture(uint64_t id, const std::string& path, PictureVariant variant);

  // A render-target texture of the given size for rendered texture `id`;
  // `fresh` tells whether its pixels must be drawn (new or a new version).
  SDL_Texture* targetTexture(uint64_t id, uint64_t version, int width, int height, bool* fresh);

  // A variant of rendered texture `id` at `version`, made from the pixels of
  // its target texture (read back when the version changes).
  SDL_Texture* targetVariant(uint64_t id, uint64_t version, PictureVariant variant, SDL_Texture* target);

  // `part` of `source` (engine texture `id` at `version` in `variant`)
  // stretched to width x height; null when it can not be made.
  SDL_Texture* stretched(uint64_t id, uint64_t version, PictureVariant variant, SDL_Texture* source,
                         const SDL_Rect& part, int width, int height);

  // Uploads a picture the caller owns the key of (labels); null on failure.
  SDL_Texture* upload(const RgbaImage& image);

  // Call once a frame: textures not drawn for a while are let go (engine
  // textures are made anew after a cache purge, under new ids).
  void endFrame();
  void clear();

 private:
  struct File {
    SDL_Texture* texture = nullptr;
    uint64_t lastFrame = 0;
  };
  struct Target {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    int width = 0, height = 0;
    uint64_t lastFrame = 0;
  };
  struct TargetVariant {
    SDL_Texture* texture = nullptr;
    uint64_t version = 0;
    uint64_t lastFrame = 0;
  };

  // Engine texture id, version, variant, the part and the size stretched to.
  using StretchKey = std::tuple<uint64_t, uint64_t, PictureVariant, int, int, int, int, int, int>;

  SDL_Renderer* renderer_;
  std::map<std::pair<uint64_t, PictureVariant>, File> files_;
  std::map<uint64_t, Target> targets_;
  std::map<std::pair<uint64_t, PictureVariant>, TargetVariant> targetVariants_;
  std::map<StretchKey, File> stretched_;
  uint64_t frame_ = 0;
};

// The picture made for a variant: Silhouette keeps only the alpha (colour
// white), Grey keeps the alpha and the luminance.
RgbaImage makeVariant(const RgbaImage& source, PictureVariant variant);

}  // namespace desktop
