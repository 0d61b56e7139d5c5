// Bubbles drawn by the desktop renderer, as the window draws them.
#include <memory>

#include "Kestrova/Widgets/VQHelpNode.h"
#include "Kestrova/Widgets/VQMessageNode.h"
#include "WidgetFixture.h"
#include "platform/desktop/app/DesktopSurface.h"
#include "platform/desktop/image/RgbaImage.h"
#include "platform/desktop/render/DrawListRenderer.h"
#include "platform/desktop/render/PixelMapping.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/renderer/Renderer.h"

namespace {

using desktop::Rgba;

class BubbleDrawingTest : public WidgetTest {
 protected:
  // The engine steps once so the draw list belongs to the current scene, then that list is
  // replayed on an offscreen surface of the same 1024 x 768 size. With a zero offset and a scale
  // of 1, one scene unit is one pixel, which lets the tests use scene points as pixel positions.
  desktop::RgbaImage draw() {
    engine.step();
    desktop::DesktopSurface surface;
    // A non-fatal check, because a fatal one needs a function returning void.
    EXPECT_TRUE(surface.openOffscreen(1024, 768));
    desktop::DrawListRenderer renderer(surface.renderer());
    surface.clear();
    renderer.draw(stage::Director::getInstance()->getRenderer()->getDrawList(),
                  desktop::PixelMapping::forView(stage::Size(1024, 768), stage::Vec2(0, 0), 1.f), 768.f);
    return surface.readPixels();
  }
  static Rgba at(const desktop::RgbaImage& shot, float x, float y) {
    // Scene y grows upward and image rows grow downward, so y = 200 reads row 567. Fractions of x
    // and y are cut off, not rounded.
    return shot.pixel(static_cast<int>(x), 767 - static_cast<int>(y));
  }
  static bool near(Rgba a, Rgba b, int tolerance = 8) {
    // Each channel is compared by itself and alpha is ignored. Around a red of 147 the default
    // tolerance accepts 139 to 155.
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
  }
  // Some pixel of the row through y between x0 and x1 is white ink.
  static bool inkIn(const desktop::RgbaImage& shot, float x0, float x1, float y) {
    for (float x = x0; x < x1; x += 1.f) {
      const Rgba p = at(shot, x, y);
      if (p.r > 235 && p.g > 235 && p.b > 235) return true;
    }
    return false;
  }
};

const Rgba kGreen{147, 183, 51, 255};

TEST_F(BubbleDrawingTest, ArrowBubbleBarAndDotReadGreenAndTheLabelWhite) {
  const stage::Vec2 point(400, 400), target(150, 400);
  VQHelpNode* help = VQHelpNode::createWithArrow("Drag a letter", point, target);
  scene->addChild(help);
  help->showWithDelay(0.f);
  engine.advance(0.7);
  const desktop::RgbaImage shot = draw();
  desktop::writePng(shot, "/tmp/tk-help.png");
  const stage::Size l = help->getChildByTag(VQHelpNode::kLabelTag)->getContentSize();
  const float cx = point.x + l.width / 2;
  // Bubble face above the label, the bar half way to the target, the dot.
  EXPECT_TRUE(near(at(shot, cx, point.y + l.height / 2 + 6), kGreen));
  // The sample is at x = (150 + 400 - 12) / 2 + 20 = 289, between the dot at 150 and the label's
  // left edge at 400.
  EXPECT_TRUE(near(at(shot, (target.x + point.x - 12) / 2 + 20, point.y), kGreen));
  EXPECT_TRUE(near(at(shot, target.x, target.y), kGreen, 24));
  EXPECT_TRUE(inkIn(shot, cx - l.width / 2, cx + l.width / 2, point.y));
  // Outside: the clear colour.
  EXPECT_FALSE(near(at(shot, 800, 700), kGreen));
}

TEST_F(BubbleDrawingTest, MessageBubbleIsDrawnAtItsPlace) {
  VQMessageNode* message = VQMessageNode::create("Getting the voice ready", {512, 200}, 26);
  scene->addChild(message);
  message->showWithDelay(0.f);
  engine.advance(0.7);
  const desktop::RgbaImage shot = draw();
  desktop::writePng(shot, "/tmp/tk-msg.png");
  // Half the width is 409.6, so the two samples, 40 inside the ends, read columns 142 and 881.
  const float halfWidth = 0.4f * 1024;
  EXPECT_TRUE(near(at(shot, 512 - halfWidth + 40, 200), kGreen));
  EXPECT_TRUE(near(at(shot, 512 + halfWidth - 40, 200), kGreen));
  EXPECT_FALSE(near(at(shot, 512, 400), kGreen));
  const stage::Size l = message->getChildByTag(VQMessageNode::kLabelTag)->getContentSize();
  EXPECT_TRUE(inkIn(shot, 512 - l.width / 2, 512 + l.width / 2, 200));
}

}  // namespace
