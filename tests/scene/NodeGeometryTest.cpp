/*
 * Checks the geometry of nodes: the box a node covers in its parent, the direction of rotation,
 * and the conversion of points between world and node space. Two tables of cases drive the
 * parameterised tests, each row holding the inputs and the expected result. The conversion tests
 * also vary the frame size, because the visible origin depends on it and shifts the layer that
 * holds the tested node. Coordinates grow to the right and upwards, and results are compared with
 * small tolerances because they come from float arithmetic.
 */
#include <gtest/gtest.h>

#include "platform/engine/2d/Layer.h"
#include "platform/engine/2d/Node.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/testing/EngineHarness.h"

namespace stage {
namespace {

struct BoxCase {
  // Becomes the suffix of the test's name, so it must be unique in its table and hold only
  // letters, digits and underscores.
  const char* name;
  Size size;
  Vec2 anchor;
  Vec2 position;
  float scaleX;
  float scaleY;
  float rotation;
  // When true, the position places the lower left corner of the unscaled node instead of its
  // anchor. Scale and rotation still turn about the anchor.
  bool ignoreAnchor;
  Rect expected;
};

class BoundingBoxTest : public ::testing::TestWithParam<BoxCase> {
 protected:
  harness::EngineHarness engine;
};

// The setters run before the box is read, so the box must reflect size, anchor, scale and rotation
// together.
TEST_P(BoundingBoxTest, BoxInParentSpace) {
  const BoxCase& c = GetParam();
  Node* node = Node::create();
  node->setContentSize(c.size);
  node->setAnchorPoint(c.anchor);
  node->setPosition(c.position);
  node->setScale(c.scaleX, c.scaleY);
  node->setRotation(c.rotation);
  node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
  const Rect box = node->getBoundingBox();
  EXPECT_NEAR(box.origin.x, c.expected.origin.x, 1e-3);
  EXPECT_NEAR(box.origin.y, c.expected.origin.y, 1e-3);
  EXPECT_NEAR(box.size.width, c.expected.size.width, 1e-3);
  EXPECT_NEAR(box.size.height, c.expected.size.height, 1e-3);
}

// In "centred" the anchor point lies 50, 25 inside the node, so the corner is at 10 - 50 = -40 and
// 20 - 25 = -5. "quarterTurn" swaps the sides to 50x100 around the same anchor. In
// "ignoredAnchorScaled" the unscaled node covers (0, 0) to (100, 50); doubling it about its centre
// (50, 25) moves the corner to (-50, -25).
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundingBoxTest,
    ::testing::Values(
        BoxCase{"plain", {100, 50}, {0, 0}, {10, 20}, 1, 1, 0, false, {10, 20, 100, 50}},
        BoxCase{"centred", {100, 50}, {0.5f, 0.5f}, {10, 20}, 1, 1, 0, false, {-40, -5, 100, 50}},
        BoxCase{"topRight", {100, 50}, {1, 1}, {100, 50}, 1, 1, 0, false, {0, 0, 100, 50}},
        BoxCase{"scaledAboutAnchor", {100, 50}, {0.5f, 0.5f}, {0, 0}, 2, 2, 0, false, {-100, -50, 200, 100}},
        BoxCase{"perAxis", {100, 50}, {0, 0}, {0, 0}, 0.5f, 3, 0, false, {0, 0, 50, 150}},
        BoxCase{"quarterTurn", {100, 50}, {0.5f, 0.5f}, {0, 0}, 1, 1, 90, false, {-25, -50, 50, 100}},
        BoxCase{"ignoredAnchor", {100, 50}, {0.5f, 0.5f}, {10, 20}, 1, 1, 0, true, {10, 20, 100, 50}},
        BoxCase{"ignoredAnchorScaled", {100, 50}, {0.5f, 0.5f}, {0, 0}, 2, 2, 0, true, {-50, -25, 200, 100}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(NodeGeometryTest, AnchorDefaultsPerKind) {
  harness::EngineHarness engine;
  EXPECT_EQ(Node::create()->getAnchorPoint(), Vec2::ZERO);
  Layer* layer = Layer::create();
  EXPECT_TRUE(layer->isIgnoreAnchorPointForPosition());
  // A new layer takes the design size, which is 1024x768 for a harness built without arguments.
  EXPECT_EQ(layer->getContentSize(), Size(1024, 768));
  EXPECT_EQ(layer->getBoundingBox().origin, Vec2::ZERO);
}

TEST(NodeGeometryTest, ClockwiseRotationTurnsRightIntoDown) {
  harness::EngineHarness engine;
  Node* node = Node::create();
  node->setRotation(90);
  // The node has no size and sits at the origin, so the rotation alone moves the point. Positive
  // angles turn clockwise, which takes a point on the right to one below.
  const Vec2 p = node->getNodeToParentTransform().apply({10, 0});
  EXPECT_NEAR(p.x, 0, 1e-4);
  EXPECT_NEAR(p.y, -10, 1e-4);
}

struct ConversionCase {
  const char* name;
  Size frame;
  Vec2 world;
  Vec2 expectedInChild;
};

// Holds no harness, unlike the other fixture: the frame size comes from the parameter, so the test
// body builds the engine itself before it asks for the Director.
class ConversionTest : public ::testing::TestWithParam<ConversionCase> {};

// A layer placed at the visible origin holds a scaled, moved child: world
// points must come back unchanged through node space and back.
TEST_P(ConversionTest, WorldToNodeAndBack) {
  const ConversionCase& c = GetParam();
  harness::EngineHarness engine(c.frame);
  Director* director = Director::getInstance();
  Layer* layer = Layer::create();
  layer->setPosition(director->getVisibleOrigin());
  Node* child = Node::create();
  child->setContentSize({40, 40});
  child->setAnchorPoint({0.5f, 0.5f});
  child->setPosition(100, 100);
  child->setScale(2.f);
  layer->addChild(child);

  // Undoes the transforms from the outside in: subtract the visible origin and the position 100,
  // divide by the scale 2, then add the anchor offset 20. For "wideFrameCorner" x gives (60 - 0 -
  // 100) / 2 + 20 = 0 and y gives (156 - 96 - 100) / 2 + 20 = 0.
  const Vec2 inChild = child->convertToNodeSpace(c.world);
  EXPECT_NEAR(inChild.x, c.expectedInChild.x, 1e-3);
  EXPECT_NEAR(inChild.y, c.expectedInChild.y, 1e-3);
  const Vec2 back = child->convertToWorldSpace(inChild);
  EXPECT_NEAR(back.x, c.world.x, 1e-3);
  EXPECT_NEAR(back.y, c.world.y, 1e-3);
  // AR variants measure from the anchor (the child's centre, 20, 20).
  const Vec2 ar = child->convertToNodeSpaceAR(c.world);
  EXPECT_NEAR(ar.x, c.expectedInChild.x - 20, 1e-3);
  EXPECT_NEAR(ar.y, c.expectedInChild.y - 20, 1e-3);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionTest,
    ::testing::Values(
        // 1024x768: no visible origin; the child's centre sits at (100, 100).
        ConversionCase{"designFrame", {1024, 768}, {100, 100}, {20, 20}},
        ConversionCase{"designFrameCorner", {1024, 768}, {60, 60}, {0, 0}},
        // 1920x1080: scale 1.875, visible 1024x576, origin (0, 96).
        ConversionCase{"wideFrame", {1920, 1080}, {100, 196}, {20, 20}},
        ConversionCase{"wideFrameCorner", {1920, 1080}, {60, 156}, {0, 0}},
        // 1024x1024: scale 1.333, visible 768x768, origin (128, 0).
        ConversionCase{"squareFrame", {1024, 1024}, {228, 100}, {20, 20}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(NodeGeometryTest, VisibleOriginForWideFrame) {
  // The larger of 1920 / 1024 = 1.875 and 1080 / 768 = 1.406 is the scale, so the design area
  // fills the frame and overflows in height. Of the 768 units 1080 / 1.875 = 576 stay visible, and
  // half of the remaining 192 lies below them, which gives the origin 96.
  harness::EngineHarness engine({1920, 1080});
  Director* director = Director::getInstance();
  EXPECT_NEAR(director->getVisibleOrigin().y, 96, 1e-3);
  EXPECT_NEAR(director->getVisibleSize().height, 576, 1e-3);
}

}  // namespace
}  // namespace stage
