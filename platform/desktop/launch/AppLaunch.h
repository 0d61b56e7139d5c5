// AppLaunch binds the desktop window to the app itself, the way a phone's
// host drives it: the core's natives are installed when the program starts
// (the library is loaded), then
//   activity start  -> the host announces its activity (cppAndroidActivityStart)
//   app-init entry  -> AppLauncher::appInit
//   GL attributes   -> AppLauncher::initGLContextAttrs, given to the surface
//   launch          -> AppLauncher::applicationDidFinishLaunching
// minimise and restore reach the launcher's background and foreground and
// the activity natives; a resize reaches cppFrameSizeChanged. Input goes to
// the engine's event dispatcher. After each frame the screens shown are
// logged by name ("screen: home", see ShownScreens.h).
#pragma once

#include "platform/desktop/app/AppBinding.h"

namespace desktop {

AppBinding appLaunchBinding();

}  // namespace desktop
