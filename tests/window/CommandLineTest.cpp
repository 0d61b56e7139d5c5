/*
 * Hands argument lists to desktop::parseCommandLine and checks the result: an empty `error` with
 * the parsed values for lists it accepts, a non-empty `error` for those it refuses. One test reads
 * many options from a single list, one walks a table of bad lists, and one checks how --test-menu
 * and --screen combine.
 */
#include "platform/desktop/CommandLine.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <optional>

#include "platform/testing/EngineHarness.h"

namespace {

TEST(CommandLineTest, ReadsEveryOption) {
  stage::harness::EngineHarness engine;
  const std::string script = engine.writablePath() + "run.txt";
  // The temporary stream closes at the end of this statement, so the script is complete on disk
  // before the parser is given its path.
  std::ofstream(script) << "tap 1 2\nscreenshot home\n";
  const auto line = desktop::parseCommandLine({"--headless", "--script", script, "--screenshots", "/tmp/shots",
                                               "--size", "480x320", "--frames", "7", "--seed", "18446744073709551615",
                                               "--demo"});
  ASSERT_EQ(line.error, "");
  EXPECT_TRUE(line.options.headless);
  EXPECT_TRUE(line.demo);
  EXPECT_EQ(line.options.screenshotFolder, "/tmp/shots");
  EXPECT_EQ(line.options.width, 480);
  EXPECT_EQ(line.options.height, 320);
  EXPECT_EQ(line.options.headlessFrames, 7);
  // 2^64 - 1 is the largest uint64_t, so a detour through a signed or floating type would show
  // here.
  EXPECT_EQ(line.options.seed, std::optional<uint64_t>(18446744073709551615ull));
  EXPECT_FALSE(desktop::parseCommandLine({}).options.seed.has_value());
  EXPECT_EQ(line.options.script.steps.size(), 3u);  // a tap is a press and a release
}

TEST(CommandLineTest, RefusesWhatItCanNotRead) {
  // 18446744073709551616 is one past the largest seed. The last two rows hold the same conflict in
  // both orders.
  const std::vector<std::vector<std::string>> bad{
      {"--size", "1024"},     {"--size", "0x768"},  {"--size", "1024x768x2"}, {"--frames", "-1"},
      {"--frames", "ten"},    {"--script"},         {"--script", "/no/such/script.txt"},
      {"--fullscreen"},       {"--seed"},           {"--seed", "-3"},         {"--seed", "7x"},
      {"--seed", ""},         {"--seed", "18446744073709551616"},
      {"--test-menu", "--screen", "home"},                {"--screen", "home", "--test-menu"},
  };
  for (const auto& arguments : bad) {
    SCOPED_TRACE(arguments.front() + (arguments.size() > 1 ? " " + arguments[1] : ""));
    EXPECT_NE(desktop::parseCommandLine(arguments).error, "");
  }
  EXPECT_EQ(desktop::parseCommandLine({}).error, "");
}

TEST(CommandLineTest, TestMenuIsItsScreen) {
  EXPECT_EQ(desktop::parseCommandLine({"--test-menu"}).screen, "test-menu");
  // Naming the same screen twice is no conflict, unlike "home" above.
  EXPECT_EQ(desktop::parseCommandLine({"--test-menu", "--screen", "test-menu"}).error, "");
  EXPECT_EQ(desktop::parseCommandLine({"--headless", "--test-menu"}).screen, "test-menu");
}

}  // namespace
