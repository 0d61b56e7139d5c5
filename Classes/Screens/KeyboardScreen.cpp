/*
 * Puts a bare board view into a new game scene, makes it the notification and model listener, then
 * resets it.
 */
#include "Screens/KeyboardScreen.h"

#include "App/AppConstants.h"
#include "Board/AbstractView.h"
#include "Kestrova/Core/VQSingleton.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Scenes/VQGameLayer.h"
#include "Model/TTSModel.h"
#include "platform/engine/2d/Scene.h"

stage::Scene* KeyboardScreen::createScene() {
  stage::Scene* scene = VQGameLayer::createScene();
  stage::Node* layer = scene->getChildByTag(VQGameLayer::kSceneTag);
  AbstractView* view = AbstractView::create();
  if (layer == nullptr || view == nullptr) return scene;
  layer->addChild(view, 0, kViewTag);
  TTSModel* model = TTSModel::getInstance();
  view->setTheBackground(model->getFileForBackground());
  VQSingleton<VQNotification>::getInstance()->setNotificationListener(view);
  model->addModelListener(view);
  // The reset is handed straight to the view, once its background is set and it is registered with
  // the model.
  view->modelChanged(AppConstants::TTSNOTIF_RESET_GAME);
  return scene;
}
