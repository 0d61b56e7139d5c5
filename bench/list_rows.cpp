// A long list screen: 1,000 clickable rows of 40-letter texts in a list
// controller of the modal table size. Building it (init to every row
// placed), and one frame while a finger drags it (injected touch,
// scheduler, visit into the draw list), beside the engine's plain visit of
// 1,000 sprites. The draw commands of a frame are counted: rows outside the
// controller's box cost none.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Lists/VQScrollNode.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/InputInjector.h"
#include "platform/testing/TestPictures.h"

namespace {

// Both the list and the plain sprite scene take their count from here, so the two frames stay
// comparable when it changes.
constexpr int kRows = 1000;

// The loop over the rows reads rowCount, which rebuildIndex sets, so the index has to be rebuilt
// before the rows are placed. The list is also the delegate of each of its cells.
class LongList : public VQScrollNode, public VQCellProtocol {
 public:
  static LongList* create(const stage::Size& size) {
    auto* list = new LongList();
    return stage::finishCreate(list, list->initAsSubViewAndType(size, false, VQ_SCROLL_TITLE_CLOSE, "Words", false));
  }
  void onVQEnter() override { rebuildScrollView(); }
  void rebuildIndex() override { rowCount = kRows; }
  void rebuildScrollView() override {
    VQScrollNode::rebuildScrollView();
    stage::ui::ScrollView* view = getScrollView(false);
    float y = getStartY();
    for (int i = 0; i < rowCount; ++i) {
      const float h = heightForRowAtIndex(i);
      // The height comes off before the row is placed, so row 0 sits one row below the start. With
      // a start of 44000 and rows of 44, row 0 lands at 43956 and row 999 at 0.
      y -= h;
      VQCellLayout* cell = VQCellLayout::create({panelSize.width, h});
      cell->setDelegate(this);
      std::string text = "Row " + std::to_string(i) + " ";
      // Pads to the same length whatever the number: "Row 7 " gets 34 letters, "Row 999 " gets 32.
      text.resize(40, 'w');
      cell->updateCell(i, text, M_CELL_BUTTON);
      cell->setPosition(0.f, y);
      view->addChild(cell, 50, i);
    }
  }
  // A click does nothing, so a touch taken for one adds no work of its own.
  void tagDidClick(VQCellLayout*, int) override {}
};

struct Setting {
  Setting() {
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
    VQDevice::resetForTesting();
    VQDevice::getInstance()->updateScreenView({1024, 768}, true);
    scene = stage::Scene::create();
    stage::Director::getInstance()->runWithScene(scene);
    controller = VQScrollController::create();
    // The table size is asked of the device, so the screen size has to be set first.
    controller->setContentSize(VQDevice::getInstance()->getModalTableSize());
    controller->setPosition(48.f, 48.f);
    scene->addChild(controller);
    engine.step();
  }
  // As a member, the harness is up before the constructor's body uses the files, the device and
  // the director.
  stage::harness::EngineHarness engine;
  stage::Scene* scene = nullptr;
  VQScrollController* controller = nullptr;
};

void BM_BuildThousandRowList(benchmark::State& state) {
  Setting setting;
  const stage::Size size = setting.controller->getContentSize();
  for (auto _ : state) {
    LongList* list = LongList::create(size);
    benchmark::DoNotOptimize(list);
    // Freeing the 1,000 rows stays out of the timing, but happens in every round so that lists
    // don't pile up in memory.
    state.PauseTiming();
    stage::AutoreleasePool::getInstance().clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildThousandRowList)->Unit(benchmark::kMillisecond);

void BM_DragFrameThousandRowList(benchmark::State& state) {
  Setting setting;
  LongList* list = LongList::create(setting.controller->getContentSize());
  setting.controller->addMainViewAndSubHide(list, false);
  // The step that first shows the list is taken here, outside the timed frames.
  setting.engine.step();
  stage::harness::InputInjector input;
  float y = 200.f;
  float step = 3.f;
  input.touchBegin(1, {500.f, y});
  for (auto _ : state) {
    y += step;
    // The finger turns after it has passed a limit: from 200 it climbs to 602, then goes down to
    // 149 and up again, so the drag can last any number of frames.
    if (y > 600.f || y < 150.f) step = -step;
    input.touchMove(1, {500.f, y});
    setting.engine.step();
  }
  input.touchEnd(1, {500.f, y});
  // No step follows the end of the touch, so this is the count of the last dragged frame.
  state.counters["commands"] =
      static_cast<double>(stage::Director::getInstance()->getRenderer()->getCommandCount());
}
BENCHMARK(BM_DragFrameThousandRowList)->Unit(benchmark::kMicrosecond);

void BM_PlainVisitThousandSprites(benchmark::State& state) {
  stage::harness::EngineHarness engine;
  const std::string picture = engine.writablePath() + "row.png";
  stage::harness::writePng(picture, 60, 60);
  stage::Scene* scene = stage::Scene::create();
  stage::Director::getInstance()->runWithScene(scene);
  for (int i = 0; i < kRows; ++i) {
    stage::Sprite* sprite = stage::Sprite::create(picture);
    // A grid of 25 columns: sprite 26 is at (40, 18), sprite 999 at (960, 702).
    sprite->setPosition(static_cast<float>(i % 25) * 40.f, static_cast<float>(i / 25) * 18.f);
    scene->addChild(sprite);
  }
  engine.step();
  for (auto _ : state) engine.step();
  state.counters["commands"] =
      static_cast<double>(stage::Director::getInstance()->getRenderer()->getCommandCount());
}
BENCHMARK(BM_PlainVisitThousandSprites)->Unit(benchmark::kMicrosecond);

}  // namespace
