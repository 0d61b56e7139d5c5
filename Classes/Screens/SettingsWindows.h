// SettingsWindows: the settings screen, the user list and the exceptions
// list, each as the main list of a modal window over the home base, as the
// screen table shows them for scripted runs and for trying them in the
// desktop window.
//
//   stage::Scene* scene = SettingsWindows::settingsScene();
#pragma once

namespace stage {
class Scene;
}

class SettingsWindows {
 public:
  SettingsWindows() = delete;

  static constexpr int kModalTag = 82000010;

  // The "VQSettings" list on a store bound to VQSettingsCurrent.plist (made
  // from the defaults first when it is missing).
  static stage::Scene* settingsScene();
  // The user list ("Select User").
  static stage::Scene* usersScene();
  // The pronunciation exceptions ("Exceptions"); with `newException` the
  // editor of a new exception is opened over the list, as "+" opens it.
  static stage::Scene* exceptionsScene(bool newException);
};
