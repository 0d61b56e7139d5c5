// Scripted runs of the quiz views opened by name: the quiz bar with its
// buttons and counter over the board, the keyboard up, at 1024 x 768 and in
// a portrait window.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ScreenRun.h"

namespace {

using desktop::Rgba;

// A design point of a shot drawn `scale` pixels per unit, the design's
// bottom `bottom` pixels above the shot's bottom edge.
Rgba at(const desktop::RgbaImage& shot, float x, float y, float scale = 1.f, float bottom = 0.f) {
  return shot.pixel(static_cast<int>(std::lround(x * scale)),
                    shot.height() - 1 - static_cast<int>(std::lround(y * scale + bottom)));
}

// The bar is 86 high under the top with a band of colours along its foot;
// its buttons (80 wide, 8.4 apart) stand on its middle line, y 725: back,
// speak and hint from the left, options and next from the right, the
// counter left of next. Each button's face is sampled 25 left of its
// centre (its icon is white).
struct Face {
  const char* name;
  float x, y;
  Rgba color;
};
const Face kBar[] = {
    {"back", 48.4f - 25, 725, {255, 138, 101, 255}},    {"speak", 136.8f - 25, 725, {76, 181, 233, 255}},
    {"hint", 225.2f - 25, 725, {255, 179, 0, 255}},     {"options", 975.6f - 25, 725, {128, 94, 195, 255}},
    {"next", 887.2f - 25, 725, {102, 187, 106, 255}},   {"bar", 512, 740, {255, 253, 247, 255}},
    {"band, coral", 100, 685, {255, 138, 101, 255}},   {"band, green", 512, 685, {102, 187, 106, 255}},
};
bool isKeyFace(Rgba p) { return p.b > 230 && p.b + 3 >= p.r; }
bool isCounterInk(Rgba p) { return p.r < 170 && std::abs(p.r - p.b) < 12; }

void expectBar(const desktop::RgbaImage& shot, float scale = 1.f, float bottom = 0.f) {
  for (const Face& face : kBar) {
    EXPECT_TRUE(ScreenRun::near(at(shot, face.x, face.y, scale, bottom), face.color, 16)) << face.name;
  }
  // The counter's grey ink somewhere on its line, left of next.
  bool ink = false;
  for (float x = 760; x < 840 && !ink; x += 1) ink = isCounterInk(at(shot, x, 725, scale, bottom));
  EXPECT_TRUE(ink) << "counter";
  // The keyboard has come up: the first key's face.
  EXPECT_TRUE(isKeyFace(at(shot, 35.8f, 137.3f, scale, bottom))) << "key";
}

TEST(QuizRunTest, TheQuizShowsItsBarCounterAndKeyboard) {
  ScreenRun run("quiz");
  ASSERT_EQ(run.start({"--screen", "quiz"}, "quiz.run"), 0) << run.errors();
  const desktop::RgbaImage shot = run.screenshot("quiz");
  ASSERT_EQ(shot.width(), 1024);
  expectBar(shot);
  const desktop::RgbaImage portrait = run.screenshot("quiz-portrait");
  ASSERT_EQ(portrait.width(), 768);
  EXPECT_EQ(portrait.pixel(384, 20), (Rgba{0, 0, 0, 255}));
  expectBar(portrait, 0.75f, (1024.f - 768.f * 0.75f) / 2.f);
  // The first word is asked.
  EXPECT_NE(run.errors().find("asking \"Spell. "), std::string::npos) << run.errors();
}

size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Every word skipped with the next button: the report card (its golden
// ribbon, its white page, the grey first sentence), a touch to the
// fireworks with their exit button at the top left, and the exit button
// home. The run is in the user's reports file, every word "Skipped".
TEST(QuizRunTest, ASkippedRunEndsOnItsReportThenTheFireworksThenHome) {
  ScreenRun run("quiz-report");
  ASSERT_EQ(run.start({"--screen", "quiz"}, "quiz-report.run"), 0) << run.errors();
  const desktop::RgbaImage report = run.screenshot("report");
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(report, 300, 583), {255, 200, 40, 255}, 40)) << "ribbon";
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(report, 512, 300), {255, 255, 255, 255}, 6)) << "page";
  bool ink = false;
  for (float x = 264; x < 400 && !ink; x += 1) ink = isCounterInk(ScreenRun::at(report, x, 768 - 244));
  EXPECT_TRUE(ink) << "first sentence";
  // No bar button under the report.
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(report, 136.8f - 25, 725), {53, 171, 227, 255}, 16)) << "speak";
  const desktop::RgbaImage portrait = run.screenshot("report-portrait");
  EXPECT_TRUE(ScreenRun::near(at(portrait, 512, 300, 0.75f, 224.f), {255, 255, 255, 255}, 6)) << "portrait page";
  const desktop::RgbaImage fireworks = run.screenshot("fireworks");
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(fireworks, 48.4f - 25, 725), {255, 138, 101, 255}, 16)) << "exit";
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(fireworks, 512, 300), {255, 255, 255, 255}, 6)) << "report gone";
  // Home: the spelling quiz card.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("home"), 687, 116.75f), {53, 171, 227, 255}, 16));
  std::ifstream in(run.dataRoot() + "reports0.xml");
  const std::string reports((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(count(reports, "<ActivityResult "), 1u) << reports;
  EXPECT_EQ(count(reports, "Skipped"), 10u);
  EXPECT_EQ(count(reports, "type=\"default\""), 1u);
}

// Three short words in the user root's copy of the built-in lists, played
// with key taps from the quiz screen: "up" spelled, "at" after a hint, "on"
// skipped; the report, the fireworks, home. The run is in the reports file
// with its three results; a skipped run changes no counter.
class QuizPlayRunTest : public ::testing::Test {
 protected:
  static std::string read(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  static void useShortWords(ScreenRun& run) {
    std::filesystem::copy_file(std::string(TB_SOURCE_DIR) + "/tests/fixtures/quiz/Built-In-Quizzes-en.xml",
                               run.dataRoot() + "Built-In-Quizzes-en.xml");
  }
  // A tile's face in the upper corners of the cell (column, line of the grid).
  static bool tileOn(const desktop::RgbaImage& shot, int column, int line) {
    const float x = 75.3f + 126.5f * static_cast<float>(column);
    const float y = 590.f - 123.5f * static_cast<float>(line);
    return isKeyFace(ScreenRun::at(shot, x - 20, y + 36)) || isKeyFace(ScreenRun::at(shot, x + 20, y + 36));
  }
};

TEST_F(QuizPlayRunTest, ASpelledAHintedAndASkippedWordEndInTheReportsFile) {
  ScreenRun run("quiz-play");
  useShortWords(run);
  ASSERT_EQ(run.start({"--screen", "quiz"}, "quiz-play.run"), 0) << run.errors();
  const std::string& log = run.errors();
  const size_t up = log.find("asking \"Spell. up\""), at = log.find("asking \"Spell. at\""),
               on = log.find("asking \"Spell. on\"");
  ASSERT_NE(on, std::string::npos) << log;
  EXPECT_LT(up, at);
  EXPECT_LT(at, on);
  EXPECT_EQ(count(log, "asking \"Spell. "), 3u);
  // "up" from the cell the help-closing touch was on (the third line's
  // fourth), under the celebration (no bar, no keyboard).
  const desktop::RgbaImage spelled = run.screenshot("spelled");
  EXPECT_TRUE(tileOn(spelled, 3, 2));
  EXPECT_TRUE(tileOn(spelled, 4, 2));
  EXPECT_FALSE(tileOn(spelled, 5, 2));
  EXPECT_FALSE(isKeyFace(ScreenRun::at(spelled, 35.8f, 137.3f))) << "keyboard down";
  // The hint's letter in the bar right of the hint button, the counter 2/3.
  const desktop::RgbaImage hint = run.screenshot("hint");
  bool ink = false;
  for (float x = 300; x < 380 && !ink; x += 1) ink = ScreenRun::at(hint, x, 725).b < 120;
  EXPECT_TRUE(ink) << "hint letter";
  expectBar(hint);
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("report"), 512, 300), {255, 255, 255, 255}, 6));
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("fireworks"), 48.4f - 25, 725), {255, 138, 101, 255}, 16));
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("home"), 687, 116.75f), {53, 171, 227, 255}, 16));

  const std::string reports = read(run.dataRoot() + "reports0.xml");
  EXPECT_EQ(count(reports, "<ActivityResult "), 1u) << reports;
  EXPECT_NE(reports.find("name=\"Short Words\""), std::string::npos);
  EXPECT_NE(reports.find("<aResult name=\"up\" result=\"Done (no hint)\""), std::string::npos) << reports;
  EXPECT_NE(reports.find("<aResult name=\"at\" result=\"With hints\" details=\"1\""), std::string::npos);
  EXPECT_NE(reports.find("<aResult name=\"on\" result=\"Skipped\""), std::string::npos);
  EXPECT_NE(read(run.dataRoot() + "Built-In-Quizzes-en.xml").find("<completed noHint=\"0\" withHints=\"0\" />"),
            std::string::npos);
}

TEST_F(QuizPlayRunTest, ARunOfThreeSpelledWordsRaisesTheListsNoHintCounter) {
  ScreenRun run("quiz-all");
  useShortWords(run);
  ASSERT_EQ(run.start({"--screen", "quiz"}, "quiz-all.run"), 0) << run.errors();
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(run.screenshot("report"), 512, 300), {255, 255, 255, 255}, 6));
  const std::string lists = read(run.dataRoot() + "Built-In-Quizzes-en.xml");
  EXPECT_NE(lists.find("<completed noHint=\"1\" withHints=\"0\" />"), std::string::npos) << lists;
  EXPECT_EQ(count(read(run.dataRoot() + "reports0.xml"), "Done (no hint)"), 3u);
}

}  // namespace
