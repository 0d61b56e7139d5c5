// DesktopSurface is where frames are drawn: an SDL2 window (resizable, drawn
// by SDL's software renderer unless SDL_RENDER_DRIVER names another) or,
// headless, an offscreen surface drawn by the software renderer too. Both
// give the same SDL_Renderer to draw on and can read back the last drawn
// frame for a screenshot. The software renderer keeps what it drew until
// it is drawn over, so a frame can be painted again only where it changed
// and only those boxes shown.
#pragma once

#include <SDL.h>

#include <string>
#include <vector>

#include "platform/desktop/app/AppBinding.h"
#include "platform/desktop/image/RgbaImage.h"
#include "platform/desktop/render/PixelBox.h"

namespace desktop {

class DesktopSurface {
 public:
  DesktopSurface() = default;
  ~DesktopSurface();
  DesktopSurface(const DesktopSurface&) = delete;
  DesktopSurface& operator=(const DesktopSurface&) = delete;

  // Whether a window could be shown: a display is named (X11 or Wayland),
  // or SDL is pointed at a video driver that draws on a screen. SDL's own
  // offscreen and dummy drivers are no display.
  static bool displayReachable();

  // Opens a window whose GL surface has the asked attributes; false
  // (logged) when there is no display. SDL's screenless drivers open a
  // window only when SDL_VIDEODRIVER asks for them by name.
  bool openWindow(const std::string& title, int width, int height, const SurfaceAttributes& attributes = {});
  // Opens an offscreen surface; needs no display.
  bool openOffscreen(int width, int height);

  bool isWindow() const { return window_ != nullptr; }
  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

  // The size of the drawing area in pixels.
  int width() const;
  int height() const;

  // Offscreen only: a new size. The SDL renderer is made anew, so every
  // texture of the old one is gone (the caller drops its caches first).
  bool resizeOffscreen(int width, int height);

  // Clears to the background colour before a frame is drawn.
  void clear();
  // Clears only the boxes, before they are painted again.
  void clear(const std::vector<PixelBox>& boxes);
  // Shows the frame (window) or does nothing (offscreen).
  void present();
  // Shows only the boxes of the frame that were painted again; needs
  // keepsFrame().
  void present(const std::vector<PixelBox>& boxes);
  // Whether the frame drawn stays as it is for the next one to paint over:
  // offscreen, and in a window drawn by the software renderer (a GL
  // renderer's back buffer is undefined after a present).
  bool keepsFrame() const { return renderer_ && (!window_ || software_); }
  // The pixels drawn since the last clear.
  RgbaImage readPixels() const;

 private:
  void close();

  SDL_Window* window_ = nullptr;
  SDL_Surface* offscreen_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool videoStarted_ = false;
  bool software_ = false;  // the window's renderer draws into its surface
};

}  // namespace desktop
