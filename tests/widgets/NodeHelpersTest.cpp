// The node services of VQHelp and the pieces of VQNodeMaker.
#include <string>
#include <vector>

#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQTextFit.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Kestrova/Widgets/VQNodeMaker.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "WidgetFixture.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/ui/CheckBox.h"
#include "platform/engine/ui/Scale9Sprite.h"
#include "platform/engine/ui/Slider.h"

namespace {

using stage::Size;
using stage::Vec2;

// Runs on the fixture's default frame. The expected positions below rely on it showing 1024 x 768
// units.
class NodeHelpersTest : public WidgetTest {};

class PhoneFrameTest : public WidgetTest {
 protected:
  // 1920 x 1080 is a 16:9 frame, so at a width of 1024 the visible height is 1024 * 9 / 16 = 576,
  // three quarters of the 768 that layout positions are written in. This exposes code that flips y
  // but forgets to scale it.
  PhoneFrameTest() : WidgetTest(Size(1920, 1080)) {}  // visible 1024 x 576
};

// Compares each axis with a small tolerance because the positions come out of float arithmetic.
// Both checks are EXPECT, so a wrong point does not stop the remaining rows of a table.
void expectPoint(const Vec2& actual, const Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

// The second argument is a replacement position for phones. At (0, 0) it counts as not given and
// the first position is used. One non-zero coordinate is enough to replace the whole point, as the
// last row shows: (0, 5) gives x = 0, not 100. Whichever point is chosen has its y flipped, so 20
// from the top becomes 768 - 20 = 748 from the bottom.
TEST_F(NodeHelpersTest, PicturePositionsComeFromATopLeftLayout) {
  struct Case {
    Vec2 position, phone, expected;
  };
  for (const Case& c : std::vector<Case>{{{512, 384}, {0, 0}, {512, 384}},
                                         {{512, 384}, {10, 20}, {10, 748}},
                                         {{0, 0}, {0, 0}, {0, 768}},
                                         {{1024, 768}, {0, 0}, {1024, 0}},
                                         {{100, 100}, {0, 5}, {0, 763}}}) {
    expectPoint(VQHelp::fromPhotoshopAndIphone(c.position, c.phone), c.expected);
  }
  // The one-argument form applies the same flip: 768 - 369 = 399.
  expectPoint(VQHelp::fromPhotoshop({232, 369}), {232, 399});
}

// On the shorter frame y is flipped and then scaled by 576 / 768 = 0.75, so layout y 384 becomes
// (768 - 384) * 0.75 = 288. The width is still 1024 units, so x is unchanged.
TEST_F(PhoneFrameTest, PicturePositionsScaleToTheVisibleArea) {
  expectPoint(VQHelp::fromPhotoshop({512, 384}), {512, 288});
  expectPoint(VQHelp::fromPhotoshop({0, 768}), {0, 0});
  // The screen centre is expected to include the device's origin, whereas the two points above are
  // compared without it.
  expectPoint(VQHelp::centerOfScreen(), VQDevice::getInstance()->getOrigin() + Vec2(512, 288));
}

// The size that counts is the content size times the scale the node already has. In the third row
// 100 x 50 at scale 2 is 200 wide, so a box of 100 halves the scale to 1. The tighter side
// decides: 100 x 300 in 100 x 100 gives 1/3. A box with a zero width or height leaves the scale as
// it was, which keeps a node from shrinking to nothing.
TEST_F(NodeHelpersTest, AutoResizeOnlyShrinksAndIgnoresAnEmptyBox) {
  struct Case {
    Size content;
    float scale;
    Size box;
    float expected;
  };
  for (const Case& c : std::vector<Case>{{{200, 100}, 1, {100, 100}, 0.5f},
                                         {{200, 100}, 1, {400, 400}, 1.f},
                                         {{100, 50}, 2, {100, 100}, 1.f},
                                         {{100, 300}, 1, {100, 100}, 1.f / 3.f},
                                         {{200, 100}, 1, {0, 100}, 1.f},
                                         {{200, 100}, 1, {100, 0}, 1.f},
                                         {{200, 100}, 0.8f, {0, 0}, 0.8f}}) {
    stage::Node* node = stage::Node::create();
    node->setContentSize(c.content);
    node->setScale(c.scale);
    VQHelp::nodeAutoResize(node, c.box);
    EXPECT_NEAR(node->getScale(), c.expected, 1e-5f) << c.box.width << "x" << c.box.height;
  }
  // A null node must be accepted. There is no result to compare, so getting past this call is the
  // check.
  VQHelp::nodeAutoResize(nullptr, {10, 10});
}

// The return value tells whether the font was lowered. Both sides of the box must be met, so a
// label can shrink for its height alone ("7" in 32 x 32) or for its width alone ("erase" in 40 x
// 200). A zero on either side means there is no box to fit.
TEST_F(NodeHelpersTest, ShrinkFontToFitLowersTheFontUntilTheLabelFitsItsBox) {
  struct Case {
    const char* text;
    Size box;
    bool shrinks;
  };
  for (const Case& c : std::vector<Case>{{"7", {32, 32}, true},          // a key lower than the line
                                         {"erase", {78, 32}, true},
                                         {"erase", {40, 200}, true},     // too wide, tall enough
                                         {"7", {200, 200}, false},       // fits already
                                         {"7", {0, 32}, false},          // no box: left alone
                                         {"7", {32, 0}, false}}) {
    // The rows share their texts, so the box is put in the trace to tell which one failed.
    SCOPED_TRACE(std::string(c.text) + " in " + std::to_string(c.box.width) + " x " + std::to_string(c.box.height));
    stage::Label* label = stage::Label::create();
    label->setString(c.text);
    label->setSystemFontSize(23.f);
    EXPECT_EQ(VQTextFit::shrinkFontToFit(label, c.box), c.shrinks);
    if (!c.shrinks) {
      // Where nothing needs to shrink, the font must keep exactly the size it was given, not one
      // that was rounded or set again.
      EXPECT_FLOAT_EQ(label->getSystemFontSize(), 23.f);
      continue;
    }
    EXPECT_LT(label->getSystemFontSize(), 23.f);
    EXPECT_LE(label->getContentSize().width, c.box.width);
    EXPECT_LE(label->getContentSize().height, c.box.height);
    // The largest whole size that fits: one point more does not.
    const float fitted = label->getSystemFontSize();
    // This changes the label, so it has to come after the fit checks above. Going over on either
    // side is enough to show that the search did not stop a point too low.
    label->setSystemFontSize(fitted + 1.f);
    EXPECT_TRUE(label->getContentSize().width > c.box.width || label->getContentSize().height > c.box.height);
  }
  EXPECT_FALSE(VQTextFit::shrinkFontToFit(nullptr, {32, 32}));
}

// The padding is 24 and the result is the decorator's centre. For a 400 x 60 cell and a 40 x 20
// decorator, left x is 24 + 40 / 2 = 44, right x is 400 - 44 = 356, and y is 60 / 2 - 1 = 29.
// Nothing is clamped: in the last row a 100 wide cell puts the left place (54) beyond the right
// one (46), and a height of 0 gives y = -1.
TEST_F(NodeHelpersTest, CellDecoratorsSitOnePaddingFromTheEdges) {
  struct Case {
    Size cell, decorator;
    Vec2 left, right;
  };
  for (const Case& c : std::vector<Case>{{{400, 60}, {40, 20}, {44, 29}, {356, 29}},
                                         {{1024, 94}, {0, 0}, {24, 46}, {1000, 46}},
                                         {{100, 0}, {60, 60}, {54, -1}, {46, -1}}}) {
    expectPoint(VQHelp::cellDecoratorPositionAtLeft(c.cell, c.decorator), c.left);
    expectPoint(VQHelp::cellDecoratorPositionAtRight(c.cell, c.decorator), c.right);
  }
}

// The line is one unit high and as wide as the box. At the top it sits half a unit above the box
// height, so a box 50 high gives y = 50.5. At the bottom it sits at 0. A box without height still
// gets its line, at 0.5.
TEST_F(NodeHelpersTest, TinyBordersRunAlongTheTopOrTheBottomOfTheBox) {
  struct Case {
    Size box;
    bool atBottom;
    Vec2 place;
  };
  for (const Case& c : std::vector<Case>{{{300, 50}, false, {0, 50.5f}},
                                         {{300, 50}, true, {0, 0}},
                                         {{12, 0}, false, {0, 0.5f}}}) {
    VQLayerColor* line = c.atBottom ? VQNodeMaker::tinyBorderWithSizeAndBottom(c.box, true)
                                    : VQNodeMaker::tinyBorderWithSize(c.box);
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->getContentSize(), Size(c.box.width, 1));
    expectPoint(line->getPosition(), c.place);
    // The grey is carried by a child of the layer, so colour and opacity have to be read from the
    // child found under this tag and not from the layer itself.
    auto* rect = line->getChildByTag<stage::ui::Scale9Sprite*>(VQLayerColor::kRectTag);
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->getColor(), stage::Color3B(190, 190, 190));
    EXPECT_EQ(rect->getOpacity(), 255);
  }
}

// Removal has to do more than detach the button: its children go, its event listeners are
// unregistered, and a later tap at the same place must not reach it. The button is kept alive
// across the removal so that all of this can be read from it.
TEST_F(NodeHelpersTest, RemovedChildTakesItsListenersAndReceivesNoTouch) {
  stage::Node* holder = stage::Node::create();
  scene->addChild(holder);
  VQButton* button = VQButton::buttonWithTitle("Gone", VQ_BT_DEFAULT);
  button->setPosition(512, 384);
  holder->addChild(button, 1, 77);
  int touches = 0;
  button->addTouchEventListener([&](stage::Ref*, stage::ui::Widget::TouchEventType) { ++touches; });
  // Gives the button an extra child, so the count of zero after the removal shows that children
  // were really taken out.
  button->addChild(stage::Node::create());
  input.tap({512, 384});
  ASSERT_EQ(touches, 2);  // began and ended

  // Without this reference the holder could hold the last one, and removing the button would leave
  // the pointer used below dangling. The release near the end of the test balances it.
  button->retain();
  auto* dispatcher = stage::Director::getInstance()->getEventDispatcher();
  // The listeners must be there beforehand, otherwise the empty list after the removal would prove
  // nothing.
  ASSERT_FALSE(dispatcher->getListenersForTarget(button).empty());
  VQHelp::removeByTag(holder, 77);
  EXPECT_EQ(holder->getChildByTag(77), nullptr);
  EXPECT_EQ(button->getChildrenCount(), 0u);
  EXPECT_TRUE(dispatcher->getListenersForTarget(button).empty());
  input.tap({512, 384});
  EXPECT_EQ(touches, 2);
  button->release();

  // A null parent and a tag that no child carries are both accepted and do nothing. The holder is
  // already empty here, so tag 1 finds no child either.
  VQHelp::removeByTag(nullptr, 77);
  VQHelp::removeByTag(holder, 12345);
  VQHelp::hideNodeWithTag(nullptr, 1);
  VQHelp::showNodeWithTag(holder, 1);
}

TEST_F(NodeHelpersTest, HideAndShowByTag) {
  stage::Node* holder = stage::Node::create();
  stage::Node* child = stage::Node::create();
  holder->addChild(child, 0, 5);
  VQHelp::hideNodeWithTag(holder, 5);
  EXPECT_FALSE(child->isVisible());
  VQHelp::showNodeWithTag(holder, 5);
  EXPECT_TRUE(child->isVisible());
}

// Both helpers first remove the child that carries the tag and then add the new one under the same
// tag, so the holder keeps one child through each replacement. The old child goes even when the
// new picture fails to load, so a failed call leaves the tag empty.
TEST_F(NodeHelpersTest, ReplacedGraphicsAndButtons) {
  stage::Node* holder = stage::Node::create();
  holder->addChild(stage::Node::create(), 0, 9);
  VQHelp::removeCreateAddGraphic(holder, "vqui/vq-slider-circle.png", 9, 3);
  auto* sprite = holder->getChildByTag<stage::Sprite*>(9);
  ASSERT_NE(sprite, nullptr);
  // The graphic is added hidden, so a caller has to make it visible before anything shows.
  EXPECT_FALSE(sprite->isVisible());
  EXPECT_EQ(sprite->getLocalZOrder(), 3);
  EXPECT_FLOAT_EQ(sprite->getScale(), VQDevice::getInstance()->basicScaledHeight());
  EXPECT_EQ(holder->getChildrenCount(), 1u);

  VQButton* button = VQHelp::removeCreateAddButton(holder, "vqui/vq-slider-circle.png", 9, 4);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(holder->getChildByTag(9), button);
  EXPECT_EQ(button->getType(), VQ_BT_IMAGE_ALONE);
  EXPECT_EQ(button->getScaleType(), VQ_BT_SCALE_SMALLER);
  EXPECT_FLOAT_EQ(button->getScale(), VQDevice::getInstance()->smallerBasicButtonScale());
  EXPECT_EQ(holder->getChildrenCount(), 1u);

  // A picture that can not be loaded: the old child goes, nothing comes.
  EXPECT_EQ(VQHelp::removeCreateAddButton(holder, "vqui/missing.png", 9, 4), nullptr);
  EXPECT_EQ(holder->getChildrenCount(), 0u);
  // The failed button call emptied the holder, so a new child is needed to show that a failed
  // graphic call removes the old one too.
  holder->addChild(stage::Node::create(), 0, 9);
  VQHelp::removeCreateAddGraphic(holder, "vqui/missing.png", 9, 4);
  EXPECT_EQ(holder->getChildrenCount(), 0u);
  // Each failed load logs once. The counts are taken before the calls with a null parent, so they
  // say nothing about whether those calls log.
  EXPECT_EQ(logsContaining("removeCreateAddButton"), 1);
  EXPECT_EQ(logsContaining("removeCreateAddGraphic"), 1);
  EXPECT_EQ(VQHelp::removeCreateAddButton(nullptr, "vqui/vq-slider-circle.png", 9, 4), nullptr);
  VQHelp::removeCreateAddGraphic(nullptr, "vqui/vq-slider-circle.png", 9, 4);
}

TEST_F(NodeHelpersTest, BackgroundCoversTheVisibleAreaOrIsNull) {
  stage::Sprite* background = VQNodeMaker::doBackground("ui/colors-bg.png");
  ASSERT_NE(background, nullptr);
  EXPECT_EQ(background->getContentSize(), Size(1024, 768));
  expectPoint(background->getPosition(), {512, 384});
  // The background comes back without a parent. It is up to the caller to add it to a node.
  EXPECT_EQ(background->getParent(), nullptr);

  EXPECT_EQ(VQNodeMaker::doBackground("ui/missing.png"), nullptr);
  EXPECT_EQ(logsContaining("Error: doBackground >ui/missing.png< not found"), 1);
  EXPECT_EQ(VQHelp::resizeToFitScreen(nullptr), nullptr);
  EXPECT_EQ(logsContaining("Error:VQHelp::resizeToFitScreen nullptr"), 1);
  EXPECT_EQ(VQHelp::resizeToFitScreen(stage::Sprite::create()), nullptr);  // no width
}

// An empty string still has to give a usable label, not null, so callers can create the label
// first and set its text later.
TEST_F(NodeHelpersTest, LabelsPanelsAndControls) {
  stage::Label* empty = VQHelp::createSysLabel("");
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getString(), "");
  EXPECT_EQ(empty->getAnchorPoint(), Vec2::ANCHOR_MIDDLE);
  EXPECT_EQ(VQHelp::createSysLabel("Hi")->getString(), "Hi");

  stage::Label* title = VQNodeMaker::titleWithString("Title");
  EXPECT_EQ(title->getTextColor(), stage::Color4B(255, 255, 255, 255));
  EXPECT_FLOAT_EQ(title->getSystemFontSize(), VQDevice::getInstance()->getFontSize());
  EXPECT_EQ(title->getHorizontalAlignment(), stage::TextAlignment::CENTER);
  // The two overloads take the font size and the colour in opposite order and must build the same
  // label from the same values.
  stage::Label* a = VQNodeMaker::labelWithSize(Size(1, 1), "x", 30.f, VQ_RED_COLOR);
  stage::Label* b = VQNodeMaker::labelWithSize(Size(1, 1), "x", VQ_RED_COLOR, 30.f);
  EXPECT_EQ(a->getTextColor(), b->getTextColor());
  EXPECT_EQ(a->getSystemFontSize(), b->getSystemFontSize());

  auto* head = VQNodeMaker::titleWithImageAndSize("vqui/vq-cuikit-rounded9.png", Size(300, 60));
  ASSERT_NE(head, nullptr);
  EXPECT_EQ(head->getContentSize(), Size(300, 60));
  EXPECT_EQ(head->getColor(), VQ_MAIN_UI_COLOR);
  auto* body = VQNodeMaker::contentWithImageAndSize("vqui/vq-cuikit-square9.png", Size(300, 200));
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->getColor(), VQ_CONTENT_BACK_COLOR);
  // The content panel is anchored at the middle of its bottom edge, so its position marks the
  // bottom and the panel extends upward from there.
  EXPECT_EQ(body->getAnchorPoint(), Vec2(0.5f, 0.f));
  EXPECT_EQ(VQNodeMaker::titleWithImageAndSize("vqui/missing.png", Size(3, 3)), nullptr);

  stage::ui::Slider* slider = VQNodeMaker::createSlider();
  ASSERT_NE(slider, nullptr);
  EXPECT_TRUE(slider->isTouchEnabled());
  EXPECT_EQ(slider->getColor(), VQ_MAIN_UI_COLOR);
  stage::ui::CheckBox* box = VQNodeMaker::createCheckBox();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->getColor(), VQ_MAIN_UI_COLOR);
}

// The layer holds its colour in a stretched child: red, green and blue become the child's colour
// and alpha becomes its opacity. Fading works on that child, so the layer must also cope with the
// child having been removed by someone else.
TEST_F(NodeHelpersTest, ColouredRectangleSizesFadesAndSurvivesLosingItsChild) {
  VQLayerColor* unsized = VQLayerColor::create(stage::Color4B(10, 20, 30, 40));
  ASSERT_NE(unsized, nullptr);
  EXPECT_EQ(unsized->getContentSize(), Size::ZERO);
  auto* rect = unsized->getChildByTag<stage::ui::Scale9Sprite*>(VQLayerColor::kRectTag);
  ASSERT_NE(rect, nullptr);
  // Without a size the child keeps its texture's original size, although the layer itself reports
  // zero.
  EXPECT_EQ(rect->getContentSize(), rect->getOriginalSize());
  expectPoint(rect->getPosition(), {0, 0});

  VQLayerColor* panel = VQLayerColor::create(stage::Color4B(10, 20, 30, 40), 200, 100);
  scene->addChild(panel);
  rect = panel->getChildByTag<stage::ui::Scale9Sprite*>(VQLayerColor::kRectTag);
  ASSERT_NE(rect, nullptr);
  EXPECT_EQ(panel->getContentSize(), Size(200, 100));
  EXPECT_EQ(rect->getContentSize(), Size(200, 100));
  // The child is placed at the centre of the panel, half of 200 x 100.
  expectPoint(rect->getPosition(), {100, 50});
  EXPECT_EQ(rect->getColor(), stage::Color3B(10, 20, 30));
  EXPECT_EQ(rect->getOpacity(), 40);
  EXPECT_EQ(rect->getLocalZOrder(), 1);

  // The target opacity is a float, but the stored opacity is a whole number: 127.9 is cut to 127,
  // not rounded to 128. Halfway through the 0.3 seconds the value must lie strictly between 40 and
  // 127.
  panel->fadeToOpacityWithDuration(127.9f, 0.3f);
  engine.advance(0.15);
  EXPECT_GT(rect->getOpacity(), 40);
  EXPECT_LT(rect->getOpacity(), 127);
  engine.advance(0.2);
  EXPECT_EQ(rect->getOpacity(), 127);

  rect->removeFromParent();  // the board's grid does this
  // The fade must find no child and do nothing. The count of zero below also shows that no
  // replacement rectangle is created.
  panel->fadeToOpacityWithDuration(0, 0.3f);
  engine.advance(0.5);
  EXPECT_EQ(panel->getChildrenCount(), 0u);
}

}  // namespace
