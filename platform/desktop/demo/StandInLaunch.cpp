#include "platform/desktop/demo/StandInLaunch.h"

#include "platform/desktop/demo/DemoScene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/Renderer.h"

namespace desktop {

AppBinding standInBinding(AppBinding base) {
  base.launch = [] {
    stage::Director* director = stage::Director::getInstance();
    director->setAnimationInterval(1.0 / 60.0);
    director->getOpenGLView()->setDesignResolutionSize(1024.f, 768.f, stage::ResolutionPolicy::NO_BORDER);
    // The design-size pictures; the app chooses its folder by the frame.
    stage::FileUtils::getInstance()->setSearchPaths({"base", "res/ipad"});
    director->setContentScaleFactor(1.f);
    stage::Scene* scene = DemoScene::create();
    if (!scene) return false;
    director->runWithScene(scene);
    return true;
  };
  base.drawList = [] { return stage::Director::getInstance()->getRenderer()->shareDrawList(); };
  return base;
}

}  // namespace desktop
