// WordListsScreen: the "Word List" window for the screen table.
//
//   createScene()      over the home base, the model's built-in and user
//                      lists, and a delegate that logs every call
//                      ("word-lists: ..."), so a scripted run can check
//                      what a choice asks of the home screen;
//   myListsScene()     opened by the home screen on "My Lists", as a parent
//                      reaches it from a mode button;
//   listEditorScene()  the same with the new-list editor pushed, as after
//                      "+" (behind its gate when "WordListParentalGate" is on).
//
//   stage::Scene* scene = WordListsScreen::myListsScene();
//
// The home screen's window opens in the first frame, once it has entered.
#pragma once

namespace stage {
class Scene;
}

class WordListsScreen {
 public:
  WordListsScreen() = delete;
  static stage::Scene* createScene();
  static stage::Scene* myListsScene();
  static stage::Scene* listEditorScene();
  static constexpr int kSelectorTag = 17810010;
};
