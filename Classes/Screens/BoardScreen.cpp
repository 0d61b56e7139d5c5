/*
 * Assembles the board scene in a fixed order: the view joins the layer before initLayer runs, is
 * then registered as a listener, and gets the reset and activation calls last.
 */
#include "Screens/BoardScreen.h"

#include "App/AppConstants.h"
#include "Board/AlphabetView.h"
#include "Kestrova/Core/VQSingleton.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Model/TTSModel.h"
#include "Screens/GameLayer.h"
#include "platform/engine/2d/Scene.h"

stage::Scene* BoardScreen::createScene() {
  stage::Scene* scene = GameLayer::createScene();
  auto* layer = scene->getChildByTag<GameLayer*>(GameLayer::kSceneTag);
  AlphabetView* view = AlphabetView::create();
  // Leaves before any registration, so neither the notifications nor the model receive a null
  // view.
  if (layer == nullptr || view == nullptr) return scene;
  layer->addChild(view, 0, GameLayer::kViewTag);
  layer->initLayer();
  VQSingleton<VQNotification>::getInstance()->setNotificationListener(view);
  TTSModel* model = TTSModel::getInstance();
  model->addModelListener(view);
  view->modelChanged(AppConstants::TTSNOTIF_RESET_GAME);
  view->willBeActivated();
  return scene;
}
