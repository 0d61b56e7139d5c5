// The free board with 30 tiles on it, each with its outline (the wrong ones
// pulsing, the spell checker counted as working), in the same run:
//   - one board frame (actions, visit and draw list) of the view;
//   - one drag step: a finger's move of a held tile, through the touch
//     controller, with the cell search, the word recomputation and the
//     spelling check it brings (the finger moves fast, so nothing is spoken);
//   - one drop of a tile completing a word: the snap, the word recomputation,
//     the spelling check (the host's answers cached, or not yet) and the
//     speech request up to the hand-over to the host (the clock moves on
//     1.1 s a drop, so every drop speaks; the pipeline is made idle again).
#include <benchmark/benchmark.h>

#include "Board/AlphabetTouchController.h"
#include "Board/AlphabetView.h"
#include "Board/GridSupport.h"
#include "BenchFolder.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Model/TTSModel.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/events/Touch.h"
#include "platform/engine/renderer/Renderer.h"

namespace {

constexpr int kTiles = 30;

// A board view whose keyboard line stands where the letter keyboard ends,
// with tiles put on it as the profanity replacement puts them.
class BenchView : public AlphabetView {
 public:
  static BenchView* create() {
    auto* view = new BenchView();
    return stage::finishCreate(view, view->initAlphabetView());
  }
  int getMinYForLetters() const override { return 190; }
  LetterSprite* put(const std::string& letter, int cell) {
    LetterSprite* tile = LetterSprite::createWithLetterBGSwitch(LetterBO::create(letter, ""), _ratio, _tileSize, true);
    if (tile == nullptr) return nullptr;
    tile->setScale(_letterScale);
    tile->setPosition(getGridSupport()->getPointForIndex(cell) + VQDevice::getInstance()->getOrigin());
    getLettersLayer()->addChild(tile, _letterZOrder++);
    _lettersSpritesAdded.pushBack(tile);
    getGridSupport()->assignLetterToIndex(tile, cell);
    addContourToLetter(tile);
    return tile;
  }

 private:
  BenchView() = default;
};

// The screen, the sheets and a running scene with the view and its 30
// tiles in words of three and four, one empty cell between words.
BenchView* setUpBoard(stage::harness::EngineHarness& engine) {
  tbbench::makeBenchFolder("bench-drag");
  stage::FileUtils::getInstance()->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
  VQDevice::getInstance()->updateScreenView(stage::Size(1024, 768), true);
  auto* frames = stage::SpriteFrameCache::getInstance();
  frames->addSpriteFramesWithFile("letters-board.plist");
  frames->addSpriteFramesWithFile("contour-wrong-animated.plist");
  TTSModel::getInstance()->spellCheckerWorks = 1;
  stage::Scene* scene = stage::Scene::create();
  stage::Director::getInstance()->runWithScene(scene);
  BenchView* view = BenchView::create();
  scene->addChild(view);
  // The scene entry's redraw clears the board: it runs first.
  engine.advance(0.1);
  static const char* const kWords[] = {"cat", "dogs", "sun", "mat", "frog", "bus", "pin", "lamp", "hat"};
  int cell = 0;
  int placed = 0;
  for (const char* word : kWords) {
    for (const char* c = word; *c != '\0' && placed < kTiles; ++c, ++placed) view->put(std::string(1, *c), cell++);
    ++cell;
  }
  view->updateWords();
  view->updateWrongAnimatedContour();
  return view;
}

void BM_BoardFrameThirtyOutlinedTiles(benchmark::State& state) {
  stage::harness::EngineHarness engine;
  BenchView* view = setUpBoard(engine);
  engine.step();
  for (auto _ : state) {
    engine.step();
    benchmark::DoNotOptimize(stage::Director::getInstance()->getRenderer()->getCommandCount());
  }
  state.counters["tiles"] = static_cast<double>(view->getLettersSpritesAdded().size());
  state.counters["commands"] = static_cast<double>(stage::Director::getInstance()->getRenderer()->getCommandCount());
}
BENCHMARK(BM_BoardFrameThirtyOutlinedTiles)->Unit(benchmark::kMicrosecond);

void BM_DragStepOverThirtyTiles(benchmark::State& state) {
  stage::harness::EngineHarness engine;
  BenchView* view = setUpBoard(engine);
  engine.step();
  // A finger holds the middle tile and moves it between its cell and the
  // free cell after its word, and back.
  LetterSprite* tile = view->getLettersSpritesAdded().at(kTiles / 2);
  const stage::Vec2 home = tile->getPosition();
  const stage::Vec2 away = home + stage::Vec2(view->getGridSupport()->getCaseWidth() * 2.f, 0.f);
  stage::Touch* touch = stage::Touch::create(1, home);
  touch->retain();
  AlphabetTouchController* controller = view->getTouchController();
  controller->ccTouchesBegan({touch}, nullptr);
  bool out = true;
  for (auto _ : state) {
    touch->setTouchInfo(1, out ? away : home);
    controller->ccTouchesMoved({touch}, nullptr);
    out = !out;
  }
  state.counters["words"] = static_cast<double>(view->getCurrentWords().size());
  controller->ccTouchesEnded({touch}, nullptr);
  touch->release();
}
BENCHMARK(BM_DragStepOverThirtyTiles)->Unit(benchmark::kMicrosecond);

void BM_DropCompletingAWord(benchmark::State& state) {
  stage::harness::EngineHarness engine;
  BenchView* view = setUpBoard(engine);
  engine.step();
  const bool cached = state.range(0) == 1;
  if (cached) {
    for (VectorLetterSprite* word : view->getCurrentWords()) {
      view->spellCheckerDid(AlphabetView::getWordStringWithCaseAndForceLowerCase(word, true), true, true);
    }
  }
  TTSInstance::getInstance()->setView(view);
  LetterSprite* tile = view->getLettersSpritesAdded().at(kTiles / 2);
  for (auto _ : state) {
    engine.clock().advance(1.1);
    tile->stopAllActions();
    view->letterHasEndedMoving(tile, true, false, nullptr);
    TTSInstance::getInstance()->resetSpeakingControl();
  }
  state.counters["cached"] = static_cast<double>(view->spellCheckCacheSize());
  TTSInstance::getInstance()->setView(nullptr);
}
BENCHMARK(BM_DropCompletingAWord)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
