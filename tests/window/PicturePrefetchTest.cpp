/*
 * Checks that pictures read ahead of their first draw are the same as those read directly. A
 * PicturePrefetch installs itself while it lives: textures created in that time queue their files,
 * and readTexturePicture or take hands each picture over by texture id and path. Whatever was not
 * queued, was refused or was let go is read from the file on the spot, so callers get the right
 * pixels either way. waiting() shows how many pictures are still held.
 */
#include "platform/desktop/render/PicturePrefetch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/engine/renderer/Texture2D.h"
#include "platform/testing/EngineHarness.h"

namespace desktop {
namespace {

class PicturePrefetchTest : public ::testing::Test {
 protected:
  PicturePrefetchTest() {
    small_ = engine_.writablePath() + "small.png";
    RgbaImage image(7, 5, {10, 20, 30, 255});
    // One pixel differs from the rest in colour and alpha, so a shifted, mirrored or opaque copy
    // does not compare equal.
    image.setPixel(3, 2, {200, 100, 50, 128});
    EXPECT_TRUE(writePng(image, small_));
  }

  // Two empty pictures count as different, so a file that fails to load on both sides can't pass
  // as a match.
  static bool samePixels(const RgbaImage& a, const RgbaImage& b) {
    if (a.width() != b.width() || a.height() != b.height() || a.empty()) return false;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        const Rgba p = a.pixel(x, y), q = b.pixel(x, y);
        if (p.r != q.r || p.g != q.g || p.b != q.b || p.a != q.a) return false;
      }
    }
    return true;
  }

  stage::harness::EngineHarness engine_;
  std::string small_;
  const std::string big_ = std::string(TB_RESOURCES_DIR) + "/res/ipad/ui/colors-bg.png";
};

TEST_F(PicturePrefetchTest, TexturesMadeWhileInstalledAreReadAheadAndTakenOnce) {
  PicturePrefetch prefetch(2);
  ASSERT_EQ(PicturePrefetch::installed(), &prefetch);
  stage::Texture2D* big = stage::Texture2D::createWithFile(big_);
  stage::Texture2D* small = stage::Texture2D::createWithFile(small_);
  ASSERT_TRUE(big && small);
  EXPECT_EQ(prefetch.waiting(), 2u);
  // Taken in the other order than asked: each is its own file's picture.
  EXPECT_TRUE(samePixels(readTexturePicture(small->getId(), small_), readPng(small_)));
  EXPECT_TRUE(samePixels(readTexturePicture(big->getId(), big_), readPng(big_)));
  EXPECT_EQ(prefetch.waiting(), 0u);
  // A second variant of the same texture reads the file again.
  EXPECT_TRUE(samePixels(readTexturePicture(small->getId(), small_), readPng(small_)));
}

TEST_F(PicturePrefetchTest, WithoutPrefetchOrForAnotherFileThePictureIsReadNow) {
  EXPECT_EQ(PicturePrefetch::installed(), nullptr);
  EXPECT_TRUE(samePixels(readTexturePicture(1, small_), readPng(small_)));
  PicturePrefetch prefetch(1);
  prefetch.prefetch(42, big_, 1024 * 768 * 4);
  // Id 42 was queued for another file and 43 was never queued. Both must give the pixels of the
  // path passed in, not whatever is held under the id.
  EXPECT_TRUE(samePixels(prefetch.take(42, small_), readPng(small_)));
  EXPECT_TRUE(samePixels(prefetch.take(43, small_), readPng(small_)));
  EXPECT_TRUE(prefetch.take(44, engine_.writablePath() + "missing.png").empty());
  EXPECT_TRUE(samePixels(prefetch.take(42, big_), readPng(big_)));
  EXPECT_EQ(prefetch.waiting(), 0u);
}

TEST_F(PicturePrefetchTest, WaitingPicturesAreCappedAndLetGoWhenNeverDrawn) {
  PicturePrefetch prefetch(1);
  // The size is the caller's figure, not the file's: this small picture needs only 7 * 5 * 4 = 140
  // bytes, yet a figure one byte over the limit keeps it out of the queue.
  prefetch.prefetch(1, small_, PicturePrefetch::kMaxWaitingBytes + 1);
  EXPECT_EQ(prefetch.waiting(), 0u);
  prefetch.prefetch(2, small_, 7 * 5 * 4);
  prefetch.prefetch(2, small_, 7 * 5 * 4);  // asked twice: read once
  EXPECT_EQ(prefetch.waiting(), 1u);
  // Frames pass without anyone taking the picture until it is dropped. The sleep gives the
  // background read time to finish, and the 5000 rounds stop the test from hanging if it never
  // goes.
  for (int i = 0; i < 5000 && prefetch.waiting() != 0; ++i) {
    prefetch.endFrame();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  EXPECT_EQ(prefetch.waiting(), 0u);
  // Let go, it is read at its draw like any other.
  EXPECT_TRUE(samePixels(prefetch.take(2, small_), readPng(small_)));
}

TEST_F(PicturePrefetchTest, EndingWithPicturesStillQueued) {
  auto prefetch = std::make_unique<PicturePrefetch>(1);
  for (uint64_t id = 1; id <= 8; ++id) prefetch->prefetch(id, big_, 1024 * 768 * 4);
  // Destroys the prefetch right after eight large reads were asked for; it must return without
  // waiting for a take and uninstall itself.
  prefetch.reset();
  EXPECT_EQ(PicturePrefetch::installed(), nullptr);
  // The engine no longer tells anyone of its textures.
  EXPECT_TRUE(stage::Texture2D::createWithFile(small_));
}

}  // namespace
}  // namespace desktop
