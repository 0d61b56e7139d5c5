/*
 * Draws a bare home screen, just the background and the marketing button, and keeps it matched to
 * the window size. Entering the layer registers it for notifications and draws it. A FRAMESIZE
 * notification runs the same drawing path again at the new size.
 */
#include "Screens/HomeBaseLayer.h"

#include "App/AppConstants.h"
#include "App/LocaleHelper.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"

namespace {
// The background tag of the home screen's picture table.
constexpr int kBackgroundPictureTag = 19900001;
}  // namespace

HomeBaseLayer::HomeBaseLayer() { managedButtonTags_ = {kMarketingTag}; }

HomeBaseLayer* HomeBaseLayer::create() {
  auto* layer = new HomeBaseLayer();
  return stage::finishCreate(layer, layer->init());
}

stage::Scene* HomeBaseLayer::createScene() {
  stage::Scene* scene = stage::Scene::create();
  if (HomeBaseLayer* layer = create()) scene->addChild(layer, 0, kSceneTag);
  return scene;
}

void HomeBaseLayer::onEnter() {
  VQHomeLayer::onEnter();
  VQSingleton<VQNotification>::getInstance()->setNotificationListener(this);
  resetDraw();
}

void HomeBaseLayer::resetDraw() {
  // Removing the old background first keeps repeated redraws from stacking sprites under the same
  // tag.
  removeChildByTag(kBackgroundTag);
  if (stage::Sprite* background = VQNodeMaker::doBackground(LocaleHelper::pngByTag(kBackgroundPictureTag))) {
    addChild(background, 0, kBackgroundTag);
  }
  updateSimpleMarketingButton();
  showAllImmediatly(true);
}

stage::Vec2 HomeBaseLayer::positionToShowButton(int tag) {
  stage::Node* child = getChildByTag(tag);
  // A missing button or any other tag gives plain zero, without the visible origin added.
  if (!child || tag != kMarketingTag) return stage::Vec2::ZERO;
  VQDevice* device = VQDevice::getInstance();
  const stage::Rect box = child->getBoundingBox();
  // With the origin at 0, a screen 1024 wide and a button of 200 x 60, the centre lands at (924,
  // 30), flush with both edges.
  return device->getOrigin() + stage::Vec2(device->sizeWidth() - box.size.width * 0.5f, box.size.height * 0.5f);
}

void HomeBaseLayer::newNotification(const std::string& name) {
  if (name == AppConstants::FRAMESIZE) {
    setContentSize(VQDevice::getInstance()->getWinSize());
    resetDraw();
  }
}
