// The users-and-reports window at the store's sizes: the report of one user
// holding the cap of 500 runs (every row built), the detail of a 10-word run
// whose list was played 100 times before (every word's history columns), and
// the all-users export of 2,000 runs over five users (CSV, HTML, both
// written, zipped by the desktop host's archiver). Beside each, the load of
// the same reports files by the store, which the screens follow.
#include <benchmark/benchmark.h>

#include <string>

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Users/VQProfilesActivities.h"
#include "Model/TTSModel.h"
#include "ReportViews/ActivityResultViewNode.h"
#include "ReportViews/ProfileActivitiesViewNode.h"
#include "ReportViews/ProfileExportAll.h"
#include "Reports/ActivityResult.h"
#include "Reports/ProfilesReports.h"
#include "bench/BenchFolder.h"
#include "bench/UsersReportsData.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/desktop/FolderService.h"
#include "platform/host/desktop/ZipArchiver.h"
#include "platform/host/testing/RecordingHost.h"
#include "platform/testing/EngineHarness.h"

namespace {

// The engine, the device, a host that makes folders and zips for real, and
// the model loaded from a folder of `users` users of `runsPerUser` runs.
struct Setting {
  // The order matters: the files are written and the writable path is set before the model starts,
  // and the host's answers and the activity are in place before the device and the model are set
  // up.
  Setting(int users, int runsPerUser, int wordsPerRun) {
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
    dir = tbbench::makeBenchFolder("talkboard-bench-report-views");
    tbbench::writeUsersAndReports(dir, users, runsPerUser, wordsPerRun);
    files->setWritablePath(dir);
    namespace m = host::methods;
    host.answer(m::kFileSep, std::string("/"));
    host.answer(m::kGetSharablePath, dir + "share");
    // The handlers take their values from index 1 on; index 0 isn't used by any of them.
    host.answer(m::kCreateSubFolders, [](const host::HostArgs& args) -> host::HostValue {
      return host::FolderService::createSubFolder(host::asText(args.at(1)), host::asText(args.at(2)));
    });
    // The handler keeps a pointer to this Setting and reads dir when it is called, so a Setting
    // must stay where it was built.
    host.answer(m::kClearDirectory, [this](const host::HostArgs& args) -> host::HostValue {
      return host::FolderService({dir}).clearDirectory(host::asText(args.at(1)));
    });
    // The paths arrive as one text and are split into a list before zipping.
    host.answer(m::kZipFilePaths, [](const host::HostArgs& args) -> host::HostValue {
      return host::ZipArchiver::zip(host::splitPathList(host::asText(args.at(1))), host::asText(args.at(2)));
    });
    VQSystemContext::resetForTesting();
    VQSystemContext::getInstance()->setActivity(host.startActivity());
    VQDevice::resetForTesting();
    VQDevice::getInstance()->updateScreenView({1024, 768}, true);
    VQDevice::getInstance()->prepareVersion();
    // The model is one shared instance, so a former Setting's model is dropped before this one
    // loads its own folder.
    TTSModel::resetForTesting();
    TTSModel::getInstance()->initAll();
    stage::Director::getInstance()->runWithScene(stage::Scene::create());
    engine.step();
  }
  // This body runs before the members are destroyed, so the model and the context go while the
  // engine and the host still exist. The pool is cleared last, to take what the two resets leave
  // in it.
  ~Setting() {
    TTSModel::resetForTesting();
    VQSystemContext::resetForTesting();
    stage::AutoreleasePool::getInstance().clear();
  }
  // Looked up through the model at each call; the pointer is good only while the Setting that
  // loaded the model lives.
  static ProfilesReports* store() { return TTSModel::getInstance()->getProfiles(); }

  // Declared first, so it is destroyed last, after the host and the folder name.
  stage::harness::EngineHarness engine;
  host::testing::RecordingHost host;
  std::string dir;
};

void BM_ReportOfOneUserAt500Runs(benchmark::State& state) {
  Setting setting(1, static_cast<int>(VQProfilesActivities::kMaxResults), 5);
  VQProfilesActivities* list = Setting::store()->getActivities("Spelling Quiz");
  for (auto _ : state) {
    auto* report = ProfileActivitiesViewNode::createWithProfileActivities({}, true, list);
    benchmark::DoNotOptimize(report);
    // Freeing the report's rows is kept out of the timing, yet done every round so that reports
    // don't pile up.
    state.PauseTiming();
    stage::AutoreleasePool::getInstance().clear();
    state.ResumeTiming();
  }
  // Counts the runs the list really holds, not the number asked for.
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(list->size()));
}
BENCHMARK(BM_ReportOfOneUserAt500Runs)->Unit(benchmark::kMillisecond);

void BM_LoadOfThatUsersReports(benchmark::State& state) {
  Setting setting(1, static_cast<int>(VQProfilesActivities::kMaxResults), 5);
  for (auto _ : state) {
    Setting::store()->loadActivitiesForCurrentUser();
    // Unlike in the report's build, clearing the pool is timed here, as part of the cost of a
    // reload.
    stage::AutoreleasePool::getInstance().clear();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(VQProfilesActivities::kMaxResults));
}
BENCHMARK(BM_LoadOfThatUsersReports)->Unit(benchmark::kMillisecond);

void BM_DetailOfATenWordRunWith100EarlierRuns(benchmark::State& state) {
  // The user starts with no runs on file; the history is added in memory below, so its content is
  // known exactly.
  Setting setting(1, 0, 10);
  VQProfilesActivities* list = Setting::store()->getActivities("Spelling Quiz");
  const char* values[] = {"Done (no hint)", "With hints", "Skipped"};
  ActivityResult* shown = nullptr;
  // The bound is inclusive: 101 runs, of which the last is shown and the other 100 are its
  // history.
  for (int r = 0; r <= 100; ++r) {
    ActivityResult* run = ActivityResult::create();
    run->name = "Animals";
    // Each run is 600 later than the one before, so the last one added is also the latest, 60000
    // after the first.
    run->date = 1767225600 + r * 600;
    run->details = "10";
    for (int w = 0; w < 10; ++w) {
      // The result shifts by one with each run and each word, so over three runs a word meets all
      // three. In run 100, word 0 has 100 % 3 = 1, "With hints" with the detail "2"; word 1 is
      // skipped and word 2 done.
      run->addResultAndResultAndDetails("word" + std::to_string(w), values[(r + w) % 3], (r + w) % 3 == 1 ? "2" : "");
    }
    list->addActivityResult(run);
    // A plain pointer that holds no reference: it counts on the list to keep the run alive when
    // the loop clears the pool.
    shown = run;
  }
  const stage::Size size = VQDevice::getInstance()->getModalTableSize();
  for (auto _ : state) {
    auto* detail = ActivityResultViewNode::create(size, true, VQ_SCROLL_TITLE_CLOSE, false, shown, true, false);
    benchmark::DoNotOptimize(detail);
    state.PauseTiming();
    stage::AutoreleasePool::getInstance().clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DetailOfATenWordRunWith100EarlierRuns)->Unit(benchmark::kMillisecond);

void BM_ExportOfAllUsers2000Runs(benchmark::State& state) {
  Setting setting(5, 400, 5);
  auto* exporter = ProfileExportAll::createView(VQDevice::getInstance()->getModalTableSize(), true,
                                                VQ_SCROLL_TITLE_CLOSE, "Export", false, false);
  // The loop clears the pool, which would otherwise let go of the exporter after the first round;
  // the release after the loop balances this.
  exporter->retain();
  for (auto _ : state) {
    // Starts the export as a click on the all-time row, with no cell passed. The row number is
    // asked of the exporter, so it follows changes to its rows.
    exporter->tagDidClick(nullptr, exporter->getAllTimeRow());
    stage::AutoreleasePool::getInstance().clear();
  }
  exporter->release();
  // 2000 is the 5 users times 400 runs given to the Setting; the two have to change together.
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_ExportOfAllUsers2000Runs)->Unit(benchmark::kMillisecond);

// The export's two report builds alone, without the writes and the zip.
void BM_ExportsReportTextsAlone(benchmark::State& state) {
  Setting setting(5, 400, 5);
  for (auto _ : state) {
    // Both texts are built in each round, so the time is the sum of the two.
    benchmark::DoNotOptimize(Setting::store()->getHTMLReportAndSinceDate(false, 0));
    benchmark::DoNotOptimize(Setting::store()->toCSV("", 0));
    stage::AutoreleasePool::getInstance().clear();
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_ExportsReportTextsAlone)->Unit(benchmark::kMillisecond);

void BM_LoadOfAllUsersReports2000Runs(benchmark::State& state) {
  Setting setting(5, 400, 5);
  for (auto _ : state) {
    Setting::store()->loadActivitiesForAllUsers();
    // The clearing is timed here too, so this compares with the one-user load above.
    stage::AutoreleasePool::getInstance().clear();
  }
  state.SetItemsProcessed(state.iterations() * 2000);
}
BENCHMARK(BM_LoadOfAllUsersReports2000Runs)->Unit(benchmark::kMillisecond);

}  // namespace
