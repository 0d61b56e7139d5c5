// HomeWindows: the home screen with one of its windows open, as a parent
// reaches it with a tap on For Parents, More Apps or Users & Quiz Reports,
// for the screen table.
//
//   director->runWithScene(HomeWindows::parentsScene());
//
// The window opens in the first frame, once the home screen has entered.
#pragma once

namespace stage {
class Scene;
}

class HomeWindows {
 public:
  HomeWindows() = delete;

  static stage::Scene* parentsScene();
  static stage::Scene* otherAppsScene();
  static stage::Scene* profilesScene();
};
