// SceneFactory: the scene a board view goes home to: a new home screen
// (HomeLayer), or what a maker set in its place gives (tests record the
// scene they make).
//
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
