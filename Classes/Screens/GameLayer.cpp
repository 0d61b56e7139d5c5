#include "Screens/GameLayer.h"

#include "Board/AbstractView.h"
#include "Kestrova/Windows/VQViewNode.h"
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

VQViewNode* GameLayer::openWindowOf(stage::Node* view) {
  VQViewNode* top = nullptr;
  for (stage::Node* child : view->getChildren()) {
    auto* window = dynamic_cast<VQViewNode*>(child);
    if (window == nullptr || window->isHiding() || !window->isVisible()) continue;
    // Children are kept in order of arrival: a later one of the same z is on top.
    if (top == nullptr || window->getLocalZOrder() >= top->getLocalZOrder()) top = window;
  }
  return top;
}

void GameLayer::onKeyReleased(stage::EventKeyboard::KeyCode key, stage::Event*) {
  if (key != stage::EventKeyboard::KeyCode::KEY_BACK) return;
  if (auto* view = getChildByTag<AbstractView*>(kViewTag)) {
    // A window over the view (the options, an alert, a gate, a question)
    // closes first, as its cross does; the board is not left behind it.
    if (VQViewNode* window = openWindowOf(view)) {
      window->dismiss();
      return;
    }
    // The view leaves as its own home button does: speech stopped, its run's
    // reports saved, a new home screen sliding in.
    view->backHome();
    return;
  }
  stage::Director::getInstance()->replaceScene(
      stage::TransitionSlideInL::create(HomeLayer::kSlideDuration, HomeLayer::createScene()));
}
