// Shared set-up of the board tests: a fresh engine reading the built assets
// through the app's own search paths ("ipad" pictures at design size), the
// letter sheet in the frame cache, log lines collected, and a helper that
// draws nodes with the window's renderer and reads the pixels back.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Kestrova/Device/AppHelper.h"
#include "platform/desktop/app/DesktopSurface.h"
#include "platform/desktop/image/RgbaImage.h"
#include "platform/desktop/render/DrawListRenderer.h"
#include "platform/desktop/render/PixelMapping.h"
#include "platform/engine/2d/Node.h"
#include "platform/engine/2d/SpriteFrameCache.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/GLProgram.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/testing/EngineHarness.h"

namespace boardtest {

class BoardFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* files = stage::FileUtils::getInstance();
    savedRoot_ = files->getResourceRoot();
    savedPaths_ = files->getOriginalSearchPaths();
    files->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
    AppHelper::loadResolutionPaths("ipad");
    stage::SpriteFrameCache::getInstance()->removeSpriteFrames();
    ASSERT_TRUE(stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile("letters-board.plist"));
    stage::setLogSink([this](const std::string& line) { logs.push_back(line); });
  }
  void TearDown() override {
    stage::setLogSink({});
    stage::AutoreleasePool::getInstance().clear();
    stage::SpriteFrameCache::getInstance()->removeSpriteFrames();
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(savedRoot_);
    files->setSearchPaths(savedPaths_);
  }

  int logsContaining(const std::string& part) const {
    int count = 0;
    for (const std::string& line : logs) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }

  // The file name (after the last "/") of the fragment shader on a node, or
  // "none".
  static std::string fragmentOf(const stage::Node* node) {
    const stage::GLProgram* program = node->getGLProgram();
    if (program == nullptr) return "none";
    const std::string& file = program->getFragmentFile();
    return file.substr(file.find_last_of('/') + 1);
  }

  // Draws `root` with the window's renderer into a frame of width x height
  // pixels, one pixel per design unit, design (0, 0) at the bottom left.
  desktop::RgbaImage draw(stage::Node* root, int width, int height) {
    desktop::DesktopSurface surface;
    EXPECT_TRUE(surface.openOffscreen(width, height));
    desktop::DrawListRenderer renderer(surface.renderer());
    stage::Renderer collector;
    collector.beginFrame();
    root->visit(&collector, stage::AffineTransform::IDENTITY, 0);
    collector.endFrame();
    surface.clear();
    renderer.draw(collector.getDrawList(),
                  desktop::PixelMapping::forView(stage::Size(static_cast<float>(width), static_cast<float>(height)),
                                                 stage::Vec2(0, 0), 1.f),
                  static_cast<float>(height));
    return surface.readPixels();
  }
  // The pixel at design point (x, y) of a picture `draw` made.
  static desktop::Rgba at(const desktop::RgbaImage& image, float x, float y) {
    return image.pixel(static_cast<int>(x), image.height() - 1 - static_cast<int>(y));
  }
  static bool near(desktop::Rgba a, desktop::Rgba b, int tolerance) {
    auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b);
  }

  stage::harness::EngineHarness engine_;
  std::vector<std::string> logs;

 private:
  std::string savedRoot_;
  std::vector<std::string> savedPaths_;
};

}  // namespace boardtest
