/*
 * Checks how sprites get their size and what they draw, from single pictures, from frames of a
 * sheet and as nine slices. Sizes of nodes are in points, which are pixels divided by the content
 * scale factor, while texture rectangles stay in pixels. The fixtures write their pictures into
 * the writable directory first, and the tests then load them through the texture and frame caches.
 * Drawing tests visit a node between beginFrame and endFrame and compare the recorded quads.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/2d/Sprite.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/engine/renderer/TextureCache.h"
#include "platform/engine/ui/Scale9Sprite.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/TestPictures.h"

namespace stage {
namespace {

class SpriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = engine.writablePath();
    // The sides differ, so a mix-up of width and height would show in the expected sizes.
    ASSERT_TRUE(harness::writePng(dir_ + "tile.png", 200, 100));
  }
  harness::EngineHarness engine;
  std::string dir_;
};

struct ScaleCase {
  float contentScale;
  Size expected;
};

// Takes the parameter through WithParamInterface because SpriteTest already derives from
// testing::Test; TestWithParam would bring in that base a second time.
class SpriteScaleTest : public SpriteTest, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(SpriteScaleTest, ContentSizeIsPixelsOverContentScale) {
  // Set before the sprite is created, since the content size is worked out from it. At 0.46875 the
  // 200 pixels become 200 / 0.46875 = 426.667 points.
  Director::getInstance()->setContentScaleFactor(GetParam().contentScale);
  Sprite* sprite = Sprite::create(dir_ + "tile.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_NEAR(sprite->getContentSize().width, GetParam().expected.width, 1e-3);
  EXPECT_NEAR(sprite->getContentSize().height, GetParam().expected.height, 1e-3);
  EXPECT_EQ(sprite->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
  // The texture itself is not rescaled; its width stays in pixels for each of the factors.
  EXPECT_EQ(sprite->getTexture()->getPixelsWide(), 200);
}

INSTANTIATE_TEST_SUITE_P(Scales, SpriteScaleTest,
                         ::testing::Values(ScaleCase{2.0f, {100, 50}}, ScaleCase{1.0f, {200, 100}},
                                           ScaleCase{0.46875f, {426.6667f, 213.3333f}}));

// Covers three ways to fail: no file, a file that does not decode as a picture, and a frame name
// that no loaded sheet has. Each gives null and not an empty sprite.
TEST_F(SpriteTest, MissingOrBrokenPictureFailsTheInit) {
  EXPECT_EQ(Sprite::create(dir_ + "nothing.png"), nullptr);
  ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile("not a png", dir_ + "broken.png"));
  EXPECT_EQ(Sprite::create(dir_ + "broken.png"), nullptr);
  EXPECT_EQ(Sprite::createWithSpriteFrameName("unknown.png"), nullptr);
}

TEST_F(SpriteTest, TextureCacheSharesOneTexturePerFileAndPurges) {
  TextureCache* shared = TextureCache::getInstance();
  Texture2D* a = shared->addImage(dir_ + "tile.png");
  EXPECT_EQ(shared->addImage(dir_ + "tile.png"), a);
  // A cache shares textures only within itself, so a second instance loads its own copy of the
  // same file.
  TextureCache separate;
  EXPECT_NE(separate.addImage(dir_ + "tile.png"), a);
  // From here on the texture behind a may be gone, so the test only counts what is left.
  Director::getInstance()->purgeCachedData();
  EXPECT_EQ(shared->getTextureCount(), 0u);
}

// A sheet of 256x128 pixels: "plain" whole, "trimmed" cut from a 100x100
// picture and shifted, "turned" stored rotated.
const char* kSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
  <key>frames</key>
  <dict>
    <key>plain.png</key>
    <dict>
      <key>frame</key><string>{{0,0},{64,32}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{0,0},{64,32}}</string>
      <key>sourceSize</key><string>{64,32}</string>
    </dict>
    <key>trimmed.png</key>
    <dict>
      <key>frame</key><string>{{64,0},{60,40}}</string>
      <key>offset</key><string>{10,-6}</string>
      <key>rotated</key><false/>
      <key>sourceColorRect</key><string>{{30,36},{60,40}}</string>
      <key>sourceSize</key><string>{100,100}</string>
    </dict>
    <key>turned.png</key>
    <dict>
      <key>frame</key><string>{{128,0},{80,20}}</string>
      <key>offset</key><string>{0,0}</string>
      <key>rotated</key><true/>
      <key>sourceColorRect</key><string>{{0,0},{80,20}}</string>
      <key>sourceSize</key><string>{80,20}</string>
    </dict>
  </dict>
  <key>metadata</key>
  <dict>
    <key>format</key><integer>2</integer>
    <key>textureFileName</key><string>sheet.png</string>
    <key>size</key><string>{256,128}</string>
  </dict>
</dict>
</plist>
)";

// Adds a sheet to the base fixture. The base SetUp must run first because it sets the directory
// that both files are written to.
class SheetTest : public SpriteTest {
 protected:
  void SetUp() override {
    SpriteTest::SetUp();
    ASSERT_TRUE(harness::writePng(dir_ + "sheet.png", 256, 128));
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(kSheet, dir_ + "sheet.plist"));
  }

  // Draws one sprite in a frame of its own and returns the first command. The reference points
  // into the renderer's list, so it must be read before another frame is drawn; at() throws if the
  // sprite drew nothing.
  const DrawCommand& drawOne(Sprite* sprite) {
    Renderer* renderer = Director::getInstance()->getRenderer();
    renderer->beginFrame();
    sprite->visit(renderer, AffineTransform::IDENTITY, 0);
    renderer->endFrame();
    return renderer->getDrawList().commands.at(0);
  }
};

TEST_F(SheetTest, TrimmedFrameKeepsItsOriginalSizeAndPlace) {
  Director::getInstance()->setContentScaleFactor(2.f);
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  ASSERT_TRUE(cache->addSpriteFramesWithFile(dir_ + "sheet.plist"));
  Sprite* sprite = Sprite::createWithSpriteFrameName("trimmed.png");
  ASSERT_NE(sprite, nullptr);
  // The size comes from the untrimmed 100x100 source and not from the 60x40 cut, so trimming a
  // picture does not change the layout around it.
  EXPECT_EQ(sprite->getContentSize(), Size(50, 50));
  // Centred in 50x50 (points): (50-30)/2 + 5 and (50-20)/2 - 3.
  const DrawCommand& quad = drawOne(sprite);
  EXPECT_EQ(quad.quad, Rect(15, 12, 30, 20));
  // Addresses the sheet, so it stays in pixels while the quad above is halved to points.
  EXPECT_EQ(quad.textureRect, Rect(64, 0, 60, 40));
  EXPECT_FALSE(quad.textureRotated);
}

TEST_F(SheetTest, RotatedFrameIsStoredTurned) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  ASSERT_TRUE(cache->addSpriteFramesWithFile(dir_ + "sheet.plist"));
  Sprite* sprite = Sprite::createWithSpriteFrameName("turned.png");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->getContentSize(), Size(80, 20));
  const DrawCommand& quad = drawOne(sprite);
  EXPECT_TRUE(quad.textureRotated);
  // The sheet's description gives the frame as 80x20, its size when upright. Stored turned, it
  // covers 20x80 in the texture, so the sides are swapped here while the quad keeps 80x20.
  EXPECT_EQ(quad.textureRect, Rect(128, 0, 20, 80));
  EXPECT_EQ(quad.quad, Rect(0, 0, 80, 20));
}

TEST_F(SheetTest, UnknownFramesAreNullAndRemoveAllEmptiesTheCache) {
  SpriteFrameCache* cache = SpriteFrameCache::getInstance();
  ASSERT_TRUE(cache->addSpriteFramesWithFile(dir_ + "sheet.plist"));
  EXPECT_NE(cache->getSpriteFrameByName("plain.png"), nullptr);
  EXPECT_EQ(cache->getSpriteFrameByName("other.png"), nullptr);
  cache->removeSpriteFrames();
  EXPECT_EQ(cache->getSpriteFrameByName("plain.png"), nullptr);
  // The record of loaded files has to be cleared along with the frames, or the sheet would still
  // count as loaded with nothing in it.
  EXPECT_FALSE(cache->isSpriteFramesWithFileLoaded(dir_ + "sheet.plist"));
}

TEST_F(SheetTest, SheetWithoutItsPictureLoadsNothing) {
  // SetUp wrote both files, so taking away the picture leaves a valid description whose texture
  // cannot be loaded. The frames must then not be registered either.
  FileUtils::getInstance()->removeFile(dir_ + "sheet.png");
  EXPECT_FALSE(SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir_ + "sheet.plist"));
  EXPECT_EQ(SpriteFrameCache::getInstance()->getSpriteFrameByName("plain.png"), nullptr);
}

TEST_F(SpriteTest, NineSliceKeepsCornersAndStretchesTheMiddle) {
  ASSERT_TRUE(harness::writePng(dir_ + "panel.png", 30, 30));
  auto* panel = ui::Scale9Sprite::create(dir_ + "panel.png");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->getContentSize(), Size(30, 30));
  EXPECT_EQ(panel->getCapInsets(), Rect(10, 10, 10, 10));  // the default middle third
  // The corners keep their 10 units, so the middle column gets 100 - 20 = 80 and the middle row 60
  // - 20 = 40.
  panel->setContentSize({100, 60});
  Renderer* renderer = Director::getInstance()->getRenderer();
  renderer->beginFrame();
  panel->visit(renderer, AffineTransform::IDENTITY, 0);
  renderer->endFrame();
  const auto& commands = renderer->getDrawList().commands;
  // Three rows of three, starting with the top one, so index 0 is the top left corner and 4 the
  // centre. Quads count y upwards, which puts the top row at 60 - 10 = 50, while texture
  // rectangles count from the top, so the same corner has y 0 there.
  ASSERT_EQ(commands.size(), 9u);
  // Top-left corner: 10x10 at the top-left, from the picture's top-left.
  EXPECT_EQ(commands[0].quad, Rect(0, 50, 10, 10));
  EXPECT_EQ(commands[0].textureRect, Rect(0, 0, 10, 10));
  // Centre: stretched to 80x40.
  EXPECT_EQ(commands[4].quad, Rect(10, 10, 80, 40));

  // Without slicing, the whole picture is stretched over the size set before. A count of 1 also
  // shows that beginFrame dropped the nine commands of the previous frame.
  panel->setScale9Enabled(false);
  renderer->beginFrame();
  panel->visit(renderer, AffineTransform::IDENTITY, 0);
  renderer->endFrame();
  ASSERT_EQ(renderer->getDrawList().commands.size(), 1u);
  EXPECT_EQ(renderer->getDrawList().commands[0].quad, Rect(0, 0, 100, 60));
}

}  // namespace
}  // namespace stage
