#include "Screens/GameLayer.h"

#include "Screens/HomeLayer.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/TransitionScene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/events/EventListener.h"

GameLayer* GameLayer::create() {
  auto* layer = new GameLayer();
  return stage::finishCreate(layer, layer->init());
}

stage::Scene* GameLayer::createScene() {
  stage::Scene* scene = stage::Scene::create();
  if (!scene) return nullptr;
  if (GameLayer* layer = create()) scene->addChild(layer, 0, kSceneTag);
  return scene;
}

void GameLayer::initLayer() {
  auto* keys = stage::EventListenerKeyboard::create();
  keys->onKeyReleased = [this](stage::EventKeyboard::KeyCode key, stage::Event* event) {
    onKeyReleased(key, event);
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(keys, this);
}

void GameLayer::onKeyReleased(stage::EventKeyboard::KeyCode key, stage::Event*) {
  if (key != stage::EventKeyboard::KeyCode::KEY_BACK) return;
  stage::Director::getInstance()->replaceScene(
      stage::TransitionSlideInL::create(HomeLayer::kSlideDuration, HomeLayer::createScene()));
}
