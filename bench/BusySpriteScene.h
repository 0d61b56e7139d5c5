// The reference scene of the frame benchmarks: 300 sprites of 115 x 115,
// each running a repeating move and a rotation, in the running scene.
#pragma once

#include <string>

#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/base/Director.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/TestPictures.h"

namespace tbbench {

inline stage::Scene* runBusySpriteScene(const stage::harness::EngineHarness& engine, int count = 300) {
  const std::string picture = engine.writablePath() + "tile.png";
  stage::harness::writePng(picture, 115, 115);
  stage::Scene* scene = stage::Scene::create();
  stage::Director::getInstance()->runWithScene(scene);
  for (int i = 0; i < count; ++i) {
    stage::Sprite* sprite = stage::Sprite::create(picture);
    sprite->setPosition(static_cast<float>(i % 20) * 50.f, static_cast<float>(i / 20) * 50.f);
    scene->addChild(sprite, i % 7);
    auto* move = stage::MoveBy::create(1.f + static_cast<float>(i % 5) * 0.1f, {30.f, 10.f});
    sprite->runAction(stage::RepeatForever::create(stage::Sequence::create(move, move->reverse())));
    sprite->runAction(stage::RepeatForever::create(stage::RotateBy::create(2.f, 360.f)));
  }
  return scene;
}

}  // namespace tbbench
