// Scripted run of the Word List window: into a folder, a list's words, then
// "Use List": the delegate is asked in order, with the built-in flag.
#include <gtest/gtest.h>

#include <string>

#include "ScreenRun.h"

namespace {

using desktop::Rgba;

TEST(WordListsRunTest, AFolderAListsWordsAndUseList) {
  ScreenRun run("word-lists");
  ASSERT_EQ(run.start({"--screen", "word-lists"}, "word-lists.run"), 0) << run.errors();
  const desktop::RgbaImage top = run.screenshot("word-lists-top");
  // The window's title bar in its dark green, and white rows below the table's own title.
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(top, 700, 700), {53, 79, 25, 255}));
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(top, 600, 510), {255, 255, 255, 255}));
  const desktop::RgbaImage words = run.screenshot("word-lists-words");
  // A word row's ink: the first word "cat" at the left of row 0.
  int ink = 0;
  for (int x = 60; x < 200; ++x) ink += ScreenRun::at(words, static_cast<float>(x), 570).r < 100 ? 1 : 0;
  EXPECT_GT(ink, 3);
  const std::string& log = run.errors();
  const size_t save = log.find("word-lists: save user lists");
  const size_t play = log.find("word-lists: play Short a built-in");
  const size_t closed = log.find("word-lists: closed");
  ASSERT_NE(play, std::string::npos) << log;
  EXPECT_LT(save, play);
  EXPECT_LT(play, closed);
  EXPECT_NE(closed, std::string::npos);
}

}  // namespace
