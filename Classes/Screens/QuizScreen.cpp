/*
 * Starts a quiz run without the home screen. It picks a built-in list, adds a view of the wanted
 * type to a game scene and registers that view for notifications and model events. The run is made
 * later, in a scheduled callback that hands it to the view, then activates the view and prepares
 * the restart, in that order.
 */
#include "Screens/QuizScreen.h"

#include <functional>

#include "App/AppConstants.h"
#include "Kestrova/Core/VQSingleton.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizList.h"
#include "Quiz/QuizPlayData.h"
#include "Quiz/Views/PracticeView.h"
#include "Quiz/Views/QuizView.h"
#include "Quiz/Views/ScrambledView.h"
#include "Screens/GameLayer.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Log.h"

QuizWordList* QuizScreen::firstList(const QuizList* tree) {
  if (tree == nullptr) return nullptr;
  for (QuizWordList* list : tree->getWordLists()) {
    if (!list->getWords().empty()) return list;
  }
  // A std::function, because the lambda has to call itself. A folder's whole subtree is searched
  // before its next sibling: if A has no words but its subfolder B does, B's list wins over one in
  // C, which follows A.
  std::function<QuizWordList*(const stage::Vector<QuizContainer*>&)> search =
      [&search](const stage::Vector<QuizContainer*>& folders) -> QuizWordList* {
    for (QuizContainer* folder : folders) {
      for (QuizWordList* list : folder->getWordLists()) {
        if (!list->getWords().empty()) return list;
      }
      if (QuizWordList* found = search(folder->getContainers())) return found;
    }
    return nullptr;
  };
  return search(tree->getContainers());
}

AlphabetView* QuizScreen::createView(const std::string& type) {
  if (type == "practice") return PracticeView::create();
  if (type == "scrambled") return ScrambledView::create();
  return QuizView::create();
}

stage::Scene* QuizScreen::createScene(const std::string& type) {
  stage::Scene* scene = GameLayer::createScene();
  auto* layer = scene->getChildByTag<GameLayer*>(GameLayer::kSceneTag);
  TTSModel* model = TTSModel::getInstance();
  QuizWordList* list = firstList(model->getBuiltInQuiz());
  // A view that is not a QuizView becomes null here and is caught by the test below.
  auto* view = dynamic_cast<QuizView*>(createView(type));
  if (layer == nullptr || list == nullptr || view == nullptr) {
    stage::log("\n## VQERROR::QuizScreen::createScene: no list or view for %s", type.c_str());
    return scene;
  }
  layer->addChild(view, 0, GameLayer::kViewTag);
  layer->initLayer();
  VQSingleton<VQNotification>::getInstance()->setNotificationListener(view);
  model->addModelListener(view);
  // Sent after the view is registered, so that the view is among the listeners.
  model->notifyEvent(AppConstants::TTSNOTIF_RESET_GAME);
  // The run (its shuffled order) is made in the scene's first frame, after
  // the program has seeded the random source, and well before the first ask.
  list->retain();
  layer->scheduleOnce(
      [view, list, type](float) {
        QuizPlayData* run = QuizPlayData::create();
        run->setIsBuiltInQuiz(true);
        run->setType(type);
        run->setWordList(list);
        run->startRegisterActivity();
        // Balances the retain made before scheduling, which kept the list alive until the run had
        // been given it.
        list->release();
        view->setQuizPlayData(run);
        view->willBeActivated();
        view->prepareQuizForRestart();
      },
      0.f, "startRun");
  return scene;
}
