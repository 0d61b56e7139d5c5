// VQGameLayer: the base of the game screen that hosts the board and the
// quiz views; a VQLayer that adds nothing.
//
//   stage::Scene* scene = VQGameLayer::createScene();
//   auto* layer = scene->getChildByTag<VQGameLayer*>(VQGameLayer::kSceneTag);
#pragma once

#include "Kestrova/Scenes/VQLayer.h"

namespace stage {
class Scene;
}

class VQGameLayer : public VQLayer {
 public:
  static constexpr int kSceneTag = 19950003;

  static VQGameLayer* create();
  // A new scene holding one new VQGameLayer tagged kSceneTag (the scene
  // alone when the layer can not be made).
  static stage::Scene* createScene();

 protected:
  VQGameLayer() = default;
};
