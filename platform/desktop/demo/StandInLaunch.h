// StandInLaunch shows the demo scene of the engine stand-in (DemoScene)
// instead of the app: the screen is set up by the app's own device code
// (design resolution, resolution folder, content scale, search paths), and
// a new frame size sets it up again and rebuilds the scene, so its pictures
// come from the folder of the frame.
#pragma once

#include "platform/desktop/app/AppBinding.h"

namespace desktop {

// The demo's binding: `base` keeps the host's parts (activity natives);
// launch, background, resize, input and drawing are the demo's.
AppBinding standInBinding(AppBinding base);

}  // namespace desktop
