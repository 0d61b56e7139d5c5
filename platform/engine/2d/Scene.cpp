/*
 * Sizes a new scene to the window; ignoring the anchor for positioning keeps the middle anchor
 * from shifting it.
 */
#include "platform/engine/2d/Scene.h"

#include "platform/engine/base/Director.h"

namespace stage {

Scene* Scene::create() {
  auto* scene = new Scene();
  return finishCreate(scene, scene->init());
}

bool Scene::init() {
  ignoreAnchorPointForPosition_ = true;
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  setContentSize(Director::getInstance()->getWinSize());
  return true;
}

}  // namespace stage
