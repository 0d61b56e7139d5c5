// StandInLaunch is the launch the desktop program runs until the app's own
// launch road is built: it sets up the screen like the app does (design
// resolution, resolution folder, search paths) and shows a demo scene of the
// engine stand-in. Input reaches the engine's dispatcher as it will for the
// app.
#pragma once

#include "platform/desktop/app/AppBinding.h"

namespace desktop {

// The binding of the stand-in: `base` keeps the host's parts (activity
// natives); launch, input and drawing are filled in.
AppBinding standInBinding(AppBinding base);

}  // namespace desktop
