// Help and message bubbles, the text entry and the clipping node.
#include <cmath>
#include <string>
#include <vector>

#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQHelpNode.h"
#include "Kestrova/Widgets/VQKeyboard.h"
#include "Kestrova/Widgets/VQMessageNode.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "Kestrova/Widgets/VQVisitNode.h"
#include "WidgetFixture.h"
#include "platform/engine/2d/ClippingRectangleNode.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/renderer/DrawCommand.h"
#include "platform/engine/renderer/Renderer.h"
#include "platform/engine/ui/Scale9Sprite.h"

namespace {

using stage::Size;
using stage::Vec2;

// The tolerance absorbs float rounding in computed positions. EXPECT lets the caller's loop go on
// to its other cases after a mismatch.
void expectPoint(const Vec2& actual, const Vec2& expected) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f);
  EXPECT_NEAR(actual.y, expected.y, 0.01f);
}

class SmallNodesTest : public WidgetTest {};

// The bubble lies on the far side of its point from the target, and the direction tells where the
// target is: 1 left, 2 right, 3 above, 4 below, 0 for no direction. A target of (0, 0) means no
// arrow, so there is neither dot nor bar. A target equal to the point keeps the dot but has no
// length for a bar.
TEST_F(SmallNodesTest, HelpBubbleSitsAwayFromItsTargetWithABarToIt) {
  const Vec2 point(400, 300);
  enum Bar { None, Horizontal, Vertical };
  struct Case {
    const char* what;
    Vec2 point, target;
    int direction;
    Bar bar;
    bool dot;
  };
  const std::vector<Case> cases{
      {"left", point, {200, 300}, 1, Horizontal, true},    {"right", point, {600, 300}, 2, Horizontal, true},
      {"above", point, {400, 500}, 3, Vertical, true},     {"below", point, {400, 100}, 4, Vertical, true},
      {"on the point", point, point, 0, None, true},       {"no arrow", point, {0, 0}, 0, None, false},
      {"above, right fifth", {900, 300}, {900, 500}, 3, Vertical, true}};
  const float p = 24.f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    VQHelpNode* help = VQHelpNode::createWithArrow("Drag a letter here", c.point, c.target);
    ASSERT_NE(help, nullptr);
    EXPECT_FALSE(help->isVisible());
    EXPECT_EQ(help->getArrowDirection(), c.direction);
    auto* label = help->getChildByTag<stage::Label*>(VQHelpNode::kLabelTag);
    auto* bubble = help->getChildByTag<stage::ui::Scale9Sprite*>(VQHelpNode::kBubbleTag);
    ASSERT_NE(label, nullptr);
    ASSERT_NE(bubble, nullptr);
    // In this table a dot appears exactly where a target was given, so the flag also stands for
    // the arrow style: a larger font (1.1 against 0.9) and a tighter margin (24 against 2.29 * 24
    // = 54.96).
    const bool arrow = c.dot;
    const float font = VQDevice::getInstance()->getFontSize() * (arrow ? 1.1f : 0.9f);
    EXPECT_FLOAT_EQ(label->getSystemFontSize(), font);
    EXPECT_EQ(label->getTextColor(), stage::Color4B(255, 255, 255, 255));
    EXPECT_EQ(bubble->getColor(), VQ_MAIN_UI_COLOR);
    const Size l = label->getContentSize();
    const float margin = p * (arrow ? 1.f : 2.29f);
    EXPECT_NEAR(bubble->getContentSize().width, l.width + margin, 0.01f);
    EXPECT_NEAR(bubble->getContentSize().height, l.height + margin, 0.01f);

    Vec2 centre = c.point;
    // The bubble moves away from the target by half the label's width or height. For a target on
    // the left the centre goes right, so the label's left edge lands on the point.
    if (c.direction == 1) centre.x += l.width / 2;
    if (c.direction == 2) centre.x -= l.width / 2;
    if (c.direction == 3) centre.y += l.height / 2;
    if (c.direction == 4) centre.y -= l.height / 2;
    // Past 0.8 * 1024 = 819.2 the bubble is pulled back to the left. In the table this applies to
    // the point at x = 900: the right edge becomes 900 - (l / 2 - 12) + (l + 24) / 2 = 924
    // whatever the label width l is, which keeps long texts on the 1024 wide screen.
    if (c.direction == 3 && centre.x > 0.8f * 1024) centre.x -= l.width / 2 - 12;
    expectPoint(bubble->getPosition(), centre);
    expectPoint(label->getPosition(), centre);

    stage::Node* dot = help->getChildByTag(VQHelpNode::kDotTag);
    EXPECT_EQ(dot != nullptr, c.dot);
    if (dot) expectPoint(dot->getPosition(), c.target);
    auto* bar = help->getChildByTag<stage::ui::Scale9Sprite*>(VQHelpNode::kBarTag);
    // The bar's presence is asserted before the loop can skip, so a missing bar in an arrow case
    // is reported and not passed over.
    ASSERT_EQ(bar != nullptr, c.bar != None);
    if (!bar) continue;
    const Size b = bubble->getContentSize();
    if (c.bar == Horizontal) {
      // s is the side of the target on which the bubble lies: -1 for left, 1 for right.
      const float s = centre.x < c.target.x ? -1.f : 1.f;
      // Measured from the bubble's near edge. With the point at 400 and the target at 200, the
      // centre is 400 + l / 2 and the near edge is 400 - 12 = 388, so the bar is 188 long and its
      // middle lies at 200 + 94 = 294.
      const float length = std::fabs(centre.x - s * b.width / 2 - c.target.x);
      EXPECT_NEAR(length, 200 - 12, 0.01f);  // from the bubble's edge to the target
      EXPECT_NEAR(bar->getContentSize().width, length, 0.01f);
      EXPECT_NEAR(bar->getContentSize().height, 6, 0.01f);
      expectPoint(bar->getPosition(), c.target + Vec2(s * length / 2, 0));
    } else {
      const float s = centre.y < c.target.y ? -1.f : 1.f;
      // A vertical bar is measured from a quarter of the bubble's height off its centre, not from
      // the edge. It therefore reaches into the bubble by another quarter of the height, unlike
      // the horizontal bar, which ends at the edge.
      const float length = std::fabs(centre.y - s * b.height / 4 - c.target.y);
      EXPECT_NEAR(bar->getContentSize().width, 6, 0.01f);
      EXPECT_NEAR(bar->getContentSize().height, length, 0.01f);
      expectPoint(bar->getPosition(), c.target + Vec2(0, s * length / 2));
    }
  }
  // An empty text still makes a bubble.
  EXPECT_NE(VQHelpNode::create("", point), nullptr);
}

// With a target the bubble starts two thirds of the screen away on the target's side: 2 * 1024 /
// 3, about 682.7, sideways or 2 * 768 / 3 = 512 up or down. Without a target it stays in place and
// fades in over 1 second where the others take 0.2.
TEST_F(SmallNodesTest, HelpBubbleSlidesInFromItsArrowSideOrFades) {
  struct Case {
    Vec2 target;
    Vec2 start;
    float fade;
  };
  const float W = 1024, H = 768;
  for (const Case& c : std::vector<Case>{{{200, 300}, {-2 * W / 3, 0}, 0.2f},
                                         {{600, 300}, {2 * W / 3, 0}, 0.2f},
                                         {{400, 500}, {0, 2 * H / 3}, 0.2f},
                                         {{400, 100}, {0, -2 * H / 3}, 0.2f},
                                         {{0, 0}, {0, 0}, 1.f}}) {
    VQHelpNode* help = VQHelpNode::createWithArrow("Tap the word", {400, 300}, c.target);
    // A resting place other than zero shows that the start is an offset added to the node's own
    // position and that the slide ends back there.
    help->setPosition(10, 20);
    scene->addChild(help);
    help->showWithDelay(0.4f);
    EXPECT_TRUE(help->isVisible());
    expectPoint(help->getPosition(), Vec2(10, 20) + c.start);
    stage::Node* label = help->getChildByTag(VQHelpNode::kLabelTag);
    EXPECT_TRUE(label->isVisible());
    // The node is visible at once, during the delay too. What hides it until then is the zero
    // opacity of its children.
    EXPECT_EQ(label->getOpacity(), 0);
    // Lands in the middle of the fade, after the 0.4 second delay. The next step adds the other
    // half plus 0.02 as a margin, and the 0.6 after that lets the slide finish.
    engine.advance(0.4 + c.fade / 2);
    EXPECT_GT(label->getOpacity(), 0);
    EXPECT_LT(label->getOpacity(), 255);
    engine.advance(c.fade / 2 + 0.02);
    EXPECT_EQ(label->getOpacity(), 255);
    engine.advance(0.6);
    expectPoint(help->getPosition(), {10, 20});
    // The number of children differs per case, as dot and bar exist with an arrow. Each one that
    // is there must end fully shown, not the label alone.
    for (stage::Node* child : help->getChildren()) {
      EXPECT_TRUE(child->isVisible());
      EXPECT_EQ(child->getOpacity(), 255);
    }
    help->removeFromParent();
  }
}

// The bubble's width is a fixed 0.8 * 1024 = 819.2 whatever the text, while its height follows the
// label plus 2.29 * 24 = 54.96. During the rise the whole node moves from y = -384, half of 768,
// to 0. The bubble keeps its place inside the node throughout.
TEST_F(SmallNodesTest, MessageBubbleRisesFromHalfAScreenBelow) {
  VQMessageNode* message = VQMessageNode::create("Installing the voice", {512, 200}, 26);
  ASSERT_NE(message, nullptr);
  EXPECT_FALSE(message->isVisible());
  auto* bubble = message->getChildByTag<stage::ui::Scale9Sprite*>(VQMessageNode::kBubbleTag);
  auto* label = message->getChildByTag<stage::Label*>(VQMessageNode::kLabelTag);
  ASSERT_NE(bubble, nullptr);
  ASSERT_NE(label, nullptr);
  EXPECT_NEAR(bubble->getContentSize().width, 0.8f * 1024, 0.01f);
  EXPECT_NEAR(bubble->getContentSize().height, label->getContentSize().height + 2.29f * 24, 0.01f);
  expectPoint(bubble->getPosition(), {512, 200});
  scene->addChild(message);
  message->showWithDelay(0.3f);
  expectPoint(message->getPosition(), {0, -384});
  engine.advance(0.3 + 0.25);
  EXPECT_LT(message->getPositionY(), 0.f);
  EXPECT_GT(message->getPositionY(), -384.f);
  engine.advance(0.3);
  expectPoint(message->getPosition(), {0, 0});
  EXPECT_EQ(label->getOpacity(), 255);
  message->setString("Done");
  EXPECT_EQ(label->getString(), "Done");
  // Bubble and label are separate children, so both have to be moved or the text would leave its
  // bubble.
  message->setPositionLabel({100, 100});
  expectPoint(bubble->getPosition(), {100, 100});
  expectPoint(label->getPosition(), {100, 100});
}

// An owner for the entry that accepts each character and removes digits when asked to clean a
// text, so "Anna1b2" becomes "Annab". It records the reported texts in order.
struct DigitStripper : VQKeyboardProtocol {
  void keyBoardDidWrite(VQKeyboard*, const std::string& text) override { reports.push_back(text); }
  bool validateChar(VQKeyboard*, const std::string&) override { return true; }
  std::string cleanedChar(VQKeyboard*, const std::string& text) override {
    // When set, this fixed answer replaces the cleaning. The pointer is not owned, so the string
    // it points to must outlive its use.
    if (answer) return *answer;
    std::string kept;
    for (char ch : text) {
      if (ch < '0' || ch > '9') kept += ch;
    }
    return kept;
  }
  std::vector<std::string> reports;
  const std::string* answer = nullptr;
};

TEST_F(SmallNodesTest, EntryIsMultiLineFrom260) {
  // 259 and 260 stand on either side of the limit, so an off-by-one in the comparison would show.
  for (int maximum : {30, 259, 260, 1000}) {
    VQKeyboard* entry = VQKeyboard::create(Size(400, 50), "", "Name", maximum);
    ASSERT_NE(entry, nullptr);
    const bool multi = maximum >= 260;
    EXPECT_EQ(entry->isMultiLine(), multi) << maximum;
    EXPECT_EQ(entry->getEditBox()->getInputMode(),
              multi ? stage::ui::EditBox::InputMode::ANY : stage::ui::EditBox::InputMode::SINGLE_LINE);
    EXPECT_EQ(entry->getEditBox()->getMaxLength(), maximum);
    EXPECT_FLOAT_EQ(entry->getEditBox()->getPositionX(), 220.f);
  }
}

// Two texts exist side by side: what the edit box shows and what the entry stores and reports. The
// owner's cleaning changes the second one and is not written back to the box, so after "a1b2" the
// box reads "Anna1b2" while the entry holds "Annab".
TEST_F(SmallNodesTest, EntryStoresAndReportsTheCleanedTextButShowsWhatWasTyped) {
  VQKeyboard* entry = VQKeyboard::create(Size(400, 50), "Ann", "Name", 30);
  scene->addChild(entry);
  DigitStripper owner;
  entry->delegate = &owner;
  entry->getEditBox()->openKeyboard();
  ASSERT_TRUE(input.type("a1b2"));
  // Asserted because back() on an empty vector is undefined.
  ASSERT_FALSE(owner.reports.empty());
  EXPECT_EQ(owner.reports.back(), "Annab");
  EXPECT_EQ(entry->getTexte(), "Annab");
  EXPECT_EQ(entry->getEditBox()->getText().substr(0, 7), "Anna1b2");

  // Whatever the owner answers is what is kept.
  const std::string nothing;
  owner.answer = &nothing;
  input.type("x");
  EXPECT_EQ(entry->getTexte(), "");
  const std::string longer(100, 'z');
  // The answer has 100 characters although the entry was made for 30. The maximum limits typing in
  // the box and does not cut what the owner returns.
  owner.answer = &longer;
  input.type("y");
  EXPECT_EQ(entry->getTexte(), longer);

  // Far more than the maximum: the box stops at 30 characters.
  owner.answer = nullptr;
  input.type(std::string(10000, 'q'));
  EXPECT_EQ(entry->getEditBox()->getText().size(), 30u);
  // The stripper can only drop characters from the 30 in the box, so the stored text can not be
  // longer.
  EXPECT_LE(entry->getTexte().size(), 30u);
}

// Storing goes through the owner, so without one the typed characters do not reach the stored text
// and the entry keeps the text it was created with.
TEST_F(SmallNodesTest, EntryWithoutDelegateKeepsItsText) {
  VQKeyboard* entry = VQKeyboard::create(Size(400, 50), "Ann", "Name", 30);
  scene->addChild(entry);
  entry->getEditBox()->openKeyboard();
  input.type("123");
  EXPECT_EQ(entry->getTexte(), "Ann");
}

class DoubleFrameTest : public WidgetTest {
 protected:
  // At twice the default frame each unit covers two pixels, so a clip box given in units by
  // mistake differs from the expected one.
  DoubleFrameTest() : WidgetTest(Size(2048, 1536)) {}
  // Draws one frame and returns its clip commands in drawing order. The rest of the draw list is
  // left out, so tests can index the result directly.
  std::vector<stage::DrawCommand> scissors() {
    engine.step();
    std::vector<stage::DrawCommand> found;
    for (const stage::DrawCommand& c : stage::Director::getInstance()->getRenderer()->getDrawList().commands) {
      if (c.kind == stage::DrawCommand::Kind::SCISSOR_ON || c.kind == stage::DrawCommand::Kind::SCISSOR_OFF) {
        found.push_back(c);
      }
    }
    return found;
  }
};

// The clip box is centred on the node in x and starts at the node in y. At (300, 200) with size
// 200 x 100 it spans x 200 to 400 and y 200 to 300. Doubled into pixels that is origin (400, 400)
// and size 400 x 200. With no outer clip, the closing command carries an empty box.
TEST_F(DoubleFrameTest, ClipBoxRunsFromMinusHalfTheWidthInFramePixels) {
  VQVisitNode* clip = VQVisitNode::createWithSize(Size(200, 100));
  ASSERT_NE(clip, nullptr);
  clip->setPosition(300, 200);
  clip->addChild(stage::Node::create());
  scene->addChild(clip);
  const std::vector<stage::DrawCommand> found = scissors();
  ASSERT_EQ(found.size(), 2u);
  EXPECT_EQ(found[0].kind, stage::DrawCommand::Kind::SCISSOR_ON);
  EXPECT_EQ(found[0].scissorBox, stage::Rect(400, 400, 400, 200));
  EXPECT_EQ(found[1].kind, stage::DrawCommand::Kind::SCISSOR_OFF);
  EXPECT_EQ(found[1].scissorBox.size, Size::ZERO);
}

// The four commands nest: list on, node on, node off, list off. The inner closing command must
// carry the list's box, or whatever the list draws after this node would no longer be clipped to
// the list.
TEST_F(DoubleFrameTest, ClipInsideAClippedListRestoresTheListsClip) {
  stage::ClippingRectangleNode* list = stage::ClippingRectangleNode::create(stage::Rect(0, 0, 600, 500));
  scene->addChild(list);
  VQVisitNode* clip = VQVisitNode::createWithSize(Size(200, 100));
  clip->setPosition(300, 200);
  list->addChild(clip);
  const std::vector<stage::DrawCommand> found = scissors();
  ASSERT_EQ(found.size(), 4u);
  EXPECT_EQ(found[1].scissorBox, stage::Rect(400, 400, 400, 200));
  EXPECT_EQ(found[2].kind, stage::DrawCommand::Kind::SCISSOR_OFF);
  EXPECT_EQ(found[2].scissorBox, found[0].scissorBox);  // back to the list's clip
  EXPECT_EQ(found[0].scissorBox, stage::Rect(0, 0, 1200, 1000));
}

TEST_F(SmallNodesTest, TapOutsideTheClipBoxMissesTheButtonInside) {
  VQVisitNode* clip = VQVisitNode::createWithSize(Size(200, 100));
  clip->setPosition(300, 200);  // box: x 200..400, y 200..300
  scene->addChild(clip);
  VQButton* wide = VQButton::buttonWithTitleAndSize("Wide", Size(400, 40), VQ_BT_DEFAULT);
  // Zero is the middle of the clip node, since its box starts at minus half the width. The button
  // therefore sticks out by 100 on both sides.
  wide->setPosition(0, 50);  // x 100..500
  clip->addChild(wide);
  int ended = 0;
  wide->addTouchEventListener([&](stage::Ref*, stage::ui::Widget::TouchEventType t) {
    // The comparison adds 1 for a finished tap and 0 for the other touch events.
    ended += t == stage::ui::Widget::TouchEventType::ENDED;
  });
  // Both taps hit the button's own area but lie outside the clip box, at x 450 and 150. The third,
  // at x 300, lies inside both, which shows that the button does react.
  input.tap({450, 250});
  input.tap({150, 250});
  EXPECT_EQ(ended, 0);
  input.tap({300, 250});
  EXPECT_EQ(ended, 1);
}

}  // namespace
