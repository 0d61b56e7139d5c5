// A scripted offscreen run of the demo scene: the screenshot shows the
// coloured layers, the sprite and the tiles where the scene puts them.
#include <gtest/gtest.h>

#include <string>

#include "Kestrova/Device/VQDevice.h"
#include "platform/desktop/app/DesktopApp.h"
#include "platform/desktop/app/FrameFit.h"
#include "platform/desktop/demo/DemoScene.h"
#include "platform/desktop/demo/StandInLaunch.h"
#include "platform/desktop/image/RgbaImage.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/ui/EditBox.h"
#include "platform/testing/EngineHarness.h"

namespace {

using desktop::Rgba;

class DemoRunTest : public ::testing::Test {
 protected:
  void SetUp() override { stage::FileUtils::getInstance()->setResourceRoot(TB_RESOURCES_DIR); }

  // One program run: a fresh director, as a new process has.
  desktop::RgbaImage run(const std::string& script, int width = 1024, int height = 768) {
    stage::Director::getInstance()->reset();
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

TEST_F(DemoRunTest, LabelIsInkedInsideTheBoxTheEngineMeasured) {
  const desktop::RgbaImage shot = run("screenshot title\n");
  ASSERT_FALSE(shot.empty());
  const stage::Node* title = stage::Director::getInstance()->getRunningScene()->getChildByName("title");
  ASSERT_NE(title, nullptr);
  const stage::Rect box = title->getBoundingBox();
  ASSERT_GT(box.size.width, 100.f);
  // Dark ink on the sky, in the band of the title (clear of the sun above
  // and the tiles below).
  int left = 1024, right = -1, top = -1, bottom = 768, inked = 0;
  for (int y = static_cast<int>(desktop::DemoScene::kTitleY) - 60; y < desktop::DemoScene::kTitleY + 60; ++y) {
    for (int x = 0; x < 1024; ++x) {
      const Rgba p = design(shot, static_cast<float>(x), static_cast<float>(y));
      if (p.r + p.g + p.b > 3 * 110) continue;
      ++inked;
      // Fully inked pixels are the label's colour.
      if (p.r + p.g + p.b < 3 * 60) {
        EXPECT_TRUE(near(p, {34, 46, 86, 255}, 12)) << x << "," << y;
      }
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::max(top, y);
      bottom = std::min(bottom, y);
    }
  }
  ASSERT_GE(right, left);
  // The glyphs stand where the engine measured them: inside its box (a pixel
  // of rounding aside) and filling most of its width.
  EXPECT_GE(left, box.getMinX() - 2);
  EXPECT_LE(right, box.getMaxX() + 2);
  EXPECT_GT(right - left, 0.9f * box.size.width);
  EXPECT_GE(bottom, box.getMinY() - 2);
  EXPECT_LE(top, box.getMaxY() + 2);
  EXPECT_GT(inked, 1000);
}

TEST_F(DemoRunTest, ScriptedTouchesKeysAndTypingReachTheWidgets) {
  // The button's centre (380, 330) is the pixel (380, 438); the field's is (680, 438).
  struct Case {
    const char* script;
    const char* taps;
    const char* name;
  };
  const Case cases[] = {
      {"tap 380 438\ntap 380 438\n", "Taps: 2", ""},
      {"tap 100 100\n", "Taps: 0", ""},                        // the sky is no button
      {"drag 380 438 380 700 0.2\n", "Taps: 0", ""},           // released off the button
      {"down 3 380 438\nmove 3 390 440\nup 3 390 440\n", "Taps: 1", ""},  // any finger
      {"tap 380 438\nkey back\n", "Taps: 0", ""},             // the back key starts anew
      {"tap 680 438\ntype Ann\ntype  B\n", "Taps: 0", "Ann B"},
      {"tap 680 438\ntype Ann\nkey backspace\nkey return\ntype x\n", "Taps: 0", "An"},  // Return ends a one-line box
      {"type Ann\n", "Taps: 0", ""},                           // no field open: no typing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    const desktop::RgbaImage shot = run(std::string(c.script) + "screenshot after\n");
    ASSERT_FALSE(shot.empty());
    stage::Node* scene = stage::Director::getInstance()->getRunningScene();
    auto* taps = dynamic_cast<stage::Label*>(scene->getChildByName("taps"));
    auto* name = dynamic_cast<stage::ui::EditBox*>(scene->getChildByName("name"));
    ASSERT_NE(taps, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(taps->getString(), c.taps);
    EXPECT_EQ(name->getText(), c.name);
    if (name->isEditing()) name->finishEditing();
  }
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

// A design point of the frame `box` (1024 x 768 design shown whole) as a
// window pixel.
Rgba framed(const desktop::RgbaImage& shot, const desktop::FrameBox& box, float x, float y) {
  const float scale = static_cast<float>(box.width) / 1024.f;
  return shot.pixel(box.x + static_cast<int>(x * scale), box.y + static_cast<int>((768.f - y) * scale));
}

TEST_F(DemoRunTest, PortraitAndNarrowWindowsShowTheWholeDesignBetweenBars) {
  const Rgba bar{0, 0, 0, 255};
  const Rgba sky{150, 205, 245, 255}, meadow{120, 190, 90, 255};
  struct Case {
    int width, height;
    const char* script;
  };
  const Case cases[] = {
      {768, 1024, ""},
      {600, 760, ""},
      {1000, 900, ""},  // landscape, but narrower than 4:3
      // Resizing through several shapes keeps it.
      {1024, 768, "resize 768 1024\nresize 2000 600\nresize 400 300\nresize 600 760\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height) + " " + c.script);
    const desktop::RgbaImage shot = run(std::string(c.script) + "screenshot shape\n", c.width, c.height);
    ASSERT_FALSE(shot.empty());
    const desktop::FrameBox box = desktop::fitFrame(shot.width(), shot.height());
    ASSERT_GT(box.y, 0);
    EXPECT_EQ(box.x, 0);
    const int w = shot.width(), h = shot.height();
    for (const auto& [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}, {w / 2, box.y - 1},
                               {w / 2, box.y + box.height}}) {
      EXPECT_EQ(shot.pixel(x, y), bar) << x << "," << y;
    }
    // The design's far corners both show: sky top-left, meadow bottom-right.
    EXPECT_TRUE(near(framed(shot, box, 12, 756), sky));
    EXPECT_TRUE(near(framed(shot, box, 1012, 12), meadow));
    EXPECT_TRUE(near(framed(shot, box, 200, 60), meadow));
    // The app heard the frame, not the window.
    const stage::GLView* view = stage::Director::getInstance()->getOpenGLView();
    EXPECT_EQ(view->getFrameSize(), stage::Size(static_cast<float>(box.width), static_cast<float>(box.height)));
    EXPECT_EQ(view->getVisibleSize(), stage::Size(1024, 768));
  }
}

TEST_F(DemoRunTest, TapAtAButtonDrawnInAPortraitFrameReachesIt) {
  // 768 x 1024: the frame is 768 x 576 from y = 224, three quarters of the
  // design's size. The button's centre (380, 330) is drawn at (285, 552.5).
  const desktop::FrameBox box = desktop::fitFrame(768, 1024);
  ASSERT_EQ(box, (desktop::FrameBox{0, 224, 768, 576}));
  const desktop::RgbaImage shot = run("tap 285 552\ntap 285 553\nscreenshot tapped\n", 768, 1024);
  ASSERT_FALSE(shot.empty());
  auto* taps = dynamic_cast<stage::Label*>(stage::Director::getInstance()->getRunningScene()->getChildByName("taps"));
  ASSERT_NE(taps, nullptr);
  EXPECT_EQ(taps->getString(), "Taps: 2");
  // A tap on the bar above the frame reaches nothing.
  run("tap 285 100\nscreenshot bar\n", 768, 1024);
  taps = dynamic_cast<stage::Label*>(stage::Director::getInstance()->getRunningScene()->getChildByName("taps"));
  EXPECT_EQ(taps->getString(), "Taps: 0");
}

TEST_F(DemoRunTest, OddWindowSizesRunAndKeepTheirBars) {
  for (const auto& [w, h] : {std::pair{1, 1}, {100, 2000}, {4000, 300}, {2, 3}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    const desktop::RgbaImage shot = run("wait 0.2\ntap 1 1\nscreenshot odd\n", w, h);
    ASSERT_EQ(shot.width(), w);
    ASSERT_EQ(shot.height(), h);
    const desktop::FrameBox box = desktop::fitFrame(w, h);
    EXPECT_GE(box.width, 1);
    EXPECT_GE(box.height, 1);
    EXPECT_LE(box.x + box.width, w);
    EXPECT_LE(box.y + box.height, h);
    if (box.y > 0) {
      EXPECT_EQ(shot.pixel(0, 0), (Rgba{0, 0, 0, 255}));
    }
  }
  // The wide one: bars left and right of a 720 x 300 frame.
  EXPECT_EQ(desktop::fitFrame(4000, 300), (desktop::FrameBox{1640, 0, 720, 300}));
  EXPECT_EQ(desktop::fitFrame(100, 2000), (desktop::FrameBox{0, 962, 100, 75}));
}

TEST_F(DemoRunTest, FrameSizeChoosesTheResolutionFolderOfThePictures) {
  struct Case {
    const char* script;
    int width, height;
    const char* folder;
    float contentScale;
  };
  const Case cases[] = {
      {"screenshot shot\n", 2048, 1536, "ipadhd", 2.f},
      {"screenshot shot\n", 1024, 768, "ipad", 1.f},
      {"screenshot shot\n", 480, 320, "sd", 0.46875f},
      // A resize sets the screen up again for the new size.
      {"resize 2048 1536\nscreenshot shot\n", 1024, 768, "ipadhd", 2.f},
      {"resize 480 320\nscreenshot shot\n", 2048, 1536, "sd", 0.46875f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.script) + " from " + std::to_string(c.width) + "x" + std::to_string(c.height));
    const desktop::RgbaImage shot = run(c.script, c.width, c.height);
    ASSERT_FALSE(shot.empty());
    EXPECT_EQ(VQDevice::getInstance()->getResolutionFolder(), c.folder);
    EXPECT_FLOAT_EQ(stage::Director::getInstance()->getContentScaleFactor(), c.contentScale);
    const std::string sun = stage::FileUtils::getInstance()->fullPathForFilename("demo/sun.png");
    EXPECT_NE(sun.find(std::string("/res/") + c.folder + "/"), std::string::npos) << sun;
    // The sun keeps its place in the design, whatever the folder.
    const stage::GLView* view = stage::Director::getInstance()->getOpenGLView();
    const float scale = view->getScaleX();
    const stage::Vec2 origin = view->getVisibleOrigin();
    const int x = static_cast<int>((desktop::DemoScene::kSunX - origin.x) * scale);
    const int y = shot.height() - 1 - static_cast<int>((desktop::DemoScene::kSunY - origin.y) * scale);
    const Rgba face = shot.pixel(x, y);
    EXPECT_GT(face.r, 240);
    EXPECT_LT(face.b, 140);
  }
}

}  // namespace
