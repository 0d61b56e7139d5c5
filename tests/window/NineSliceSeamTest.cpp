// 9-slice pictures drawn by the software renderer at the scales of small
// and odd frames: the nine pieces meet without a seam of the background
// between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "platform/desktop/app/DesktopSurface.h"
#include "platform/desktop/image/RgbaImage.h"
#include "platform/desktop/render/DrawListRenderer.h"
#include "platform/desktop/render/PixelMapping.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/engine/ui/Scale9Sprite.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/TestPictures.h"

namespace {

using desktop::Rgba;

// Draws three stretched copies of one plain orange picture at each frame size, reads the pixels
// back and counts those that are not orange. With a single-coloured picture, any other colour
// inside a box can only come from a gap or from blending at a joint.
TEST(NineSliceSeamTest, PiecesMeetWithoutASeamAtAnyScale) {
  struct Case {
    int width, height;
  };
  for (const Case frame : {Case{800, 600}, Case{480, 320}, Case{1000, 750}, Case{1024, 768}}) {
    SCOPED_TRACE(std::to_string(frame.width) + "x" + std::to_string(frame.height));
    // Each frame size gets its own engine, scene and surface, all gone at the end of the round, so
    // no scale carries over to the next.
    stage::harness::EngineHarness engine(stage::Size(static_cast<float>(frame.width), static_cast<float>(frame.height)));
    const std::string picture = engine.writablePath() + "orange.png";
    // The colour is red 255, green 140 (0x8C), blue 0, full alpha; the pixel check below expects
    // these same numbers.
    ASSERT_TRUE(stage::harness::writePng(picture, 30, 30, 0xFF8C00FFu));
    stage::Scene* scene = stage::Scene::create();
    stage::Director::getInstance()->runWithScene(scene);
    // Sizes and places that fall between pixels.
    struct Piece {
      float x, y, w, h;
    };
    for (const Piece p : {Piece{300.3f, 400.7f, 301.3f, 177.7f}, Piece{700.45f, 200.15f, 97.9f, 61.3f},
                          Piece{150.f, 150.f, 33.3f, 250.1f}}) {
      stage::ui::Scale9Sprite* slice = stage::ui::Scale9Sprite::create(picture);
      ASSERT_NE(slice, nullptr);
      // The rectangle is the stretched middle of the 30x30 picture. It leaves 9.3 on the left and
      // 30 - 9.3 - 11.1 = 9.6 on the right, so the cuts fall between the picture's pixels too. In
      // the 33.3 wide piece the middle column becomes 33.3 - 18.9 = 14.4 wide.
      slice->setCapInsets(stage::Rect(9.3f, 10.7f, 11.1f, 8.9f));
      slice->setContentSize(stage::Size(p.w, p.h));
      slice->setPosition(p.x, p.y);
      scene->addChild(slice);
    }
    // The frame has to run first: the renderer below draws the list that this step leaves behind.
    engine.step();

    desktop::DesktopSurface surface;
    ASSERT_TRUE(surface.openOffscreen(frame.width, frame.height));
    desktop::DrawListRenderer renderer(surface.renderer());
    const stage::GLView* view = stage::Director::getInstance()->getOpenGLView();
    const stage::Size size(static_cast<float>(frame.width), static_cast<float>(frame.height));
    surface.clear();
    renderer.draw(stage::Director::getInstance()->getRenderer()->getDrawList(),
                  desktop::PixelMapping::forView(size, view->getVisibleOrigin(), view->getScaleX()),
                  SDL_Rect{0, 0, frame.width, frame.height});
    const desktop::RgbaImage shot = surface.readPixels();
    // Built from the same values as the mapping used for drawing, so the boxes computed here line
    // up with the pixels drawn.
    const desktop::PixelMapping mapping = desktop::PixelMapping::forView(size, view->getVisibleOrigin(), view->getScaleX());
    for (stage::Node* child : scene->getChildren()) {
      const stage::Rect box = child->getBoundingBox();
      // Design y points up and image y points down, so the box's largest y gives the top row: a is
      // the top left corner in pixels and b the bottom right.
      const stage::Vec2 a = mapping.apply(stage::Vec2(box.getMinX(), box.getMaxY()));
      const stage::Vec2 b = mapping.apply(stage::Vec2(box.getMaxX(), box.getMinY()));
      // Every pixel well inside the picture's box (and the frame) is orange.
      int seams = 0;
      const int bottom = std::min(static_cast<int>(b.y) - 1, shot.height());
      const int right = std::min(static_cast<int>(b.x) - 1, shot.width());
      // Edge pixels may be blended with the background, so they are left out. With a.y = 10.3 and
      // b.y = 50.8 the rows run from 12 to 48. The clamps to 0 and to the picture's size keep
      // pixel() within the picture.
      for (int y = std::max(static_cast<int>(std::ceil(a.y)) + 1, 0); y < bottom; ++y) {
        for (int x = std::max(static_cast<int>(std::ceil(a.x)) + 1, 0); x < right; ++x) {
          const Rgba px = shot.pixel(x, y);
          if (std::abs(px.r - 255) > 8 || std::abs(px.g - 140) > 8 || px.b > 8) ++seams;
        }
      }
      EXPECT_EQ(seams, 0) << "piece at " << box.origin.x << "," << box.origin.y;
    }
    renderer.clear();
  }
}

}  // namespace
