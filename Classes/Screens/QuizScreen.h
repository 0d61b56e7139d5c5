// QuizScreen: a run as the screen table's "quiz", "practice" and
// "scrambled": the first built-in word list (the user root's copy of the
// built-in lists when there is one) played in a game scene, the run
// registered and the view prepared as the home screen does when a list is
// chosen.
//
//   director->runWithScene(QuizScreen::createScene("default"));
#pragma once

#include <string>

namespace stage {
class Scene;
}
class AlphabetView;
class QuizList;
class QuizWordList;

class QuizScreen {
 public:
  QuizScreen() = delete;

  // A game scene playing a run of the type ("default", "practice" or
  // "scrambled"); the scene alone when no list or view can be had.
  static stage::Scene* createScene(const std::string& type);
  // The first list holding words, depth first (top-level lists before
  // folders); null when there is none.
  static QuizWordList* firstList(const QuizList* tree);
  // A new view of the run type ("practice", "scrambled", else the quiz);
  // null when it can not be made.
  static AlphabetView* createView(const std::string& type);
};
