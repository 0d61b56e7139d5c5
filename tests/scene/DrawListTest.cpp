/*
 * Renders small scenes and checks the list of draw commands the renderer collects, rather than any
 * pixels. The fixture writes a 10 x 10 picture, and its sprites carry tags so that a command can
 * be traced back to the node that issued it. Stepping one frame fills the list; the tests then
 * read its order, colours, transforms and scissor boxes. The later tests cover culling: which
 * nodes may be left out because they cannot be seen, and which must stay. Drawing into a render
 * texture is checked through the texture's own command list.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/engine/2d/ClippingRectangleNode.h"
#include "platform/engine/2d/DrawNode.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/2d/RenderTexture.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/engine/ui/Scale9Sprite.h"
#include "platform/engine/ui/ScrollView.h"
#include "platform/testing/EngineHarness.h"
#include "platform/testing/TestPictures.h"

namespace stage {
namespace {

class DrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    scene = Scene::create();
    Director::getInstance()->runWithScene(scene);
    picture = engine.writablePath() + "dot.png";
    // A fatal failure in SetUp keeps the test body from running, so no test goes on without its
    // picture.
    ASSERT_TRUE(harness::writePng(picture, 10, 10));
  }
  // Steps one frame on each call and returns a reference to the renderer's own list, so finish
  // reading it before asking for another frame.
  const std::vector<DrawCommand>& frame() {
    engine.step();
    return Director::getInstance()->getRenderer()->getDrawList().commands;
  }
  Sprite* sprite(int tag) {
    Sprite* s = Sprite::create(picture);
    s->setTag(tag);
    return s;
  }
  harness::EngineHarness engine;
  Scene* scene = nullptr;
  std::string picture;
};

int tagOf(const DrawCommand& command) {
  // The cast is unchecked, so pass only commands whose owner is a node, such as the sprite quads
  // here.
  return static_cast<const Node*>(command.owner)->getTag();
}

TEST_F(DrawListTest, VisitDrawsNegativeZBeforeTheParentAndTheRestAfter) {
  Sprite* parent = sprite(1);
  // The children are added out of z order on purpose: the expected 3, 1, 4, 2 can only come from
  // sorting. A child at z 0 counts as after its parent.
  parent->addChild(sprite(2), 1);
  parent->addChild(sprite(3), -1);
  parent->addChild(sprite(4), 0);
  scene->addChild(parent);
  const auto& commands = frame();
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(tagOf(commands[0]), 3);
  EXPECT_EQ(tagOf(commands[1]), 1);
  EXPECT_EQ(tagOf(commands[2]), 4);
  EXPECT_EQ(tagOf(commands[3]), 2);
}

TEST_F(DrawListTest, GlobalZSortsStablyAcrossTheTree) {
  Sprite* front = sprite(1);
  // First in the tree but drawn last. The other two share the default global z and must keep the
  // order they were added in.
  front->setGlobalZOrder(5);
  scene->addChild(front);
  scene->addChild(sprite(2));
  scene->addChild(sprite(3));
  const auto& commands = frame();
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(tagOf(commands[0]), 2);
  EXPECT_EQ(tagOf(commands[1]), 3);
  EXPECT_EQ(tagOf(commands[2]), 1);
}

TEST_F(DrawListTest, HiddenNodesAndTheirChildrenAreNotDrawn) {
  Sprite* parent = sprite(1);
  parent->addChild(sprite(2));
  // Only the parent is hidden; the child's own flag is untouched, so the empty list shows that the
  // visit stops at the parent.
  parent->setVisible(false);
  scene->addChild(parent);
  EXPECT_TRUE(frame().empty());
}

TEST_F(DrawListTest, QuadCarriesTransformTintAndCascadedOpacity) {
  Layer* layer = LayerColor::create(Color4B(0, 0, 255, 200), 100, 50);
  layer->setPosition(10, 20);
  // Lets the layer's alpha reach the child: 255 * 200 / 255 = 200. The layer's blue does not mix
  // into the child's red, as only opacity is passed down.
  layer->setCascadeOpacityEnabled(true);
  Sprite* child = sprite(7);
  child->setPosition(5, 5);
  child->setColor(Color3B(255, 0, 0));
  layer->addChild(child);
  scene->addChild(layer);
  const auto& commands = frame();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].texture.get(), nullptr);  // a plain colour quad
  // The quad is in the node's own space, so the layer's position of (10, 20) is not in it but in
  // the transform.
  EXPECT_EQ(commands[0].quad, Rect(0, 0, 100, 50));
  EXPECT_EQ(commands[0].color, Color4B(0, 0, 255, 200));
  const DrawCommand& quad = commands[1];
  EXPECT_EQ(quad.color, Color4B(255, 0, 0, 200));
  // The sprite's centre (5, 5 in the layer) lands at (15, 25).
  const Vec2 centre = quad.transform.apply({5, 5});
  EXPECT_EQ(centre, Vec2(15, 25));
  EXPECT_EQ(quad.texture->getPath(), picture);
  EXPECT_EQ(quad.textureRect, Rect(0, 0, 10, 10));
}

TEST(ScissorTest, ClippedNodeRecordsItsScissorBoxInFramePixels) {
  // Needs a wide frame, so it builds its own engine instead of using the fixture. 1920 / 1024
  // gives the scale 1.875, which leaves 1080 / 1.875 = 576 of the 768 units of height visible, and
  // (768 - 576) / 2 = 96 is cut off at the bottom.
  harness::EngineHarness engine({1920, 1080});  // scale 1.875, origin (0, 96)
  Scene* scene = Scene::create();
  Director::getInstance()->runWithScene(scene);
  ClippingRectangleNode* clip = ClippingRectangleNode::create();
  // No clip rectangle is given, so the box comes from the node's size and position.
  clip->setContentSize({200, 100});
  clip->setPosition(100, 196);
  clip->addChild(LayerColor::create(Color4B::RED, 10, 10));
  scene->addChild(clip);
  engine.step();
  const auto& commands = Director::getInstance()->getRenderer()->getDrawList().commands;
  ASSERT_EQ(commands.size(), 3u);
  EXPECT_EQ(commands[0].kind, DrawCommand::Kind::SCISSOR_ON);
  // x is 100 * 1.875 = 187.5 and y is (196 - 96) * 1.875 = 187.5, both cut to 187. The width is
  // 200 * 1.875 = 375 and the height 187.5 is cut to 187.
  EXPECT_EQ(commands[0].scissorBox, Rect(187, 187, 375, 187));
  EXPECT_EQ(commands[1].kind, DrawCommand::Kind::QUAD);
  EXPECT_EQ(commands[2].kind, DrawCommand::Kind::SCISSOR_OFF);
  EXPECT_EQ(commands[2].scissorBox.size, Size::ZERO);  // no enclosing clip
}

TEST_F(DrawListTest, NestedClipsRestoreTheEnclosingBox) {
  ClippingRectangleNode* outer = ClippingRectangleNode::create(Rect(0, 0, 400, 400));
  ClippingRectangleNode* inner = ClippingRectangleNode::create(Rect(300, 300, 300, 300));
  outer->addChild(inner);
  scene->addChild(outer);
  const auto& commands = frame();
  // Each clip node adds an on and an off command even with nothing to draw inside: outer on, inner
  // on, inner off, outer off.
  ASSERT_EQ(commands.size(), 4u);
  EXPECT_EQ(commands[1].scissorBox, Rect(300, 300, 100, 100));  // cut to the outer box
  EXPECT_EQ(commands[2].kind, DrawCommand::Kind::SCISSOR_OFF);
  // The off command of an inner clip carries the box to go back to, so what follows is still cut
  // by the outer one.
  EXPECT_EQ(commands[2].scissorBox, Rect(0, 0, 400, 400));
}

TEST_F(DrawListTest, PrimitivesLabelsAndRenderTextures) {
  DrawNode* shapes = DrawNode::create();
  shapes->drawSolidRect({0, 0}, {10, 10}, Color4F::RED);
  shapes->drawSegment({0, 0}, {5, 5}, 2, Color4F::BLUE);
  scene->addChild(shapes);
  Label* label = Label::createWithSystemFont("Hello", "", 24);
  scene->addChild(label);
  const auto& commands = frame();
  ASSERT_EQ(commands.size(), 2u);
  EXPECT_EQ(commands[0].kind, DrawCommand::Kind::PRIMITIVES);
  // Both shapes of one draw node travel in a single command.
  EXPECT_EQ(commands[0].primitives->size(), 2u);
  EXPECT_EQ(commands[1].kind, DrawCommand::Kind::LABEL);
  EXPECT_EQ(commands[1].label->lines.at(0).text, "Hello");

  // Shapes drawn later do not change the list already handed out.
  auto handedOut = commands[0].primitives;
  shapes->drawDot({1, 1}, 1, Color4F::GREEN);
  EXPECT_EQ(handedOut->size(), 2u);

  RenderTexture* rt = RenderTexture::create(50, 40);
  ASSERT_NE(rt, nullptr);
  Sprite* source = Sprite::create(picture);
  source->setPosition(25, 20);
  // Between begin and end, a visit records into the texture's own list and not into the frame's,
  // so the source needs no place in the scene.
  rt->begin();
  source->visit();
  rt->end();
  ASSERT_NE(rt->getTexture()->getRenderedContent(), nullptr);
  EXPECT_EQ(rt->getTexture()->getRenderedContent()->commands.size(), 1u);
  EXPECT_EQ(rt->getTexture()->getPixelsWide(), 50);
  EXPECT_TRUE(rt->getSprite()->isFlippedY());
  Sprite* copy = Sprite::createWithTexture(rt->getSprite()->getTexture());
  // A sprite made from a texture takes its size from it, here the 50 x 40 given at creation.
  EXPECT_EQ(copy->getContentSize(), Size(50, 40));
}


// What lies wholly outside the visible area, or outside the clip box it is
// drawn in, adds no command; what touches either still does.
TEST_F(DrawListTest, NodesOutsideTheScreenOrTheirClipBoxAddNoCommand) {
  struct Case {
    const char* name;
    Vec2 at;        // centre of a 10 x 10 picture
    bool clipped;   // inside a clip box of (100, 100, 200, 200)
    bool drawn;
  };
  // The picture reaches 5 units each way, so x = 2 spans -3 to 7 and still touches the screen,
  // while 1034 spans 1029 to 1039 and misses the edge at 1024. The cases that are not drawn keep
  // some distance from the edge, because the label at the same point need not be as small as the
  // picture.
  const Case cases[] = {
      {"on screen", {512, 384}, false, true},
      {"half off the left edge", {2, 384}, false, true},
      {"left of the screen", {-9, 384}, false, false},
      {"above the screen", {512, 781}, false, false},
      {"right of the screen", {1034, 384}, false, false},
      {"below the screen", {512, -20}, false, false},
      {"inside the clip box", {150, 150}, true, true},
      {"across the clip edge", {302, 150}, true, true},
      {"right of the clip box", {322, 150}, true, false},
      {"below the clip box", {150, 78}, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the nodes of the case before, so that the counts belong to this one alone.
    scene->removeAllChildren();
    Node* parent = scene;
    if (c.clipped) {
      // The clip node itself stays at the origin, so positions inside it mean the same as
      // positions on the screen.
      parent = ClippingRectangleNode::create(Rect(100, 100, 200, 200));
      scene->addChild(parent);
    }
    Sprite* s = sprite(7);
    s->setPosition(c.at);
    parent->addChild(s);
    ui::Scale9Sprite* slice = ui::Scale9Sprite::create(picture);
    slice->setContentSize({10, 10});
    slice->setPosition(c.at);
    parent->addChild(slice);
    Label* label = Label::createWithSystemFont("ab", "", 8);
    label->setPosition(c.at);
    parent->addChild(label);
    // A drawn case gives 1 sprite quad + 9 slice quads = 10. This also holds at x = 302, where
    // part of the slice lies beyond the clip edge at 300: a node is kept or dropped whole, not
    // quad by quad.
    int quads = 0, labels = 0;
    for (const DrawCommand& command : frame()) {
      if (command.kind == DrawCommand::Kind::QUAD) ++quads;
      if (command.kind == DrawCommand::Kind::LABEL) ++labels;
    }
    // The 9-slice of a 10-pixel picture is nine quads.
    EXPECT_EQ(quads, c.drawn ? 10 : 0);
    EXPECT_EQ(labels, c.drawn ? 1 : 0);
  }
}

TEST_F(DrawListTest, CullingKeepsOtherGlobalZAndRenderTextures) {
  ClippingRectangleNode* clip = ClippingRectangleNode::create(Rect(100, 100, 200, 200));
  scene->addChild(clip);
  // Drawn at another global z, the sprite is not cut by the clip box.
  Sprite* front = sprite(1);
  front->setGlobalZOrder(3);
  front->setPosition(500, 500);
  // The sprite lies far outside the box of its parent. Its own global z takes it out of the
  // stretch between scissor on and off, so culling it against that box would lose a visible
  // sprite.
  clip->addChild(front);
  size_t quads = 0;
  for (const DrawCommand& command : frame()) quads += command.kind == DrawCommand::Kind::QUAD;
  EXPECT_EQ(quads, 1u);

  RenderTexture* rt = RenderTexture::create(50, 40);
  ASSERT_NE(rt, nullptr);
  Sprite* source = Sprite::create(picture);
  source->setPosition(-2000, -2000);  // off the screen, but drawn into the texture
  rt->begin();
  source->visit();
  rt->end();
  // The position is also outside the 50 x 40 texture, yet the command is kept: neither the screen
  // nor the texture's size culls here.
  EXPECT_EQ(rt->getTexture()->getRenderedContent()->commands.size(), 1u);
}


// A scroll view walks only the rows it shows: a row wholly outside the view
// adds nothing and is not visited at all.
TEST_F(DrawListTest, AScrollViewSkipsTheRowsItDoesNotShow) {
  ui::ScrollView* view = ui::ScrollView::create();
  view->setContentSize({100, 200});
  view->setInnerContainerSize({100, 1000});
  // With the bar off, the only quads in the frame are the rows, so every tag read is a row number.
  view->setScrollBarEnabled(false);
  view->setPosition(100, 100);
  scene->addChild(view);
  for (int i = 0; i < 50; ++i) {  // rows 20 high, row 0 at the top
    Sprite* row = sprite(i);
    // Stretches the 10-unit picture to 20, so the 50 rows fill the inner height of 1000 without
    // gaps.
    row->setScaleY(2.f);
    // y grows upwards, so row 0 has its centre at 990 and row 49 at 10.
    row->setPosition(50, 1000 - 20 * i - 10);
    view->addChild(row);
  }
  // Gives the tags in draw order, so the comparisons check the order of the rows as well as which
  // ones appear.
  auto shownRows = [&] {
    std::vector<int> tags;
    for (const DrawCommand& command : frame()) {
      if (command.kind == DrawCommand::Kind::QUAD) tags.push_back(tagOf(command));
    }
    return tags;
  };
  // At the top: rows 0 to 9, and row 10 touching the lower edge.
  std::vector<int> expected;
  // The view shows inner heights 800 to 1000. Row 10 spans 780 to 800 and just meets the lower
  // edge, which counts as touching.
  for (int i = 0; i <= 10; ++i) expected.push_back(i);
  EXPECT_EQ(shownRows(), expected);
  // The top position is 200 - 1000 = -800, so -400 shows inner heights 400 to 600. Row 19 spans
  // 600 to 620 and row 30 spans 380 to 400, so each meets an edge.
  view->setInnerContainerPosition({0, -400});  // 400 scrolled down: rows 20 to 29 in view
  expected.clear();
  for (int i = 19; i <= 30; ++i) expected.push_back(i);  // and the two touching its edges
  EXPECT_EQ(shownRows(), expected);
}

}  // namespace
}  // namespace stage
