// The program installed as a desktop program into a temporary prefix: its
// menu entry and icons where desktops look for them, and the installed copy
// started away from the build, with its data root elsewhere, reaching home.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "HomeShot.h"
#include "ScreenRun.h"

namespace {

namespace fs = std::filesystem;

std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// One installation serves the whole suite, so its path, log and exit status are static members
// filled before the first test. The tests only read from the prefix; a test that changed it would
// affect the ones after it.
class InstallRunTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // File names are appended straight to this path, here and in the tests, so it has to end with
    // a slash.
    prefix_ = new std::string(stage::harness::makeTempDirectory("talkboard-prefix"));
    const std::string log = *prefix_ + "install.log";
    // The single quotes keep a path with spaces as one shell argument. Errors are redirected after
    // the output, so both land in the log.
    const std::string command = std::string("'") + TB_CMAKE_COMMAND + "' --install '" + TB_BUILD_DIR +
                                "' --prefix '" + *prefix_ + "' > '" + log + "' 2>&1";
    // The status is only stored here; SetUp checks it.
    installStatus_ = std::system(command.c_str());
    installLog_ = new std::string(readText(log));
  }
  static void TearDownTestSuite() {
    // With an error code passed, a failed removal does not throw and is ignored.
    std::error_code ec;
    fs::remove_all(*prefix_, ec);
    delete prefix_;
    delete installLog_;
  }
  // A fatal failure here skips the test's body, so after a failed install each test reports the
  // log instead of missing files.
  void SetUp() override { ASSERT_EQ(installStatus_, 0) << *installLog_; }

  static std::string* prefix_;
  static std::string* installLog_;
  static int installStatus_;
};
std::string* InstallRunTest::prefix_ = nullptr;
std::string* InstallRunTest::installLog_ = nullptr;
// Nonzero until the install command has run, so SetUp cannot pass without it.
int InstallRunTest::installStatus_ = -1;

TEST_F(InstallRunTest, TheMenuEntryNamesTheAppItsProgramAndIcon) {
  const std::string entry = readText(*prefix_ + "share/applications/com.kestrova.talkboard.desktop");
  ASSERT_FALSE(entry.empty());
  // Searching backwards from position 0 can match only at the very start, so nothing may precede
  // the header.
  EXPECT_EQ(entry.rfind("[Desktop Entry]\n", 0), 0u);
  // The newlines at both ends demand whole lines: "Exec=talkboard --x" would not match.
  for (const char* line : {"\nType=Application\n", "\nName=Tavrello\n", "\nExec=talkboard\n",
                           "\nIcon=com.kestrova.talkboard\n"}) {
    EXPECT_NE(entry.find(line), std::string::npos) << line;
  }
  EXPECT_NE(entry.find("\nComment="), std::string::npos);
  EXPECT_NE(entry.find("\nCategories=Education;"), std::string::npos);
  EXPECT_TRUE(fs::is_regular_file(*prefix_ + "bin/talkboard"));
}

TEST_F(InstallRunTest, TheIconIsDrawnInEveryHicolorSize) {
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    SCOPED_TRACE(size);
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    const desktop::RgbaImage icon =
        desktop::readPng(*prefix_ + "share/icons/hicolor/" + folder + "/apps/com.kestrova.talkboard.png");
    ASSERT_EQ(icon.width(), size);
    ASSERT_EQ(icon.height(), size);
    // A drawing, not an empty square: the corners are clear, the middle is not.
    EXPECT_LT(icon.pixel(0, 0).a, 32);
    EXPECT_GT(icon.pixel(size / 2, size / 2).a, 200);
  }
  EXPECT_TRUE(fs::is_regular_file(*prefix_ + "share/icons/hicolor/scalable/apps/com.kestrova.talkboard.svg"));
}

TEST_F(InstallRunTest, TheInstalledProgramStartsFromItsOwnResourcesToHome) {
  ScreenRun run("installed");
  run.program(*prefix_ + "bin/talkboard");
  ASSERT_EQ(run.start({}, "installed.run"), 0) << run.errors();
  homeshot::expectHome(run.screenshot("home"));
  // The first start wrote its data under the data root it was given.
  EXPECT_TRUE(fs::is_regular_file(run.dataRoot() + "users.xml"));
  EXPECT_TRUE(fs::is_regular_file(run.dataRoot() + "ttsversion.txt"));
}

// Only the executable is copied, so the share folder beside its bin is absent. The same script as
// in the run above must now end with status 1, name that folder and take no "home" screenshot.
TEST_F(InstallRunTest, AnInstalledProgramWithoutItsResourcesSaysSoAndStops) {
  const std::string bare = stage::harness::makeTempDirectory("talkboard-bare");
  // copy_file does not create the folder it copies into.
  fs::create_directories(bare + "bin");
  fs::copy_file(*prefix_ + "bin/talkboard", bare + "bin/talkboard");
  ScreenRun run("installed-bare");
  run.program(bare + "bin/talkboard");
  EXPECT_EQ(run.start({}, "installed.run"), 1);
  EXPECT_NE(run.errors().find("no resources in " + bare + "share/talkboard/"), std::string::npos) << run.errors();
  EXPECT_FALSE(run.hasScreenshot("home"));
  fs::remove_all(bare);
}

}  // namespace
