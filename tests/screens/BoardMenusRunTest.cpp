// Scripted runs of the board's menus from `--screen board`: the first
// display's help bubbles and the corner buttons, the options pane behind its
// gate, and leaving through the gate or the dimmed question.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "ScreenRun.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

using desktop::Rgba;

// A design point of a shot drawn `scale` pixels per unit, the design's
// bottom `bottom` pixels above the shot's bottom edge.
Rgba at(const desktop::RgbaImage& shot, float x, float y, float scale = 1.f, float bottom = 0.f) {
  return shot.pixel(static_cast<int>(std::lround(x * scale)),
                    shot.height() - 1 - static_cast<int>(std::lround(y * scale + bottom)));
}

bool isPaper(Rgba p) { return p.r > p.b + 10 && p.r > 220; }
bool isDimmed(Rgba p) { return p.r < 120 && p.g < 120 && p.b < 120; }
bool isOrange(Rgba p) { return p.r > 200 && p.g > 90 && p.g < 200 && p.b < 100; }
bool isPink(Rgba p) { return p.r > 180 && p.g < 150 && p.b > 70 && p.b < 190; }
bool isGreen(Rgba p) { return p.g > 140 && p.g > p.r && p.b < 110; }
bool isBlue(Rgba p) { return p.b > 180 && p.r < 140; }
bool isRed(Rgba p) { return p.r > 200 && p.g < 150 && p.b < 110; }

const Rgba kTitleGreen{147, 183, 51, 255};

// Faces of the four 80-point buttons at scale 1 (design points beside
// their white drawings): back and erase at x 34, options and speak at x 990,
// the upper pair at y 725, the lower at y 639.
void expectCornerButtons(const desktop::RgbaImage& shot, float scale = 1.f, float bottom = 0.f) {
  EXPECT_TRUE(isOrange(at(shot, 12, 725, scale, bottom)));
  EXPECT_TRUE(isPink(at(shot, 12, 639, scale, bottom)));
  EXPECT_TRUE(isGreen(at(shot, 1015, 733, scale, bottom)));
  EXPECT_TRUE(isBlue(at(shot, 1015, 629, scale, bottom)));
}

TEST(BoardMenusRunTest, TheFirstDisplayShowsTheBubblesAndTheSpeakButtonClosesThem) {
  ScreenRun run("board-help");
  ASSERT_EQ(run.start({"--screen", "board"}, "board-help.run"), 0) << run.errors();
  const desktop::RgbaImage help = run.screenshot("help");
  expectCornerButtons(help);
  // The green bubble of "Use two fingers to move words", left of its text.
  EXPECT_TRUE(ScreenRun::near(at(help, 347, 278), kTitleGreen, 30));
  const desktop::RgbaImage closed = run.screenshot("help-closed");
  EXPECT_TRUE(isPaper(at(closed, 347, 278)));
  expectCornerButtons(closed);
  // Portrait: the landscape design letterboxed at 0.75.
  const desktop::RgbaImage portrait = run.screenshot("menu-portrait");
  ASSERT_EQ(portrait.width(), 768);
  expectCornerButtons(portrait, 0.75f, (1024.f - 576.f) / 2.f);
}

TEST(BoardMenusRunTest, OptionsOpenBehindTheGateAndTheBackgroundChangesAtOnce) {
  ScreenRun run("board-options");
  ASSERT_EQ(run.start({"--screen", "board"}, "board-options.run"), 0) << run.errors();
  // The gate's title bar over the dimmed board.
  const desktop::RgbaImage gate = run.screenshot("options-gate");
  EXPECT_TRUE(ScreenRun::near(at(gate, 300, 688), kTitleGreen, 16));
  const desktop::RgbaImage pane = run.screenshot("options");
  EXPECT_TRUE(ScreenRun::near(at(pane, 300, 688), kTitleGreen, 16));
  // The speed slider's green track, right of its ball, in the Speed row.
  EXPECT_TRUE(isGreen(at(pane, 930, 549)));
  // The Uppercase row is white where the gate's keys stood.
  const Rgba row = at(pane, 240, 348);
  EXPECT_TRUE(row.r > 240 && row.g > 240 && row.b > 240);
  // The Exceptions row slides the exceptions list in: its "+" button's white
  // face stands where the pane's title bar was green.
  EXPECT_TRUE(ScreenRun::near(at(pane, 800, 690), kTitleGreen, 16));
  const Rgba add = at(run.screenshot("options-exceptions"), 800, 690);
  EXPECT_TRUE(add.r > 240 && add.g > 240 && add.b > 240);
  // Colours chosen: the paper is gone, and the user's data says 0.
  EXPECT_FALSE(isPaper(at(run.screenshot("colors"), 512, 400)));
  const stage::ValueMap data =
      stage::FileUtils::getInstance()->getValueMapFromFile(run.dataRoot() + "userData-en-0.plist");
  ASSERT_EQ(data.count("background"), 1u);
  EXPECT_EQ(data.at("background").asInt(), 0);
  // Portrait: the pane's title bar, letterboxed.
  const desktop::RgbaImage portrait = run.screenshot("options-portrait");
  EXPECT_TRUE(ScreenRun::near(at(portrait, 300, 688, 0.75f, 224.f), kTitleGreen, 16));
}

TEST(BoardMenusRunTest, TheMicrophoneIsExplainedOnceThenAskedAndTheOptionsFollowTheAnswer) {
  ScreenRun run("board-microphone");
  run.environment("TALKBOARD_REFUSE", "record");
  ASSERT_EQ(run.start({"--screen", "board"}, "board-microphone.run"), 0) << run.errors();
  // The explanation's Ok button, and no gate title where the pane's would be.
  const desktop::RgbaImage alert = run.screenshot("microphone");
  EXPECT_TRUE(ScreenRun::near(at(alert, 470, 308), {127, 158, 44, 255}, 16));
  EXPECT_FALSE(ScreenRun::near(at(alert, 300, 688), kTitleGreen, 16));
  // Refused: the options' gate all the same.
  EXPECT_TRUE(ScreenRun::near(at(run.screenshot("microphone-options"), 300, 688), kTitleGreen, 16));
  const stage::ValueMap data =
      stage::FileUtils::getInstance()->getValueMapFromFile(run.dataRoot() + "userData-en-0.plist");
  ASSERT_EQ(data.count("educateuserrecordaudio"), 1u);
  EXPECT_EQ(data.at("educateuserrecordaudio").asInt(), 0);
}

TEST(BoardMenusRunTest, TheEraseButtonTakesEveryTileOffTheBoard) {
  ScreenRun run("board-erase");
  ASSERT_EQ(run.start({"--screen", "board"}, "board-erase.run"), 0) << run.errors();
  // The "c" and "t" tiles' faces in the first and third cells of the top line.
  const auto isTileFace = [](Rgba p) { return p.b > 230 && p.b + 3 >= p.r; };
  const desktop::RgbaImage before = run.screenshot("erase-before");
  EXPECT_TRUE(isTileFace(at(before, 175, 701)));
  EXPECT_TRUE(isTileFace(at(before, 428, 701)));
  const desktop::RgbaImage after = run.screenshot("erase-after");
  EXPECT_TRUE(isPaper(at(after, 175, 701)));
  EXPECT_TRUE(isPaper(at(after, 428, 701)));
}

TEST(BoardMenusRunTest, TheExitGateKeepsTheBoardUntilItIsAnswered) {
  ScreenRun run("board-exit");
  ASSERT_EQ(run.start({"--screen", "board"}, "board-exit.run"), 0) << run.errors();
  for (const char* name : {"exit-gate", "exit-gate-later"}) {
    SCOPED_TRACE(name);
    const desktop::RgbaImage gate = run.screenshot(name);
    EXPECT_TRUE(ScreenRun::near(at(gate, 300, 552), kTitleGreen, 16));
    EXPECT_FALSE(isPaper(at(gate, 512, 700)));  // the board dimmed behind
  }
  // Answered: the home screen's free-board card.
  EXPECT_TRUE(ScreenRun::near(at(run.screenshot("exit-home"), 308.5f, 386.25f), {248, 131, 96, 255}, 16));

  // The gate in the alert-size window: its keys of 32 points stay apart and
  // "5 x 5", "=" and "?" keep clear of each other.
  const desktop::RgbaImage gate = run.screenshot("exit-gate");
  const auto isGatePaper = [](Rgba p) { return p.r > 235 && p.g > 235 && p.b > 235; };
  const auto isKey = [](Rgba p) { return ScreenRun::near(p, {127, 158, 44, 255}, 20); };
  // Window pixels: key 7 at (318, 345), 8 at (364, 345), 4 at (318, 391),
  // 0 at (318, 483), erase from x 351.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{306, 345}, {364, 334}, {306, 391}, {306, 483}}) {
    EXPECT_TRUE(isKey(gate.pixel(x, y))) << x << "," << y;
  }
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{342, 345}, {318, 368}, {342, 368}, {342, 483}}) {
    EXPECT_TRUE(isGatePaper(gate.pixel(x, y))) << "between keys at " << x << "," << y;
  }
  // Rows of ink (black or the answer's green) in the texts' column under the
  // prompt, grouped where they lie less than 8 rows apart: the question, the
  // "=" and the "?", each at least 15 rows from the next.
  const auto inked = [&gate](int row) {
    for (int x = 600; x < 720; ++x) {
      const Rgba p = gate.pixel(x, row);
      if (p.r + p.g + p.b < 300 || (p.g > 150 && p.r < 100)) return true;
    }
    return false;
  };
  std::vector<std::pair<int, int>> groups;
  for (int row = 375; row < 505; ++row) {
    if (!inked(row)) continue;
    if (!groups.empty() && row - groups.back().second < 8) {
      groups.back().second = row;
    } else {
      groups.push_back({row, row});
    }
  }
  std::string bands;
  for (const auto& [first, last] : groups) bands += " " + std::to_string(first) + "-" + std::to_string(last);
  ASSERT_EQ(groups.size(), 3u) << bands;
  EXPECT_GE(groups[1].first - groups[0].second, 15);
  EXPECT_GE(groups[2].first - groups[1].second, 15);
}

TEST(BoardMenusRunTest, WithoutTheGateTheDimmedQuestionLeavesOnlyFromItsButton) {
  ScreenRun run("board-question");
  // The exit gate switched off in the user's settings.
  const std::string plist =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\">\n<dict>\n"
      "\t<key>ExitParentalGate</key>\n\t<false/>\n</dict>\n</plist>\n";
  for (const char* name : {"VQSettings0.plist", "VQSettingsCurrent.plist"}) {
    std::ofstream(run.dataRoot() + name) << plist;
  }
  ASSERT_EQ(run.start({"--screen", "board"}, "board-question.run"), 0) << run.errors();
  const desktop::RgbaImage question = run.screenshot("question");
  EXPECT_TRUE(isDimmed(at(question, 512, 400)));
  EXPECT_TRUE(isRed(at(question, 16, 725)));  // the question's own face, not dimmed
  const desktop::RgbaImage closed = run.screenshot("question-closed");
  EXPECT_TRUE(isPaper(at(closed, 512, 400)));
  EXPECT_TRUE(isOrange(at(closed, 12, 725)));
  EXPECT_TRUE(ScreenRun::near(at(run.screenshot("question-home"), 308.5f, 386.25f), {248, 131, 96, 255}, 16));
}

}  // namespace
