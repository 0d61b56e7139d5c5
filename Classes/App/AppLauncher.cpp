/*
 * Starts the application and carries it in and out of the background. The launcher, the start
 * screen name and the GL attributes live in function-local statics, built on first use, so they
 * can be set before a launcher exists. appInit comes first, then initGLContextAttrs; a start
 * screen must be named before applicationDidFinishLaunching, which reads it once at its end. The
 * background and foreground calls mirror each other, pairing the director's animation with
 * AppMapper's pause and resume.
 */
#include "App/AppLauncher.h"

#include "App/AppMapper.h"
#include "App/FirstUseTime.h"
#include "App/ScreenTable.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQNatives.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Text/VQHelp.h"
#include "Screens/SplashLayer.h"
#include "Speech/VQTTSHelp.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Random.h"

namespace {

std::unique_ptr<AppLauncher>& launcherSlot() {
  static std::unique_ptr<AppLauncher> slot;
  return slot;
}

std::string& startScreen() {
  static std::string name;
  return name;
}

GLContextAttrs& contextAttrs() {
  static GLContextAttrs attrs;
  return attrs;
}

}  // namespace

AppLauncher* AppLauncher::appInit() {
  stage::log("AppLauncher::appInit");
  installVQNatives();
  installSpeechNatives();
  // The new launcher is built before the old one is destroyed by the assignment; pointers from
  // earlier appInit or getInstance calls dangle from then on.
  launcherSlot() = std::make_unique<AppLauncher>();
  return launcherSlot().get();
}

AppLauncher* AppLauncher::getInstance() { return launcherSlot().get(); }

const GLContextAttrs& AppLauncher::getGLContextAttrs() { return contextAttrs(); }

void AppLauncher::setStartScreen(const std::string& name) { startScreen() = name; }

const std::string& AppLauncher::getStartScreen() { return startScreen(); }

void AppLauncher::initGLContextAttrs() { contextAttrs() = GLContextAttrs{8, 8, 8, 8, 24, 8, 0}; }

bool AppLauncher::applicationDidFinishLaunching() {
  stage::Director* director = stage::Director::getInstance();
  // A view set beforehand is kept; the headless 1024 by 768 one is made only when there is none.
  // The frame size read below needs a view.
  if (!director->getOpenGLView()) {
    director->setOpenGLView(stage::GLView::createHeadless(AppMapper::appTitle(),
                                                          stage::Size(1024.f, 768.f)));
  }
  director->setAnimationInterval(1.0f / 60.0f);
  // Shuffles and the parents' gate must differ from one start to the next.
  stage::Random::get().seedFromClock();

  const std::string bundleId = AppMapper::bundleAppId();
  // A mismatch is only logged; the launch goes on.
  if (!VQHelp::stringEquals(VQSystemContext::getInstance()->packageName(), bundleId)) {
    stage::log("Warning! Issue with package name %s", bundleId.c_str());
  }

  VQDevice* device = VQDevice::getInstance();
  device->updateScreenView(director->getOpenGLView()->getFrameSize(), true);
  device->prepareVersion();
  // The rate button counts its days from the first run on this device.
  FirstUseTime::start();

  stage::Scene* first = nullptr;
  // A name for which ScreenTable gives null falls back to the splash screen, just as an empty name
  // does.
  if (!startScreen().empty()) first = ScreenTable::createScene(startScreen());
  director->runWithScene(first ? first : SplashLayer::createScene());
  return true;
}

void AppLauncher::applicationDidEnterBackground() {
  stage::Director::getInstance()->stopAnimation();
  AppMapper::appPause();
}

void AppLauncher::applicationWillEnterForeground() {
  stage::Director::getInstance()->startAnimation();
  // Passing false takes the branch that resumes the listener and perhaps the music, and posts no
  // BOOTSTRAP.
  AppMapper::appResume(false);
}
