/*
 * Builds a home scene and schedules one window-opening method of its home layer on that scene; the
 * public methods differ only in the member function they pass.
 */
#include "Screens/HomeWindows.h"

#include "Screens/HomeLayer.h"
#include "platform/engine/2d/Scene.h"

namespace {

constexpr const char* kOpenKey = "homeWindowOpens";

stage::Scene* withWindow(void (HomeLayer::*open)()) {
  stage::Scene* scene = HomeLayer::createScene();
  HomeLayer* home = scene->getChildByTag<HomeLayer*>(HomeLayer::kSceneTag);
  // With no tagged home layer the plain scene is returned and nothing is scheduled.
  if (!home) return scene;
  // Kept paused until the scene runs; the home has entered by then.
  scene->scheduleOnce([home, open](float) { (home->*open)(); }, 0.f, kOpenKey);
  return scene;
}

}  // namespace

stage::Scene* HomeWindows::parentsScene() { return withWindow(&HomeLayer::doForParents); }

stage::Scene* HomeWindows::otherAppsScene() { return withWindow(&HomeLayer::doMarketing); }

stage::Scene* HomeWindows::profilesScene() { return withWindow(&HomeLayer::doProfiles); }
