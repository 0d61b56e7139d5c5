/*
 * Creates the layer and puts it into a fresh scene under a fixed tag, by which callers can fetch
 * it again.
 */
#include "Kestrova/Scenes/VQGameLayer.h"

#include "platform/engine/2d/Scene.h"

VQGameLayer* VQGameLayer::create() {
  auto* layer = new VQGameLayer();
  return stage::finishCreate(layer, layer->init());
}

stage::Scene* VQGameLayer::createScene() {
  stage::Scene* scene = stage::Scene::create();
  if (!scene) return nullptr;
  if (VQGameLayer* layer = create()) scene->addChild(layer, 0, kSceneTag);
  return scene;
}
