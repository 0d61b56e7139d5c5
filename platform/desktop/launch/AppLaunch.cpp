/*
 * Fills a binding with callbacks that forward the window's life cycle to AppLauncher and the host
 * layer. Nothing in the app is started here; the work happens when the binding's owner calls the
 * callbacks.
 */
#include "platform/desktop/launch/AppLaunch.h"

#include <memory>

#include "App/AppLauncher.h"
#include "App/ShownScreens.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/desktop/app/EngineBinding.h"
#include "platform/host/desktop/DesktopHost.h"
#include "platform/host/registry/Natives.h"

namespace desktop {

AppBinding appLaunchBinding() {
  AppBinding binding;
  binding.activityStart = [] { host::announceActivityStart(); };
  binding.appInit = [] { AppLauncher::appInit(); };
  binding.glContextAttributes = [] {
    // The launcher sets its wishes first, and the static getter is read after that, so the surface
    // gets what the app asked for.
    AppLauncher::getInstance()->initGLContextAttrs();
    const GLContextAttrs& asked = AppLauncher::getGLContextAttrs();
    SurfaceAttributes attributes;
    attributes.redBits = asked.redBits;
    attributes.greenBits = asked.greenBits;
    attributes.blueBits = asked.blueBits;
    attributes.alphaBits = asked.alphaBits;
    attributes.depthBits = asked.depthBits;
    attributes.stencilBits = asked.stencilBits;
    attributes.multisamplingCount = asked.multisamplingCount;
    return attributes;
  };
  // The launcher's own result is passed on, so a refused launch reaches the caller.
  binding.launch = [] { return AppLauncher::getInstance()->applicationDidFinishLaunching(); };
  binding.enterBackground = [] { AppLauncher::getInstance()->applicationDidEnterBackground(); };
  binding.activityStop = [] { host::announceActivityStop(); };
  binding.activityResume = [] { host::announceActivityResume(); };
  binding.enterForeground = [] { AppLauncher::getInstance()->applicationWillEnterForeground(); };
  binding.frameSizeChanged = [](int width, int height) {
    host::callNative(&host::Natives::cppFrameSizeChanged, width, height);
  };
  bindEngine(binding);
  // One ShownScreens serves all frames. The shared pointer keeps it alive after this function
  // returns and lets copies of the binding use the same object.
  auto screens = std::make_shared<ShownScreens>();
  binding.frameEnded = [screens] { screens->look(stage::Director::getInstance()->getRunningScene()); };
  return binding;
}

}  // namespace desktop
