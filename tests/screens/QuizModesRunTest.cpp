// Scripted runs of practice and scrambled letters opened by name (the first
// built-in list, seed 7): the model tiles over the cells with the keys of
// other letters faded; the scrambled word's blank tiles in order, then
// spread over the grid with no keyboard; both at 1024 x 768 and portrait.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "ScreenRun.h"

namespace {

using desktop::Rgba;

Rgba at(const desktop::RgbaImage& shot, float x, float y, float scale = 1.f, float bottom = 0.f) {
  return shot.pixel(static_cast<int>(std::lround(x * scale)),
                    shot.height() - 1 - static_cast<int>(std::lround(y * scale + bottom)));
}
// A tile's or key's light blue-white face; the paper is warmer.
bool isFace(Rgba p) { return p.b > 230 && p.b + 3 >= p.r; }
bool isPaper(Rgba p) { return p.r > p.b + 10 && p.r > 220; }
// A tile stands on the cell centred at (x, y): its face shows in its upper
// corners, above and beside any letter.
bool tileAt(const desktop::RgbaImage& shot, float x, float y, float scale = 1.f, float bottom = 0.f) {
  return isFace(at(shot, x - 20, y + 36, scale, bottom)) || isFace(at(shot, x + 20, y + 36, scale, bottom));
}
const Rgba kHintYellow{255, 179, 0, 255};
constexpr float kPortraitScale = 0.75f, kPortraitBottom = 224.f;

// Cells 126.5 apart from x 75; the first line's centre at y 593 (practice,
// under the bar), the scrambled word's line (the grid's third of six, 109.5 apart) at y 386.
float cellX(int column) { return 75.3f + 126.5f * static_cast<float>(column); }

TEST(QuizModesRunTest, PracticeShowsTheWordAsModelTilesAndFadesTheOtherKeys) {
  ScreenRun run("practice");
  ASSERT_EQ(run.start({"--screen", "practice"}, "practice.run"), 0) << run.errors();
  // Seed 7 asks "leg": three model tiles centred on the first line.
  ASSERT_NE(run.errors().find("asking \"Spell. leg\""), std::string::npos) << run.errors();
  for (const auto& [shot, scale, bottom] : {std::tuple{run.screenshot("practice"), 1.f, 0.f},
                                            std::tuple{run.screenshot("practice-portrait"), kPortraitScale,
                                                       kPortraitBottom}}) {
    for (int column = 2; column <= 4; ++column) {
      EXPECT_FALSE(isPaper(at(shot, cellX(column), 593, scale, bottom))) << column << " at scale " << scale;
    }
    EXPECT_TRUE(isPaper(at(shot, cellX(1), 593, scale, bottom))) << "the filler's cell";
    // No hint button on the bar.
    EXPECT_FALSE(ScreenRun::near(at(shot, 200, 725, scale, bottom), kHintYellow, 30));
    // "a" is faded, "e" (the fifth key) is not.
    EXPECT_FALSE(isFace(at(shot, 35.8f, 137.3f, scale, bottom))) << "a";
    EXPECT_TRUE(isFace(at(shot, 341, 137.3f, scale, bottom))) << "e";
  }
}

TEST(QuizModesRunTest, ScrambledLaysTheBlankWordOutThenSpreadsItsLetters) {
  ScreenRun run("scrambled");
  ASSERT_EQ(run.start({"--screen", "scrambled"}, "scrambled.run"), 0) << run.errors();
  // Seed 7 asks "leg": three blank tiles centred on the third line.
  ASSERT_NE(run.errors().find("asking \"Spell. leg\""), std::string::npos) << run.errors();
  const desktop::RgbaImage blank = run.screenshot("scrambled-blank");
  for (int column = 2; column <= 4; ++column) EXPECT_TRUE(tileAt(blank, cellX(column), 386)) << column;
  // No keyboard: paper where the letter keys would be.
  EXPECT_TRUE(isPaper(at(blank, 35.8f, 60)));
  for (const auto& [shot, scale, bottom] :
       {std::tuple{run.screenshot("scrambled"), 1.f, 0.f},
        std::tuple{run.screenshot("scrambled-portrait"), kPortraitScale, kPortraitBottom}}) {
    int stayed = 0;
    for (int column = 2; column <= 4; ++column) stayed += tileAt(shot, cellX(column), 386, scale, bottom) ? 1 : 0;
    EXPECT_LT(stayed, 3) << "scale " << scale;
    // The three tiles are somewhere on the grid: count faces at cell centres.
    int faces = 0;
    for (int line = 0; line < 6; ++line) {
      for (int column = 0; column < 8; ++column) {
        faces += tileAt(shot, cellX(column), 605 - 109.5f * static_cast<float>(line), scale, bottom) ? 1 : 0;
      }
    }
    EXPECT_EQ(faces, 3) << "scale " << scale;
  }
}

std::string readFile(const std::string& path) {
  std::ifstream in(path);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}
size_t count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
// Three short words in the user root's copy of the built-in lists (seed 7
// asks up, at, on), played to the end as a child would; the reports file
// holds the run of its type with three words done without a hint.
void expectPlayedToTheEnd(ScreenRun& run, const std::string& type) {
  const std::string& log = run.errors();
  EXPECT_EQ(count(log, "asking \"Spell. "), 3u) << log;
  EXPECT_TRUE(isFace(at(run.screenshot("report"), 512, 300))) << "report page";
  EXPECT_TRUE(ScreenRun::near(at(run.screenshot("fireworks"), 48.4f - 25, 725), {255, 138, 101, 255}, 16)) << "exit";
  EXPECT_TRUE(ScreenRun::near(at(run.screenshot("home"), 687, 116.75f), {53, 171, 227, 255}, 16)) << "home";
  const std::string reports = readFile(run.dataRoot() + "reports0.xml");
  EXPECT_EQ(count(reports, "<ActivityResult "), 1u) << reports;
  EXPECT_EQ(count(reports, "type=\"" + type + "\""), 1u) << reports;
  EXPECT_EQ(count(reports, "Done (no hint)"), 3u) << reports;
  EXPECT_NE(readFile(run.dataRoot() + "Built-In-Quizzes-en.xml").find("<completed noHint=\"1\" withHints=\"0\" />"),
            std::string::npos);
}
void useShortWords(ScreenRun& run) {
  std::filesystem::copy_file(std::string(TB_SOURCE_DIR) + "/tests/fixtures/quiz/Built-In-Quizzes-en.xml",
                             run.dataRoot() + "Built-In-Quizzes-en.xml");
}

TEST(QuizModesRunTest, APracticeRunIsCopiedWithKeysToItsEnd) {
  ScreenRun run("practice-play");
  useShortWords(run);
  ASSERT_EQ(run.start({"--screen", "practice"}, "practice-play.run"), 0) << run.errors();
  // "up" as model tiles on the first line's fourth and fifth cells.
  const desktop::RgbaImage model = run.screenshot("model");
  EXPECT_TRUE(tileAt(model, cellX(3), 593));
  EXPECT_TRUE(tileAt(model, cellX(4), 593));
  // The copy on the first free line (the third), the model tiles gone.
  const desktop::RgbaImage copied = run.screenshot("copied");
  EXPECT_TRUE(tileAt(copied, cellX(0), 348));
  EXPECT_TRUE(tileAt(copied, cellX(1), 348));
  EXPECT_FALSE(tileAt(copied, cellX(3), 593));
  expectPlayedToTheEnd(run, "practice");
}

TEST(QuizModesRunTest, AScrambledRunIsPutBackInOrderToItsEnd) {
  ScreenRun run("scrambled-play");
  useShortWords(run);
  ASSERT_EQ(run.start({"--screen", "scrambled"}, "scrambled-play.run"), 0) << run.errors();
  // This seed's cells: "up" on the second line's second and third cells,
  // put back on the fourth line's fourth and fifth.
  const desktop::RgbaImage scrambled = run.screenshot("scrambled");
  EXPECT_TRUE(tileAt(scrambled, cellX(1), 496));
  EXPECT_TRUE(tileAt(scrambled, cellX(2), 496));
  const desktop::RgbaImage back = run.screenshot("put-back");
  EXPECT_TRUE(tileAt(back, cellX(3), 277));
  EXPECT_TRUE(tileAt(back, cellX(4), 277));
  EXPECT_FALSE(tileAt(back, cellX(1), 496));
  expectPlayedToTheEnd(run, "scrambled");
}

}  // namespace
