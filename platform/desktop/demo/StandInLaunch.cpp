/*
 * Turns a given binding into the demo's by replacing its launch, background, foreground and resize
 * callbacks, then passes it to bindEngine. Launch and resize take the same two steps in the same
 * order: the device code sets up the screen, then DemoScene builds a scene for it.
 */
#include "platform/desktop/demo/StandInLaunch.h"

#include "Kestrova/Device/VQDevice.h"
#include "platform/desktop/demo/DemoScene.h"
#include "platform/desktop/app/EngineBinding.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"

namespace desktop {

AppBinding standInBinding(AppBinding base) {
  // The app is not started: no launcher, and the background only pauses
  // the demo's animation.
  base.appInit = nullptr;
  base.glContextAttributes = nullptr;
  base.enterBackground = [] { stage::Director::getInstance()->stopAnimation(); };
  base.enterForeground = [] { stage::Director::getInstance()->startAnimation(); };
  base.launch = [] {
    stage::Director* director = stage::Director::getInstance();
    director->setAnimationInterval(1.0 / 60.0);
    VQDevice::getInstance()->updateScreenView(director->getOpenGLView()->getFrameSize(), true);
    stage::Scene* scene = DemoScene::create();
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
  };
  base.frameSizeChanged = [](int width, int height) {
    // This comes before the scene is built, since DemoScene reads the window size and loads its
    // pictures while building.
    VQDevice::getInstance()->updateScreenView(stage::Size(static_cast<float>(width), static_cast<float>(height)),
                                              false);
    // When the new scene can not be built, the one already running stays.
    if (stage::Scene* scene = DemoScene::create()) stage::Director::getInstance()->replaceScene(scene);
  };
  bindEngine(base);
  return base;
}

}  // namespace desktop
