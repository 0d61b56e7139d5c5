// A kept frame painted again only where the draw list changed comes out
// pixel for pixel as the whole frame drawn afresh: the same frames of a busy
// scene (sparkles, sprites moved, scaled, turned, added and removed, labels
// moved, retyped, added and removed, a clipped list scrolling, a fading
// colour layer, shapes) drawn both ways and compared.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/desktop/app/DesktopSurface.h"
#include "platform/desktop/image/RgbaImage.h"
#include "platform/desktop/render/DrawListRenderer.h"
#include "platform/desktop/render/PixelMapping.h"
#include "platform/desktop/render/ShownFrame.h"
#include "platform/engine/2d/ClippingRectangleNode.h"
#include "platform/engine/2d/DrawNode.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/2d/ParticleSystemQuad.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/engine/renderer/TextureCache.h"
#include "platform/testing/EngineHarness.h"

namespace {

using stage::Vec2;

// Given by absolute path, so the labels do not depend on the search paths set below.
constexpr const char* kAndika = "/usr/share/fonts/truetype/andika/Andika-Regular.ttf";

// One way of drawing the frames onto a surface of its own.
struct Painter {
  // Declared before the renderer, which is built on it: members are destroyed in reverse, so the
  // renderer goes first.
  desktop::DesktopSurface surface;
  std::unique_ptr<desktop::DrawListRenderer> renderer;
  // What the surface holds from the last damaged() call. whole() does not update it, so mixing
  // both calls on one Painter would leave this record behind the pixels.
  desktop::ShownFrame shown;

  // Must succeed before whole() or damaged() is called, as the renderer is null until then.
  bool open(int width, int height) {
    if (!surface.openOffscreen(width, height)) return false;
    renderer = std::make_unique<desktop::DrawListRenderer>(surface.renderer());
    return true;
  }
  // The whole frame, cleared first.
  void whole(const stage::DrawList& list, const desktop::PixelMapping& mapping, const SDL_Rect& frame) {
    surface.clear();
    renderer->draw(list, mapping, frame);
    renderer->endFrame();
  }
  // As the window does: only the damage over the kept frame. Whether it was
  // painted in part.
  bool damaged(const std::shared_ptr<const stage::DrawList>& list, const desktop::PixelMapping& mapping,
               const SDL_Rect& frame) {
    // SDL_Rect holds a size, while PixelBox is filled with the far edges: x + w and y + h.
    const desktop::PixelBox box{frame.x, frame.y, frame.x + frame.w, frame.y + frame.h};
    std::vector<desktop::CommandBox> boxes = renderer->measure(*list, mapping, frame);
    // Compares this list with the remembered one, so it has to run before remember() replaces that
    // record below.
    const desktop::DamageRegion damage = shown.damage(*list, boxes, box);
    if (damage.whole()) {
      surface.clear();
      renderer->draw(*list, mapping, frame);
    } else {
      // Clears just the damaged boxes. The other pixels stay from the previous call, so a change
      // missing from the damage remains visible as a stale pixel.
      surface.clear(damage.boxes());
      renderer->draw(*list, mapping, frame, boxes, damage);
    }
    renderer->endFrame();
    // Comes last because `boxes` is moved away here, and the partial draw above still needs it.
    shown.remember(list, std::move(boxes));
    return !damage.whole();
  }
};

// The parameter is the window size handed to the engine. Resource root and search paths live in
// the FileUtils singleton, which outlasts a test, so the fixture saves them and puts them back.
class DamagedFrameDrawTest : public ::testing::TestWithParam<stage::Size> {
 protected:
  DamagedFrameDrawTest() : engine_(GetParam()) {
    auto* files = stage::FileUtils::getInstance();
    savedRoot_ = files->getResourceRoot();
    savedPaths_ = files->getOriginalSearchPaths();
    const std::string assets = std::string(TB_RESOURCES_DIR) + "/";
    files->setResourceRoot(assets);
    // The ipad pictures come first at each tested size, so the sizes differ in scaling and not in
    // the artwork asked for.
    files->setSearchPaths({assets + "res/ipad/", assets + "base/", assets});
  }
  ~DamagedFrameDrawTest() override {
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(savedRoot_);
    files->setSearchPaths(savedPaths_);
    // A destructor's body runs before its members are destroyed, so the pool is emptied while
    // engine_ still exists.
    stage::AutoreleasePool::getInstance().clear();
  }

  stage::harness::EngineHarness engine_;

 private:
  std::string savedRoot_;
  std::vector<std::string> savedPaths_;
};

TEST_P(DamagedFrameDrawTest, PaintingOnlyTheDamageGivesTheWholeFramesPixels) {
  stage::Director* director = stage::Director::getInstance();
  stage::Scene* scene = stage::Scene::create();
  director->runWithScene(scene);

  stage::Sprite* background = stage::Sprite::create("ui/colors-bg.png");
  ASSERT_NE(background, nullptr);
  background->setPosition(512, 384);
  scene->addChild(background, 0);
  stage::ParticleSystemQuad* sparkles = stage::ParticleSystemQuad::create("particle/menu_particle.plist");
  ASSERT_NE(sparkles, nullptr);
  sparkles->setPosition(512, 384);
  scene->addChild(sparkles, 1);

  // Sprites: one scaled that stays where the sparkles pass, scaled and
  // moving (one half off the screen), turning, a sheet part stored turned,
  // one that goes and one that comes.
  stage::Sprite* still = stage::Sprite::create("ui/report.png");
  ASSERT_NE(still, nullptr);
  still->setScale(0.93f);
  still->setPosition(512, 400);
  scene->addChild(still, 1);
  stage::Sprite* scaled = stage::Sprite::create("particle_star2.png");
  stage::Sprite* offEdge = stage::Sprite::create("ui/report.png");
  stage::Sprite* turning = stage::Sprite::create("particle_flower.png");
  stage::Texture2D* sheet = stage::TextureCache::getInstance()->addImage("letters-board.png");
  ASSERT_TRUE(scaled && offEdge && turning && sheet);
  stage::Sprite* stored = stage::Sprite::createWithTexture(sheet, stage::Rect(0, 0, 60, 90), true);
  stage::Sprite* leaving = stage::Sprite::create("particle_ring.png");
  ASSERT_TRUE(stored && leaving);
  scaled->setScale(1.37f);
  offEdge->setScale(0.8f);
  offEdge->setPosition(1000, 100);
  turning->setPosition(300, 500);
  stored->setPosition(700, 600);
  leaving->setPosition(640, 300);
  for (stage::Node* node : {static_cast<stage::Node*>(scaled), static_cast<stage::Node*>(offEdge),
                            static_cast<stage::Node*>(turning), static_cast<stage::Node*>(stored),
                            static_cast<stage::Node*>(leaving)}) {
    scene->addChild(node, 2);
  }

  // Labels: one moving, one retyped, one that goes and one that comes.
  stage::Label* moving = stage::Label::createWithSystemFont("Sparkles", kAndika, 40);
  stage::Label* retyped = stage::Label::createWithSystemFont("0", kAndika, 28);
  stage::Label* going = stage::Label::createWithSystemFont("Goodbye", kAndika, 30);
  ASSERT_TRUE(moving && retyped && going);
  retyped->setPosition(200, 700);
  going->setPosition(820, 420);
  going->setColor(stage::Color3B(20, 40, 200));
  scene->addChild(moving, 3);
  scene->addChild(retyped, 3);
  scene->addChild(going, 3);

  // A clipped list whose rows scroll; a fading colour layer; shapes.
  stage::ClippingRectangleNode* clip = stage::ClippingRectangleNode::create(stage::Rect(60, 60, 300, 200));
  ASSERT_NE(clip, nullptr);
  scene->addChild(clip, 4);
  stage::Node* rows = stage::Node::create();
  clip->addChild(rows);
  // Rows are placed at y = 60, 110, up to 310, while the clip covers 60 to 260: the last two start
  // at or beyond its top edge. The green part runs from 0 to 150, so neighbouring rows differ in
  // colour.
  for (int i = 0; i < 6; ++i) {
    stage::LayerColor* row = stage::LayerColor::create(stage::Color4B(200, 30 * i, 90, 255), 280, 40);
    row->setPosition(70, 60 + 50.f * static_cast<float>(i));
    rows->addChild(row);
    stage::Label* text = stage::Label::createWithSystemFont("Row " + std::to_string(i), kAndika, 24);
    text->setPosition(200, 80 + 50.f * static_cast<float>(i));
    rows->addChild(text);
  }
  stage::LayerColor* veil = stage::LayerColor::create(stage::Color4B(0, 0, 0, 90), 200, 150);
  veil->setPosition(600, 120);
  scene->addChild(veil, 5);
  stage::DrawNode* shapes = stage::DrawNode::create();
  // Drawn around the node's own origin, so setPosition() in the loop moves both shapes without
  // redrawing them.
  shapes->drawDot(Vec2(0, 0), 12, stage::Color4F(1, 1, 0, 1));
  shapes->drawSegment(Vec2(-40, -30), Vec2(40, 30), 3, stage::Color4F(0, 0.5f, 1, 0.8f));
  scene->addChild(shapes, 5);

  // Neither painter draws this step's list; the comparison begins with the loop's first frame.
  engine_.step();
  const stage::GLView* view = director->getOpenGLView();
  const stage::Size frameSize = view->getFrameSize();
  const int width = static_cast<int>(frameSize.width), height = static_cast<int>(frameSize.height);
  const SDL_Rect frame{0, 0, width, height};
  Painter damaged, whole;
  ASSERT_TRUE(damaged.open(width, height));
  ASSERT_TRUE(whole.open(width, height));

  int painted = 0;
  // Long enough for each scripted change below: removals at 40 and 50, additions at 60, scrolling
  // from 80 to 119, and frames after it.
  constexpr int kFrames = 150;
  for (int f = 0; f < kFrames; ++f) {
    const float t = static_cast<float>(f);
    scaled->setPosition(150 + 2.3f * t, 250 + 0.7f * t);
    offEdge->setPositionY(100 + 0.5f * t);
    turning->setRotation(3.1f * t);
    stored->setPositionX(700 - 1.5f * t);
    moving->setPosition(400 + 1.25f * t, 200 + 0.4f * t);
    // The text goes from "0" through "370" to "1110" at frame 30, so the label's box changes width
    // as well as its digits.
    if (f % 10 == 0) retyped->setString(std::to_string(f * 37));
    // Neither `leaving` nor `going` is used again once removed.
    if (f == 40) leaving->removeFromParent();
    if (f == 50) going->removeFromParent();
    if (f == 60) {
      stage::Sprite* coming = stage::Sprite::create("particle_smiley.png");
      coming->setPosition(900, 650);
      scene->addChild(coming, 2);
      stage::Label* hello = stage::Label::createWithSystemFont("Hello", kAndika, 34);
      hello->setPosition(100, 400);
      scene->addChild(hello, 3);
    }
    // 40 frames of 1.5 points scroll the rows up by 60 in all. Row 3 goes from 210 to 270, out
    // past the clip's top at 260, while the clip itself stays put.
    if (f >= 80 && f < 120) rows->setPositionY(rows->getPositionY() + 1.5f);
    // Runs from 90 to 129 and drops back to 90 at frames 40, 80 and 120, so the veil changes
    // without moving.
    veil->setOpacity(static_cast<uint8_t>(90 + (f % 40)));
    shapes->setPosition(520 + t, 80 + 0.5f * t);
    // Steps after all the changes above, so that the list fetched next contains them.
    engine_.step();

    // Shared, because damaged() passes it on to `shown` to be compared with the next frame's list.
    const std::shared_ptr<const stage::DrawList> list = director->getRenderer()->shareDrawList();
    const desktop::PixelMapping mapping =
        desktop::PixelMapping::forView(frameSize, director->getVisibleOrigin(), view->getScaleX());
    if (damaged.damaged(list, mapping, frame)) ++painted;
    // Both painters get the same list from a single engine step, so the sparkles' movement can not
    // cause a difference between them.
    whole.whole(*list, mapping, frame);
    const desktop::RgbaImage a = damaged.surface.readPixels(), b = whole.surface.readPixels();
    ASSERT_EQ(a.width(), b.width());
    int differing = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < a.height(); ++y) {
      for (int x = 0; x < a.width(); ++x) {
        const desktop::Rgba p = a.pixel(x, y), q = b.pixel(x, y);
        // Colours must match exactly, with no tolerance; alpha is not compared.
        if (p.r != q.r || p.g != q.g || p.b != q.b) {
          // Keeps just the first differing pixel, scanning row by row, for the failure message.
          if (differing++ == 0) firstX = x, firstY = y;
        }
      }
    }
    // Stops at the first bad frame: the kept surface would carry the wrong pixels on into later
    // frames and hide where they began.
    ASSERT_EQ(differing, 0) << "frame " << f << ": first at " << firstX << "," << firstY;
  }
  // At the design size most frames are painted in part (a scaled background
  // makes every box take the whole frame).
  if (frameSize.width == 1024.f && frameSize.height == 768.f) {
    // Without this check, damage that came out whole each time would pass the pixel comparison
    // while testing nothing of the partial path. 150 * 3 / 4 is 112 in integers, so at least 113
    // frames must be painted in part.
    EXPECT_GT(painted, kFrames * 3 / 4);
  }
}

// The design size, the same 4:3 shape enlarged by the uneven factor 1.171875, and a wider 16:9
// frame.
INSTANTIATE_TEST_SUITE_P(Sizes, DamagedFrameDrawTest,
                         ::testing::Values(stage::Size(1024, 768), stage::Size(1200, 900), stage::Size(1280, 720)));

}  // namespace
