/*
 * Makes and keeps the textures that pictures are drawn with: file pictures, render targets,
 * recoloured variants of those targets, and stretched copies. Each lookup stamps its entry with
 * the current frame, and endFrame() uses the stamps to destroy what has gone undrawn. The store
 * owns what its maps hold, whereas a texture from a direct upload() belongs to the caller. A
 * returned pointer should be asked for again each frame, as it can be replaced or dropped.
 */
#include "platform/desktop/render/TextureStore.h"

#include <cmath>

#include "platform/desktop/render/PicturePrefetch.h"
#include "platform/desktop/render/RenderTargetScope.h"
#include "platform/engine/base/Log.h"

namespace desktop {

namespace {

// Destroys and forgets the textures of `made` that `keep` does not keep.
template <typename Map, typename Keep>
void dropTextures(Map& made, Keep keep) {
  for (auto it = made.begin(); it != made.end();) {
    if (keep(it->second)) {
      ++it;
      continue;
    }
    if (it->second.texture) SDL_DestroyTexture(it->second.texture);
    // erase() gives the next entry, so the loop must not advance again here.
    it = made.erase(it);
  }
}

// The textures not drawn in the last `unused` frames before `frame`.
template <typename Map>
void dropUnused(Map& made, uint64_t frame, uint64_t unused) {
  // Stamps never run ahead of `frame`, so the unsigned difference can not wrap.
  dropTextures(made, [&](const auto& texture) { return frame - texture.lastFrame <= unused; });
}

template <typename Map>
void dropAll(Map& made) {
  dropTextures(made, [](const auto&) { return false; });
}

}  // namespace

// Recolours a picture pixel by pixel and keeps its alpha, so edges stay as soft as they were. A
// silhouette is pure white because a tint multiplies the colour, which turns white into exactly
// the tint.
RgbaImage makeVariant(const RgbaImage& source, PictureVariant variant) {
  if (variant == PictureVariant::Plain) return source;
  RgbaImage out(source.width(), source.height());
  for (int y = 0; y < source.height(); ++y) {
    for (int x = 0; x < source.width(); ++x) {
      const Rgba p = source.pixel(x, y);
      if (variant == PictureVariant::Silhouette) {
        out.setPixel(x, y, {255, 255, 255, p.a});
      } else {
        // Rec. 601 luma, as a grey-scale shader computes it.
        const auto grey = static_cast<uint8_t>(std::lround(0.299 * p.r + 0.587 * p.g + 0.114 * p.b));
        out.setPixel(x, y, {grey, grey, grey, p.a});
      }
    }
  }
  return out;
}

// Returns null for an empty picture or when SDL can not create the texture; callers keep that null
// as "nothing to draw".
SDL_Texture* TextureStore::upload(const RgbaImage& image) {
  if (image.empty()) return nullptr;
  SDL_Texture* texture =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, image.width(), image.height());
  if (!texture) {
    stage::log("TextureStore: %s", SDL_GetError());
    return nullptr;
  }
  SDL_UpdateTexture(texture, nullptr, image.data(), image.pitch());
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return texture;
}

// Each variant has its own entry and reads the picture itself. The prefetch hands a picture over
// once, so a second variant of the same texture normally reads the file again.
SDL_Texture* TextureStore::fileTexture(uint64_t id, const std::string& path, PictureVariant variant) {
  const auto key = std::make_pair(id, variant);
  const auto found = files_.find(key);
  if (found != files_.end()) {
    found->second.lastFrame = frame_;
    return found->second.texture;
  }
  SDL_Texture* texture = nullptr;
  const RgbaImage image = readTexturePicture(id, path);
  if (image.empty()) {
    stage::log("TextureStore: can not read %s", path.c_str());
  } else {
    // The plain picture is uploaded as read, without a copy.
    texture = variant == PictureVariant::Plain ? upload(image) : upload(makeVariant(image, variant));
  }
  // A failure is kept too, so a missing file is reported once.
  files_[key] = {texture, frame_};
  return texture;
}

// Finds or creates the target for a rendered texture. `fresh` is set when the texture is new, was
// resized or holds another version. The version is recorded at once, so the caller must draw the
// content whenever `fresh` is true; the next call will not ask again.
SDL_Texture* TextureStore::targetTexture(uint64_t id, uint64_t version, int width, int height, bool* fresh) {
  Target& target = targets_[id];
  *fresh = false;
  if (target.texture && (target.width != width || target.height != height)) {
    SDL_DestroyTexture(target.texture);
    target.texture = nullptr;
  }
  if (!target.texture) {
    target.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!target.texture) {
      stage::log("TextureStore: no render target %dx%d: %s", width, height, SDL_GetError());
      // The entry is removed so that the next call tries again, unlike a failed file, which stays
      // recorded.
      targets_.erase(id);
      return nullptr;
    }
    SDL_SetTextureBlendMode(target.texture, SDL_BLENDMODE_BLEND);
    target.width = width;
    target.height = height;
    *fresh = true;
  }
  if (target.version != version) *fresh = true;
  target.version = version;
  target.lastFrame = frame_;
  return target.texture;
}

// Reads the target's pixels back, recolours them and uploads the result, once per version. The
// target must already hold the content of `version`. A plain variant is the target itself, with no
// copy made.
SDL_Texture* TextureStore::targetVariant(uint64_t id, uint64_t version, PictureVariant variant, SDL_Texture* target) {
  if (variant == PictureVariant::Plain || !target) return target;
  TargetVariant& made = targetVariants_[{id, variant}];
  made.lastFrame = frame_;
  if (made.texture && made.version == version) return made.texture;
  int width = 0, height = 0;
  SDL_QueryTexture(target, nullptr, nullptr, &width, &height);
  RgbaImage pixels(width, height);
  if (pixels.empty()) return nullptr;
  SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
  SDL_Rect clip;
  const SDL_bool clipped = SDL_RenderIsClipEnabled(renderer_);
  SDL_RenderGetClipRect(renderer_, &clip);
  // SDL reads pixels from the current target, so it is switched for the read. The clip is put back
  // after the target, because switching to a texture turns clipping off.
  SDL_SetRenderTarget(renderer_, target);
  const bool read = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), pixels.pitch()) == 0;
  SDL_SetRenderTarget(renderer_, previous);
  SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
  if (!read) {
    stage::log("TextureStore: can not read a rendered texture: %s", SDL_GetError());
    // The entry keeps its old version, so the next call reads again.
    return nullptr;
  }
  if (made.texture) SDL_DestroyTexture(made.texture);
  made.texture = upload(makeVariant(pixels, variant));
  made.version = version;
  return made.texture;
}

// Keeps a copy of `part` scaled to exactly width by height, made once for each combination in the
// key. A picture drawn at a steadily changing size therefore makes a new copy for every size it
// passes through.
SDL_Texture* TextureStore::stretched(uint64_t id, uint64_t version, PictureVariant variant, SDL_Texture* source,
                                     const SDL_Rect& part, int width, int height) {
  if (!source || width <= 0 || height <= 0) return nullptr;
  const StretchKey key{id, version, variant, part.x, part.y, part.w, part.h, width, height};
  if (const auto found = stretched_.find(key); found != stretched_.end()) {
    found->second.lastFrame = frame_;
    return found->second.texture;
  }
  // A rendered texture's older versions are of no more use.
  if (version != 0) {
    for (auto it = stretched_.begin(); it != stretched_.end();) {
      if (std::get<0>(it->first) == id && std::get<1>(it->first) != version) {
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = stretched_.erase(it);
      } else {
        ++it;
      }
    }
  }
  SDL_Texture* copy =
      SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
  if (!copy) {
    stage::log("TextureStore: no stretched copy %dx%d: %s", width, height, SDL_GetError());
    // The failure is kept, so it is neither retried nor logged again while this copy goes on being
    // asked for.
    stretched_[key] = {nullptr, frame_};
    return nullptr;
  }
  {
    RenderTargetScope scope(renderer_, copy);
    // The picture's own pixels, stretched: no tint, no blending.
    SDL_SetTextureColorMod(source, 255, 255, 255);
    SDL_SetTextureAlphaMod(source, 255);
    // Without blending the copy replaces every pixel, alpha included, so nothing depends on what
    // the new texture held before. The source gets its usual blend mode back below.
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_NONE);
    const SDL_Rect whole{0, 0, width, height};
    SDL_RenderCopy(renderer_, source, &part, &whole);
    SDL_SetTextureBlendMode(source, SDL_BLENDMODE_BLEND);
  }
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  stretched_[key] = {copy, frame_};
  return copy;
}

void TextureStore::endFrame() {
  // About ten seconds at 60 frames per second.
  constexpr uint64_t kUnusedFrames = 600;
  if (PicturePrefetch* prefetch = PicturePrefetch::installed()) prefetch->endFrame();
  ++frame_;
  // The maps are swept on every 60th frame only. A texture last drawn at frame 5 is 595 frames old
  // at frame 600 and stays; at 660 it is 655 old and goes.
  if (frame_ % 60 != 0) return;
  dropUnused(files_, frame_, kUnusedFrames);
  dropUnused(targets_, frame_, kUnusedFrames);
  dropUnused(stretched_, frame_, kUnusedFrames);
  dropUnused(targetVariants_, frame_, kUnusedFrames);
}

// Has to run while the renderer still exists, since destroying an SDL renderer destroys its
// textures and would leave these pointers dangling.
void TextureStore::clear() {
  dropAll(files_);
  dropAll(targets_);
  dropAll(targetVariants_);
  dropAll(stretched_);
}

}  // namespace desktop
