// One frame of a busy board: 300 sprites, each running a repeating move and
// a rotation, stepped through the action manager and visited into the draw
// list.
#include <benchmark/benchmark.h>

#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/TestPictures.h"

namespace {

void BM_VisitAndActions300Sprites(benchmark::State& state) {
  stage::harness::EngineHarness engine;
  const std::string picture = engine.writablePath() + "tile.png";
  stage::harness::writePng(picture, 115, 115);
  stage::Scene* scene = stage::Scene::create();
  stage::Director::getInstance()->runWithScene(scene);
  for (int i = 0; i < 300; ++i) {
    stage::Sprite* sprite = stage::Sprite::create(picture);
    sprite->setPosition(static_cast<float>(i % 20) * 50.f, static_cast<float>(i / 20) * 50.f);
    scene->addChild(sprite, i % 7);
    auto* move = stage::MoveBy::create(1.f + static_cast<float>(i % 5) * 0.1f, {30.f, 10.f});
    sprite->runAction(stage::RepeatForever::create(stage::Sequence::create(move, move->reverse())));
    sprite->runAction(stage::RepeatForever::create(stage::RotateBy::create(2.f, 360.f)));
  }
  engine.step();
  for (auto _ : state) {
    engine.step();
    benchmark::DoNotOptimize(stage::Director::getInstance()->getRenderer()->getCommandCount());
  }
  state.counters["commands"] =
      static_cast<double>(stage::Director::getInstance()->getRenderer()->getCommandCount());
}
BENCHMARK(BM_VisitAndActions300Sprites)->Unit(benchmark::kMicrosecond);

}  // namespace
