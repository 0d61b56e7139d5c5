// A scripted offscreen run of the demo scene: the screenshot shows the
// coloured layers, the sprite and the tiles where the scene puts them.
#include <gtest/gtest.h>

#include <string>

#include "platform/desktop/app/DesktopApp.h"
#include "platform/desktop/demo/DemoScene.h"
#include "platform/desktop/demo/StandInLaunch.h"
#include "platform/desktop/image/RgbaImage.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"

namespace {

using desktop::Rgba;

class DemoRunTest : public ::testing::Test {
 protected:
  void SetUp() override { stage::FileUtils::getInstance()->setResourceRoot(TB_RESOURCES_DIR); }

  desktop::RgbaImage run(const std::string& script, int width = 1024, int height = 768) {
    desktop::DesktopOptions options;
    options.headless = true;
    options.width = width;
    options.height = height;
    options.script = desktop::parseRunScript(script);
    options.screenshotFolder = engine_.writablePath();
    desktop::DesktopApp app(options, desktop::standInBinding({}));
    EXPECT_EQ(app.run(), 0);
    if (app.screenshots().empty()) return {};
    return desktop::readPng(app.screenshots().back());
  }

  stage::harness::EngineHarness engine_;
};

bool near(Rgba a, Rgba b, int tolerance = 6) {
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

// On a 1024 x 768 frame a design point (x, y) is the pixel (x, 767 - y).
Rgba design(const desktop::RgbaImage& shot, float x, float y) {
  return shot.pixel(static_cast<int>(x), 767 - static_cast<int>(y));
}

TEST_F(DemoRunTest, ScreenshotShowsLayersSpriteAndTiles) {
  const desktop::RgbaImage shot = run("wait 0.5\nscreenshot demo\n");
  ASSERT_EQ(shot.width(), 1024);
  ASSERT_EQ(shot.height(), 768);
  // The sky and the meadow layers.
  EXPECT_TRUE(near(design(shot, 100, 600), {150, 205, 245, 255}));
  EXPECT_TRUE(near(design(shot, 100, desktop::DemoScene::kMeadowHeight - 20), {120, 190, 90, 255}));
  // The sun's warm face at its centre, its sky around it.
  const Rgba sun = design(shot, desktop::DemoScene::kSunX, desktop::DemoScene::kSunY);
  EXPECT_GT(sun.r, 240);
  EXPECT_GT(sun.g, 150);
  EXPECT_LT(sun.b, 140);
  EXPECT_TRUE(near(design(shot, desktop::DemoScene::kSunX, desktop::DemoScene::kSunY + 110), {150, 205, 245, 255}));
  // The first tile's light face, left of its letter, stands on the meadow.
  const Rgba face = design(shot, 512 - 120 - 34, desktop::DemoScene::kTilesY);
  EXPECT_GT(face.r + face.g + face.b, 3 * 225);
  // Its dark letter: some pixel of the tile's middle column is ink.
  bool ink = false;
  for (int y = -40; y <= 40 && !ink; ++y) {
    const Rgba p = design(shot, 512 - 120 - 10, desktop::DemoScene::kTilesY + static_cast<float>(y));
    ink = p.r + p.g + p.b < 3 * 100;
  }
  EXPECT_TRUE(ink);
}

TEST_F(DemoRunTest, LargerFrameShowsTheSameSceneScaled) {
  const desktop::RgbaImage shot = run("screenshot big\n", 2048, 1536);
  ASSERT_EQ(shot.width(), 2048);
  EXPECT_TRUE(near(shot.pixel(200, 1536 - 1200), {150, 205, 245, 255}));
  EXPECT_TRUE(near(shot.pixel(200, 1536 - 200), {120, 190, 90, 255}));
  const Rgba sun = shot.pixel(static_cast<int>(desktop::DemoScene::kSunX * 2),
                              1536 - static_cast<int>(desktop::DemoScene::kSunY * 2));
  EXPECT_GT(sun.r, 240);
  EXPECT_LT(sun.b, 140);
}

}  // namespace
