// The whole app in one walk (walkthrough.run): a first start on an empty data
// root with write access not yet granted and the host online, every screen
// reached by taps from the home screen, and the back key home from each.
// After the run, each screenshot is checked at design points and the files
// the walk left are read back. The screenshots stay in
// build/screenshots/walkthrough/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "HomeShot.h"
#include "ScreenRun.h"

namespace {

using desktop::Rgba;

const Rgba kCoral{255, 138, 101, 255};
const Rgba kHeaderGreen{147, 183, 51, 255};   // window and card headers
const Rgba kButtonGreen{127, 158, 44, 255};   // pill buttons in windows
const Rgba kWhite{255, 255, 255, 255};

std::string readText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// What one walk left: its screenshots and data root. Each check below reads
// the part of the walk it names.
class Walk {
 public:
  Walk() : run_("walkthrough") {
    run_.environment("TALKBOARD_ASK", "write");
    run_.environment("TALKBOARD_ONLINE", "1");
  }
  int start() { return run_.start({}, "walkthrough.run"); }
  const ScreenRun& run() const { return run_; }

  desktop::RgbaImage shot(const std::string& name) const {
    EXPECT_TRUE(run_.hasScreenshot(name)) << name;
    return run_.screenshot(name);
  }
  bool showsAt(const std::string& name, float x, float y, Rgba color, int tolerance = 12) const {
    return ScreenRun::near(ScreenRun::at(shot(name), x, y), color, tolerance);
  }
  // A window's green header band across the top: none is left on a screen
  // the back key came home to.
  bool showsAWindowHeader(const std::string& name) const { return showsAt(name, 300, 688, kHeaderGreen); }
  std::string data(const std::string& file) const { return readText(run_.dataRoot() + file); }

 private:
  ScreenRun run_;
};

void checkStart(const Walk& walk) {
  SCOPED_TRACE("start");
  EXPECT_TRUE(walk.showsAt("splash", 60, 478, kCoral)) << "the splash picture's first tile";
  // The permissions card: its green header and white body over the dimmed
  // splash, its OK button.
  EXPECT_TRUE(walk.showsAt("permissions", 300, 568, kHeaderGreen));
  EXPECT_TRUE(walk.showsAt("permissions", 500, 318, kWhite));
  EXPECT_TRUE(walk.showsAt("permissions", 749, 220, kHeaderGreen)) << "OK";
  EXPECT_FALSE(walk.showsAt("permissions", 60, 478, kCoral)) << "the splash is dimmed behind the card";
  // Granted: the card is gone and the loading screen shows the bright picture.
  EXPECT_TRUE(walk.showsAt("loading", 60, 478, kCoral));
  EXPECT_FALSE(walk.showsAt("loading", 300, 568, kHeaderGreen));
  homeshot::expectHome(walk.shot("home"));
  // The home screen greets the child (the silent run logs what is said).
  EXPECT_NE(walk.run().errors().find("speech (silent): Welcome To Tavrello\n"), std::string::npos);
  // The first start wrote the voice, the users and the settings in force.
  EXPECT_EQ(walk.data("ttsversion.txt"), "160");
  EXPECT_NE(walk.data("users.xml").find("Student"), std::string::npos);
  EXPECT_TRUE(std::filesystem::is_regular_file(walk.run().dataRoot() + "VQSettingsCurrent.plist"));
}

void checkBoard(const Walk& walk) {
  SCOPED_TRACE("board");
  EXPECT_FALSE(homeshot::showsAModeCard(walk.shot("board")));
  EXPECT_TRUE(walk.showsAt("board", 512, 700, {244, 239, 229, 255})) << "the board's paper";
  // Three tiles in the first cells of the top line, the word said whole.
  for (float x : {201.f, 329.f, 455.f}) {
    EXPECT_FALSE(walk.showsAt("board-word", x, 701, {244, 239, 229, 255})) << "a tile at " << x;
  }
  EXPECT_NE(walk.run().errors().find("speech (silent): cat\n"), std::string::npos);
  homeshot::expectHome(walk.shot("home-from-board"));
}

void checkQuiz(const Walk& walk) {
  SCOPED_TRACE("spelling quiz");
  EXPECT_TRUE(walk.showsAt("word-lists", 500, 468, kWhite)) << "the window's rows";
  // The quiz bar's hint button, and the first word asked aloud once its
  // help bubbles were closed.
  EXPECT_TRUE(walk.showsAt("quiz", 200, 725, {255, 179, 0, 255})) << "the hint button";
  EXPECT_FALSE(walk.showsAt("quiz", 500, 468, kWhite)) << "the Word List window is gone";
  EXPECT_TRUE(walk.showsAt("quiz-asked", 200, 725, {255, 179, 0, 255}));
  EXPECT_NE(walk.run().errors().find("speech (silent): Spell. "), std::string::npos);
  EXPECT_FALSE(walk.showsAWindowHeader("home-from-quiz"));
  homeshot::expectHome(walk.shot("home-from-quiz"));
}

void checkParents(const Walk& walk) {
  SCOPED_TRACE("for parents");
  EXPECT_TRUE(walk.showsAWindowHeader("parents-gate"));
  EXPECT_TRUE(walk.showsAt("parents", 300, 548, kWhite)) << "the Help row";
  EXPECT_TRUE(walk.showsAt("parents", 136, 337, kButtonGreen)) << "Email Us";
  // The help page slid in as a sub list (a back arrow in the header, where
  // the menu has none), and its back arrow brought the menu back.
  EXPECT_TRUE(walk.showsAt("parents-help", 73, 690, kWhite)) << "the help page's back arrow";
  EXPECT_FALSE(walk.showsAt("parents", 73, 690, kWhite));
  EXPECT_TRUE(walk.showsAt("parents-again", 300, 548, kWhite)) << "the Help row";
  EXPECT_FALSE(walk.showsAt("parents-again", 73, 690, kWhite));
  EXPECT_FALSE(walk.showsAWindowHeader("home-from-parents"));
  homeshot::expectHome(walk.shot("home-from-parents"));
}

void checkOtherApps(const Walk& walk) {
  SCOPED_TRACE("other apps");
  EXPECT_TRUE(walk.showsAWindowHeader("other-apps-gate"));
  EXPECT_TRUE(walk.showsAt("other-apps", 140, 478, {44, 128, 207, 255})) << "the first app's icon";
  EXPECT_TRUE(walk.showsAt("other-apps", 200, 425, kButtonGreen)) << "the first app's name";
  EXPECT_FALSE(walk.showsAWindowHeader("home-from-other-apps"));
  homeshot::expectHome(walk.shot("home-from-other-apps"));
}

void checkUsers(const Walk& walk) {
  SCOPED_TRACE("users");
  EXPECT_TRUE(walk.showsAt("users-menu", 300, 548, kWhite)) << "Change Current User";
  // The list's rows: one (Student), two once Ann is added and renamed, one
  // again once she is deleted.
  const Rgba kGrey{246, 246, 249, 255};
  EXPECT_TRUE(walk.showsAt("users-list", 300, 568, kGrey, 4)) << "no second row";
  EXPECT_TRUE(walk.showsAt("users-added", 300, 568, kWhite)) << "Ann's row";
  EXPECT_TRUE(walk.showsAt("users-renamed", 300, 568, kWhite)) << "Anna's row";
  homeshot::expectHome(walk.shot("home-from-users"));
  EXPECT_TRUE(walk.showsAt("users-delete-armed", 898, 408, {222, 0, 49, 255})) << "the red Delete";
  EXPECT_TRUE(walk.showsAt("users-deleted", 300, 568, kGrey, 4)) << "Anna's row is gone";
  EXPECT_FALSE(walk.showsAWindowHeader("home-end"));
  homeshot::expectHome(walk.shot("home-end"));
  // Student is current again; Anna and her reports are gone, her settings
  // file stays as the store keeps it.
  const std::string users = walk.data("users.xml");
  EXPECT_NE(users.find("<User name=\"Student\" id=\"0\" currentUser=\"true\"/>"), std::string::npos) << users;
  EXPECT_EQ(users.find("Ann"), std::string::npos) << users;
  EXPECT_FALSE(std::filesystem::exists(walk.run().dataRoot() + "reports1.xml"));
  EXPECT_TRUE(std::filesystem::exists(walk.run().dataRoot() + "reports0.xml"));
  EXPECT_TRUE(std::filesystem::exists(walk.run().dataRoot() + "VQSettings1.plist"));
  // The store's log of the reports of a user it already removed.
  EXPECT_NE(walk.run().errors().find("deleteReportsFor-> cannot find user -Anna-"), std::string::npos);
}

TEST(WalkthroughRunTest, EveryScreenFromAFirstStartByTapsAndTheBackKey) {
  Walk walk;
  ASSERT_EQ(walk.start(), 0) << walk.run().errors();
  checkStart(walk);
  checkBoard(walk);
  checkQuiz(walk);
  checkParents(walk);
  checkOtherApps(walk);
  checkUsers(walk);
}

}  // namespace
