/*
 * Turns each failed or senseless DPI reading into 0, which the setter then ignores.
 */
#include "platform/desktop/app/DisplayDpi.h"

#include <cmath>

namespace desktop {

float windowDisplayDpi(SDL_Window* window) {
  if (window == nullptr) return 0.f;
  const int display = SDL_GetWindowDisplayIndex(window);
  if (display < 0) return 0.f;
  float diagonal = 0.f;
  if (SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0) return 0.f;
  return std::isfinite(diagonal) && diagonal > 0.f ? diagonal : 0.f;
}

void applyDisplayDpi(stage::GLView* view, float reported) {
  // Infinity passes the > 0 test, so it needs its own check; NaN fails both.
  if (view == nullptr || !(reported > 0.f) || !std::isfinite(reported)) return;
  view->setDPI(reported);
}

}  // namespace desktop
