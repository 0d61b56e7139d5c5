// Scripted runs of the settings screen and of the user list, each the main
// list of a modal window over the home base (window pixels, 1024 x 768).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "Kestrova/Settings/VQSettingsValue.h"
#include "ScreenRun.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

using desktop::Rgba;

bool isDark(Rgba p) { return p.r + p.g + p.b < 3 * 110; }
bool isWhite(Rgba p) { return p.r > 240 && p.g > 240 && p.b > 240; }
// The palette's green (147,183,51) and its darker button shade.
bool isGreen(Rgba p) { return p.g > p.r + 20 && p.g > p.b + 80; }

// Dark ink somewhere on the row y between x0 and x1 (window pixels).
bool inkBetween(const desktop::RgbaImage& shot, int x0, int x1, int y) {
  for (int x = x0; x < x1; ++x) {
    for (int dy = -6; dy <= 6; ++dy) {
      if (isDark(shot.pixel(x, y + dy))) return true;
    }
  }
  return false;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

int letterSizeIn(const std::string& path) {
  const stage::ValueMap values = stage::FileUtils::getInstance()->getValueMapFromFile(path);
  const auto found = values.find("letterSize");
  return found == values.end() ? -1 : VQSettingsValue::asInt(found->second);
}

// The value label of "Letter Size" (row centre y 220) ends left of the
// disclosure arrow at x 940: "Large" starts near x 884, "Extra Large" near
// x 840.
TEST(SettingsRunTest, ChoosingExtraLargeOnThePaneIsShownAndWrittenAtOnce) {
  ScreenRun run("settings");
  ASSERT_EQ(run.start({"--screen", "settings"}, "settings.run"), 0) << run.errors();

  const desktop::RgbaImage pane = run.screenshot("pane");
  ASSERT_EQ(pane.width(), 1024);
  EXPECT_TRUE(isGreen(pane.pixel(933, 319))) << "the tick on Extra Large";
  EXPECT_FALSE(isGreen(pane.pixel(933, 259))) << "Large is no longer ticked";

  const desktop::RgbaImage chosen = run.screenshot("chosen");
  EXPECT_TRUE(inkBetween(chosen, 836, 870, 220)) << "the label reads Extra Large";
  EXPECT_TRUE(isWhite(chosen.pixel(600, 220)));

  const desktop::RgbaImage portrait = run.screenshot("portrait");
  EXPECT_EQ(portrait.width(), 768);

  // Closed: the green title bar is gone.
  EXPECT_TRUE(isGreen(chosen.pixel(300, 78)));
  const desktop::RgbaImage closed = run.screenshot("closed");
  EXPECT_FALSE(isGreen(closed.pixel(300, 78)));

  EXPECT_EQ(letterSizeIn(run.dataRoot() + "VQSettingsCurrent.plist"), 4);
  EXPECT_EQ(letterSizeIn(run.dataRoot() + "VQSettings0.plist"), 4);
}

// "+" opens the new-user form; a name with markup characters is typed and
// saved (a second touch on Save does nothing), then Select on the first
// user closes the window and makes it current.
TEST(SettingsRunTest, AUserIsAddedOnceThenTheFirstIsSelected) {
  ScreenRun run("users");
  ASSERT_EQ(run.start({"--screen", "users"}, "users.run"), 0) << run.errors();

  const desktop::RgbaImage list = run.screenshot("list");
  ASSERT_EQ(list.width(), 1024);
  EXPECT_TRUE(isGreen(list.pixel(829, 66))) << "the add button's disc, left of the cross";
  EXPECT_TRUE(isWhite(list.pixel(500, 200))) << "one user only: no second row yet";

  const desktop::RgbaImage saved = run.screenshot("saved");
  EXPECT_TRUE(inkBetween(saved, 72, 160, 200)) << "the new user's row";
  EXPECT_TRUE(isGreen(saved.pixel(790, 200))) << "its Select button";
  EXPECT_FALSE(isGreen(saved.pixel(790, 260))) << "one new user, not two";

  const desktop::RgbaImage selected = run.screenshot("selected");
  EXPECT_FALSE(isGreen(selected.pixel(300, 78))) << "the window closed";

  const std::string users = fileText(run.dataRoot() + "users.xml");
  EXPECT_NE(users.find("<User name=\"Student\" id=\"0\" currentUser=\"true\"/>"), std::string::npos) << users;
  EXPECT_NE(users.find("<User name=\"Zo\xC3\xAB &lt;&amp;&gt;\" id=\"1\"/>"), std::string::npos) << users;
  EXPECT_EQ(users.find("id=\"2\""), std::string::npos) << users;
}

}  // namespace
