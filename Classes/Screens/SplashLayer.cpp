#include "Screens/SplashLayer.h"

#include "App/AppConstants.h"
#include "App/LocaleHelper.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQPermissionType.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Model/TTSModel.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/2d/SpriteFrameCache.h"

namespace {

constexpr const char* kSplashStepKey = "splashStep";

}  // namespace

SplashLayer* SplashLayer::create() {
  auto* layer = new SplashLayer();
  return stage::finishCreate(layer, layer->init());
}

stage::Scene* SplashLayer::createScene() {
  stage::Scene* scene = stage::Scene::create();
  if (SplashLayer* layer = create()) scene->addChild(layer, 0, kSceneTag);
  return scene;
}

void SplashLayer::onEnter() {
  VQLayer::onEnter();
  VQSingleton<VQNotification>::getInstance()->setNotificationListener(this);
  TTSModel* model = TTSModel::getInstance();
  if (!model->getInitAllDone()) model->initAll();
  resetDraw();
  startLayer();
}

void SplashLayer::resetDraw() {
  stage::SpriteFrameCache::getInstance()->removeSpriteFrames();
  removeChildByTag(kBackgroundTag);
  stage::Sprite* background = VQNodeMaker::doBackground(LocaleHelper::pngByTag(kBackgroundTag));
  if (background) addChild(background, 1, kBackgroundTag);
  if (!showsSplashPicture_) return;
  removeChildByTag(kSplashPictureTag);
  stage::Sprite* picture = stage::Sprite::create(kSplashPicture);
  if (!picture) return;
  // The background is stretched to the visible area; the picture keeps its
  // own proportions and design size, centred over it.
  VQDevice* device = VQDevice::getInstance();
  const stage::Size visible = device->getWinSize();
  picture->setPosition(device->getOrigin() + stage::Vec2(visible.width / 2.f, visible.height / 2.f));
  addChild(picture, 2, kSplashPictureTag);
}

void SplashLayer::startLayer() {
  unschedule(kSplashStepKey);
  scheduleOnce([this](float) { removeSplashAndGoNext(); }, splashDelay_, kSplashStepKey);
}

void SplashLayer::removeSplashAndGoNext() {
  VQSystemContext* context = VQSystemContext::getInstance();
  if (context->isPermission(VQ_PERM_FILE_WRITE)) {
    goOn();
    return;
  }
  // The host answers with PERM_WRITE_EXTERNAL_GRANTED or _REFUSED.
  context->requestPermission(VQ_PERM_FILE_WRITE);
}

void SplashLayer::goOn() {
  permissionGranted_ = VQSystemContext::getInstance()->isPermission(VQ_PERM_FILE_WRITE);
}

void SplashLayer::newNotification(const std::string& name) {
  if (name == AppConstants::FRAMESIZE) {
    resetDraw();
  } else if (name == AppConstants::PERM_WRITE_EXTERNAL_GRANTED) {
    goOn();
  }
  // "BOOTSTRAP", a refusal (the app waits without write access) and the
  // other names: nothing.
}
