/*
 * Drives the engine clock by hand to pin the twenty-day wait before the rate button shows, and
 * checks that the first-use stamp is not renewed.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "App/AppMapper.h"
#include "App/FirstUseTime.h"
#include "platform/testing/EngineHarness.h"

namespace {

class RateButtonTest : public ::testing::Test {
 protected:
  stage::harness::EngineHarness engine_;
};

TEST_F(RateButtonTest, AppearsTwentyDaysAfterTheFirstUse) {
  FirstUseTime::start();
  // A day is 86400 seconds: 19.9 × 86400 = 1719360, and the next 8640 bring the sum to 1728000,
  // exactly 20 days.
  engine_.clock().advance(1719360);  // 19.9 days
  EXPECT_FALSE(AppMapper::hasRateButton());
  engine_.clock().advance(8640);  // 20.0 days
  EXPECT_TRUE(AppMapper::hasRateButton());
}

TEST_F(RateButtonTest, TheFirstUseIsKeptAcrossRuns) {
  FirstUseTime::start();
  const int64_t first = FirstUseTime::get();
  ASSERT_TRUE(std::filesystem::exists(FirstUseTime::filePath()));
  engine_.clock().advance(25 * 86400);
  // A later launch stamps nothing new.
  FirstUseTime::start();
  EXPECT_EQ(FirstUseTime::get(), first);
  EXPECT_TRUE(AppMapper::hasRateButton());
}

}  // namespace
