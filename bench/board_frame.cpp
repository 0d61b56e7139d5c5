// The board as a child fills it, each against a reference in the same run:
//   - one frame (actions, visit, draw list) with the letters list's keys and
//     30 outlined tiles on the grid, against a plain scene of as many still
//     sprites as the board frame draws;
//   - one drop with its word check: a tile lifted off its cell is snapped back,
//     the words are found again and their spelling looked up in the view's
//     answer cache, the outlines updated.
#include <benchmark/benchmark.h>

#include <string>

#include "BoardBench.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/testing/TestPictures.h"

namespace {

constexpr int kTiles = 30;

size_t drawCommands() { return stage::Director::getInstance()->getRenderer()->getCommandCount(); }

// The full board of this file: keys, 30 tiles in words of five with a free
// cell between them, each word outlined and answered (right and wrong in
// turn, so both outlines show).
tbbench::Board fullBoard(stage::harness::EngineHarness& engine) {
  tbbench::Board board = tbbench::setUpBoard(true);
  // The view's entrance (its redraw steps) is over before the tiles come.
  engine.advance(1.0);
  static const char* const kLetters[] = {"c", "a", "t", "d", "o", "g", "s", "u", "n"};
  for (int placed = 0, cell = 0; placed < kTiles && cell < board.grid->getNbCases(); ++cell) {
    if (cell % 6 == 5) continue;
    LetterSprite* tile =
        LetterSprite::createWithLetterBGSwitch(LetterBO::create(kLetters[placed % 9], ""), 1.f, 115, true);
    tile->setScale(board.view->getLetterScale());
    tile->setPosition(board.grid->getPointForIndex(cell));
    board.view->addChild(tile, 500);
    board.grid->assignLetterToIndex(tile, cell);
    ++placed;
  }
  board.view->updateContour();
  bool right = true;
  for (VectorLetterSprite* word : board.view->getCurrentWords()) {
    board.view->spellCheckerDid(AlphabetView::getWordStringWithCaseAndForceLowerCase(word, true), right, true);
    right = !right;
  }
  board.view->checkCurrentWordsSpelling();
  engine.step();
  return board;
}

// How many draw commands one frame of the full board makes (counted once).
int boardFrameCommands() {
  static const int commands = [] {
    stage::harness::EngineHarness engine;
    fullBoard(engine);
    return static_cast<int>(drawCommands());
  }();
  return commands;
}

void BM_BoardFrameAlphabetAnd30OutlinedTiles(benchmark::State& state) {
  const int expected = boardFrameCommands();
  stage::harness::EngineHarness engine;
  tbbench::Board board = fullBoard(engine);
  for (auto _ : state) {
    engine.step();
    benchmark::DoNotOptimize(drawCommands());
  }
  state.counters["commands"] = static_cast<double>(drawCommands());
  state.counters["words"] = static_cast<double>(board.view->getCurrentWords().size());
  if (static_cast<int>(drawCommands()) != expected) state.SkipWithError("the board frame changed its size");
}
BENCHMARK(BM_BoardFrameAlphabetAnd30OutlinedTiles)->Unit(benchmark::kMicrosecond);

void BM_PlainVisitOfAsManySprites(benchmark::State& state) {
  const int count = boardFrameCommands();
  stage::harness::EngineHarness engine;
  const std::string picture = engine.writablePath() + "tile.png";
  stage::harness::writePng(picture, 115, 115);
  stage::Scene* scene = stage::Scene::create();
  stage::Director::getInstance()->runWithScene(scene);
  for (int i = 0; i < count; ++i) {
    stage::Sprite* sprite = stage::Sprite::create(picture);
    // All inside the frame, so none is culled.
    sprite->setPosition(static_cast<float>(i % 20) * 50.f, static_cast<float>(i / 20 % 15) * 50.f);
    scene->addChild(sprite, i % 7);
  }
  engine.step();
  for (auto _ : state) {
    engine.step();
    benchmark::DoNotOptimize(drawCommands());
  }
  state.counters["commands"] = static_cast<double>(drawCommands());
}
BENCHMARK(BM_PlainVisitOfAsManySprites)->Unit(benchmark::kMicrosecond);

void BM_DropWithItsWordCheck(benchmark::State& state) {
  stage::harness::EngineHarness engine;
  tbbench::Board board = fullBoard(engine);
  LetterSprite* dropped = board.view->getCurrentWords().back()->_letters.back();
  const stage::Vec2 released = dropped->getPosition() + stage::Vec2(12.f, -7.f);
  const size_t words = board.view->getCurrentWords().size();
  if (words < 2) state.SkipWithError("the board holds fewer words than it should");
  for (auto _ : state) {
    board.grid->removeLetter(dropped);
    dropped->setPosition(released);
    const stage::Vec2 snapped = board.grid->findPlaceForLetter(dropped);
    dropped->setPosition(snapped);
    board.view->updateContour();
    benchmark::DoNotOptimize(snapped);
  }
  if (dropped->getPosition().x < 0 || board.view->getCurrentWords().size() != words) {
    state.SkipWithError("the tile did not go back into its word");
  }
  state.counters["words"] = static_cast<double>(board.view->getCurrentWords().size());
}
BENCHMARK(BM_DropWithItsWordCheck)->Unit(benchmark::kMicrosecond);

}  // namespace
