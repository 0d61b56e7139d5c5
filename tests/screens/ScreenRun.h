// ScreenRun runs the desktop program as a scripted run does: headless,
// `--screen NAME` (or the app's own start), `--seed N`, a fresh data root in
// a temporary folder, and screenshots into the build tree, where they stay
// for a person to look at (build/screenshots/<folder>/).
//
//   ScreenRun run("home");                             // screenshot folder
//   run.environment("TALKBOARD_ONLINE", "1");
//   ASSERT_EQ(run.start({"--screen", "home"}, "home.run"), 0);
//   desktop::RgbaImage shot = run.screenshot("home");  // home.png
//   EXPECT_TRUE(ScreenRun::near(ScreenRun::at(shot, 800, 20), {127, 158, 44}));
//
// Scripts live beside the tests (tests/screens/NAME.run). Points in a script
// are window pixels from the top-left corner; at() takes design points (y up)
// on a 1024x768 frame.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "platform/desktop/image/RgbaImage.h"
#include "platform/testing/EngineHarness.h"

class ScreenRun {
 public:
  explicit ScreenRun(const std::string& shotFolder)
      : root_(stage::harness::makeTempDirectory("talkboard-screen")),
        shots_(std::string(TB_SCREENSHOTS_DIR) + "/" + shotFolder + "/") {
    std::filesystem::remove_all(shots_);
    std::filesystem::create_directories(shots_);
    std::filesystem::create_directories(root_ + "data");
    std::filesystem::create_directories(root_ + "home");
    environment_ = {{"TB_WRITABLE", root_ + "data"},
                    {"HOME", root_ + "home"},
                    {"XDG_DATA_HOME", root_ + "home/data"},
                    {"XDG_CONFIG_HOME", root_ + "home/config"},
                    {"XDG_CACHE_HOME", root_ + "home/cache"},
                    {"XDG_DOCUMENTS_DIR", root_ + "home/Documents"},
                    {"TALKBOARD_HOST_CONFIG", root_ + "host.conf"},
                    {"TALKBOARD_ONLINE", "0"}};
  }
  ~ScreenRun() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }

  void environment(const std::string& name, const std::string& value) { environment_[name] = value; }
  // Runs another copy of the program (an installed one) in place of the build's.
  void program(const std::string& path) { program_ = path; }
  // The data root the run writes to (ends with "/").
  std::string dataRoot() const { return root_ + "data/"; }
  // The run's home folder, the desktop's external root (ends with "/").
  std::string homeFolder() const { return root_ + "home/"; }
  const std::string& screenshotFolder() const { return shots_; }
  const std::string& errors() const { return errors_; }

  // Runs the program with the arguments and the script of this folder
  // (none when empty), headless, seeded; the program's exit status.
  int start(std::vector<std::string> arguments, const std::string& script = "", int seed = 7) {
    arguments.insert(arguments.begin(), {"--headless", "--seed", std::to_string(seed), "--screenshots", shots_});
    if (!script.empty()) {
      arguments.push_back("--script");
      arguments.push_back(std::string(TB_SOURCE_DIR) + "/tests/screens/" + script);
    }
    const std::string errorFile = root_ + "stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
      for (const auto& [name, value] : environment_) setenv(name.c_str(), value.c_str(), 1);
      unsetenv("DISPLAY");
      unsetenv("WAYLAND_DISPLAY");
      if (!std::freopen(errorFile.c_str(), "w", stderr)) _exit(126);
      // Away from the build folder, so nothing is found there by chance.
      if (chdir(root_.c_str()) != 0) _exit(126);
      std::vector<char*> argv;
      std::string program = program_;
      argv.push_back(program.data());
      for (std::string& argument : arguments) argv.push_back(argument.data());
      argv.push_back(nullptr);
      execv(program.c_str(), argv.data());
      _exit(127);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    std::ifstream in(errorFile);
    std::stringstream text;
    text << in.rdbuf();
    errors_ = text.str();
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }

  bool hasScreenshot(const std::string& name) const { return std::filesystem::exists(shots_ + name + ".png"); }
  desktop::RgbaImage screenshot(const std::string& name) const { return desktop::readPng(shots_ + name + ".png"); }

  // The pixel under a design point of a 1024x768 shot (y up).
  static desktop::Rgba at(const desktop::RgbaImage& shot, float x, float y) {
    return shot.pixel(static_cast<int>(x), shot.height() - 1 - static_cast<int>(y));
  }
  static bool near(desktop::Rgba a, desktop::Rgba b, int tolerance = 12) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }

 private:
  std::string root_;
  std::string shots_;
  std::string program_ = TB_PROGRAM;
  std::map<std::string, std::string> environment_;
  std::string errors_;
};
