// Scripted run of the free board opened by name: the paper background, the
// keys of the letter keyboard and the grid's cells where the layout puts
// them, at 1024 x 768, after a resize to 800 x 600 and in a portrait window.
#include <gtest/gtest.h>

#include <cmath>

#include "ScreenRun.h"

namespace {

using desktop::Rgba;

// Cells: a pale blue-grey rim on the warm paper.
bool isCellRim(Rgba p) { return p.b > p.r + 10; }
bool isPaper(Rgba p) { return p.r > p.b + 10 && p.r > 220; }
bool isKeyFace(Rgba p) { return p.b > 230 && p.b + 3 >= p.r; }

// A design point of a shot drawn `scale` pixels per unit, the design's
// bottom `bottom` pixels above the shot's bottom edge.
Rgba at(const desktop::RgbaImage& shot, float x, float y, float scale = 1.f, float bottom = 0.f) {
  return shot.pixel(static_cast<int>(std::lround(x * scale)),
                    shot.height() - 1 - static_cast<int>(std::lround(y * scale + bottom)));
}

// At 1024 x 768 and tile scale 0.9: 8 columns of cells 102 wide with a pitch
// of 126.5 from x 75.3, five lines; the lowest from y 172 to 262. The first
// cell's rims at x 24 and 126, the gap after it at 138; its line's rims at
// y 413 and 503 (the third line from the top). The top-left corner cell is
// left free for the menu. The letter keys' faces 0.33 key above their line
// at y 114.
TEST(BoardRunTest, TheBoardShowsItsKeysAndCellsOnThePaper) {
  ScreenRun run("board");
  ASSERT_EQ(run.start({"--screen", "board"}, "board.run"), 0) << run.errors();
  const desktop::RgbaImage shot = run.screenshot("board");
  ASSERT_EQ(shot.width(), 1024);
  for (const auto& [x, y] : {std::pair{24.f, 460.f}, {126.f, 460.f}, {75.f, 503.f}, {75.f, 413.f}, {75.f, 172.f}}) {
    EXPECT_TRUE(isCellRim(at(shot, x, y))) << x << "," << y;
  }
  EXPECT_TRUE(isPaper(at(shot, 138, 460)));
  EXPECT_TRUE(isPaper(at(shot, 75, 700)));  // the free top-left corner
  EXPECT_TRUE(isCellRim(at(shot, 151, 700)));
  EXPECT_TRUE(isKeyFace(at(shot, 35.8f, 137.3f)));
  EXPECT_TRUE(isKeyFace(at(shot, 988.2f, 137.3f)));
  EXPECT_TRUE(isPaper(at(shot, 512, 150)));  // between the keys and the cells

  // 800 x 600 shows the same design drawn 0.78125 times.
  const desktop::RgbaImage small = run.screenshot("board-small");
  ASSERT_EQ(small.width(), 800);
  const float s = 800.f / 1024.f;
  EXPECT_TRUE(isCellRim(at(small, 24, 460, s)));
  EXPECT_TRUE(isPaper(at(small, 138, 460, s)));
  EXPECT_TRUE(isKeyFace(at(small, 35.8f, 137.3f, s)));

  // A portrait window letterboxes the landscape design (0.75 times).
  const desktop::RgbaImage portrait = run.screenshot("board-portrait");
  ASSERT_EQ(portrait.width(), 768);
  EXPECT_EQ(portrait.pixel(384, 20), (Rgba{0, 0, 0, 255}));
  const float bottom = (1024.f - 768.f * 0.75f) / 2.f;
  EXPECT_TRUE(isCellRim(at(portrait, 125.5f, 460, 0.75f, bottom)));
  EXPECT_TRUE(isKeyFace(at(portrait, 35.8f, 137.3f, 0.75f, bottom)));
}

}  // namespace

namespace {

// A tile's face is a cool white; the paper inside an empty cell is warm
// (the cell's light wash leaves it a little less so than the open paper).
bool isTileFace(desktop::Rgba p) { return p.b > 220 && p.b + 3 >= p.r; }
bool isEmptyCell(desktop::Rgba p) { return p.r > 220 && p.r > p.b + 5; }

// Cell centres at 1024 x 768: columns from x 75.3 every 126.5, lines from
// y 699 (the top one) every 120.5 down.
float columnX(int column) { return 75.3f + 126.5f * static_cast<float>(column); }
float lineY(int line) { return 699.f - 120.5f * static_cast<float>(line); }

// A point inside the cell, clear of the letter's ink.
desktop::Rgba insideCell(const desktop::RgbaImage& shot, int column, int line) {
  return at(shot, columnX(column) - 32.f, lineY(line) + 32.f);
}

TEST(BoardRunTest, KeysBecomeTilesThatAreDraggedBackAndCarriedAsAWord) {
  ScreenRun run("board-drag");
  ASSERT_EQ(run.start({"--screen", "board", "--seed", "3"}, "board-drag.run"), 0) << run.errors();
  // c, a, t in the first cells of the top line (its first column is the
  // menu's corner).
  const desktop::RgbaImage cat = run.screenshot("board-cat");
  for (int column : {1, 2, 3}) EXPECT_TRUE(isTileFace(insideCell(cat, column, 0))) << column;
  EXPECT_TRUE(isEmptyCell(insideCell(cat, 4, 0)));
  // The "t" went back to its key.
  const desktop::RgbaImage removed = run.screenshot("board-removed");
  EXPECT_TRUE(isTileFace(insideCell(removed, 1, 0)));
  EXPECT_TRUE(isTileFace(insideCell(removed, 2, 0)));
  EXPECT_TRUE(isEmptyCell(insideCell(removed, 3, 0)));
  // "ca" two lines down, its old cells empty.
  const desktop::RgbaImage carried = run.screenshot("board-carried");
  EXPECT_TRUE(isEmptyCell(insideCell(carried, 1, 0)));
  EXPECT_TRUE(isEmptyCell(insideCell(carried, 2, 0)));
  EXPECT_TRUE(isTileFace(insideCell(carried, 1, 2)));
  EXPECT_TRUE(isTileFace(insideCell(carried, 2, 2)));
  EXPECT_TRUE(isEmptyCell(insideCell(carried, 3, 2)));
}

}  // namespace

namespace {

// The word a tap completes is heard with its tiles lit: enlarged, a lit
// tile's face reaches 40 points left of its cell's centre, a plain one's
// does not.
TEST(BoardRunTest, TheWordATapCompletesIsLitWhileItIsSaid) {
  ScreenRun run("board-speak");
  ASSERT_EQ(run.start({"--screen", "board", "--seed", "3"}, "board-speak.run"), 0) << run.errors();
  const desktop::RgbaImage speaking = run.screenshot("board-speaking");
  const desktop::RgbaImage spoken = run.screenshot("board-spoken");
  for (int column : {1, 2, 3}) {
    SCOPED_TRACE(column);
    EXPECT_TRUE(isTileFace(at(speaking, columnX(column) - 40.f, lineY(0))));
    EXPECT_TRUE(isEmptyCell(at(spoken, columnX(column) - 40.f, lineY(0))));
    EXPECT_TRUE(isTileFace(at(spoken, columnX(column) - 30.f, lineY(0))));  // still there
  }
}

}  // namespace
