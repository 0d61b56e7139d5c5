/*
 * Makes home scenes through a replaceable maker held in a function-local static, falling back to
 * HomeLayer when it is empty.
 */
#include "Screens/SceneFactory.h"

#include "Screens/HomeLayer.h"

namespace {

SceneFactory::Maker& homeMaker() {
  static SceneFactory::Maker maker;
  return maker;
}

}  // namespace

void SceneFactory::setHomeSceneMaker(Maker maker) { homeMaker() = std::move(maker); }

stage::Scene* SceneFactory::createHomeScene() {
  if (homeMaker()) return homeMaker()();
  return HomeLayer::createScene();
}
