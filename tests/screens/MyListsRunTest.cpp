// Scripted runs of "My Lists": a parent writes a list from the app's own
// start (home, the quiz card, the tab, "+", the gate), the editor filters
// what was typed, and an import through the host's file picker; each checks
// the screen and the user's list file left behind.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "ListShot.h"
#include "ScreenRun.h"

namespace {

using desktop::Rgba;
using listshot::inkBetween;
using listshot::kBarGreen;
using listshot::listIconAt;

const Rgba kBarDarkGreen{53, 79, 25, 255};   // the window's title bar
const Rgba kButtonGreen{127, 158, 44, 255};  // push buttons, the "+" disc

std::string userListsFile(const ScreenRun& run) {
  std::ifstream in(run.dataRoot() + "My Tavrello Quizzes.xml");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

bool white(Rgba p) { return p.r > 238 && p.g > 238 && p.b > 238; }

TEST(MyListsRunTest, AParentWritesAListFromTheHomeScreenAndItIsKept) {
  ScreenRun run("my-lists");
  ASSERT_EQ(run.start({}, "my-lists.run"), 0) << run.errors();
  const desktop::RgbaImage tab = run.screenshot("my-lists");
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(tab, 700, 688), kBarDarkGreen));
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(tab, 400, 618), kBarGreen));
  // "+": its disc, and white under the plus.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(tab, 106, 629), kButtonGreen, 16));
  EXPECT_TRUE(white(ScreenRun::at(tab, 121, 629)));
  // The template's one list, and no second row yet.
  EXPECT_TRUE(listIconAt(tab, 570));
  EXPECT_FALSE(listIconAt(tab, 509));
  // The gate's key 7 stands where the editor will be.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("gate"), 215, 480), kButtonGreen, 16));
  // Saved: the new list first, the template's second.
  const desktop::RgbaImage saved = run.screenshot("saved");
  EXPECT_TRUE(listIconAt(saved, 570));
  EXPECT_TRUE(listIconAt(saved, 509));
  // Its words: "cat" on the first row.
  EXPECT_GT(inkBetween(run.screenshot("words"), 72, 110, 567), 3);
  const std::string file = userListsFile(run);
  const size_t pets = file.find("<words name=\"Pets\">\n<word name=\"cat\"/>\n<word name=\"dog\"/>\n"
                                "<word name=\"fish\"/>\n<completed");
  ASSERT_NE(pets, std::string::npos) << file;
  EXPECT_LT(pets, file.find("<words name=\"My Word List\">"));
}

TEST(MyListsRunTest, TheEditorSavesOnlyWhatAListMayHold) {
  ScreenRun run("list-editor");
  ASSERT_EQ(run.start({"--screen", "list-editor"}, "list-editor.run"), 0) << run.errors();
  // Behind the gate, then the five rows: the words field's white.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("editor-gate"), 215, 480), kButtonGreen, 16));
  const desktop::RgbaImage typed = run.screenshot("editor-typed");
  EXPECT_TRUE(white(ScreenRun::at(typed, 600, 260)));
  // The field shows what was typed, the angle brackets too.
  EXPECT_GT(inkBetween(typed, 76, 200, 489), 3);
  const std::string file = userListsFile(run);
  EXPECT_NE(file.find("<words name=\"Zoo  Farm\">\n<word name=\"lion\"/>\n<word name=\"3 bears?\"/>\n"
                      "<word name=\"meu\"/>\n<completed"),
            std::string::npos)
      << file;
  EXPECT_TRUE(listIconAt(run.screenshot("editor-saved"), 509));
}

TEST(MyListsRunTest, AnImportedListComesFirst) {
  ScreenRun run("my-lists-import");
  run.environment("TALKBOARD_IMPORT_FILE", std::string(TB_SOURCE_DIR) + "/tests/fixtures/wordlists/Farm.tvqen.xml");
  ASSERT_EQ(run.start({"--screen", "my-lists"}, "my-lists-import.run"), 0) << run.errors();
  const desktop::RgbaImage back = run.screenshot("back");
  EXPECT_TRUE(listIconAt(back, 570));
  EXPECT_TRUE(listIconAt(back, 509));
  const std::string file = userListsFile(run);
  const size_t farm = file.find("<words name=\"Farm\">\n<word name=\"cow\"/>");
  ASSERT_NE(farm, std::string::npos) << file;
  EXPECT_LT(farm, file.find("<words name=\"My Word List\">"));
}

TEST(MyListsRunTest, DeleteModeBehindTheGateTakesTwoTouches) {
  ScreenRun run("my-lists-delete");
  ASSERT_EQ(run.start({"--screen", "my-lists"}, "my-lists-delete.run"), 0) << run.errors();
  // The gate's window stands over the word-list window: its title bar
  // covers the list row.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("delete-gate"), 300, 552), kBarGreen, 16));
  const auto red = [](Rgba p) { return p.r > 180 && p.g < 90 && p.b < 110; };
  EXPECT_FALSE(red(ScreenRun::at(run.screenshot("delete-mode"), 870, 569)));
  EXPECT_TRUE(red(ScreenRun::at(run.screenshot("delete-red"), 870, 569)));
  // Deleted: the invitation row in place of the list, and a file without it.
  const desktop::RgbaImage empty = run.screenshot("delete-empty");
  EXPECT_FALSE(listIconAt(empty, 570));
  EXPECT_GT(inkBetween(empty, 72, 420, 569), 10);
  const std::string file = userListsFile(run);
  EXPECT_NE(file.find("<quizlist>"), std::string::npos) << file;
  EXPECT_EQ(file.find("<words"), std::string::npos) << file;
}

}  // namespace
