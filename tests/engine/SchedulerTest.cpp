/*
 * Checks timers by feeding a Scheduler chosen time steps through update(), so no real time passes
 * and the sums can be followed by hand. A timer is known by its key together with its target, and
 * pausing and cancelling go by target as well. The last test uses the director's own scheduler
 * instead, because its queued calls are run by an engine frame.
 */
#include <gtest/gtest.h>

#include <thread>

#include "platform/engine/base/Director.h"
#include "platform/engine/base/Scheduler.h"
#include "platform/testing/EngineHarness.h"

using namespace stage;

namespace {

class SchedulerTest : public ::testing::Test {
 protected:
  Scheduler scheduler_;
  // The addresses of these two tell targets apart; their values are never used.
  int target_ = 0;
  int other_ = 0;
};

TEST_F(SchedulerTest, OneShotFiresOnceAfterItsDelay) {
  int fired = 0;
  scheduler_.scheduleOnce([&](float) { ++fired; }, &target_, 0.5f, false, "once");
  // 29 steps of 1/60 s make about 0.483 s, still short of 0.5. The next step adds a little extra
  // so that float rounding cannot hold the timer back.
  for (int i = 0; i < 29; ++i) scheduler_.update(1.f / 60.f);
  EXPECT_EQ(fired, 0);
  scheduler_.update(1.f / 60.f + 1e-4f);
  EXPECT_EQ(fired, 1);
  for (int i = 0; i < 100; ++i) scheduler_.update(1.f / 60.f);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(scheduler_.isScheduled("once", &target_));
}

TEST_F(SchedulerTest, CancelThenScheduleSameKeyFiresOnce) {
  int first = 0;
  int second = 0;
  scheduler_.scheduleOnce([&](float) { ++first; }, &target_, 0.2f, false, "finish");
  scheduler_.update(0.1f);
  scheduler_.unschedule("finish", &target_);
  scheduler_.scheduleOnce([&](float) { ++second; }, &target_, 0.2f, false, "finish");
  // The new timer has run for 0.15 of its 0.2 s. Had it taken over the 0.1 s of the cancelled one,
  // it would fire here.
  scheduler_.update(0.15f);
  EXPECT_EQ(second, 0);
  scheduler_.update(0.1f);
  scheduler_.update(1.f);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 1);
}

TEST_F(SchedulerTest, SchedulingAKeyAgainReplacesIt) {
  int fired = 0;
  scheduler_.scheduleOnce([&](float) { ++fired; }, &target_, 0.1f, false, "k");
  scheduler_.scheduleOnce([&](float) { fired += 10; }, &target_, 0.1f, false, "k");
  scheduler_.update(0.2f);
  // 11 would mean that both callbacks ran, and 1 that the old one was kept.
  EXPECT_EQ(fired, 10);
}

TEST_F(SchedulerTest, RepeatingTimerAndRepeatCount) {
  int forever = 0;
  int thrice = 0;
  scheduler_.schedule([&](float) { ++forever; }, &target_, 0.25f, false, "forever");
  // The 2 counts repeats after the first call, hence three calls in all.
  scheduler_.schedule([&](float) { ++thrice; }, &other_, 0.25f, 2, 0.f, false, "thrice");
  for (int i = 0; i < 40; ++i) scheduler_.update(0.1f);  // 4 s
  // 4 s / 0.25 s gives 16. Steps of 0.1 s never meet 0.25 exactly, so the overshoot must carry
  // over; restarting from zero would fire once per 0.3 s, 13 times.
  EXPECT_EQ(forever, 16);
  EXPECT_EQ(thrice, 3);
}

TEST_F(SchedulerTest, PausedTargetDoesNotAdvance) {
  int fired = 0;
  scheduler_.scheduleOnce([&](float) { ++fired; }, &target_, 0.5f, true, "p");
  scheduler_.update(1.f);
  EXPECT_EQ(fired, 0);
  scheduler_.resumeTarget(&target_);
  scheduler_.update(0.4f);
  EXPECT_EQ(fired, 0);
  scheduler_.update(0.2f);
  EXPECT_EQ(fired, 1);
}

TEST_F(SchedulerTest, CallbackMayUnscheduleEverythingOfItsTarget) {
  int a = 0;
  int b = 0;
  scheduler_.schedule(
      [&](float) {
        ++a;
        // This removes the running timer as well, while update() is still working through the
        // target's timers.
        scheduler_.unscheduleAllForTarget(&target_);
      },
      &target_, 0.f, false, "a");
  scheduler_.schedule([&](float) { ++b; }, &target_, 0.f, false, "b");
  scheduler_.update(0.1f);
  scheduler_.update(0.1f);
  EXPECT_EQ(a, 1);
  // Whether b still runs in the frame of the removal is left open; it must not run in the next
  // one.
  EXPECT_LE(b, 1);
}

TEST_F(SchedulerTest, CallbackAddedDuringUpdateStartsNextFrame) {
  int added = 0;
  // The outer timer fires in the first update and adds one with interval 0, which is due at once
  // and still has to wait for the next update.
  scheduler_.scheduleOnce(
      [&](float) { scheduler_.schedule([&](float) { ++added; }, &other_, 0.f, false, "new"); },
      &target_, 0.f, false, "adder");
  scheduler_.update(0.1f);
  EXPECT_EQ(added, 0);
  scheduler_.update(0.1f);
  EXPECT_EQ(added, 1);
}

TEST_F(SchedulerTest, UpdatesRunByPriority) {
  std::string order;
  // Lower numbers run first, so the callback added second, with -1, comes before this one with 5.
  scheduler_.scheduleUpdate([&](float) { order += "b"; }, &other_, 5, false);
  scheduler_.scheduleUpdate([&](float) { order += "a"; }, &target_, -1, false);
  scheduler_.update(0.1f);
  EXPECT_EQ(order, "ab");
  scheduler_.unscheduleUpdate(&target_);
  scheduler_.update(0.1f);
  EXPECT_EQ(order, "abb");
}

TEST(SchedulerThreadsTest, QueuedCallsFromOtherThreadsRunAtTheNextFrame) {
  harness::EngineHarness engine;
  int delivered = 0;
  std::thread worker([] {
    Director::getInstance()->getScheduler()->performFunctionInMainThread([] {});
  });
  // Joining first means the worker's call is already queued, ahead of the one that counts.
  worker.join();
  Director::getInstance()->getScheduler()->performFunctionInMainThread([&] { ++delivered; });
  EXPECT_EQ(delivered, 0);
  engine.step();
  EXPECT_EQ(delivered, 1);
}

}  // namespace
