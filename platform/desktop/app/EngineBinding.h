// The parts of an AppBinding every launch shares: touches and the back key
// go to the engine's event dispatcher, typing to the focused edit box, and
// the frame's draw list comes from the director's renderer.
#pragma once

#include "platform/desktop/app/AppBinding.h"

namespace desktop {

void bindEngine(AppBinding& binding);

}  // namespace desktop
