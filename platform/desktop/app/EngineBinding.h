// The parts of an AppBinding every launch shares: input goes to the engine's
// event dispatcher and the frame's draw list comes from the director's
// renderer.
#pragma once

#include "platform/desktop/app/AppBinding.h"

namespace desktop {

void bindEngine(AppBinding& binding);

}  // namespace desktop
