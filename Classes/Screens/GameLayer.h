// GameLayer: the layer of the game scene, which hosts the one board or quiz
// view (child kViewTag) that the home screen hands over. The back key first
// closes a window open over the view (the topmost, as its cross would), and
// otherwise leaves the game through the view's backHome, as the view's own
// home button does; a layer without a view slides a new home screen in by
// itself.
//
//   stage::Scene* scene = GameLayer::createScene();
//   auto* layer = scene->getChildByTag<GameLayer*>(GameLayer::kSceneTag);
//   layer->addChild(view, 0, GameLayer::kViewTag);
//   layer->initLayer();                       // the back key
#pragma once

#include "Kestrova/Scenes/VQGameLayer.h"
#include "platform/engine/events/Event.h"

class VQViewNode;
namespace stage {
class Scene;
}

class GameLayer : public VQGameLayer {
 public:
  static constexpr int kViewTag = 19890001;

  static GameLayer* create();
  // A new scene holding one new GameLayer tagged kSceneTag.
  static stage::Scene* createScene();

  // Registers the back-key listener.
  void initLayer();
  virtual void onKeyReleased(stage::EventKeyboard::KeyCode key, stage::Event* event);
  // The topmost window shown over the view and not already closing, or null.
  static VQViewNode* openWindowOf(stage::Node* view);

 protected:
  GameLayer() = default;
};
