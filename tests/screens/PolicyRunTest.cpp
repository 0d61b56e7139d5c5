// Scripted run of the permissions card: the card over the dimmed home base,
// its policy page opened, scrolled and closed over it, then "OK" closes the
// card and the home base is back.
#include <gtest/gtest.h>

#include <string>

#include "ScreenRun.h"

namespace {

using desktop::Rgba;

const Rgba kTop{147, 183, 51, 255};  // the card's green top
const Rgba kWhite{255, 255, 255, 255};
const Rgba kPage{246, 246, 249, 255};
constexpr float kTopX = 300, kTopY = 600;      // in the top part, right of the title
constexpr float kBottomX = 400, kBottomY = 160;  // the white bottom part, between the buttons
constexpr float kOkX = 670, kOkY = 200;          // the OK button's face, left of its label
constexpr float kSkyX = 512, kSkyY = 740;        // the home base above the card

int brightness(Rgba p) { return p.r + p.g + p.b; }

size_t occurrences(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
  return count;
}

TEST(PolicyRunTest, CardOpensThePolicyPageAndOkClosesIt) {
  ScreenRun run("policy");
  ASSERT_EQ(run.start({"--screen", "policy"}, "policy.run"), 0) << run.errors();

  const desktop::RgbaImage card = run.screenshot("policy");
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(card, kTopX, kTopY), kTop));
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(card, kBottomX, kBottomY), kWhite));
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(card, kOkX, kOkY), kTop, 16));

  // The page: its colour in the margin, a dark heading under the title bar.
  const desktop::RgbaImage page = run.screenshot("policy-page");
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(page, 60, 600), kPage, 6));
  bool ink = false;
  for (int x = 80; x < 320 && !ink; ++x) {
    for (int y = 590; y < 630 && !ink; y += 2) ink = brightness(ScreenRun::at(page, static_cast<float>(x), y)) < 3 * 90;
  }
  EXPECT_TRUE(ink) << "the heading's ink";
  const desktop::RgbaImage scrolled = run.screenshot("policy-scrolled");
  int changed = 0;
  for (int y = 100; y < 640; y += 10) {
    changed += !ScreenRun::near(ScreenRun::at(page, 200, y), ScreenRun::at(scrolled, 200, y), 6);
  }
  EXPECT_GT(changed, 5) << "the drag scrolled the page";

  // The page closed: the card again, still open.
  const desktop::RgbaImage back = run.screenshot("policy-back");
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(back, kTopX, kTopY), kTop));
  EXPECT_TRUE(ScreenRun::near(ScreenRun::at(back, kBottomX, kBottomY), kWhite));

  // "OK": the card is gone, the home base no longer dimmed, the owner told once.
  const desktop::RgbaImage closed = run.screenshot("policy-closed");
  EXPECT_FALSE(ScreenRun::near(ScreenRun::at(closed, kTopX, kTopY), kTop));
  EXPECT_GT(brightness(ScreenRun::at(closed, kSkyX, kSkyY)), brightness(ScreenRun::at(card, kSkyX, kSkyY)) + 150);
  EXPECT_EQ(occurrences(run.errors(), "policy card closed"), 1u);
}

}  // namespace
