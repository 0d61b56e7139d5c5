// Loading every user's reports: 50 users holding 10,000 quiz runs in all
// (200 runs of five words each), as the all-users reports read them, against
// a raw tinyxml2 parse of the same files, the floor the readers build on.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "Kestrova/Users/VQProfilesReports.h"
#include "bench/BenchFolder.h"
#include "bench/RawXmlParse.h"
#include "bench/UsersReportsData.h"
#include "platform/engine/base/AutoreleasePool.h"

namespace {

constexpr int kUsers = 50;
constexpr int kRunsPerUser = 200;
constexpr int kWordsPerRun = 5;

// Writes users.xml and one reports file per user once and answers the folder.
const std::string& prepareFolder() {
  static const std::string folder = [] {
    const std::string dir = tbbench::makeBenchFolder("talkboard-bench-users");
    tbbench::writeUsersAndReports(dir, kUsers, kRunsPerUser, kWordsPerRun);
    return dir;
  }();
  return folder;
}

void BM_LoadAllUsersReports(benchmark::State& state) {
  prepareFolder();
  for (auto _ : state) {
    VQProfilesReports* store = VQProfilesReports::create(nullptr);
    store->retain();
    store->loadUsers();
    store->loadActivitiesForAllUsers();
    benchmark::DoNotOptimize(store);
    store->release();
    stage::AutoreleasePool::getInstance().clear();
  }
  state.SetItemsProcessed(state.iterations() * kUsers * kRunsPerUser);
}
BENCHMARK(BM_LoadAllUsersReports)->Unit(benchmark::kMillisecond);

void BM_RawParseOfTheSameFiles(benchmark::State& state) {
  const std::string& dir = prepareFolder();
  std::vector<std::string> paths = {dir + "users.xml"};
  for (int u = 0; u < kUsers; ++u) paths.push_back(dir + "reports" + std::to_string(u) + ".xml");
  for (auto _ : state) tbbench::readAndParseEach(paths);
  state.SetItemsProcessed(state.iterations() * kUsers * kRunsPerUser);
}
BENCHMARK(BM_RawParseOfTheSameFiles)->Unit(benchmark::kMillisecond);

}  // namespace
