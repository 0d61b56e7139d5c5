// One frame of a busy board: 300 sprites, each running a repeating move and
// a rotation, stepped through the action manager and visited into the draw
// list.
#include <benchmark/benchmark.h>

#include "BusySpriteScene.h"
#include "platform/engine/renderer/Renderer.h"

namespace {

void BM_VisitAndActions300Sprites(benchmark::State& state) {
  stage::harness::EngineHarness engine;
  tbbench::runBusySpriteScene(engine);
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
