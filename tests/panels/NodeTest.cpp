// The panel base: where its pieces stand, the title rule, the bar buttons,
// and when the content is built around the parental gate.
#include <gtest/gtest.h>

#include <string>

#include "Kestrova/Panels/VQParentNode.h"
#include "Kestrova/Widgets/VQButton.h"
#include "PanelsFixture.h"
#include "TestPanel.h"

namespace panels {
namespace {

// Opens test panels in the running scene, finds their pieces by tag and touches them as a user
// would. Without the parental flag the content is built straight away, which the panel counts in
// enters. With the flag a gate stands in the content area first, and the count rises only when its
// product has been typed. The static counters of TestPanel serve the case where the panel itself
// is already gone.
class NodeTest : public PanelsFixture {
 protected:
  TestPanel* panel(bool parental, const std::string& title = "Settings") {
    TestPanel* p = TestPanel::create({800, 600}, title, parental);
    EXPECT_NE(p, nullptr);
    scene->addChild(p);
    engine.step();
    return p;
  }
  // Searches the root, then the title bar, then the content, and returns the first match, so a tag
  // used in two of them would find only the earlier one. The bar and the content may be absent,
  // but the root must exist. Null means that none of the three holds the tag.
  static stage::Node* piece(TestPanel* p, int tag) {
    stage::Node* root = p->getChildByTag(VQNode::kRootTag);
    if (tag == VQNode::kRootTag) return root;
    for (stage::Node* parent : {root, root->getChildByTag(VQNode::kTitleBarTag),
                                root->getChildByTag(VQNode::kContentTag)}) {
      if (parent && parent->getChildByTag(tag)) return parent->getChildByTag(tag);
    }
    return nullptr;
  }
  static stage::Label* titleLabel(TestPanel* p) {
    return dynamic_cast<stage::Label*>(piece(p, VQNode::kTitleLabelTag));
  }
  VQParentNode* gateOf(TestPanel* p) { return dynamic_cast<VQParentNode*>(piece(p, VQNode::kGateTag)); }
  void answer(VQParentNode* gate) {
    // The digits are copied into a string before the first tap. That matters because the last
    // digit removes the gate, after which neither it nor its keypad may be touched. No shorter run
    // of the digits equals the product, so the gate stays until the end.
    for (char d : std::to_string(gate->getProduct())) {
      stage::Node* keypad = gate->getChildByTag(VQParentNode::kKeypadTag);
      tap(keypad->getChildByTag(d - '0'));
      engine.step();
    }
  }
};

TEST_F(NodeTest, PiecesStandUnderTheirParentsWithTheirTagsAndZ) {
  TestPanel* p = panel(true);
  stage::Node* root = piece(p, VQNode::kRootTag);
  stage::Node* bar = piece(p, VQNode::kTitleBarTag);
  stage::Node* content = piece(p, VQNode::kContentTag);
  struct Case {
    int tag;
    stage::Node* parent;
    int z;
  };
  const Case cases[] = {
      {VQNode::kRootTag, p, 1},          {VQNode::kTitleBarTag, root, 1}, {VQNode::kContentTag, root, 1},
      {VQNode::kTitleLabelTag, bar, 1},  {VQNode::kCrossTag, bar, 2},     {VQNode::kBackTag, bar, 2},
      {VQNode::kGateTag, content, 6100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tag);
    stage::Node* node = piece(p, c.tag);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), c.parent);
    EXPECT_EQ(node->getLocalZOrder(), c.z);
  }
  // The panel is centred in the window; the bar on top, the content below it.
  EXPECT_EQ(root->getPosition(), stage::Vec2(112, 84));
  // The position above is half of what the panel leaves free in the 1024 x 768 frame: (1024 - 800)
  // / 2 = 112 and (768 - 600) / 2 = 84. The bar takes the top 60 of the 600, from 540 up, and the
  // content gets the other 540.
  EXPECT_EQ(root->getContentSize(), stage::Size(800, 600));
  EXPECT_EQ(bar->getContentSize(), stage::Size(800, 60));
  EXPECT_EQ(bar->getBoundingBox(), stage::Rect(0, 540, 800, 60));
  EXPECT_EQ(content->getBoundingBox(), stage::Rect(0, 0, 800, 540));
  stage::Node* cross = piece(p, VQNode::kCrossTag);
  EXPECT_FLOAT_EQ(cross->getBoundingBox().getMaxX(), 800.f);
  EXPECT_EQ(cross->getColor(), stage::Color3B::WHITE);
  EXPECT_FLOAT_EQ(piece(p, VQNode::kBackTag)->getBoundingBox().getMinX(), 0.f);
  // A panel at the origin.
  TestPanel* atOrigin = TestPanel::create({300, 200}, "Pane", false, true);
  // The last argument of create turns centring off. Centred, a 300 x 200 panel would stand at
  // (362, 284).
  EXPECT_EQ(atOrigin->getChildByTag(VQNode::kRootTag)->getPosition(), stage::Vec2::ZERO);
}

TEST_F(NodeTest, LongTitlesAreDrawnSmaller) {
  const float font = VQDevice::getInstance()->getFontSize();
  TestPanel* p = panel(false, std::string(30, 'a'));
  // Thirty letters still get the full font size; the 31 set below bring it down to 0.8 of that,
  // for example from 20 to 16.
  EXPECT_FLOAT_EQ(titleLabel(p)->getSystemFontSize(), font);
  // 31 letters of two bytes each.
  std::string accented;
  for (int i = 0; i < 31; ++i) accented += "\xC3\xA0";
  p->setTitle(accented);
  EXPECT_FLOAT_EQ(titleLabel(p)->getSystemFontSize(), 0.8f * font);
  p->setTitle("Short");
  // The reduction stays: a short title after a long one is not drawn larger again.
  EXPECT_FLOAT_EQ(titleLabel(p)->getSystemFontSize(), 0.8f * font);
  EXPECT_EQ(titleLabel(p)->getString(), "Short");
  p->setTitle(std::string(400, 'x'));  // no crash
}

TEST_F(NodeTest, BarButtonsCallDismissAndBack) {
  TestPanel* p = panel(false);
  // A touch that began on the cross but was cancelled must not dismiss; only a completed tap does.
  cancelledTouch(piece(p, VQNode::kCrossTag));
  EXPECT_EQ(p->dismisses, 0);
  tap(piece(p, VQNode::kCrossTag));
  EXPECT_EQ(p->dismisses, 1);
  tap(piece(p, VQNode::kBackTag));
  EXPECT_EQ(p->backs, std::vector<bool>{false});
  // Made again, each stays one.
  p->doDismissCrossButton();
  p->doBackButton();
  int crosses = 0;
  for (stage::Node* child : p->getTitleSprite()->getChildren()) crosses += child->getTag() == VQNode::kCrossTag;
  // Counted among the children of the bar, since a lookup by tag would not show a second cross
  // lying over the first.
  EXPECT_EQ(crosses, 1);
  EXPECT_EQ(p->getDismissCrossButton(), piece(p, VQNode::kCrossTag));
}

TEST_F(NodeTest, DismissStringButton) {
  TestPanel* p = panel(false);
  // A null holder must be accepted without a crash. The two calls with a real holder below must
  // then leave a single button in it.
  p->doDismissStringButton(nullptr);
  stage::Node* holder = stage::Node::create();
  holder->setPosition(300, 300);
  // The holder's place lies within the panel, which covers x 112 to 912 and y 84 to 684, so z 10
  // puts it in front.
  scene->addChild(holder, 10);
  p->doDismissStringButton(holder);
  p->doDismissStringButton(holder);
  ASSERT_EQ(holder->getChildrenCount(), 1u);
  auto* button = dynamic_cast<VQButton*>(holder->getChildByTag(VQNode::kDismissStringTag));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->getTitle(), "Close");
  EXPECT_EQ(button->getLocalZOrder(), 2);
  EXPECT_EQ(button->getContentSize(), stage::Size(160, 40));
  engine.step();
  tap(button);
  EXPECT_EQ(p->dismisses, 1);
}

TEST_F(NodeTest, ContentIsBuiltAtOnceWithoutTheGate) {
  TestPanel* p = panel(false);
  EXPECT_EQ(p->enters, 1);
  EXPECT_EQ(titleLabel(p)->getString(), "Settings");
  EXPECT_FALSE(p->isInParentCheckin());
  EXPECT_EQ(gateOf(p), nullptr);
}

TEST_F(NodeTest, ContentIsBuiltOnceTheGateIsAnswered) {
  TestPanel* p = panel(true);
  EXPECT_EQ(p->enters, 0);
  EXPECT_TRUE(p->isInParentCheckin());
  // While the gate is up the bar shows the gate's title, but the panel keeps its own and puts it
  // back after the answer.
  EXPECT_EQ(titleLabel(p)->getString(), "Parental Control");
  EXPECT_EQ(p->getPanelTitle(), "Settings");
  VQParentNode* gate = gateOf(p);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->getContentSize(), stage::Size(800, 540));
  answer(gate);  // the gate goes from inside its own key's touch
  EXPECT_EQ(p->enters, 1);
  EXPECT_TRUE(p->hasPassedParentalCheck());
  EXPECT_FALSE(p->isInParentCheckin());
  EXPECT_EQ(gateOf(p), nullptr);
  EXPECT_EQ(titleLabel(p)->getString(), "Settings");
  // Once passed, the gate is not asked again for this panel.
  p->doParentalControl();
  // Asking again for a panel that has passed builds the content a second time, straight away and
  // without a gate.
  EXPECT_EQ(p->enters, 2);
  EXPECT_EQ(gateOf(p), nullptr);
  p->didParentControlSuccess();
  // A success reported when no gate is waiting is ignored, so the content is not built a third
  // time.
  EXPECT_EQ(p->enters, 2);
}

TEST_F(NodeTest, APanelClosedBeforeTheAnswerNeverBuildsItsContent) {
  // The counters are static and other tests raise them too, so they start from zero here. They can
  // still be read once the panel is destroyed, which its own members cannot.
  TestPanel::destroyed = 0;
  TestPanel::entersEver = 0;
  TestPanel* p = panel(true);
  VQParentNode* gate = gateOf(p);
  const std::string product = std::to_string(gate->getProduct());
  stage::Node* keypad = gate->getChildByTag(VQParentNode::kKeypadTag);
  // Worked out while the keypad still exists, because the panel takes it along when it is removed.
  // Afterwards only this point is used, not the nodes.
  const stage::Vec2 lastKey = centreOf(keypad->getChildByTag(product.back() - '0'));
  tap(keypad->getChildByTag(product[0] - '0'));
  p->removeFromParent();
  engine.step();
  EXPECT_EQ(TestPanel::destroyed, 1);
  input.tap(lastKey);  // nothing is left to answer
  engine.step();
  EXPECT_EQ(TestPanel::entersEver, 0);
}

}  // namespace
}  // namespace panels
