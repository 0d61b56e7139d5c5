// WordListsScreen: the "Word List" window over the home base, as the screen
// table shows it for scripted runs until the home screen opens it: the
// model's built-in and user lists, and a delegate that logs every call
// ("word-lists: ...").
//
//   stage::Scene* scene = WordListsScreen::createScene();
#pragma once

namespace stage {
class Scene;
}

class WordListsScreen {
 public:
  WordListsScreen() = delete;
  static stage::Scene* createScene();
  static constexpr int kSelectorTag = 17810010;
};
