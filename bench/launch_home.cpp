// Start-up and idle cost of the desktop program, each beside its floor:
//   - headless, from the process start to its end after the first frame of
//     the home screen (`--screen home --frames 1`), against a bare SDL
//     program that opens a window (SDL's offscreen driver) and presents one
//     frame; the most memory the app held on the way;
//   - in a window under Xvfb: the same start to the first frame the app
//     shows, against the bare program's frame, then 10 s on the still home
//     screen: CPU used (percent of one core) and resident memory.
// Every run uses one data root, seeded by a first start of the app before the
// timings, so each measured start is a later start.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "VirtualDisplay.h"
#include "platform/testing/EngineHarness.h"

namespace {

using tbbench::ChildProcess;

// The data root and the environment every run of the app gets.
struct DataRoot {
  std::string folder;
  std::map<std::string, std::string> environment;

  DataRoot() : folder(stage::harness::makeTempDirectory("talkboard-launch")) {
    environment = {{"TB_WRITABLE", folder + "data"},
                   {"HOME", folder + "home"},
                   {"XDG_DATA_HOME", folder + "home/data"},
                   {"XDG_CONFIG_HOME", folder + "home/config"},
                   {"XDG_CACHE_HOME", folder + "home/cache"},
                   {"XDG_DOCUMENTS_DIR", folder + "home/Documents"},
                   {"TALKBOARD_HOST_CONFIG", folder + "host.conf"},
                   {"TALKBOARD_ONLINE", "0"}};
    std::filesystem::create_directories(folder + "data");
    std::filesystem::create_directories(folder + "home");
    // The first start: voice installed, users, settings and lists written.
    ChildProcess first({TB_PROGRAM, "--headless", "--seed", "7", "--frames", "300"}, environment,
                       folder + "first.log", {"DISPLAY", "WAYLAND_DISPLAY"});
    first.wait();
  }
  ~DataRoot() {
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
  }
};

DataRoot& dataRoot() {
  static DataRoot root;
  return root;
}

const std::vector<std::string> kHeadlessHome{TB_PROGRAM, "--headless", "--seed", "7", "--screen", "home",
                                             "--frames", "1"};

void BM_LaunchToHomeHeadlessVsBareSdl(benchmark::State& state) {
  DataRoot& root = dataRoot();
  std::map<std::string, std::string> floorEnvironment{{"SDL_VIDEODRIVER", "offscreen"}};
  double floorTotal = 0, appTotal = 0, peak = 0;
  for (auto _ : state) {
    ChildProcess floor({TB_FLOOR_PROGRAM}, floorEnvironment, root.folder + "floor.log");
    const ChildProcess::End floorEnd = floor.wait();
    ChildProcess app(kHeadlessHome, root.environment, root.folder + "app.log", {"DISPLAY", "WAYLAND_DISPLAY"});
    const ChildProcess::End appEnd = app.wait();
    if (floorEnd.status != 0 || appEnd.status != 0) {
      state.SkipWithError(("a run failed: " + tbbench::readFileText(root.folder + "app.log") +
                           tbbench::readFileText(root.folder + "floor.log"))
                              .c_str());
      return;
    }
    state.SetIterationTime(appEnd.seconds);
    floorTotal += floorEnd.seconds;
    appTotal += appEnd.seconds;
    peak = std::max(peak, appEnd.peakResidentMiB);
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["floor_ms"] = floorTotal / runs * 1000.0;
  state.counters["app_ms"] = appTotal / runs * 1000.0;
  state.counters["times_floor"] = appTotal / floorTotal;
  state.counters["peak_MiB"] = peak;
}
BENCHMARK(BM_LaunchToHomeHeadlessVsBareSdl)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// Waits for a line of the log (polling); false after `timeout` seconds.
bool waitForLog(const std::string& log, const std::string& text, const ChildProcess& process, double timeout) {
  while (process.secondsSinceStart() < timeout) {
    if (tbbench::readFileText(log).find(text) != std::string::npos) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return false;
}

void BM_HomeInAWindowStillFor10Seconds(benchmark::State& state) {
  DataRoot& root = dataRoot();
  tbbench::VirtualDisplay display(root.folder);
  if (!display.ok()) {
    state.SkipWithError(display.error().c_str());
    return;
  }
  std::map<std::string, std::string> environment = root.environment;
  environment["DISPLAY"] = display.name();
  const std::string appLog = root.folder + "window.log", floorLog = root.folder + "window-floor.log";
  // The server's first client pays for its keyboard map: not the floor's cost.
  ChildProcess({TB_FLOOR_PROGRAM}, {{"DISPLAY", display.name()}}, floorLog, {"SDL_VIDEODRIVER"}).wait();
  for (auto _ : state) {
    ChildProcess floor({TB_FLOOR_PROGRAM}, {{"DISPLAY", display.name()}}, floorLog, {"SDL_VIDEODRIVER"});
    const bool floorShown = waitForLog(floorLog, "presented", floor, 10);
    const double floorSeconds = floor.secondsSinceStart();
    floor.wait();

    ChildProcess app({TB_PROGRAM, "--seed", "7", "--screen", "home"}, environment, appLog,
                     {"SDL_VIDEODRIVER", "WAYLAND_DISPLAY"});
    if (!floorShown || !waitForLog(appLog, "first frame shown", app, 20)) {
      state.SkipWithError(("no first frame: " + tbbench::readFileText(appLog)).c_str());
      return;
    }
    const double firstFrame = app.secondsSinceStart();
    // The home screen settles (its first sounds and timers), then stays still.
    std::this_thread::sleep_for(std::chrono::seconds(2));
    const double cpuBefore = app.cpuSeconds();
    const auto before = ChildProcess::Clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const double cpu = app.cpuSeconds() - cpuBefore;
    const double wall = std::chrono::duration<double>(ChildProcess::Clock::now() - before).count();
    state.counters["resident_MiB"] = app.residentMiB();
    app.wait(true);
    state.SetIterationTime(wall);
    state.counters["cpu_percent"] = cpu / wall * 100.0;
    state.counters["first_frame_ms"] = firstFrame * 1000.0;
    state.counters["floor_ms"] = floorSeconds * 1000.0;
    state.counters["times_floor"] = firstFrame / floorSeconds;
  }
}
BENCHMARK(BM_HomeInAWindowStillFor10Seconds)->UseManualTime()->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
