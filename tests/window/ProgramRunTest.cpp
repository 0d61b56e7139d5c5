// The desktop program run as a user would start it, in a fresh data folder:
// without a display it runs headless and ends by itself, and fingers still
// down when it ends are let go cleanly.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "platform/desktop/image/RgbaImage.h"
#include "platform/testing/EngineHarness.h"

namespace {

class ProgramRunTest : public ::testing::Test {
 protected:
  // Runs the program with no display named; its exit status (-1 when it had
  // to be stopped).
  int run(const std::string& arguments) {
    const std::string& home = engine_.writablePath();
    const std::string command = "cd '" + home + "' && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER HOME='" +
                                home + "' TB_WRITABLE='" + home + "data' XDG_DATA_HOME='" + home +
                                "share' XDG_CONFIG_HOME='" + home + "config' XDG_CACHE_HOME='" + home +
                                "cache' timeout 120 '" TB_PROGRAM "' " + arguments + " > '" + home +
                                "out.txt' 2>&1";
    const int status = std::system(command.c_str());
    if (status == -1 || !WIFEXITED(status)) return -1;
    const int code = WEXITSTATUS(status);
    return code == 124 ? -1 : code;  // timeout's "had to stop it"
  }
  std::string output() {
    std::ifstream in(engine_.writablePath() + "out.txt");
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  std::string script(const std::string& text) {
    const std::string path = engine_.writablePath() + "run.txt";
    std::ofstream(path) << text;
    return path;
  }

  stage::harness::EngineHarness engine_;
};

TEST_F(ProgramRunTest, WithoutADisplayItRunsHeadlessAndEndsByItself) {
  EXPECT_EQ(run("--frames 30"), 0) << output();
  EXPECT_NE(output().find("headless"), std::string::npos) << output();
}

TEST_F(ProgramRunTest, FingersStillDownAtTheEndAreLetGo) {
  const std::string shots = engine_.writablePath();
  EXPECT_EQ(run("--script '" + script("down 1 100 100\ndown 2 300 300\nmove 2 320 300\nscreenshot held\n") +
                "' --screenshots '" + shots + "'"),
            0)
      << output();
  EXPECT_FALSE(desktop::readPng(shots + "held.png").empty());
}

}  // namespace
