/*
 * Runs the launch as a small loop around one question, whether the app has write access. Entering
 * the layer draws it and schedules the splash step, which either moves on to the loading scene or
 * puts up the permissions card. Closing the card asks the host, and its answer arrives through
 * newNotification, leading on or back to the card. No copy of the answer is stored: each decision
 * asks the system context again.
 */
#include "Screens/SplashLayer.h"

#include <algorithm>

#include "App/AppConstants.h"
#include "App/LocaleHelper.h"
#include "Kestrova/Cards/VQPolicyNode.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQPermissionType.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Model/TTSModel.h"
#include "Screens/LoadingLayer.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Log.h"

namespace {

// Each delayed step has its own key, so restarting the splash delay does not cancel a scene change
// that is already pending.
constexpr const char* kSplashStepKey = "splashStep";
constexpr const char* kGoOnKey = "splashGoOn";

bool writeGranted() { return VQSystemContext::getInstance()->isPermission(VQ_PERM_FILE_WRITE); }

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

stage::Sprite* SplashLayer::makeSplashPicture() {
  stage::Sprite* picture = stage::Sprite::create(kSplashPicture);
  if (!picture) {
    stage::log("\n## VQERROR::SplashLayer::makeSplashPicture: >%s< not found", kSplashPicture);
    return nullptr;
  }
  // The background is stretched over the visible area; the picture takes the
  // smaller of its two stretch factors so it stays whole and in proportion.
  VQDevice* device = VQDevice::getInstance();
  const stage::Size visible = device->getWinSize();
  const stage::Size size = picture->getContentSize();
  if (size.width > 0.f && size.height > 0.f) {
    // A 1000 x 500 picture in an 800 x 600 window has the factors 0.8 and 1.2; taking 0.8 draws it
    // 800 x 400. The size test above keeps a picture without extent from causing a division by
    // zero.
    picture->setScale(std::min(visible.width / size.width, visible.height / size.height));
  }
  picture->setPosition(device->getOrigin() + stage::Vec2(visible.width / 2.f, visible.height / 2.f));
  return picture;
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
  // A size change runs this again, so the old child goes before the new one is added. The z orders
  // 1, 2 and kCardZ (3) keep the picture above the background and the card above both.
  removeChildByTag(kBackgroundTag);
  if (stage::Sprite* background = VQNodeMaker::doBackground(LocaleHelper::pngByTag(kBackgroundTag))) {
    addChild(background, 1, kBackgroundTag);
  }
  if (_showsSplashPicture) {
    removeChildByTag(kSplashPictureTag);
    if (stage::Sprite* picture = makeSplashPicture()) addChild(picture, 2, kSplashPictureTag);
  }
  redrawPermissionCard();
}

void SplashLayer::startLayer() {
  // Cancelling first means a second call restarts the full delay and leaves one step pending.
  unschedule(kSplashStepKey);
  scheduleOnce([this](float) { removeSplashAndGoNext(); }, _splashDelay, kSplashStepKey);
}

void SplashLayer::removeSplashAndGoNext() {
  if (writeGranted()) {
    goOn();
  } else {
    showPermissionCard();
  }
}

void SplashLayer::goOn() {
  // Asked again because a grant notification comes straight here: the context decides, not the
  // name of the message.
  if (!writeGranted()) {
    showPermissionCard();
    return;
  }
  // Closing the card and a grant notification can both lead here within the delay; dropping the
  // earlier request leaves a single scene change. The delay also lets the calling handler return
  // before this layer is replaced.
  unschedule(kGoOnKey);
  scheduleOnce([](float) { stage::Director::getInstance()->replaceScene(LoadingLayer::createScene()); },
               kGoOnDelay, kGoOnKey);
}

void SplashLayer::dismissByViewNode(stage::Node* node) {
  if (!node || node->getTag() != kCardTag) return;
  // Access may have been granted while the card was open; then the host is not asked again.
  if (writeGranted()) {
    goOn();
  } else {
    // The host answers with PERM_WRITE_EXTERNAL_GRANTED or _REFUSED.
    VQSystemContext::getInstance()->requestPermission(VQ_PERM_FILE_WRITE);
  }
}

void SplashLayer::newNotification(const std::string& name) {
  if (name == AppConstants::FRAMESIZE) {
    resetDraw();
  } else if (name == AppConstants::PERM_WRITE_EXTERNAL_REFUSED) {
    // A refusal takes the same path as the end of the splash delay, so the card returns only if
    // access is still missing.
    removeSplashAndGoNext();
  } else if (name == AppConstants::PERM_WRITE_EXTERNAL_GRANTED) {
    goOn();
  }
  // "BOOTSTRAP" and the other names: nothing.
}

VQPolicyNode* SplashLayer::createPermissionCard() {
  const float scale = VQDevice::getInstance()->isTablet() ? 0.7f : 0.9f;
  // The title is put in after the lookup, so a translation can place "%s" anywhere in its
  // sentence.
  const std::string message =
      VQHelp::replace(VQLocalization::getString(
                          "%s requires certain permissions. These permissions allow the app to work properly.", ""),
                      "%s", LocaleHelper::getAppTitle());
  return VQPolicyNode::createWithTitle(scale, VQLocalization::getString("App permissions", ""), message);
}

void SplashLayer::showPermissionCard() {
  // One card at a time: a refusal that comes back before the old card has
  // gone replaces it.
  VQHelp::removeByTag(this, kCardTag);
  VQPolicyNode* card = createPermissionCard();
  if (!card) {
    stage::log("\n## VQERROR::SplashLayer::showPermissionCard: no card could be made");
    return;
  }
  // Delegate and tag are both set before the card shows: dismissByViewNode ignores a node without
  // kCardTag, and the launch could not continue from a closed card.
  card->viewNodeDelegate = this;
  addChild(card, kCardZ, kCardTag);
  card->selfShow();
}

void SplashLayer::redrawPermissionCard() {
  // With no card open the cast gives null and nothing is redrawn.
  if (auto* card = dynamic_cast<VQPolicyNode*>(getChildByTag(kCardTag))) {
    // A card sliding out is left to finish.
    if (!card->isClosing()) card->resetDraw();
  }
}
