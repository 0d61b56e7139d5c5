/*
 * Checks the parser that turns a run script's text into a list of steps, one command to a line.
 * Good lines become steps with their kind, numbers, text and line number; a bad line adds an error
 * that starts with its line number and adds no step. The limits on numbers are tested on both
 * sides, along with two helpers that clamp a frame count and strip a screenshot name.
 */
#include "platform/desktop/script/RunScript.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using Kind = desktop::ScriptStep::Kind;

TEST(RunScriptTest, ReadsEveryCommand) {
  const auto script = desktop::parseRunScript(
      "# a comment\n"
      "\n"
      "wait 0.5\n"
      "frames 3\n"
      "tap 10 20\n"
      "down 2 1 2\n"
      "move 2 3 4\n"
      "up 2 5 6\n"
      "cancel 1 7 8\n"
      "drag 1 2 3 4\n"
      "drag 1 2 3 4 2\n"
      "key back\n"
      "type  hello world\n"
      "resize 480 320\n"
      "background\n"
      "foreground\n"
      "seed 18446744073709551615\n"
      "screenshot home-1_a\n"
      "quit\n");
  ASSERT_TRUE(script.ok()) << script.errors.front();
  std::vector<Kind> kinds;
  for (const auto& step : script.steps) kinds.push_back(step.kind);
  // A tap becomes a Down and an Up, so 17 commands give 18 steps, and every step after the tap has
  // an index one higher than its command's.
  const std::vector<Kind> expected{Kind::Wait, Kind::Frames, Kind::Down, Kind::Up, Kind::Down, Kind::Move,
                                   Kind::Up, Kind::Cancel, Kind::Drag, Kind::Drag, Kind::Key, Kind::Type,
                                   Kind::Resize, Kind::Background, Kind::Foreground, Kind::Seed, Kind::Screenshot,
                                   Kind::Quit};
  EXPECT_EQ(kinds, expected);
  EXPECT_DOUBLE_EQ(script.steps[0].seconds, 0.5);
  EXPECT_EQ(script.steps[1].frames, 3);
  // Step 3 is the Up half of the tap, which must carry the same point as its Down.
  EXPECT_EQ(script.steps[3].x, 10.f);
  EXPECT_EQ(script.steps[3].y, 20.f);
  EXPECT_EQ(script.steps[5].id, 2);
  EXPECT_EQ(script.steps[5].x, 3.f);
  EXPECT_GT(script.steps[8].seconds, 0.0);  // a drag takes some time by default
  EXPECT_DOUBLE_EQ(script.steps[9].seconds, 2.0);
  EXPECT_EQ(script.steps[9].toY, 4.f);
  EXPECT_EQ(script.steps[11].text, " hello world");  // one separating blank only
  // This is 2^64 - 1, the largest 64-bit seed; it would lose digits if it were read through a
  // double.
  EXPECT_EQ(script.steps[15].seed, 18446744073709551615ull);
  EXPECT_EQ(script.steps[16].text, "home-1_a");
  EXPECT_EQ(script.steps[12].line, 14);
}

TEST(RunScriptTest, KeysNameTheBackKeyAndTheEditBoxKeys) {
  for (const char* key : {"back", "backspace", "return"}) {
    SCOPED_TRACE(key);
    const auto script = desktop::parseRunScript(std::string("key ") + key + "\n");
    ASSERT_TRUE(script.ok());
    ASSERT_EQ(script.steps.size(), 1u);
    EXPECT_EQ(script.steps[0].kind, Kind::Key);
    EXPECT_EQ(script.steps[0].text, key);
  }
}

TEST(RunScriptTest, RejectsBadLinesWithTheirLineNumbers) {
  // Covers missing, extra, negative, fractional and non-numeric arguments, unknown words, and
  // names with path characters. The last seed is 2^64, one more than fits.
  const char* bad[] = {
      "wait",            "wait -1",           "wait 1 2",         "frames 1.5",      "tap 1",
      "tap 1 two",       "down 1 2",          "down -1 2 3",      "drag 1 2 3",      "drag 1 2 3 4 -1",
      "key enter",       "key",               "resize 0 100",      "resize 9000 10",   "background now",  "screenshot",
      "screenshot ../x", "screenshot a/b",    "jump 1 2",         "tap nan 1",       "tap inf 1",
      "seed",            "seed -1",           "seed 7x",          "seed 1.5",        "seed 1 2",
      "seed 18446744073709551616",
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    const auto script = desktop::parseRunScript(std::string("wait 0\n") + line + "\n");
    ASSERT_EQ(script.errors.size(), 1u);
    EXPECT_EQ(script.errors[0].rfind("line 2: ", 0), 0u) << script.errors[0];
  }
}

// Numbers too big for the field that holds them are bad lines, never cast.
TEST(RunScriptTest, RefusesNumbersItCanNotHold) {
  // Some values overflow their type: 2222222223 is above the int maximum of 2147483647, 1e39 is
  // above a float's range and 1e400 above a double's. Others fit the type but pass the script's
  // own limit, such as 1e9 frames, finger 1001 or 86401 seconds.
  const char* bad[] = {
      "frames 2222222223", "frames 1e9",         "down 1e20 5 5",       "move 1001 5 5",
      "wait 1e308",        "wait 86401",         "wait 1e400",          "tap 1e39 1",
      "tap 1 -1e7",        "drag 0 0 1e30 0",    "drag 0 0 1 1 1e300",  "up 2 5 3e38",
  };
  for (const char* line : bad) {
    SCOPED_TRACE(line);
    const auto script = desktop::parseRunScript(std::string(line) + "\n");
    EXPECT_EQ(script.errors.size(), 1u);
    EXPECT_TRUE(script.steps.empty());
  }
  // The limits themselves are allowed: each number here is the largest or smallest accepted,
  // except that finger ids are tried only at their upper end.
  const auto edge = desktop::parseRunScript("frames 10000000\nwait 86400\ndown 1000 -1000000 1000000\n");
  ASSERT_TRUE(edge.ok()) << edge.errors.front();
  EXPECT_EQ(edge.steps[0].frames, desktop::kMaxScriptFrames);
  EXPECT_EQ(edge.steps[2].id, desktop::kMaxFingerId);
  EXPECT_EQ(edge.steps[2].x, -1000000.f);
}

TEST(RunScriptTest, FrameCountsFromTimesStayInRange) {
  const struct {
    double frames;
    int expected;
  } cases[] = {
      {-3.0, 0}, {0.0, 0}, {2.9, 2}, {1e300, desktop::kMaxScriptFrames},
      {std::numeric_limits<double>::quiet_NaN(), 0}, {std::numeric_limits<double>::infinity(), desktop::kMaxScriptFrames},
  };
  // Fractions are cut off, so 2.9 gives 2; negative numbers and NaN give 0, and infinity gives the
  // maximum. The range has to be settled before the conversion, since casting an out-of-range
  // double to int is undefined in C++.
  for (const auto& c : cases) EXPECT_EQ(desktop::clampedFrameCount(c.frames), c.expected) << c.frames;
}

TEST(RunScriptTest, ScreenshotNamesCanNotLeaveTheirFolder) {
  // Dots and slashes are dropped and the rest is joined up, whereas the parser refuses such a name
  // outright. A name made only of dots comes back empty, so callers must expect that.
  EXPECT_EQ(desktop::safeScreenshotName("../../etc/passwd"), "etcpasswd");
  EXPECT_EQ(desktop::safeScreenshotName("/abs"), "abs");
  EXPECT_EQ(desktop::safeScreenshotName(".."), "");
  EXPECT_EQ(desktop::safeScreenshotName("board_2-b"), "board_2-b");
}

}  // namespace
