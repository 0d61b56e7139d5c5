/*
 * Sizes the layer to the window on entry, empties it on exit, and moves tagged children between
 * the two places given by virtual methods that subclasses override.
 */
#include "Kestrova/Scenes/VQLayer.h"

#include "Kestrova/Device/VQDevice.h"
#include "platform/engine/base/Director.h"

VQLayer* VQLayer::create() {
  auto* layer = new VQLayer();
  return stage::finishCreate(layer, layer->init());
}

void VQLayer::onEnter() {
  stage::Layer::onEnter();
  setContentSize(VQDevice::getInstance()->getWinSize());
}

void VQLayer::onExit() {
  // Children go first, so the base class leaves the scene with an empty layer; pointers a subclass
  // keeps to them must not be relied on after this.
  removeAllChildren();
  stage::Layer::onExit();
}

void VQLayer::showAllImmediatly(bool show) {
  for (int32_t tag : managedButtonTags_) {
    stage::Node* child = getChildByTag(tag);
    if (!child) continue;
    child->setPosition(show ? positionToShowButton(tag) : positionToHideButton(tag));
    child->setVisible(show);
  }
}

stage::Vec2 VQLayer::positionToShowButton(int) { return stage::Vec2::ZERO; }

stage::Vec2 VQLayer::positionToHideButton(int) { return stage::Vec2::ZERO; }

void VQLayer::quitApp() { stage::Director::getInstance()->end(); }
