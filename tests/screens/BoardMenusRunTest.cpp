// Scripted runs of the board's menus from `--screen board`: the first
// display's help bubbles and the corner buttons, the options pane behind its
// gate, and leaving through the gate or the dimmed question.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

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
