// HomeBaseWindows: windows over the home base, as the screen table shows
// them for scripted runs: a model alert (the home base is the model's
// listener and hosts it), a yes/no question and the parents' help page.
//
//   stage::Scene* scene = HomeBaseWindows::alertScene();
#pragma once

namespace stage {
class Scene;
}

class HomeBaseWindows {
 public:
  HomeBaseWindows() = delete;

  // The model's "Import" alert over the home base.
  static stage::Scene* alertScene();
  // The reset-scores question over the home base (tag kQuestionTag).
  static stage::Scene* questionScene();
  // The parents' help page in a web window over the home base (kHelpTag).
  static stage::Scene* helpScene();

  static constexpr int kQuestionTag = 82000001;
  static constexpr int kHelpTag = 19900010;
};
