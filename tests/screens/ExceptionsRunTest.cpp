// The scripted run of the exceptions list and editor (window pixels,
// 1024 x 768): an exception added through the editor, then recorded.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ScreenRun.h"

namespace {

using desktop::Rgba;

bool isDark(Rgba p) { return p.r + p.g + p.b < 3 * 110; }

// Dark ink on the row y between x0 and x1 (window pixels).
bool inkOnRow(const desktop::RgbaImage& shot, int x0, int x1, int y) {
  for (int x = x0; x < x1; ++x) {
    for (int dy = -6; dy <= 6; ++dy) {
      if (isDark(shot.pixel(x, y + dy))) return true;
    }
  }
  return false;
}

std::string fileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(ExceptionsRunTest, AnExceptionIsAddedThenRecorded) {
  ScreenRun run("exceptions");
  ASSERT_EQ(run.start({"--screen", "exceptions"}, "exceptions.run"), 0) << run.errors();

  // The saved row, text from the left edge (row centre y 219); below it
  // the empty content.
  const desktop::RgbaImage saved = run.screenshot("saved");
  EXPECT_TRUE(inkOnRow(saved, 72, 400, 219)) << "the row tomato (replaced by tom ahto)";
  EXPECT_FALSE(inkOnRow(saved, 72, 400, 300)) << "one row only";
  EXPECT_EQ(fileText(run.dataRoot() + "userExceptions.txt"), "tomato #tom ahto\n");

  // The Record button's face (x 440, y 683): light while counting, red
  // while it blinks.
  const desktop::RgbaImage counting = run.screenshot("countdown");
  EXPECT_TRUE(ScreenRun::near(counting.pixel(440, 683), {242, 242, 242, 255}, 14));
  EXPECT_TRUE(inkOnRow(counting, 280, 310, 683)) << "a digit of the countdown";
  const desktop::RgbaImage blinking = run.screenshot("blinking");
  const Rgba face = blinking.pixel(440, 683);
  EXPECT_GT(face.r, face.g + 100) << int(face.r) << "," << int(face.g) << "," << int(face.b);

  // The take is the word's recording; the button rests with Delete beside it.
  const std::string take = run.dataRoot() + "tomato.3gp";
  ASSERT_TRUE(std::filesystem::exists(take));
  EXPECT_GT(std::filesystem::file_size(take), 0u);
  const desktop::RgbaImage stopped = run.screenshot("stopped");
  EXPECT_TRUE(ScreenRun::near(stopped.pixel(440, 683), {242, 242, 242, 255}, 14));
  const Rgba remove = stopped.pixel(600, 683);
  EXPECT_TRUE(remove.g > remove.r + 20 && remove.g > remove.b + 80) << "the green Delete beside Record";

  EXPECT_EQ(run.screenshot("portrait").width(), 768);
}

}  // namespace
