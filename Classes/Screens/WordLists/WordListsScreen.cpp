/*
 * Builds scenes that show the word-list window in two ways. createScene puts a selector straight
 * onto a home base layer, with a delegate that mostly logs. The other two go through
 * homeOnMyLists, which has the real home screen open its own selector and then passes the table
 * found there to a callback. If a layer is not found, the scene is returned without the window.
 */
#include "Screens/WordLists/WordListsScreen.h"

#include <string>

#include "Model/TTSModel.h"
#include "Quiz/QuizWordList.h"
#include "Screens/HomeBaseLayer.h"
#include "Screens/HomeLayer.h"
#include "Screens/QuizSelectionProtocol.h"
#include "Screens/WordLists/QuizTableViewEditable.h"
#include "Screens/WordLists/QuizTopViewNode.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Log.h"

namespace {

// Logs what the home screen would be asked to do.
class LoggingSelection : public QuizSelectionProtocol {
 public:
  void quizWordListSelectedAndIsBuiltInQuiz(QuizWordList* list, bool isBuiltInQuiz) override {
    stage::log("word-lists: play %s%s", list ? list->getName().c_str() : "?", isBuiltInQuiz ? " built-in" : " user");
  }
  void saveUserQuizList() override { stage::log("word-lists: save user lists"); }
  void userQuizListNameChangedAndNewName(QuizWordList*, const std::string& newName) override {
    stage::log("word-lists: rename %s", newName.c_str());
  }
  void quizSelectionClosed() override { stage::log("word-lists: closed"); }
  // Unlike the other calls, this one does real work: the model makes the export, and a null list
  // gives an empty string.
  std::string exportUserQuiz(QuizWordList* list) override {
    return list ? TTSModel::getInstance()->exportUserQuiz(list) : std::string();
  }
};

// The selector keeps a plain pointer to its delegate, so the object is static and outlives the
// scenes that use it.
LoggingSelection& loggingSelection() {
  static LoggingSelection selection;
  return selection;
}

constexpr const char* kOpenKey = "myListsOpen";

// The home screen, its selector opened on "My Lists" in the first frame
// (kept paused until the scene runs; the home has entered by then), then
// `then` on the tab's table.
template <typename F>
stage::Scene* homeOnMyLists(F then) {
  stage::Scene* scene = HomeLayer::createScene();
  HomeLayer* home = scene->getChildByTag<HomeLayer*>(HomeLayer::kSceneTag);
  if (!home) return scene;
  scene->scheduleOnce(
      [home, then](float) {
        // Has to come before the window opens, because the selector reads the flag on entering to
        // choose its tab.
        TTSModel::getInstance()->showsUserLists = true;
        home->showDefaultQuizSelection();
        auto* selector = home->getChildByTag<QuizTopViewNode*>(HomeLayer::kQuizSelectorTag);
        auto* mine = selector ? dynamic_cast<QuizTableViewEditable*>(selector->getShownTable()) : nullptr;
        // The table exists only once the selector has entered, which is why the lookup waits for
        // the scheduled call.
        if (mine) then(mine);
      },
      0.f, kOpenKey);
  return scene;
}

}  // namespace

stage::Scene* WordListsScreen::createScene() {
  stage::Scene* scene = HomeBaseLayer::createScene();
  auto* home = scene ? scene->getChildByTag<HomeBaseLayer*>(HomeBaseLayer::kSceneTag) : nullptr;
  if (!home) return scene;
  TTSModel* model = TTSModel::getInstance();
  model->addModelListener(home);
  QuizTopViewNode* selector = QuizTopViewNode::create(model->getBuiltInQuiz(), model->getUserQuiz());
  if (!selector) return scene;
  selector->setQuizSelectionDelegate(&loggingSelection());
  home->addChild(selector, 10000, kSelectorTag);
  return scene;
}

stage::Scene* WordListsScreen::myListsScene() {
  return homeOnMyLists([](QuizTableViewEditable*) {});
}

stage::Scene* WordListsScreen::listEditorScene() {
  return homeOnMyLists([](QuizTableViewEditable* mine) { mine->addAction(); });
}
