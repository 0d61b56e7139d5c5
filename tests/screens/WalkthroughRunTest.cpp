// The whole app in one walk (walkthrough.run): a first start on an empty data
// root with write access and the microphone not yet granted and the host
// online, every screen reached by taps from the home screen, and the back
// key home from each.
// After the run, each screenshot is checked at design points and the files
// the walk left are read back. The screenshots stay in
// build/screenshots/walkthrough/.
#include <gtest/gtest.h>

#include <zip.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "HomeShot.h"
#include "Kestrova/Settings/VQSettingsValue.h"
#include "ListShot.h"
#include "ScreenRun.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/desktop/ZipArchiver.h"
#include "platform/testing/TestArchives.h"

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
    run_.environment("TALKBOARD_ASK", "write,record");
    run_.environment("TALKBOARD_ONLINE", "1");
  }
  int start() { return run_.start({}, "walkthrough.run"); }
  // Set before the start, for a section that needs it.
  void environment(const std::string& name, const std::string& value) { run_.environment(name, value); }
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
  // Its Privacy policy button: the policy page over the card (the page's
  // colour in its margin, under its green title bar); its cross: the card.
  EXPECT_TRUE(walk.showsAt("policy-page", 60, 600, {246, 246, 249, 255}, 6));
  EXPECT_TRUE(walk.showsAt("policy-page", 300, 688, kHeaderGreen));
  EXPECT_TRUE(walk.showsAt("policy-back", 300, 568, kHeaderGreen));
  EXPECT_TRUE(walk.showsAt("policy-back", 500, 318, kWhite));
  EXPECT_FALSE(walk.showsAt("policy-back", 60, 600, {246, 246, 249, 255}, 6)) << "the page is gone";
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

// The board's menus and keyboards, the alert and the question where the app
// shows them, the reports' export screen, and which screens the whole walk
// showed (the program logs each one as "screen: NAME").
void checkCover(const Walk& walk) {
  SCOPED_TRACE("walk cover");
  const Rgba kPaper{244, 239, 229, 255};
  const Rgba kPage{246, 246, 249, 255};
  const auto isDark = [](Rgba p) { return p.r < 120 && p.g < 120 && p.b < 120; };
  // The dark pixels around the keyboard switch (972.9, 40.1): each icon
  // leaves its own.
  const auto switchIcon = [&walk](const std::string& name) {
    const desktop::RgbaImage shot = walk.shot(name);
    std::set<std::pair<int, int>> ink;
    for (int dy = -25; dy <= 25; ++dy) {
      for (int dx = -40; dx <= 40; ++dx) {
        const Rgba p = ScreenRun::at(shot, 972.9f + static_cast<float>(dx), 40.1f + static_cast<float>(dy));
        if (p.r + p.g + p.b < 3 * 120) ink.insert({dx, dy});
      }
    }
    return ink;
  };

  // The board, then its four keyboards: only the letters have "n" at the
  // end of the first line, and the switch's icon changes at each touch.
  EXPECT_TRUE(walk.showsAt("cover-board", 512, 700, kPaper));
  EXPECT_FALSE(homeshot::showsAModeCard(walk.shot("cover-board")));
  const std::vector<std::string> keyboards = {"cover-board", "cover-digits", "cover-consonants", "cover-vowels"};
  std::vector<std::set<std::pair<int, int>>> icons;
  for (const std::string& name : keyboards) icons.push_back(switchIcon(name));
  for (size_t i = 0; i < icons.size(); ++i) {
    EXPECT_GT(icons[i].size(), 40u) << keyboards[i];
    EXPECT_NE(icons[i], icons[(i + 1) % icons.size()]) << keyboards[i];
    EXPECT_EQ(walk.showsAt(keyboards[i], 988, 137, kPaper, 16), i != 0) << keyboards[i] << ": the key n";
  }
  EXPECT_EQ(switchIcon("cover-letters"), icons[0]) << "the letters again";
  EXPECT_FALSE(walk.showsAt("cover-letters", 988, 137, kPaper, 16));

  // A word made and spoken, then erased.
  for (float x : {201.f, 329.f, 455.f}) {
    EXPECT_FALSE(walk.showsAt("cover-word", x, 701, kPaper)) << "a tile at " << x;
    EXPECT_TRUE(walk.showsAt("cover-erased", x, 701, kPaper)) << "erased at " << x;
  }
  EXPECT_NE(walk.run().errors().find("speech (silent): bat\n"), std::string::npos);

  // The microphone's explanation: its Ok button, no window title; the back
  // key closed it and the gate of the options came; the back key closed that
  // too and the board stayed, bright.
  EXPECT_TRUE(walk.showsAt("cover-microphone", 470, 308, kButtonGreen, 16));
  EXPECT_FALSE(walk.showsAWindowHeader("cover-microphone"));
  EXPECT_TRUE(walk.showsAWindowHeader("cover-options-gate"));
  EXPECT_TRUE(walk.showsAt("cover-options-gate", 339, 403, kWhite)) << "the gate's keypad";
  EXPECT_FALSE(walk.showsAWindowHeader("cover-options-closed"));
  EXPECT_TRUE(walk.showsAt("cover-options-closed", 512, 400, kPaper, 16)) << "nothing dimmed";
  // The explanation is shown once: the user's data says so.
  EXPECT_NE(walk.data("userData-en-0.plist").find("<key>educateuserrecordaudio</key>\n\t<integer>0</integer>"),
            std::string::npos)
      << walk.data("userData-en-0.plist");

  // The pane: its speed slider and its rows; its Help row's page (a back
  // arrow in the title bar, the page's heading in dark ink).
  EXPECT_TRUE(walk.showsAWindowHeader("cover-options"));
  EXPECT_TRUE(walk.showsAt("cover-options", 930, 549, {131, 163, 45, 255}, 16)) << "the speed slider";
  EXPECT_TRUE(walk.showsAt("cover-options", 240, 348, kWhite));
  EXPECT_FALSE(walk.showsAt("cover-options", 73, 690, kWhite)) << "no back arrow on the pane";
  EXPECT_TRUE(walk.showsAt("cover-options-help", 73, 690, kWhite)) << "the page's back arrow";
  const desktop::RgbaImage help = walk.shot("cover-options-help");
  bool heading = false;
  for (int x = 90; x < 400 && !heading; x += 2) {
    for (int y = 598; y < 618 && !heading; y += 2) heading = isDark(ScreenRun::at(help, static_cast<float>(x), y));
  }
  EXPECT_TRUE(heading) << "the help page's heading";

  // The reset question over the dimmed settings; the back key closed it and
  // left the settings bright, its Reset Quizzes Scores row under it.
  EXPECT_TRUE(walk.showsAt("cover-question", 512, 552, kHeaderGreen)) << "the question's title bar";
  EXPECT_TRUE(walk.showsAt("cover-question", 330, 228, kButtonGreen, 16)) << "Cancel";
  EXPECT_FALSE(walk.showsAWindowHeader("cover-question")) << "the settings are dimmed";
  EXPECT_TRUE(walk.showsAt("cover-question-closed", 512, 552, kWhite)) << "a settings row";
  EXPECT_TRUE(walk.showsAWindowHeader("cover-question-closed"));
  EXPECT_TRUE(walk.showsAt("cover-question-closed", 300, 84, kWhite)) << "the Reset Quizzes Scores row";

  // The back key closed the options: the board bare and bright. Its back
  // button asked the exit gate over the dimmed board; answered, home.
  EXPECT_FALSE(walk.showsAWindowHeader("cover-board-again"));
  EXPECT_TRUE(walk.showsAt("cover-board-again", 512, 400, kPaper, 16));
  EXPECT_TRUE(walk.showsAt("cover-board-again", 512, 700, kPaper));
  EXPECT_TRUE(walk.showsAt("cover-exit-gate", 300, 552, kHeaderGreen));
  EXPECT_FALSE(walk.showsAt("cover-exit-gate", 512, 700, kPaper)) << "the board dimmed behind the gate";
  EXPECT_FALSE(walk.showsAWindowHeader("cover-home-from-board"));
  homeshot::expectHome(walk.shot("cover-home-from-board"));

  // The export screen: its two rows and the empty page under them, a back
  // arrow to the report periods. The archive it hands over holds the
  // current user's CSV and HTML reports.
  EXPECT_TRUE(walk.showsAWindowHeader("cover-export"));
  EXPECT_TRUE(walk.showsAt("cover-export", 73, 690, kWhite));
  EXPECT_TRUE(walk.showsAt("cover-export", 300, 548, kWhite)) << "the Export row";
  EXPECT_TRUE(walk.showsAt("cover-export", 300, 400, kPage, 6)) << "no third row";
  const std::string unpacked = walk.run().homeFolder() + "unpacked/";
  std::filesystem::create_directories(unpacked);
  ASSERT_TRUE(host::ZipArchiver::unzipFlat(walk.run().homeFolder() + "Documents/talkboard/export/Student.zip", unpacked));
  std::vector<std::string> entries;
  for (const auto& entry : std::filesystem::directory_iterator(unpacked)) entries.push_back(entry.path().filename());
  std::sort(entries.begin(), entries.end());
  EXPECT_EQ(entries, (std::vector<std::string>{"Student.csv", "Student.html"}));
  EXPECT_EQ(readText(unpacked + "Student.csv").rfind("User,Date,Quiz Name,Word,Result,History\n", 0), 0u);
  EXPECT_EQ(readText(unpacked + "Student.html").rfind("<html>", 0), 0u);
  // The back key closed the whole window: home, nothing of it left.
  EXPECT_FALSE(walk.showsAWindowHeader("home-after-walkcover"));
  homeshot::expectHome(walk.shot("home-after-walkcover"));

  // Every screen of the README's list was shown at some point of the walk,
  // but the file and folder choosers and the developer menu, which no screen
  // opens.
  const std::string readme = readText(std::string(TB_SOURCE_DIR) + "/README.md");
  const std::string listStart = "place of the launch screen;";
  std::set<std::string> listed;
  std::istringstream lines(readme.substr(std::min(readme.find(listStart), readme.size())));
  for (std::string line; std::getline(lines, line) && line.rfind("In the window", 0) != 0;) {
    if (line.rfind("- `", 0) != 0) continue;
    const size_t end = line.find('`', 3);
    if (end != std::string::npos) listed.insert(line.substr(3, end - 3));
  }
  ASSERT_GE(listed.size(), 27u) << "the README's list of screens";
  const std::set<std::string> kReachedByNoScreen = {"chooser", "folder-chooser", "test-menu"};
  std::set<std::string> shown;
  std::istringstream log(walk.run().errors());
  for (std::string line; std::getline(log, line);) {
    if (line.rfind("screen: ", 0) == 0) shown.insert(line.substr(8));
  }
  for (const std::string& name : shown) EXPECT_EQ(listed.count(name), 1u) << "a screen the README does not list: " << name;
  for (const std::string& name : listed) {
    if (kReachedByNoScreen.count(name) != 0) continue;
    EXPECT_EQ(shown.count(name), 1u) << "the walk never showed " << name;
  }
}

// Settings and pronunciation exceptions, from the board's options pane. A
// faster voice and the high-contrast colours are seen on the board and heard
// in what it says (the silent run logs the pace of every text on the line
// after it), also once Student is chosen again and the user's files are read
// back; a respelled exception is said on the board, a recorded one is kept
// as the word's file; both settings are put back at the end.
void checkSettingsAndExceptions(const Walk& walk) {
  SCOPED_TRACE("settings and exceptions");
  const auto isWhite = [](Rgba p) { return p.r > 238 && p.g > 238 && p.b > 238; };
  const auto isBlack = [](Rgba p) { return p.r < 30 && p.g < 30 && p.b < 30; };
  const auto isGreen = [](Rgba p) { return p.g > p.r + 20 && p.g > p.b + 80; };
  const auto isRed = [](Rgba p) { return p.r > 180 && p.g < 80 && p.b < 80; };
  const auto isYellow = [](Rgba p) { return p.r > 200 && p.g > 160 && p.b < 60; };
  const auto isDark = [](Rgba p) { return p.r + p.g + p.b < 3 * 110; };
  // Whether some pixel of the design box (y up) passes the test.
  const auto anyIn = [&walk](const std::string& name, float x0, float y0, float x1, float y1, auto test) {
    const desktop::RgbaImage image = walk.shot(name);
    for (float x = x0; x <= x1; x += 1) {
      for (float y = y0; y <= y1; y += 1) {
        if (test(ScreenRun::at(image, x, y))) return true;
      }
    }
    return false;
  };
  // Dark ink on a list row (its centre y, design points) between x0 and x1.
  const auto inkOnRow = [&](const std::string& name, float x0, float x1, float y) {
    return anyIn(name, x0, y - 6, x1, y + 6, isDark);
  };
  // What the run logged between two screenshots.
  const auto logBetween = [&walk](const std::string& from, const std::string& to) {
    const std::string& log = walk.run().errors();
    const size_t start = log.find("/" + from + ".png\n");
    const size_t end = log.find("/" + to + ".png\n");
    EXPECT_TRUE(start != std::string::npos && end != std::string::npos && start < end) << from << " " << to;
    return start == std::string::npos || end == std::string::npos || end < start ? std::string()
                                                                                 : log.substr(start, end - start);
  };
  // The pace logged on the line after a silent text, -1 when there is none.
  const auto rateOf = [](const std::string& log, const std::string& text) {
    const std::string line = "speech (silent): " + text + "\nspeech (silent) rate: ";
    const size_t found = log.find(line);
    return found == std::string::npos ? -1.0 : std::stod(log.substr(found + line.size()));
  };
  const auto settingIn = [&walk](const std::string& file, const std::string& key) {
    const stage::ValueMap values =
        stage::FileUtils::getInstance()->getValueMapFromFile(walk.run().dataRoot() + file);
    const auto found = values.find(key);
    return found == values.end() ? -1 : VQSettingsValue::asInt(found->second);
  };
  const Rgba kPaper{244, 239, 229, 255};

  // The board as it was: white keys (the "a" key's face), the paper.
  EXPECT_TRUE(isWhite(ScreenRun::at(walk.shot("walkset-board"), 20, 127))) << "a white key";
  EXPECT_TRUE(walk.showsAt("walkset-board", 512, 700, kPaper));
  // The pane behind its gate; the Speed ball dragged to the right, and the
  // voice test said at once at a faster pace than the usual 135.
  EXPECT_TRUE(walk.showsAWindowHeader("walkset-options"));
  EXPECT_TRUE(isWhite(ScreenRun::at(walk.shot("walkset-options"), 813, 548))) << "the ball";
  EXPECT_TRUE(isGreen(ScreenRun::at(walk.shot("walkset-options"), 885, 548))) << "the track";
  EXPECT_TRUE(isWhite(ScreenRun::at(walk.shot("walkset-speed"), 885, 548))) << "the ball moved";
  const double faster = rateOf(logBetween("walkset-options", "walkset-speed"), "Hello");
  EXPECT_GT(faster, 150.0);
  EXPECT_LE(faster, 300.0);
  // More Settings shows Original Colors (a short label, right of x 800);
  // the High Contrast pane ticks its second row once chosen.
  EXPECT_FALSE(inkOnRow("walkset-more-settings", 690, 800, 487));
  EXPECT_TRUE(inkOnRow("walkset-more-settings", 820, 920, 487));
  EXPECT_TRUE(isGreen(ScreenRun::at(walk.shot("walkset-contrast"), 933, 568))) << "Red Consonants ticked";
  EXPECT_FALSE(isGreen(ScreenRun::at(walk.shot("walkset-contrast"), 933, 628))) << "Original Colors";
  // The back key took the board's scene home, nothing left over.
  for (const char* name : {"walkset-home-from-settings", "walkset-home-reselected"}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(walk.showsAWindowHeader(name));
    homeshot::expectHome(walk.shot(name));
  }
  // The board in high contrast: black keys and tiles, the paper grey;
  // the c of cat red, its a yellow. The board's own cat was not.
  const Rgba contrastPaper = ScreenRun::at(walk.shot("walkset-board-contrast"), 512, 700);
  EXPECT_FALSE(ScreenRun::near(contrastPaper, kPaper, 4));
  EXPECT_LE(std::abs(contrastPaper.r - contrastPaper.b), 4) << "grey";
  EXPECT_TRUE(isBlack(ScreenRun::at(walk.shot("walkset-board-contrast"), 20, 127))) << "a black key";
  EXPECT_TRUE(isBlack(ScreenRun::at(walk.shot("walkset-word-contrast"), 175, 727))) << "the c tile";
  EXPECT_FALSE(isBlack(ScreenRun::at(walk.shot("board-word"), 175, 727)));
  EXPECT_TRUE(anyIn("walkset-word-contrast", 165, 660, 240, 740, isRed)) << "a red c";
  EXPECT_FALSE(anyIn("walkset-word-contrast", 165, 660, 240, 740, isYellow));
  EXPECT_TRUE(anyIn("walkset-word-contrast", 290, 660, 365, 740, isYellow)) << "a yellow a";
  EXPECT_FALSE(anyIn("board-word", 165, 660, 240, 740, isRed));
  // Said at the pace the user's file gave back once Student was chosen
  // again: the whole rate stored, without its fraction.
  EXPECT_EQ(rateOf(logBetween("walkset-board-contrast", "walkset-word-contrast"), "cat"),
            static_cast<double>(static_cast<int>(faster)));

  // The exceptions list, empty, then with yak's row, then zip's below it.
  EXPECT_TRUE(isWhite(ScreenRun::at(walk.shot("walkset-exceptions"), 800, 690))) << "the + button";
  EXPECT_TRUE(inkOnRow("walkset-respelled", 72, 400, 548)) << "yak (replaced by yawk)";
  EXPECT_FALSE(inkOnRow("walkset-respelled", 72, 400, 487));
  // The Record button's face: light while counting, red while recording.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(walk.shot("walkset-countdown"), 440, 84), {242, 242, 242, 255}, 14));
  EXPECT_TRUE(isRed(ScreenRun::at(walk.shot("walkset-recording"), 440, 84))) << "recording";
  EXPECT_TRUE(inkOnRow("walkset-recorded", 72, 400, 548));
  EXPECT_TRUE(inkOnRow("walkset-recorded", 72, 400, 487)) << "zip (replaced by custom audio)";
  EXPECT_FALSE(walk.showsAWindowHeader("walkset-home-from-exceptions"));
  homeshot::expectHome(walk.shot("walkset-home-from-exceptions"));
  // y, a, k on the board say the respelling, never the word.
  const std::string respelled = logBetween("walkset-home-from-exceptions", "walkset-word-respelled");
  EXPECT_NE(respelled.find("speech (silent): yawk\n"), std::string::npos) << respelled;
  EXPECT_EQ(respelled.find("speech (silent): yak\n"), std::string::npos) << respelled;
  // The exceptions file names both words, the recorded one with an empty
  // respelling; the take moved to the word's own file.
  const std::string exceptions = walk.data("userExceptions.txt");
  EXPECT_NE(exceptions.find("yak #yawk\n"), std::string::npos) << exceptions;
  EXPECT_NE(exceptions.find("zip #\n"), std::string::npos) << exceptions;
  const std::string take = walk.run().dataRoot() + "zip.3gp";
  ASSERT_TRUE(std::filesystem::is_regular_file(take));
  EXPECT_GT(std::filesystem::file_size(take), 0u);
  EXPECT_FALSE(std::filesystem::exists(walk.run().dataRoot() + "yak.3gp"));
  EXPECT_FALSE(std::filesystem::exists(walk.run().dataRoot() + "NewWordTempKeyFile.3gp"));

  // Put back: Reset says the test at the usual pace again; More Settings,
  // read from the settings file, still shows the long Red Consonants label
  // and tick before Original Colors is chosen, which turns the keys white
  // at once.
  EXPECT_EQ(rateOf(logBetween("walkset-word-respelled", "walkset-more-settings-again"), "yawk"), 135.0);
  EXPECT_TRUE(inkOnRow("walkset-more-settings-again", 690, 800, 487)) << "Red Consonants, Yellow Vowels";
  EXPECT_TRUE(isGreen(ScreenRun::at(walk.shot("walkset-contrast-again"), 933, 568)));
  EXPECT_TRUE(isGreen(ScreenRun::at(walk.shot("walkset-contrast-restored"), 933, 628))) << "Original Colors";
  EXPECT_FALSE(isGreen(ScreenRun::at(walk.shot("walkset-contrast-restored"), 933, 568)));
  EXPECT_FALSE(walk.showsAWindowHeader("home-after-walkset"));
  homeshot::expectHome(walk.shot("home-after-walkset"));
  // The files hold the settings as they were before the section.
  EXPECT_EQ(settingIn("userData-en-0.plist", "voiceRate"), 135);
  EXPECT_EQ(settingIn("userData-en-0.plist", "voiceShaping"), 100);
  EXPECT_EQ(settingIn("VQSettingsCurrent.plist", "highContrastMode"), 0);
  EXPECT_EQ(settingIn("VQSettings0.plist", "highContrastMode"), 0);
}

// Word lists: the files the section's imports pick, in order, written into
// the run's home before the start: a zip of two of the project's fixture
// lists, the hostile archives every unpacker must refuse, a file that only
// claims to be a zip and a 0-byte word file. Each bad file's screenshot is
// "lists-refused-<its name without extension>".
std::string wordListPicksFolder(const Walk& walk) { return walk.run().homeFolder() + "walk-lists/"; }

std::vector<std::string> badWordListFiles(const Walk& walk) {
  const std::string folder = wordListPicksFolder(walk);
  std::vector<std::string> files;
  for (const char* name : {"parent.zip", "nested-parent.zip", "backslash-parent.zip", "absolute.zip", "link.zip",
                           "many-entries.zip", "declared-2gib.zip", "lying-size.zip", "not-a-zip.zip",
                           "empty-words.txt"}) {
    files.push_back(folder + name);
  }
  return files;
}

void prepareWordLists(Walk& walk) {
  const std::string folder = wordListPicksFolder(walk);
  std::filesystem::create_directories(folder);
  const std::string fixtures = std::string(TB_SOURCE_DIR) + "/tests/fixtures/";
  ASSERT_TRUE(stage::harness::writeZip(
      folder + "Lists.tvqen.zip",
      {{"Farm.tvqen.xml", readText(fixtures + "wordlists/Farm.tvqen.xml")},
       {"Short Words.tvqen.xml", readText(fixtures + "quiz/Built-In-Quizzes-en.xml"), false, true}}));
  std::vector<std::string> hostile;
  for (const auto& archive : stage::harness::writeHostileArchives(folder)) hostile.push_back(archive.path);
  std::ofstream(folder + "not-a-zip.zip", std::ios::binary) << "PK";
  std::ofstream(folder + "empty-words.txt", std::ios::binary).close();
  std::vector<std::string> bad = badWordListFiles(walk);
  hostile.push_back(bad[8]);
  hostile.push_back(bad[9]);
  ASSERT_EQ(hostile, bad) << "the walk's script names the hostile set's files";
  std::string picks = folder + "Lists.tvqen.zip";
  for (const std::string& file : bad) picks += ":" + file;
  walk.environment("TALKBOARD_IMPORT_FILE", picks);
}

// An alert over the window: its white body and green header.
bool showsAnAlert(const Walk& walk, const std::string& name) {
  return walk.showsAt(name, 300, 348, {246, 246, 249, 255}, 4) && walk.showsAt(name, 300, 552, kHeaderGreen);
}
// The import error alert: "Error" in white in its header and its message on
// two lines (the second, "list", under the first's middle). Neither shows on
// the success alerts, which have one line and "Import" or no title.
bool showsTheImportError(const Walk& walk, const std::string& name) {
  const desktop::RgbaImage shot = walk.shot(name);
  return showsAnAlert(walk, name) && listshot::whiteInkBetween(shot, 484, 540, 552) > 3 &&
         listshot::inkBetween(shot, 495, 530, 404) > 3 && listshot::inkBetween(shot, 230, 300, 440) > 3;
}
// How many list rows My Lists shows (the icon at the left of each).
int listRows(const Walk& walk, const std::string& name) {
  const desktop::RgbaImage shot = walk.shot(name);
  int rows = 0;
  while (rows < 8 && listshot::listIconAt(shot, listshot::rowY(rows))) ++rows;
  return rows;
}

void checkWordLists(const Walk& walk) {
  SCOPED_TRACE("word lists");
  using listshot::inkBetween;
  using listshot::rowY;
  EXPECT_EQ(listRows(walk, "lists-mine"), 1) << "the template's list";
  EXPECT_TRUE(walk.showsAt("lists-import-gate", 205, 470, kButtonGreen, 16)) << "the gate's key 7";
  // The import screen's two white rows, the gate gone.
  EXPECT_TRUE(walk.showsAt("lists-import", 600, 558, kWhite, 4));
  EXPECT_TRUE(walk.showsAt("lists-import", 600, 488, kWhite, 4));
  EXPECT_FALSE(walk.showsAt("lists-import", 205, 470, kButtonGreen, 16));
  // The zip's alert: one line, no title.
  EXPECT_TRUE(showsAnAlert(walk, "lists-imported"));
  EXPECT_FALSE(showsTheImportError(walk, "lists-imported"));
  EXPECT_GT(inkBetween(walk.shot("lists-imported"), 336, 687, 421), 20) << "Word Lists imported successfully";
  EXPECT_EQ(listRows(walk, "lists-after-import"), 3) << "the zip's two lists and the template's";
  EXPECT_EQ(listRows(walk, "lists-new"), 4) << "Pets";
  // The words of Pets, then the same list after its edit: "cat" and "dog"
  // as they were, the third row's word changed.
  const desktop::RgbaImage before = walk.shot("lists-words");
  const desktop::RgbaImage after = walk.shot("lists-edited");
  const auto changedInRow = [&](int row) {
    int changed = 0;
    for (float x = 60; x < 160; x += 1.f) {
      for (float y = rowY(row) - 10; y < rowY(row) + 12; y += 1.f) {
        changed += ScreenRun::at(before, x, y).r != ScreenRun::at(after, x, y).r ? 1 : 0;
      }
    }
    return changed;
  };
  EXPECT_EQ(changedInRow(0), 0) << "cat";
  EXPECT_EQ(changedInRow(1), 0) << "dog";
  EXPECT_GT(changedInRow(2), 20) << "the third word was changed";
  EXPECT_GT(inkBetween(after, 60, 160, rowY(2) + 1), 3) << "a third word";
  // Delete mode: Pets' Delete red, then Pets gone.
  const desktop::Rgba armed = ScreenRun::at(walk.shot("lists-delete-armed"), 870, rowY(0));
  EXPECT_TRUE(armed.r > 180 && armed.g < 90 && armed.b < 110) << "the red Delete";
  EXPECT_EQ(listRows(walk, "lists-deleted"), 3);
  // Every bad file got the error alert; none added a list.
  for (const std::string& file : badWordListFiles(walk)) {
    const std::string name = "lists-refused-" + std::filesystem::path(file).stem().string();
    EXPECT_TRUE(showsTheImportError(walk, name)) << name;
  }
  EXPECT_FALSE(showsAnAlert(walk, "lists-import-again")) << "the last alert closed";
  EXPECT_EQ(listRows(walk, "lists-end"), 3);
  EXPECT_FALSE(walk.showsAWindowHeader("home-after-walklists"));
  homeshot::expectHome(walk.shot("home-after-walklists"));

  // On disk: the user's lists as the delete left them, byte for byte (the
  // bad files came after it), the two imported first.
  EXPECT_EQ(walk.data("My Tavrello Quizzes.xml"),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <quizlist> \n\n"
            "<words name=\"Short Words\">\n<word name=\"at\"/>\n<word name=\"on\"/>\n<word name=\"up\"/>\n"
            "<completed noHint=\"0\" withHints=\"0\" />\n</words>\n\n"
            "<words name=\"Farm\">\n<word name=\"cow\"/>\n<word name=\"pig\"/>\n<word name=\"hen\"/>\n"
            "<completed noHint=\"0\" withHints=\"0\" />\n</words>\n\n"
            "<words name=\"My Word List\">\n<word name=\"family\"/>\n<word name=\"friend\"/>\n"
            "<word name=\"home\"/>\n<word name=\"love\"/>\n<word name=\"play\"/>\n<word name=\"school\"/>\n"
            "<word name=\"book\"/>\n<word name=\"happy\"/>\n<word name=\"smile\"/>\n<word name=\"sun\"/>\n"
            "<completed noHint=\"0\" withHints=\"0\" />\n</words>\n</quizlist>\n");
  // Each archive, in the order picked, refused by its own rule and none
  // unpacked.
  const std::string& log = walk.run().errors();
  const std::vector<std::string> refusals = {
      "refused entry ../evil.txt", "refused entry lists/../../evil2.txt", "refused entry ..\\evil3.txt",
      "refused entry /tmp/evil4.txt", "refused entry evil5.txt", "refused: 100000 entries",
      "refused: more than 268435456 bytes unpacked", "refused: zeros.bin holds more than its declared 1000 bytes",
      "can not read " + walk.run().homeFolder() + "Documents/talkboard/import/not-a-zip.zip"};
  size_t at = 0;
  for (const std::string& refusal : refusals) {
    at = log.find("ZipArchiver: " + refusal, at);
    if (at != std::string::npos) at = log.find("importQuizzesFromZip archive not unpacked", at);
    EXPECT_NE(at, std::string::npos) << refusal;
    if (at == std::string::npos) break;
  }
  // Nothing of them was left anywhere in the run's folders: no entry beside
  // the unpack folder, nothing in it or in the import folder.
  const std::filesystem::path root = std::filesystem::path(walk.run().dataRoot()).parent_path().parent_path();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    EXPECT_EQ(entry.path().filename().string().rfind("evil", 0), std::string::npos) << entry.path();
    EXPECT_EQ(entry.path().filename().string().rfind(".unzip-", 0), std::string::npos) << entry.path();
  }
  const auto emptyFolder = [](const std::string& folder) {
    std::error_code error;
    return !std::filesystem::exists(folder, error) || std::filesystem::is_empty(folder, error);
  };
  EXPECT_TRUE(emptyFolder(walk.run().dataRoot() + "unzipped"));
  // The import folder: only the copy of the last pick, the word file (an
  // archive's copy goes once it was tried).
  std::vector<std::string> imported;
  const std::string importFolder = walk.run().homeFolder() + "Documents/talkboard/import";
  for (const auto& entry : std::filesystem::directory_iterator(importFolder)) {
    imported.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(imported, std::vector<std::string>{"empty-words.txt"});
}

// The three quiz modes played on a list made for the walk, the runs in
// Users & Quiz Reports and the zip of their reports.
namespace walkquiz {

size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// What the run logged between two of its screenshots (each logged as it is taken).
std::string logBetween(const Walk& walk, const std::string& from, const std::string& to) {
  const std::string& log = walk.run().errors();
  const size_t start = log.find("/" + from + ".png\n");
  const size_t end = log.find("/" + to + ".png\n");
  if (start == std::string::npos || end == std::string::npos || end < start) {
    ADD_FAILURE() << "no log between " << from << " and " << to;
    return {};
  }
  return log.substr(start, end - start);
}

// A tile's or key's light blue-white face; the paper is warmer.
bool isFace(Rgba p) { return p.b > 230 && p.b + 3 >= p.r; }
// A tile stands on the cell centred at (x, y): its face shows in its upper
// corners, above and beside any letter.
bool tileAt(const desktop::RgbaImage& shot, float x, float y) {
  return isFace(ScreenRun::at(shot, x - 20, y + 36)) || isFace(ScreenRun::at(shot, x + 20, y + 36));
}
float cellX(int column) { return 75.3f + 126.5f * static_cast<float>(column); }

// Whether ink passing `test` shows on the line y between x0 and x1.
template <typename Test>
bool inkOnLine(const desktop::RgbaImage& shot, float x0, float x1, float y, Test test) {
  for (float x = x0; x < x1; x += 1) {
    if (test(ScreenRun::at(shot, x, y))) return true;
  }
  return false;
}

// Each entry of a zip archive, name and content, as libzip reads them.
std::map<std::string, std::string> zipEntries(const std::string& path) {
  std::map<std::string, std::string> entries;
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!archive) {
    ADD_FAILURE() << "can not open " << path << " (libzip error " << error << ")";
    return entries;
  }
  const zip_int64_t n = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < n; ++i) {
    zip_stat_t stat;
    zip_file_t* file = zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) == 0
                           ? zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0)
                           : nullptr;
    if (!file) {
      ADD_FAILURE() << "entry " << i << " of " << path;
      continue;
    }
    std::string content(static_cast<size_t>(stat.size), '\0');
    const zip_int64_t read = zip_fread(file, content.data(), stat.size);
    zip_fclose(file);
    EXPECT_EQ(read, static_cast<zip_int64_t>(stat.size)) << stat.name;
    entries[stat.name] = content;
  }
  zip_close(archive);
  return entries;
}

}  // namespace walkquiz

void checkQuizModes(const Walk& walk) {
  SCOPED_TRACE("quiz modes");
  using namespace walkquiz;
  const Rgba kGrey{246, 246, 249, 255};  // under a list's last row
  const Rgba kExitCoral{255, 138, 101, 255};

  // The new list is one row more in My Lists; its delete takes it away again.
  EXPECT_EQ(listRows(walk, "play-list-saved"), listRows(walk, "play-list-deleted") + 1);
  EXPECT_GE(listRows(walk, "play-list-deleted"), 1) << "My Word List";

  // Each mode asked the three words once, in the seed's order, said each
  // word when it was done, and ended on its report: the golden ribbon, the
  // white page, the first sentence in grey and the words done in blue
  // under it, no bar button.
  const struct {
    const char* mode;
    const char* from;
    const char* report;
    const char* home;
  } kModes[] = {{"spelling quiz", "play-list-saved", "play-quiz-report", "play-home-from-quiz"},
                {"practice", "play-home-from-quiz", "play-practice-report", "play-home-from-practice"},
                {"scrambled", "play-home-from-practice", "play-scrambled-report", "play-home-from-scrambled"}};
  for (const auto& mode : kModes) {
    SCOPED_TRACE(mode.mode);
    const std::string said = logBetween(walk, mode.from, mode.report);
    EXPECT_EQ(count(said, "asking \"Spell. "), 3u) << said;
    const size_t on = said.find("asking \"Spell. on\""), up = said.find("asking \"Spell. up\""),
                 at = said.find("asking \"Spell. at\"");
    EXPECT_LT(on, up) << said;
    EXPECT_LT(up, at);
    EXPECT_NE(at, std::string::npos);
    for (const char* word : {"on", "up", "at"}) {
      EXPECT_EQ(count(said, std::string("speech (silent): ") + word + "\n"), 1u) << word << "\n" << said;
    }
    const desktop::RgbaImage report = walk.shot(mode.report);
    EXPECT_TRUE(ScreenRun::near(ScreenRun::at(report, 300, 583), {255, 200, 40, 255}, 40)) << "ribbon";
    EXPECT_TRUE(ScreenRun::near(ScreenRun::at(report, 512, 300), kWhite, 6)) << "page";
    EXPECT_TRUE(inkOnLine(report, 264, 400, 768 - 244, [](Rgba p) { return p.r < 170 && std::abs(p.r - p.b) < 12; }));
    EXPECT_TRUE(inkOnLine(report, 264, 340, 768 - 280, [](Rgba p) { return p.b > p.r + 60; })) << "the words";
    EXPECT_FALSE(ScreenRun::near(ScreenRun::at(report, 48.4f - 25, 725), kExitCoral, 16)) << "the bar";
    EXPECT_FALSE(walk.showsAWindowHeader(mode.home));
    homeshot::expectHome(walk.shot(mode.home));
  }
  // The spelled quiz word under its celebration: two tiles on the grid's
  // second line, the keyboard gone.
  const desktop::RgbaImage spelled = walk.shot("play-quiz-spelled");
  EXPECT_TRUE(tileAt(spelled, cellX(2), 466.5f));
  EXPECT_TRUE(tileAt(spelled, cellX(3), 466.5f));
  EXPECT_FALSE(tileAt(spelled, cellX(4), 466.5f));
  EXPECT_FALSE(isFace(ScreenRun::at(spelled, 35.8f, 137.3f))) << "keyboard down";
  // Practice: "on" as model tiles on the first line, no hint button, the
  // key of "a" faded and that of "o" not.
  const desktop::RgbaImage model = walk.shot("play-practice-model");
  EXPECT_TRUE(tileAt(model, cellX(3), 593));
  EXPECT_TRUE(tileAt(model, cellX(4), 593));
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(model, 200, 725), {255, 179, 0, 255}, 30)) << "hint";
  EXPECT_FALSE(isFace(ScreenRun::at(model, 35.8f, 137.3f))) << "a";
  EXPECT_TRUE(isFace(ScreenRun::at(model, 38, 62))) << "o";
  // Scrambled: o and n apart in the cells this seed gives them, no keyboard.
  const desktop::RgbaImage scrambled = walk.shot("play-scrambled-letters");
  EXPECT_TRUE(tileAt(scrambled, cellX(2), 768 - 709));
  EXPECT_TRUE(tileAt(scrambled, cellX(7), 768 - 163));
  EXPECT_FALSE(tileAt(scrambled, cellX(3), 768 - 709));
  EXPECT_FALSE(isFace(ScreenRun::at(scrambled, 35.8f, 137.3f))) << "no keyboard";

  // The list deleted again, the window closed.
  EXPECT_FALSE(walk.showsAWindowHeader("play-home-from-lists"));
  homeshot::expectHome(walk.shot("play-home-from-lists"));
  const std::string lists = walk.data("My Tavrello Quizzes.xml");
  EXPECT_EQ(lists.find("Two Letters"), std::string::npos) << lists;
  EXPECT_NE(lists.find("<words name=\"My Word List\">"), std::string::npos) << lists;

  // The report of the current user: the three runs, 100% in green, newest
  // first, over the spelling quiz left before its first word (0% in red).
  const desktop::RgbaImage runs = walk.shot("play-runs");
  for (float y : {640.f, 580.f, 520.f}) {
    EXPECT_TRUE(inkOnLine(runs, 850, 905, y, [](Rgba p) { return p.g > p.r + 40 && p.g > p.b + 40; })) << y;
  }
  EXPECT_TRUE(inkOnLine(runs, 850, 905, 460, [](Rgba p) { return p.r > p.g + 60; })) << "0%";
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(runs, 600, 390), kGrey, 4)) << "no fifth run";
  // The newest run's words: Result selected, three rows, the marker under
  // the first word's newest history column.
  const desktop::RgbaImage words = walk.shot("play-run-words");
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(words, 720, 628), kHeaderGreen, 16)) << "Result";
  for (float y : {549.f, 489.f, 429.f}) EXPECT_TRUE(ScreenRun::near(ScreenRun::at(words, 400, y), kWhite, 6)) << y;
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(words, 400, 369), kGrey, 4)) << "no fourth word";
  bool marker = false;
  for (float y = 526; y < 540 && !marker; y += 1) {
    marker = inkOnLine(words, 598, 614, y, [](Rgba p) { return ScreenRun::near(p, {222, 149, 0, 255}, 40); });
  }
  EXPECT_TRUE(marker);
  EXPECT_FALSE(walk.showsAWindowHeader("play-home-from-runs"));
  homeshot::expectHome(walk.shot("play-home-from-runs"));

  // The export screen past its gate: its two rows, the keypad gone.
  EXPECT_TRUE(walk.showsAWindowHeader("play-export"));
  EXPECT_TRUE(walk.showsAt("play-export", 800, 618, kWhite)) << "the header row";
  EXPECT_TRUE(walk.showsAt("play-export", 800, 548, kWhite)) << "the Export row";
  EXPECT_TRUE(walk.showsAt("play-export", 242, 500, kGrey, 4)) << "the gate's key 7 is gone";
  EXPECT_FALSE(walk.showsAWindowHeader("home-after-walkquiz"));
  homeshot::expectHome(walk.shot("home-after-walkquiz"));

  // The reports file holds one run of each mode, every word done without a hint.
  const std::string reports = walk.data("reports0.xml");
  EXPECT_EQ(count(reports, "<ActivityResult name=\"Two Letters\""), 3u) << reports;
  for (const char* type : {"default", "practice", "scrambled"}) {
    const size_t start = reports.find("details=\"3\" type=\"" + std::string(type) + "\">");
    if (start == std::string::npos) {
      ADD_FAILURE() << "no " << type << " run\n" << reports;
      continue;
    }
    const std::string run = reports.substr(start, reports.find("</ActivityResult>", start) - start);
    for (const char* word : {"on", "up", "at"}) {
      EXPECT_EQ(count(run, std::string("<aResult name=\"") + word + "\" result=\"Done (no hint)\""), 1u)
          << type << " " << word << "\n" << run;
    }
  }

  // The CSV: a line per word of each run under its header, each word three
  // times; the HTML names both modes; the zip holds exactly both, byte for
  // byte, and the share left no second copy beside it.
  const std::string sharable = walk.run().homeFolder() + "Documents/talkboard/";
  const std::string csv = readText(sharable + "csv/Student.csv");
  const std::string html = readText(sharable + "csv/Student.html");
  EXPECT_EQ(csv.rfind("User,Date,Quiz Name,Word,Result,History\n", 0), 0u) << csv;
  EXPECT_EQ(count(csv, "\n"), 1u + 9u) << csv;
  for (const char* word : {"on", "up", "at"}) {
    EXPECT_EQ(count(csv, std::string("\"Two Letters\",\"") + word + "\",\"Done\","), 3u) << word << "\n" << csv;
  }
  EXPECT_EQ(count(csv, "\"Student\","), 9u);
  EXPECT_EQ(html.rfind("<html>", 0), 0u);
  EXPECT_NE(html.find("Scrambled Letters"), std::string::npos);
  EXPECT_NE(html.find("Practice"), std::string::npos);
  const std::map<std::string, std::string> zipped = zipEntries(sharable + "export/Student.zip");
  EXPECT_EQ(zipped, (std::map<std::string, std::string>{{"Student.csv", csv}, {"Student.html", html}}));
  std::vector<std::string> exported;
  for (const auto& entry : std::filesystem::directory_iterator(sharable + "export")) {
    exported.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(exported, std::vector<std::string>{"Student.zip"});
}

TEST(WalkthroughRunTest, EveryScreenFromAFirstStartByTapsAndTheBackKey) {
  Walk walk;
  ASSERT_NO_FATAL_FAILURE(prepareWordLists(walk));
  ASSERT_EQ(walk.start(), 0) << walk.run().errors();
  checkStart(walk);
  checkBoard(walk);
  checkQuiz(walk);
  checkParents(walk);
  checkOtherApps(walk);
  checkUsers(walk);
  checkCover(walk);
  checkSettingsAndExceptions(walk);
  checkWordLists(walk);
  checkQuizModes(walk);
}

}  // namespace
