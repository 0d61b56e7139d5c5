// The folder chooser over a folder of 5,000 files: building its rows,
// against the host listing of the same folder alone and against a folder of
// 50 files (the cost per row should stay flat); one frame of it scrolled to
// the middle, against a frame of the 50-file chooser (close, since rows out
// of view are not walked).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Sharing/VQPathChooser.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/host/desktop/FolderService.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/testing/RecordingHost.h"
#include "platform/testing/EngineHarness.h"

namespace {

namespace fs = std::filesystem;

// The fixture one measure runs in: a temporary folder of small files, a host that answers the
// listing, and a running scene with a scroll controller. `engine` and `host` are members, so both
// exist before the constructor body uses the director and registers answers, and they outlive the
// folder's removal in the destructor.
struct Setting {
  explicit Setting(int files) {
    folder = stage::harness::makeTempDirectory("talkboard-bench-chooser");
    // The name is joined straight onto `folder`, so that path must already end in a separator.
    for (int i = 0; i < files; ++i) std::ofstream(folder + "word list " + std::to_string(i) + ".xml") << "x";
    stage::FileUtils::getInstance()->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
    host.answer(host::methods::kFileSep, std::string("/"));
    // The listing reads the real folder on each call, so disk access is part of what the measures
    // time.
    host.answer(host::methods::kListFileAndDirectory, [](const host::HostArgs& args) -> host::HostValue {
      return host::FolderService::list(host::asText(args.at(0)), host::FolderService::Listing::kFilesAndFolders);
    });
    VQDevice::resetForTesting();
    VQDevice::getInstance()->updateScreenView({1024, 768}, true);
    scene = stage::Scene::create();
    stage::Director::getInstance()->runWithScene(scene);
    controller = VQScrollController::create();
    controller->setContentSize(VQDevice::getInstance()->getModalTableSize());
    controller->setPosition(48.f, 48.f);
    scene->addChild(controller);
    engine.step();
  }
  ~Setting() {
    // With an error code `remove_all` reports a failed removal instead of throwing, which in a
    // destructor would end the program.
    std::error_code ec;
    fs::remove_all(folder, ec);
  }
  VQPathChooser* chooser() {
    return VQPathChooser::create(controller->getContentSize(), "Browse", VQ_SCROLL_TITLE_CLOSE, 0, folder, folder,
                                 VQ_FINDER_FILE);
  }
  stage::harness::EngineHarness engine;
  host::testing::RecordingHost host;
  std::string folder;
  stage::Scene* scene = nullptr;
  VQScrollController* controller = nullptr;
};

void BM_ChooserRows(benchmark::State& state) {
  Setting setting(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    benchmark::DoNotOptimize(setting.chooser());
    // Clearing the pool between iterations keeps finished choosers from piling up, and the pause
    // keeps that cleanup out of the time per row.
    state.PauseTiming();
    stage::AutoreleasePool::getInstance().clear();
    state.ResumeTiming();
  }
  // The rate is rows times iterations over total time, then inverted to seconds per row: 5000 rows
  // in 10 ms give 500,000 rows a second, so 2e-6, which the console prints with a micro suffix.
  state.counters["per row us"] =
      benchmark::Counter(static_cast<double>(state.range(0)), benchmark::Counter::kIsIterationInvariantRate |
                                                                 benchmark::Counter::kInvert);
}
BENCHMARK(BM_ChooserRows)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_HostListingAlone(benchmark::State& state) {
  Setting setting(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(VQSystem::listFileAndDirectory(setting.folder));
}
BENCHMARK(BM_HostListingAlone)->Arg(50)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_ChooserFrameScrolledToTheMiddle(benchmark::State& state) {
  Setting setting(static_cast<int>(state.range(0)));
  VQPathChooser* chooser = setting.chooser();
  setting.controller->addMainViewAndSubHide(chooser, false);
  stage::ui::ScrollView* view = chooser->findScrollView();
  // Negative when the rows are taller than the view: a view of 600 over rows of 10,000 gives
  // -9,400, and half of it, -4,700, is the middle.
  const float top = view->getContentSize().height - view->getInnerContainerSize().height;
  view->setInnerContainerPosition({0.f, top / 2.f});
  // The first frame after the jump is drawn here, outside the timing.
  setting.engine.step();
  for (auto _ : state) setting.engine.step();
  // Read after the loop, so it is the last frame's count.
  state.counters["commands"] =
      static_cast<double>(stage::Director::getInstance()->getRenderer()->getCommandCount());
}
BENCHMARK(BM_ChooserFrameScrolledToTheMiddle)->Arg(50)->Arg(5000)->Unit(benchmark::kMicrosecond);

}  // namespace
