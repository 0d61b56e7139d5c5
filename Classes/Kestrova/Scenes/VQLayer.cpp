#include "Kestrova/Scenes/VQLayer.h"

#include "Kestrova/Device/VQDevice.h"
#include "platform/engine/base/Director.h"

void VQLayer::showAllImmediatly(bool show) {
  for (int32_t tag : managedButtonTags_) {
    stage::Node* child = getChildByTag(tag);
    if (!child) continue;
    child->setPosition(show ? positionToShowButton(tag) : positionToHideButton(tag));
    child->setVisible(show);
  }
}

stage::Vec2 VQLayer::positionToShowButton(int) { return stage::Vec2(0.f, 0.f); }

stage::Vec2 VQLayer::positionToHideButton(int) { return stage::Vec2(0.f, 0.f); }

void VQLayer::quitApp() { stage::Director::getInstance()->end(); }

void VQLayer::onEnter() {
  stage::Layer::onEnter();
  setContentSize(VQDevice::getInstance()->getWinSize());
}

void VQLayer::onExit() {
  removeAllChildren();
  stage::Layer::onExit();
}
