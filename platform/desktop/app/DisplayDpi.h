// DisplayDpi: the dots per inch of the display a window stands on, handed to
// the engine's view so the device facts (screen diagonal, tablet test, key
// scale) are those of the real screen.
//
//   desktop::applyDisplayDpi(view, desktop::windowDisplayDpi(window));
//
// Headless runs never ask: the view keeps its fixed default, so screenshots
// are the same on every machine.
#pragma once

#include <SDL.h>

#include "platform/engine/base/GLView.h"

namespace desktop {

// The diagonal DPI SDL reports for the window's display; 0 when there is no
// window or the display reports none.
float windowDisplayDpi(SDL_Window* window);

// Sets the view's DPI to a reported one; a report of 0 or less (none, or
// nonsense) leaves the view's DPI as it is.
void applyDisplayDpi(stage::GLView* view, float reported);

}  // namespace desktop
