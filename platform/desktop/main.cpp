// The desktop program: the app in an SDL2 window, or offscreen following a
// run script and writing screenshots (see CommandLine.h and RunScript.h).
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "platform/desktop/CommandLine.h"
#include "platform/desktop/app/DesktopApp.h"
#include "platform/desktop/demo/StandInLaunch.h"
#include "platform/desktop/install/ResourceRoot.h"
#include "platform/desktop/launch/AppLaunch.h"
#include "platform/desktop/render/PicturePrefetch.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/desktop/DesktopHost.h"
#include "platform/host/desktop/audio/DesktopMedia.h"
#include "App/AppLauncher.h"
#include "App/ScreenTable.h"
#include "Kestrova/Host/VQNatives.h"

int main(int argc, char** argv) {
  desktop::CommandLine line = desktop::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
  if (line.help) {
    std::fputs(desktop::kUsage, stdout);
    return 0;
  }
  if (!line.error.empty()) {
    std::fprintf(stderr, "talkboard: %s\n%s", line.error.c_str(), desktop::kUsage);
    return 2;
  }
  if (!line.screen.empty() && !ScreenTable::has(line.screen)) {
    std::fprintf(stderr, "%s\n", ScreenTable::unknownScreenMessage(line.screen).c_str());
    return 2;
  }
  AppLauncher::setStartScreen(line.screen);
  const desktop::ResourceRoot resources = desktop::findResourceRoot();
  if (!resources.found) {
    std::fprintf(stderr, "talkboard: %s\n", resources.error.c_str());
    return 1;
  }
  stage::FileUtils::getInstance()->setResourceRoot(resources.path);
  desktop::DesktopOptions& options = line.options;
  if (!options.headless && !desktop::DesktopSurface::displayReachable()) {
    // No screen to show a window on: run offscreen, as --headless does.
    std::fputs("talkboard: no display, running headless\n", stderr);
    options.headless = true;
  }

  host::installDesktopHost(host::DesktopHostConfig::fromEnvironment());
  host::DesktopMedia::Options mediaOptions;
  // The first screen is shown without waiting for FFmpeg or for its music.
  mediaOptions.decodeInBackground = true;
  if (options.headless) {
    // A scripted run is silent, never opens the microphone, and plays its
    // sound (speech included) in step with its frames.
    mediaOptions.mode = host::AudioOutput::Mode::Manual;
    mediaOptions.useMicrophone = false;
  }
  auto media = std::make_unique<host::DesktopMedia>(host::HostRegistry::get(), mediaOptions);

  // The library is loaded: the core's natives answer the host from now on.
  installVQNatives();
  desktop::AppBinding binding = desktop::appLaunchBinding();
  if (line.demo) binding = desktop::standInBinding(binding);
  host::AudioOutput& output = media->output();
  if (output.mode() == host::AudioOutput::Mode::Manual) {
    binding.frameStepped = [&output](float dt) { output.advance(static_cast<double>(dt)); };
  }

  // The pictures of the first screen are read side by side while it is built.
  desktop::PicturePrefetch pictures(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 2u, 4u)) - 1);
  desktop::DesktopApp app(options, binding);
  const int status = app.run();
  media.reset();
  return status;
}
