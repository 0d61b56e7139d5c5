#include "platform/desktop/app/DesktopSurface.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/engine/base/Log.h"

namespace desktop {

namespace {

bool isScreenless(const std::string& driver) { return driver == "offscreen" || driver == "dummy"; }

bool named(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

}  // namespace

bool DesktopSurface::displayReachable() {
  if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && *driver) return !isScreenless(driver);
  return named("DISPLAY") || named("WAYLAND_DISPLAY");
}

DesktopSurface::~DesktopSurface() { close(); }

void DesktopSurface::close() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (offscreen_) SDL_FreeSurface(offscreen_);
  offscreen_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
  software_ = false;
}

bool DesktopSurface::openWindow(const std::string& title, int width, int height,
                                const SurfaceAttributes& attributes) {
  close();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    stage::log("DesktopSurface: no display: %s", SDL_GetError());
    return false;
  }
  videoStarted_ = true;
  // SDL falls back to drawing nowhere when it finds no screen; only a
  // driver asked for by name (SDL_VIDEODRIVER) may be a screenless one.
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  if (const char* driver = SDL_GetCurrentVideoDriver(); !driver || (isScreenless(driver) && !(asked && *asked))) {
    stage::log("DesktopSurface: no display (video driver %s)", driver ? driver : "none");
    close();
    return false;
  }
  // Read by a GL renderer when it makes its context.
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, attributes.redBits);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, attributes.greenBits);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, attributes.blueBits);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, attributes.alphaBits);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, attributes.depthBits);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, attributes.stencilBits);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, attributes.multisamplingCount > 0 ? 1 : 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, attributes.multisamplingCount);
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE);
  if (!window_) {
    stage::log("DesktopSurface: no window: %s", SDL_GetError());
    close();
    return false;
  }
  // SDL's software renderer, unless SDL_RENDER_DRIVER names another: a 2-D
  // frame of this size is cheap to draw on the processor, and it keeps the
  // GL drivers out of the process (with Mesa's llvmpipe over 80 MiB and a
  // thread per core, for frames that are mostly not drawn at all).
  SDL_SetHintWithPriority(SDL_HINT_RENDER_DRIVER, "software", SDL_HINT_DEFAULT);
  SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_TARGETTEXTURE);
  if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer_) {
    stage::log("DesktopSurface: no renderer: %s", SDL_GetError());
    close();
    return false;
  }
  SDL_RendererInfo info;
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && info.name && std::strcmp(info.name, "software") == 0;
  return true;
}

bool DesktopSurface::openOffscreen(int width, int height) {
  close();
  return resizeOffscreen(width, height);
}

bool DesktopSurface::resizeOffscreen(int width, int height) {
  if (window_) return false;
  if (renderer_) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (offscreen_) SDL_FreeSurface(offscreen_);
  offscreen_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!offscreen_) {
    stage::log("DesktopSurface: no offscreen surface %dx%d: %s", width, height, SDL_GetError());
    return false;
  }
  renderer_ = SDL_CreateSoftwareRenderer(offscreen_);
  if (!renderer_) {
    stage::log("DesktopSurface: no software renderer: %s", SDL_GetError());
    SDL_FreeSurface(offscreen_);
    offscreen_ = nullptr;
    return false;
  }
  return true;
}

int DesktopSurface::width() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return w;
}

int DesktopSurface::height() const {
  int w = 0, h = 0;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  return h;
}

void DesktopSurface::clear() {
  if (!renderer_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
}

void DesktopSurface::clear(const std::vector<PixelBox>& boxes) {
  if (!renderer_) return;
  SDL_SetRenderTarget(renderer_, nullptr);
  SDL_RenderFlush(renderer_);
  // Filled straight on the surface the software renderer draws into: a
  // renderer fill costs more than the fill itself.
  SDL_Surface* target = window_ ? (software_ ? SDL_GetWindowSurface(window_) : nullptr) : offscreen_;
  if (!target) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    for (const PixelBox& box : boxes) {
      const SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
      SDL_RenderSetClipRect(renderer_, &rect);
      SDL_RenderFillRect(renderer_, &rect);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    return;
  }
  SDL_Rect kept;
  SDL_GetClipRect(target, &kept);
  SDL_SetClipRect(target, nullptr);
  const Uint32 black = SDL_MapRGBA(target->format, 0, 0, 0, 255);
  for (const PixelBox& box : boxes) {
    const SDL_Rect rect{box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0};
    SDL_FillRect(target, &rect, black);
  }
  SDL_SetClipRect(target, &kept);
}

void DesktopSurface::present() {
  if (renderer_ && window_) SDL_RenderPresent(renderer_);
}

void DesktopSurface::present(const std::vector<PixelBox>& boxes) {
  if (!renderer_ || !window_) return;
  if (!software_) {
    SDL_RenderPresent(renderer_);
    return;
  }
  // The software renderer draws into the window's surface; only the boxes
  // painted again go to the screen.
  std::vector<SDL_Rect> rects;
  const int w = width(), h = height();
  for (const PixelBox& box : boxes) {
    const PixelBox cut = box.cutTo({0, 0, w, h});
    if (!cut.empty()) rects.push_back({cut.x0, cut.y0, cut.x1 - cut.x0, cut.y1 - cut.y0});
  }
  SDL_RenderFlush(renderer_);
  if (!rects.empty() && SDL_UpdateWindowSurfaceRects(window_, rects.data(), static_cast<int>(rects.size())) != 0) {
    // The surface was made anew (a resize on its way): show it all.
    SDL_RenderPresent(renderer_);
  }
}

RgbaImage DesktopSurface::readPixels() const {
  if (!renderer_) return {};
  RgbaImage image(width(), height());
  if (image.empty()) return {};
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.data(), image.pitch()) != 0) {
    stage::log("DesktopSurface: can not read the frame: %s", SDL_GetError());
    return {};
  }
  // The frame is shown opaque, whatever alpha the drawing left behind.
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      Rgba p = image.pixel(x, y);
      p.a = 255;
      image.setPixel(x, y, p);
    }
  }
  return image;
}

}  // namespace desktop
