// Loading every user's reports: 50 users holding 10,000 quiz runs in all
// (200 runs of five words each), as the all-users reports read them, against
// a raw tinyxml2 parse of the same files, the floor the readers build on; and
// the same at a tenth of the users. The load reports the files' size and the
// process's peak memory.
#include <benchmark/benchmark.h>

#include <sys/resource.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "Kestrova/Users/VQProfilesReports.h"
#include "bench/BenchFolder.h"
#include "bench/RawXmlParse.h"
#include "bench/UsersReportsData.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

constexpr int kRunsPerUser = 200;
constexpr int kWordsPerRun = 5;

// Writes users.xml and one reports file per user once per size (users) and
// answers the folder; it becomes the writable folder.
const std::string& prepareFolder(int users) {
  static std::map<int, std::string> folders;
  std::string& folder = folders[users];
  if (folder.empty()) {
    folder = tbbench::makeBenchFolder("talkboard-bench-users");
    tbbench::writeUsersAndReports(folder, users, kRunsPerUser, kWordsPerRun);
  }
  stage::FileUtils::getInstance()->setWritablePath(folder);
  return folder;
}

std::vector<std::string> filesOf(const std::string& dir, int users) {
  std::vector<std::string> paths = {dir + "users.xml"};
  for (int u = 0; u < users; ++u) paths.push_back(dir + "reports" + std::to_string(u) + ".xml");
  return paths;
}

// One tenth and the full size: 5 and 50 users.
void sizes(benchmark::internal::Benchmark* b) { b->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond); }

void BM_LoadAllUsersReports(benchmark::State& state) {
  const int kUsers = static_cast<int>(state.range(0));
  const std::string& dir = prepareFolder(kUsers);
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
  // The files' size and the process's peak memory so far (the load included).
  uintmax_t bytes = 0;
  for (const std::string& path : filesOf(dir, kUsers)) bytes += std::filesystem::file_size(path);
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  state.counters["fileMB"] = static_cast<double>(bytes) / 1e6;
  state.counters["peakRSSMB"] = static_cast<double>(usage.ru_maxrss) / 1e3;
}
BENCHMARK(BM_LoadAllUsersReports)->Apply(sizes);

void BM_RawParseOfTheSameFiles(benchmark::State& state) {
  const int kUsers = static_cast<int>(state.range(0));
  const std::vector<std::string> paths = filesOf(prepareFolder(kUsers), kUsers);
  for (auto _ : state) tbbench::readAndParseEach(paths);
  state.SetItemsProcessed(state.iterations() * kUsers * kRunsPerUser);
}
BENCHMARK(BM_RawParseOfTheSameFiles)->Apply(sizes);

}  // namespace
