// The board's grid under load, each against a reference in the same run:
//   - one board frame (actions, visit and draw list) with a key for every
//     entry of the letters list and a board tile in every cell, against the
//     300-sprite reference scene;
//   - one drop on a full grid (findPlaceForLetter, then getWords), against a
//     plain nearest-centre scan of the same cells;
//   - one frame with 18 fireworks running.
#include <benchmark/benchmark.h>

#include "BoardBench.h"
#include "Board/Fireworks.h"
#include "BusySpriteScene.h"
#include "Kestrova/Device/AppHelper.h"
#include "platform/engine/renderer/Renderer.h"

namespace {

using tbbench::Board;
using tbbench::fillGrid;
using tbbench::setUpBoard;

void BM_BoardFrameFullKeyboardAndGrid(benchmark::State& state) {
  stage::harness::EngineHarness engine;
  Board board = setUpBoard(true);
  fillGrid(board);
  engine.step();
  for (auto _ : state) {
    engine.step();
    benchmark::DoNotOptimize(stage::Director::getInstance()->getRenderer()->getCommandCount());
  }
  state.counters["commands"] =
      static_cast<double>(stage::Director::getInstance()->getRenderer()->getCommandCount());
  state.counters["cells"] = board.grid->getNbCases();
}
BENCHMARK(BM_BoardFrameFullKeyboardAndGrid)->Unit(benchmark::kMicrosecond);

void BM_ReferenceFrame300Sprites(benchmark::State& state) {
  stage::harness::EngineHarness engine;
  tbbench::runBusySpriteScene(engine);
  engine.step();
  for (auto _ : state) {
    engine.step();
    benchmark::DoNotOptimize(stage::Director::getInstance()->getRenderer()->getCommandCount());
  }
}
BENCHMARK(BM_ReferenceFrame300Sprites)->Unit(benchmark::kMicrosecond);

void BM_DropOnFullGrid(benchmark::State& state) {
  stage::harness::EngineHarness engine;
  Board board = setUpBoard(false);
  std::vector<LetterSprite*> tiles = fillGrid(board);
  LetterSprite* dropped = tiles[tiles.size() / 2];
  const stage::Vec2 at = dropped->getPosition() + stage::Vec2(12.f, -7.f);
  for (auto _ : state) {
    dropped->setPosition(at);
    benchmark::DoNotOptimize(board.grid->findPlaceForLetter(dropped));
    benchmark::DoNotOptimize(board.grid->getWords(kWordBuildingAllTiles).size());
  }
}
BENCHMARK(BM_DropOnFullGrid)->Unit(benchmark::kMicrosecond);

void BM_PlainScanOfTheCells(benchmark::State& state) {
  stage::harness::EngineHarness engine;
  Board board = setUpBoard(false);
  std::vector<stage::Vec2> centres;
  for (int i = 0; i < board.grid->getNbCases(); ++i) centres.push_back(board.grid->getPointForIndex(i));
  const stage::Vec2 at = centres[centres.size() / 2] + stage::Vec2(12.f, -7.f);
  for (auto _ : state) {
    float best = 1e8f;
    int index = -1;
    for (size_t i = 0; i < centres.size(); ++i) {
      const float dx = centres[i].x - at.x, dy = centres[i].y - at.y;
      const float distance = dx * dx + dy * dy;
      if (distance <= best) {
        best = distance;
        index = static_cast<int>(i);
      }
    }
    benchmark::DoNotOptimize(index);
  }
}
BENCHMARK(BM_PlainScanOfTheCells)->Unit(benchmark::kMicrosecond);

void BM_FrameWithEighteenFireworks(benchmark::State& state) {
  stage::harness::EngineHarness engine;
  Board board = setUpBoard(false);
  Fireworks* fireworks = Fireworks::createWithView(board.view);
  board.view->addChild(fireworks, Fireworks::kOverlayZ);
  fireworks->start();
  // Nine fingers down and nine lifted: 18 systems, the most it keeps.
  std::vector<stage::Touch*> touches;
  for (int i = 0; i < 18; ++i) {
    touches.push_back(stage::Touch::create(i, stage::Vec2(60.f + 50.f * static_cast<float>(i), 400.f)));
    touches.back()->retain();
  }
  fireworks->onTouchesBegan(std::vector<stage::Touch*>(touches.begin(), touches.begin() + 9), nullptr);
  fireworks->onTouchesEnded(std::vector<stage::Touch*>(touches.begin(), touches.begin() + 9), nullptr);
  fireworks->onTouchesBegan(std::vector<stage::Touch*>(touches.begin() + 9, touches.end()), nullptr);
  engine.advance(0.5);
  state.counters["fireworks"] = static_cast<double>(fireworks->trackedCount() + fireworks->fadingCount());
  for (auto _ : state) {
    engine.step();
    benchmark::DoNotOptimize(stage::Director::getInstance()->getRenderer()->getCommandCount());
  }
  for (stage::Touch* touch : touches) touch->release();
}
// 4 s of frames: the lifted fingers' fireworks are removed after 5 s.
BENCHMARK(BM_FrameWithEighteenFireworks)->Unit(benchmark::kMicrosecond)->Iterations(240);

}  // namespace
