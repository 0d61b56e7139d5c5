// Scripted runs of windows over the home base: a model alert and a yes/no
// question, dimmed while shown, gone (screen below back) once answered.
#include <gtest/gtest.h>

#include "ScreenRun.h"

namespace {

using desktop::Rgba;

// The content panel's colour, a point of the background outside the window
// (its sky, top left), and the title bar.
const Rgba kPanel{246, 246, 249, 255};
const Rgba kTitleGreen{147, 183, 51, 255};
constexpr float kSkyX = 512, kSkyY = 740;
constexpr float kPanelX = 250, kPanelY = 400;
constexpr float kTitleX = 300, kTitleY = 554;

int brightness(Rgba p) { return p.r + p.g + p.b; }

void expectDimmedWindow(const desktop::RgbaImage& shot, const desktop::RgbaImage& closed) {
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(shot, kPanelX, kPanelY), kPanel));
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(shot, kTitleX, kTitleY), kTitleGreen));
  // Dimmed: the same sky is much darker with the window up.
  EXPECT_LT(brightness(ScreenRun::at(shot, kSkyX, kSkyY)) + 200, brightness(ScreenRun::at(closed, kSkyX, kSkyY)));
}

void expectScreenBack(const desktop::RgbaImage& closed) {
  const Rgba sky = ScreenRun::at(closed, kSkyX, kSkyY);
  EXPECT_TRUE(sky.b > 200 && sky.b > sky.r) << int(sky.r) << "," << int(sky.g) << "," << int(sky.b);
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(closed, kTitleX, kTitleY), kTitleGreen));
}

TEST(WindowScreensRunTest, ModelAlertIsDimmedUntilOkThenTheHomeBaseIsBack) {
  ScreenRun run("alert");
  ASSERT_EQ(run.start({"--screen", "alert"}, "alert.run"), 0) << run.errors();
  const desktop::RgbaImage dimmed = run.screenshot("alert-dimmed");
  const desktop::RgbaImage closed = run.screenshot("alert-closed");
  expectDimmedWindow(dimmed, closed);
  expectScreenBack(closed);
  // The message's dark ink in the panel's middle row.
  bool ink = false;
  for (int x = 260; x < 760 && !ink; ++x) ink = brightness(ScreenRun::at(dimmed, static_cast<float>(x), 424)) < 200;
  EXPECT_TRUE(ink);
}

TEST(WindowScreensRunTest, QuestionIsDimmedUntilCancelThenTheHomeBaseIsBack) {
  ScreenRun run("question");
  ASSERT_EQ(run.start({"--screen", "question"}, "question.run"), 0) << run.errors();
  const desktop::RgbaImage dimmed = run.screenshot("question-dimmed");
  const desktop::RgbaImage closed = run.screenshot("question-closed");
  expectDimmedWindow(dimmed, closed);
  expectScreenBack(closed);
  // Both buttons' faces: no at (362, 228), yes at (662, 228).
  for (float x : {362.f, 662.f}) {
    const Rgba face = ScreenRun::at(dimmed, x - 60, 228);
    EXPECT_TRUE(ScreenRun::near(face, {127, 158, 44, 255}, 20)) << x;
  }
}

}  // namespace
