// Scripted runs of the keyboard screen: the four keyboards one after the
// other through taps on the keyboard switch, at 1024 x 768 and in a 2:1
// window of 1280 x 640.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "ScreenRun.h"

namespace {

using desktop::Rgba;

// A key's face is the tile's cool white; the paper around it is warm.
bool isKeyFace(Rgba p) { return p.b > 230 && p.b + 3 >= p.r; }
bool isPaper(Rgba p) { return p.r > 225 && p.r > p.b + 5; }

// Design points of a shot whose window shows the design scaled by `scale`
// from the visible origin `originY` (the no-border policy).
struct Frame {
  float scale = 1.f, originY = 0.f;
  Rgba at(const desktop::RgbaImage& shot, float x, float y) const {
    return shot.pixel(static_cast<int>(std::lround(x * scale)),
                      shot.height() - 1 - static_cast<int>(std::lround((y - originY) * scale)));
  }
};

// The inked pixels of the switch's icon, as a set of points: each icon
// leaves its own.
std::set<std::pair<int, int>> iconInk(const desktop::RgbaImage& shot, const Frame& frame, float x, float y) {
  std::set<std::pair<int, int>> ink;
  for (int dy = -25; dy <= 25; ++dy) {
    for (int dx = -40; dx <= 40; ++dx) {
      const Rgba p = frame.at(shot, x + static_cast<float>(dx), y + static_cast<float>(dy));
      if (p.r + p.g + p.b < 3 * 120) ink.insert({dx, dy});
    }
  }
  return ink;
}

// At 1024 x 768 (key scale 0.88, key height g = 70.4, alphabetical): the
// letter keyboard's lines at y 114.0 and 40.1; "a" at x 35.8, "n" at 988.2;
// the switch at (972.9, 40.1). The digraph keys are 0.8 as tall; the
// consonants start on the first line ("ch" at x 54.2), the vowels' three
// lines stand higher so the last is whole ("ou" at (54.2, 31.7)).
TEST(KeyboardRunTest, TheSwitchShowsEachKeyboardInTurn) {
  ScreenRun run("keyboard");
  ASSERT_EQ(run.start({"--screen", "keyboard"}, "keyboard.run"), 0) << run.errors();
  const Frame frame;
  const float g = 70.4f, top = 114.05f;
  const desktop::RgbaImage letters = run.screenshot("letters");
  const desktop::RgbaImage digits = run.screenshot("digits");
  const desktop::RgbaImage consonants = run.screenshot("consonants");
  const desktop::RgbaImage vowels = run.screenshot("vowels");
  const desktop::RgbaImage again = run.screenshot("letters-again");
  ASSERT_EQ(letters.width(), 1024);

  // Above the ink of "a" and "n", inside their faces.
  EXPECT_TRUE(isKeyFace(frame.at(letters, 35.8f, top + 0.33f * g)));
  EXPECT_TRUE(isKeyFace(frame.at(letters, 988.2f, top + 0.33f * g)));
  // The paper over the keyboard.
  EXPECT_TRUE(isPaper(frame.at(letters, 512, 500)));
  // The other keyboards leave "n"'s place empty.
  for (const desktop::RgbaImage* shot : {&digits, &consonants, &vowels}) {
    EXPECT_TRUE(isPaper(frame.at(*shot, 988.2f, top + 0.33f * g)));
  }
  // "0" and "5" on the digits (margin 20, keys of 72 touching).
  EXPECT_TRUE(isKeyFace(frame.at(digits, 56.f, top + 0.33f * g)));
  EXPECT_TRUE(isKeyFace(frame.at(digits, 56.f, top - g + 0.33f * g)));
  // A digraph key's face shows between its two letters.
  EXPECT_TRUE(isKeyFace(frame.at(consonants, 54.2f, top)));
  EXPECT_TRUE(isKeyFace(frame.at(vowels, 54.2f, 31.7f)));
  EXPECT_TRUE(isKeyFace(frame.at(vowels, 54.2f, 31.7f + 2 * 1.05f * g)));

  // Each tap changes the icon to the keyboard the next one brings; the last
  // brings back the letters and their "123".
  const auto numbers = iconInk(letters, frame, 972.9f, 40.1f);
  const auto consonantIcon = iconInk(digits, frame, 972.9f, 40.1f);
  const auto vowelIcon = iconInk(consonants, frame, 972.9f, 40.1f);
  const auto normal = iconInk(vowels, frame, 972.9f, 40.1f);
  for (const auto* icon : {&numbers, &consonantIcon, &vowelIcon, &normal}) EXPECT_GT(icon->size(), 40u);
  EXPECT_NE(numbers, consonantIcon);
  EXPECT_NE(consonantIcon, vowelIcon);
  EXPECT_NE(vowelIcon, normal);
  EXPECT_NE(normal, numbers);
  EXPECT_EQ(iconInk(again, frame, 972.9f, 40.1f), numbers);
  EXPECT_TRUE(isKeyFace(frame.at(again, 988.2f, top + 0.33f * g)));
}

// At 1280 x 640 the visible design is 1024 x 512 from (0, 128), drawn 1.25
// times; the key scale is 0.75 (g = 60): lines at y 225.2 and 162.2, the
// switch at (972.9, 162.2), "ch" at x 46.2.
TEST(KeyboardRunTest, AWideWindowScalesTheKeysDown) {
  ScreenRun run("keyboard-wide");
  ASSERT_EQ(run.start({"--size", "1280x640", "--screen", "keyboard"}, "keyboard-wide.run"), 0) << run.errors();
  const Frame frame{1.25f, 128.f};
  const float g = 60.f, top = 225.2f;
  const desktop::RgbaImage letters = run.screenshot("letters");
  const desktop::RgbaImage consonants = run.screenshot("consonants");
  ASSERT_EQ(letters.width(), 1280);
  ASSERT_EQ(letters.height(), 640);
  EXPECT_TRUE(isKeyFace(frame.at(letters, 35.8f, top + 0.33f * g)));
  EXPECT_TRUE(isKeyFace(frame.at(letters, 988.2f, top + 0.33f * g)));
  // A key of 0.75 is narrower than one of 0.88: "a"'s face ends sooner.
  EXPECT_TRUE(isPaper(frame.at(letters, 35.8f + 0.5f * 64.f * 0.75f + 3.f, top)));
  EXPECT_TRUE(isKeyFace(frame.at(consonants, 46.2f, top)));
  EXPECT_TRUE(isPaper(frame.at(consonants, 988.2f, top + 0.33f * g)));
  EXPECT_NE(iconInk(letters, frame, 972.9f, 162.2f), iconInk(consonants, frame, 972.9f, 162.2f));
}

}  // namespace
