// Scripted runs of the quiz views opened by name: the quiz bar with its
// buttons and counter over the board, the keyboard up, at 1024 x 768 and in
// a portrait window.
#include <gtest/gtest.h>

#include <cmath>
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
    {"back", 48.4f - 25, 725, {255, 138, 101, 255}},    {"speak", 136.8f - 25, 725, {53, 171, 227, 255}},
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

}  // namespace
