#include "Screens/SceneFactory.h"

#include "Screens/HomeBaseLayer.h"

namespace {

SceneFactory::Maker& homeMaker() {
  static SceneFactory::Maker maker;
  return maker;
}

}  // namespace

void SceneFactory::setHomeSceneMaker(Maker maker) { homeMaker() = std::move(maker); }

stage::Scene* SceneFactory::createHomeScene() {
  if (homeMaker()) return homeMaker()();
  return HomeBaseLayer::createScene();
}
