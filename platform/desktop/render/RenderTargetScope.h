// RenderTargetScope: draws go to another texture while it lives. It keeps
// the renderer's target and clip as they were, points the renderer at the
// texture with no clip, and puts both back when it ends, so a picture can be
// rendered in the middle of a frame that is being clipped.
//
//   {
//     RenderTargetScope scope(renderer, copy);
//     SDL_RenderCopy(renderer, source, &part, &whole);
//   }  // the frame's own target and clip again
#pragma once

#include <SDL.h>

namespace desktop {

class RenderTargetScope {
 public:
  RenderTargetScope(SDL_Renderer* renderer, SDL_Texture* target)
      : renderer_(renderer), previous_(SDL_GetRenderTarget(renderer)), clipped_(SDL_RenderIsClipEnabled(renderer)) {
    SDL_RenderGetClipRect(renderer_, &clip_);
    SDL_SetRenderTarget(renderer_, target);
    SDL_RenderSetClipRect(renderer_, nullptr);
  }
  ~RenderTargetScope() {
    SDL_SetRenderTarget(renderer_, previous_);
    SDL_RenderSetClipRect(renderer_, clipped_ ? &clip_ : nullptr);
  }
  RenderTargetScope(const RenderTargetScope&) = delete;
  RenderTargetScope& operator=(const RenderTargetScope&) = delete;

 private:
  SDL_Renderer* renderer_;
  SDL_Texture* previous_;
  SDL_bool clipped_;
  SDL_Rect clip_{};
};

}  // namespace desktop
