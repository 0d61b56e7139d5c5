/*
 * Shows the permission card when a home base layer is first entered, with the layer as the card's
 * delegate. The card is looked up by its tag when needed, so no pointer to it is kept that could
 * outlive it.
 */
#include "Screens/PolicyScreen.h"

#include "App/AppConstants.h"
#include "Kestrova/Cards/VQPolicyNode.h"
#include "Screens/SplashLayer.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Log.h"

PolicyScreen* PolicyScreen::create() {
  auto* layer = new PolicyScreen();
  return stage::finishCreate(layer, layer->init());
}

stage::Scene* PolicyScreen::createScene() {
  stage::Scene* scene = stage::Scene::create();
  if (PolicyScreen* layer = create()) scene->addChild(layer, 0, kSceneTag);
  return scene;
}

void PolicyScreen::onEnter() {
  HomeBaseLayer::onEnter();
  if (cardShown_) return;
  // Set before the card is made, so a later entry does not try again even if creation failed.
  cardShown_ = true;
  VQPolicyNode* card = SplashLayer::createPermissionCard();
  if (!card) return;
  card->viewNodeDelegate = this;
  addChild(card, kCardZ, kCardTag);
  card->selfShow();
}

void PolicyScreen::newNotification(const std::string& name) {
  HomeBaseLayer::newNotification(name);
  if (name != AppConstants::FRAMESIZE) return;
  auto* card = dynamic_cast<VQPolicyNode*>(getChildByTag(kCardTag));
  // A card already on its way out is not rebuilt.
  if (card && !card->isClosing()) card->resetDraw();
}

void PolicyScreen::dismissByViewNode(stage::Node* node) {
  if (node && node->getTag() == kCardTag) stage::log("policy card closed");
}
