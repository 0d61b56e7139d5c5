// Building the CSV and HTML reports of 10,000 quiz runs (20 lists of 500
// runs, three words each, every word with its history), against writing the
// same bytes to a file, which is what the export does with them next. Each
// runs at a tenth of the runs per list too (argument: runs per list), so the
// growth shows; the bytes per second compare like with like.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "Reports/ActivityResult.h"
#include "Reports/ProfilesReports.h"
#include "bench/BenchFolder.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

constexpr int kLists = 20;
constexpr int kWordsPerRun = 3;

// One store per size, made once.
ProfilesReports* storeWithRuns(int runsPerList) {
  static std::map<int, ProfilesReports*> stores;
  ProfilesReports*& store = stores[runsPerList];
  if (store == nullptr) store = [runsPerList] {
    const std::string dir = tbbench::makeBenchFolder("talkboard-bench-reports");
    stage::FileUtils::getInstance()->writeStringToFile(
        "<P><User name=\"Pupil\" id=\"0\" currentUser=\"true\"/></P>", dir + "users.xml");
    ProfilesReports* made = ProfilesReports::create(nullptr);
    made->retain();
    made->loadUsers();
    const char* values[] = {"Done (no hint)", "With hints", "Skipped"};
    for (int l = 0; l < kLists; ++l) {
      VQProfilesActivities* list = made->getActivities("Spelling Quiz " + std::to_string(l));
      for (int r = 0; r < runsPerList; ++r) {
        ActivityResult* run = ActivityResult::create();
        run->name = "List " + std::to_string(r % 25);
        run->date = 1767225600 + r * 600;
        run->details = std::to_string(kWordsPerRun);
        run->type = r % 3 == 0 ? "practice" : "default";
        for (int w = 0; w < kWordsPerRun; ++w) {
          run->addResultAndResultAndDetailsAndDuration("word \"" + std::to_string(w) + "\"",
                                                       values[(r + w) % 3],
                                                       (r + w) % 3 == 1 ? "2" : "", 4 + w);
        }
        list->addActivityResult(run);
      }
    }
    return made;
  }();
  return store;
}

void sizes(benchmark::internal::Benchmark* b) { b->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond); }

// The export's sink: the whole file written through the engine's file write.
void writeBytes(benchmark::State& state, const std::string& bytes) {
  auto* files = stage::FileUtils::getInstance();
  const std::string path = files->getWritablePath() + "report-copy.txt";
  for (auto _ : state) benchmark::DoNotOptimize(files->writeStringToFile(bytes, path));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

void BM_BuildCSVReport(benchmark::State& state) {
  ProfilesReports* store = storeWithRuns(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string csv = store->toCSV("0", 0);
    bytes = csv.size();
    benchmark::DoNotOptimize(csv);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BuildCSVReport)->Apply(sizes);

void BM_BuildHTMLReport(benchmark::State& state) {
  ProfilesReports* store = storeWithRuns(static_cast<int>(state.range(0)));
  size_t bytes = 0;
  for (auto _ : state) {
    std::string html = store->getHTMLReportAndSinceDate(true, 0);
    bytes = html.size();
    benchmark::DoNotOptimize(html);
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_BuildHTMLReport)->Apply(sizes);

void BM_WriteCSVBytes(benchmark::State& state) {
  writeBytes(state, storeWithRuns(static_cast<int>(state.range(0)))->toCSV("0", 0));
}
BENCHMARK(BM_WriteCSVBytes)->Apply(sizes);

void BM_WriteHTMLBytes(benchmark::State& state) {
  writeBytes(state, storeWithRuns(static_cast<int>(state.range(0)))->getHTMLReportAndSinceDate(true, 0));
}
BENCHMARK(BM_WriteHTMLBytes)->Apply(sizes);

}  // namespace
