// SceneFactory: the one way a screen reaches a scene that another screen
// builds, so a board view can go home before it knows the home screen's
// class. Home is the home screen (HomeLayer) unless a maker is set in its
// place (tests record the scene they make).
//
//   SceneFactory::setHomeSceneMaker([] { return HomeLayer::createScene(); });
//   director->replaceScene(TransitionSlideInL::create(0.3f, SceneFactory::createHomeScene()));
#pragma once

#include <functional>

namespace stage {
class Scene;
}

class SceneFactory {
 public:
  using Maker = std::function<stage::Scene*()>;

  SceneFactory() = delete;

  // The maker of the home scene; an empty maker puts back the home screen.
  static void setHomeSceneMaker(Maker maker);
  // A new home scene, autoreleased; null when the maker gives none.
  static stage::Scene* createHomeScene();
};
