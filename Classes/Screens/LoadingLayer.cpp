#include "Screens/LoadingLayer.h"

#include "App/AppConstants.h"
#include "App/AppMapper.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Model/TTSModel.h"
#include "platform/engine/2d/Scene.h"

LoadingLayer* LoadingLayer::create() {
  auto* layer = new LoadingLayer();
  return stage::finishCreate(layer, layer->init());
}

stage::Scene* LoadingLayer::createScene() {
  stage::Scene* scene = stage::Scene::create();
  if (LoadingLayer* layer = create()) scene->addChild(layer);
  return scene;
}

void LoadingLayer::onEnter() {
  VQLayer::onEnter();
  VQSingleton<VQNotification>::getInstance()->setNotificationListener(this);
  TTSModel* model = TTSModel::getInstance();
  model->addModelListener(this);
  // The answers come back through the model while this layer listens.
  probeAnswerCount_ = 0;
  model->spellCheckerWorks = 0;
  VQSystemContext* context = VQSystemContext::getInstance();
  context->spellCheck(getOkWord());
  context->spellCheck(getKoWord());
  AppMapper::updateLoadingIndicator("0%");
  updateLoadingLabel();
}

void LoadingLayer::spellCheckerDid(const std::string& word, bool correct) {
  if ((word == getOkWord() && correct) || (word == getKoWord() && !correct)) ++probeAnswerCount_;
  if (probeAnswerCount_ > 1) TTSModel::getInstance()->spellCheckerWorks = 1;
}

void LoadingLayer::updateLoadingLabel() {
  loadingText_ = VQLocalization::getString("Loading...", "") + " (" +
                 TTSModel::getInstance()->getLoadingIndicator() + ")";
}

void LoadingLayer::newNotification(const std::string& name) {
  if (name == AppConstants::UPDATE_LOADING_INDIC) {
    updateLoadingLabel();
  } else if (name == AppConstants::ASSET_COPY_DONE_OK) {
    voiceCopy_ = VoiceCopy::kDone;
  } else if (name == AppConstants::ASSET_COPY_DONE_KO) {
    voiceCopy_ = VoiceCopy::kFailed;
  }
}
