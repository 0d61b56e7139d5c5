// VirtualDisplay: an X server of its own (Xvfb) for a benchmark that needs a
// window, on the first free display number; stopped with the object.
//
//   tbbench::VirtualDisplay display(folder);
//   if (!display.ok()) state.SkipWithError(display.error().c_str());
//   env["DISPLAY"] = display.name();
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "ChildProcess.h"

namespace tbbench {

class VirtualDisplay {
 public:
  explicit VirtualDisplay(const std::string& folder) {
    const std::string server = "/usr/bin/Xvfb";
    if (!std::filesystem::exists(server)) {
      error_ = "Xvfb is needed for the window measures (Debian package xvfb)";
      return;
    }
    int number = 99;
    while (std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(number)) ||
           std::filesystem::exists("/tmp/.X" + std::to_string(number) + "-lock")) {
      ++number;
    }
    name_ = ":" + std::to_string(number);
    server_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{server, name_, "-screen", "0", "1280x1024x24", "-nolisten", "tcp"},
        std::map<std::string, std::string>{}, folder + "xvfb.log");
    for (int i = 0; i < 100 && !ok(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    if (!ok()) error_ = "Xvfb did not start: " + readFileText(folder + "xvfb.log");
  }

  bool ok() const { return server_ && std::filesystem::exists("/tmp/.X11-unix/X" + name_.substr(1)); }
  const std::string& name() const { return name_; }
  const std::string& error() const { return error_; }

 private:
  std::string name_;
  std::string error_;
  std::unique_ptr<ChildProcess> server_;
};

}  // namespace tbbench
