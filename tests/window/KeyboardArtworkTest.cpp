// The keyboard's own pictures: in every resolution folder, as tall as a key
// of 80, the switch's icons as wide as its tile (the layout spaces the
// switch by its icon), ink on clear for the icons, and a quiet paper.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/desktop/image/RgbaImage.h"

namespace {

struct Folder {
  const char* name;
  float scale;
};
constexpr Folder kFolders[] = {{"sd", 0.46875f}, {"ipad", 1.f}, {"ipadhd", 2.f}};

std::string picture(const Folder& folder, const std::string& name) {
  return std::string(TB_RESOURCES_DIR) + "/res/" + folder.name + "/" + name;
}

int pixels(float design, float scale) { return static_cast<int>(std::lround(design * scale)); }

int luminance(desktop::Rgba p) { return (299 * p.r + 587 * p.g + 114 * p.b) / 1000; }

TEST(KeyboardArtworkTest, EveryKeyPictureIsAsTallAsAKeyInEveryFolder) {
  for (const Folder& folder : kFolders) {
    SCOPED_TRACE(folder.name);
    const int height = pixels(80.f, folder.scale);
    const desktop::RgbaImage switchTile = desktop::readPng(picture(folder, "keyboard/keyboard-switch-bg.png"));
    ASSERT_FALSE(switchTile.empty());
    EXPECT_EQ(switchTile.height(), height);
    for (const char* icon : {"keyboard/keyboard-numbers.png", "keyboard/keyboard-digraph-consonant.png",
                             "keyboard/keyboard-digraph-vowel.png", "keyboard/keyboard-normal.png"}) {
      SCOPED_TRACE(icon);
      const desktop::RgbaImage image = desktop::readPng(picture(folder, icon));
      ASSERT_FALSE(image.empty());
      EXPECT_EQ(image.width(), switchTile.width());
      EXPECT_EQ(image.height(), height);
    }
    const desktop::RgbaImage key = desktop::readPng(picture(folder, "ui/capslock.png"));
    for (const char* name : {"ui/capslock.png", "ui/capslock-selected.png", "ui/space.png", "ui/space-selected.png"}) {
      SCOPED_TRACE(name);
      const desktop::RgbaImage image = desktop::readPng(picture(folder, name));
      ASSERT_FALSE(image.empty());
      EXPECT_EQ(image.height(), height);
      // A finger-sized control: at least 44 design points each way.
      EXPECT_GE(image.width(), pixels(44.f, folder.scale));
    }
    // Space is the widest key: it is what a child reaches for between words.
    EXPECT_GT(desktop::readPng(picture(folder, "ui/space.png")).width(), 2 * key.width());
  }
}

TEST(KeyboardArtworkTest, IconsAreInkOnClearAndStandOutOnTheSwitchTile) {
  const Folder ipad = kFolders[1];
  const desktop::RgbaImage tile = desktop::readPng(picture(ipad, "keyboard/keyboard-switch-bg.png"));
  for (const char* icon : {"keyboard/keyboard-numbers.png", "keyboard/keyboard-normal.png"}) {
    SCOPED_TRACE(icon);
    const desktop::RgbaImage image = desktop::readPng(picture(ipad, icon));
    EXPECT_EQ(image.pixel(0, 0).a, 0);
    EXPECT_EQ(image.pixel(image.width() - 1, image.height() - 1).a, 0);
    int inked = 0, darkest = 255;
    for (int y = 0; y < image.height(); ++y) {
      for (int x = 0; x < image.width(); ++x) {
        const desktop::Rgba p = image.pixel(x, y);
        if (p.a > 200) {
          ++inked;
          darkest = std::min(darkest, luminance(p));
        }
      }
    }
    EXPECT_GT(inked, 100);
    // Dark ink on the light tile face.
    EXPECT_LT(darkest + 100, luminance(tile.pixel(tile.width() / 2, tile.height() / 2)));
  }
}

TEST(KeyboardArtworkTest, SelectedStatesChangeTheFaceAndKeepTheSign) {
  const Folder ipad = kFolders[1];
  for (const char* name : {"ui/capslock", "ui/space"}) {
    SCOPED_TRACE(name);
    const desktop::RgbaImage off = desktop::readPng(picture(ipad, std::string(name) + ".png"));
    const desktop::RgbaImage on = desktop::readPng(picture(ipad, std::string(name) + "-selected.png"));
    ASSERT_EQ(off.width(), on.width());
    // A point of the face, clear of the sign: light when off, the app's
    // green when on.
    const desktop::Rgba faceOff = off.pixel(off.width() / 8, off.height() / 2);
    const desktop::Rgba faceOn = on.pixel(on.width() / 8, on.height() / 2);
    EXPECT_GT(luminance(faceOff), 200);
    EXPECT_GT(faceOn.g, faceOn.r + 20);
    EXPECT_GT(faceOn.g, faceOn.b + 60);
  }
}

TEST(KeyboardArtworkTest, PaperIsQuietBehindTheLetters) {
  const desktop::RgbaImage paper = desktop::readPng(picture(kFolders[1], "ui/paper-bg.png"));
  ASSERT_EQ(paper.width(), 1024);
  ASSERT_EQ(paper.height(), 768);
  int lightest = 0, darkest = 255;
  for (int y = 0; y < paper.height(); y += 7) {
    for (int x = 0; x < paper.width(); x += 7) {
      const desktop::Rgba p = paper.pixel(x, y);
      EXPECT_EQ(p.a, 255);
      lightest = std::max(lightest, luminance(p));
      darkest = std::min(darkest, luminance(p));
    }
  }
  // Light everywhere, and no mark that could pass for a letter's ink.
  EXPECT_GT(darkest, 200);
  EXPECT_LT(lightest - darkest, 40);
}

}  // namespace
