// The policy and notice cards: "OK" and the close button close them alike,
// the owner told once; a redraw rebuilds their content whole; the message
// sits under the top part; the policy page opens in one window of the
// visible size less 96, over the card, and closes leaving the card open.
#include <functional>
#include <string>
#include <vector>

#include "Kestrova/Cards/VQNBOAlert.h"
#include "Kestrova/Cards/VQPolicyNode.h"
#include "Kestrova/Web/VQWebNode.h"
#include "Kestrova/Web/VQWebView.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQComplexButton.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "platform/engine/ui/Scale9Sprite.h"
#include "WidgetFixture.h"
#include "platform/engine/label/Label.h"

namespace {

using stage::Size;
using stage::Vec2;

struct Owner : VQViewNodeDelegate {
  void dismissByViewNode(stage::Node*) override { ++told; }
  int told = 0;
};

// The system-font labels, the engine buttons and the OK buttons of a card.
struct Content {
  // Bitmap-font labels are left out because the card's title is one. What remains is the message
  // text.
  int labels = 0;
  int buttons = 0;
  int oks = 0;
};

// Looks only at the panel's direct children. The OK button is a complex button, which is not a
// VQButton, so it is found by tag and does not add to the plain button count.
Content contentOf(VQMessageCard* card) {
  Content content;
  for (stage::Node* child : card->getCard()->getChildren()) {
    auto* label = dynamic_cast<stage::Label*>(child);
    content.labels += label && !label->isBitmapFont() ? 1 : 0;
    content.buttons += dynamic_cast<VQButton*>(child) ? 1 : 0;
    content.oks += child->getTag() == card->getOkTag() ? 1 : 0;
  }
  return content;
}

// Returns the first label not using a bitmap font, which skips the title, or null when there is
// none.
stage::Label* messageOf(VQMessageCard* card) {
  for (stage::Node* child : card->getCard()->getChildren()) {
    auto* label = dynamic_cast<stage::Label*>(child);
    if (label && !label->isBitmapFont()) return label;
  }
  return nullptr;
}

class MessageCardsTest : public WidgetTest {
 protected:
  // Works for any card class with the same createWithTitle arguments. Unlike the base card's
  // helper it does not place the card or draw it first, so creation itself is expected to set the
  // position below the window.
  template <class Card>
  Card* show(Owner* owner) {
    Card* card = Card::createWithTitle(0.7f, "App permissions", "Tavrello needs to keep its files.");
    EXPECT_NE(card, nullptr);
    // A fatal check cannot be used in a function that returns a value, so null is handed back and
    // the callers assert on it.
    if (!card) return nullptr;
    EXPECT_EQ(card->getPosition(), Vec2(0, -768)) << "created one window height below";
    // The owner is a local of the test, so it has to outlive every call the card may make to it.
    card->viewNodeDelegate = owner;
    scene->addChild(card, 3, 19800004);
    card->selfShow();
    engine.advance(0.5);
    return card;
  }
  // A tap where the node is drawn (its position is its centre).
  void tapOn(stage::Node* node) {
    // This leaves only the helper, not the test that called it, so a missing node shows up as a
    // failure here and the test goes on.
    ASSERT_NE(node, nullptr);
    // The position is given in the parent's space, so the parent converts it. The extra frame
    // afterwards lets the effects of the tap take hold.
    input.tap(node->getParent()->convertToWorldSpace(node->getPosition()));
    engine.step();
  }
  static stage::Node* closeOf(VQToastNode* card) {
    stage::Node* overlay = card->getChildByTag(VQToastNode::kOverlayTag);
    return overlay ? overlay->getChildByTag(VQToastNode::kCloseTag) : nullptr;
  }
  // The first plain button is enough, since the policy card has a single one and its OK button is
  // of another class.
  static VQButton* policyButtonOf(VQMessageCard* card) {
    for (stage::Node* child : card->getCard()->getChildren())
      if (auto* button = dynamic_cast<VQButton*>(child)) return button;
    return nullptr;
  }
};

TEST_F(MessageCardsTest, OkAndTheCloseButtonCloseEitherCardAlike) {
  struct Case {
    const char* name;
    bool policy;
    bool byOk;
  };
  // Both cards are closed in both ways, so the four cases cover each pairing.
  for (const Case& c : {Case{"policy OK", true, true}, Case{"policy close", true, false},
                        Case{"notice OK", false, true}, Case{"notice close", false, false}}) {
    SCOPED_TRACE(c.name);
    Owner owner;
    // The two card classes do not convert to each other, so one branch is cast to their common
    // base and the other then converts by itself.
    VQMessageCard* card =
        c.policy ? static_cast<VQMessageCard*>(show<VQPolicyNode>(&owner)) : show<VQNBOAlert>(&owner);
    ASSERT_NE(card, nullptr);
    // Keeps the card readable after it has slid away and left its parent.
    card->retain();
    // The OK button is looked up with the tag the card itself reports, as the two cards use
    // different ones.
    stage::Node* button = c.byOk ? card->getCard()->getChildByTag(card->getOkTag()) : closeOf(card);
    tapOn(button);
    EXPECT_EQ(owner.told, 1);
    EXPECT_TRUE(card->isClosing());
    // A second tap while it slides away tells nobody again.
    input.tap(Vec2(512, 384));
    engine.advance(0.6);
    EXPECT_EQ(owner.told, 1);
    EXPECT_EQ(card->getParent(), nullptr) << "slid away and removed";
    card->release();
  }
}

TEST_F(MessageCardsTest, OtherButtonsOfTheCardDoNotCloseIt) {
  Owner owner;
  VQNBOAlert* card = show<VQNBOAlert>(&owner);
  ASSERT_NE(card, nullptr);
  VQComplexButton* stray = VQComplexButton::createButton(Size(50, 50), "vqui/vq-cuikit-rounded18.png", "",
                                                         stage::Color3B::WHITE, stage::Color3B::WHITE, true);
  ASSERT_NE(stray, nullptr);
  // The button looks like a valid OK, but of the policy card. The notice card has to compare with
  // its own tag, and it must also ignore null.
  stray->setTag(VQPolicyNode::kOkTag);  // the other card's OK
  card->clicByVQCpButton(stray);
  card->clicByVQCpButton(nullptr);
  EXPECT_EQ(owner.told, 0);
  EXPECT_FALSE(card->isClosing());
}

TEST_F(MessageCardsTest, RedrawsRebuildOneLabelAndOneOfEachButton) {
  Owner owner;
  VQPolicyNode* policy = show<VQPolicyNode>(&owner);
  VQNBOAlert* notice = show<VQNBOAlert>(&owner);
  ASSERT_NE(policy, nullptr);
  ASSERT_NE(notice, nullptr);
  // The redraws follow each other with no time in between, so the second comes before any
  // animation of the first can end. Old content that was only fading out would be counted twice if
  // it were not cleared.
  for (int redraw = 0; redraw < 2; ++redraw) {
    policy->resetDraw();
    notice->resetDraw();
  }
  // Time passes only after both redraws, so what is counted is the settled content.
  engine.advance(0.5);
  const Content p = contentOf(policy);
  EXPECT_EQ(p.labels, 1);
  EXPECT_EQ(p.buttons, 1) << "one Privacy policy button";
  EXPECT_EQ(p.oks, 1);
  const Content n = contentOf(notice);
  EXPECT_EQ(n.labels, 1);
  EXPECT_EQ(n.buttons, 0);
  EXPECT_EQ(n.oks, 1);
  // The texts: the policy card adds its further-information line.
  EXPECT_EQ(messageOf(policy)->getString(),
            "Tavrello needs to keep its files.\n\nFor further information, please visit:");
  EXPECT_EQ(messageOf(notice)->getString(), "Tavrello needs to keep its files.");
}

TEST_F(MessageCardsTest, MessageSitsUnderTheTopPartAndWrapsInsideTheCard) {
  Owner owner;
  VQPolicyNode* card = show<VQPolicyNode>(&owner);
  ASSERT_NE(card, nullptr);
  stage::Label* message = messageOf(card);
  ASSERT_NE(message, nullptr);
  const Size inner = card->getInnerSize();  // 793.6 x 537.6
  // Anchored at the top centre, the text grows downward from a fixed upper edge, however many
  // lines it wraps to.
  EXPECT_EQ(message->getAnchorPoint(), Vec2(0.5f, 1.f));
  // For this card that is 537.6 * 0.66 - 20 = 334.8, measured from the bottom of the card. The
  // wrap width is 793.6 - 60 = 733.6.
  EXPECT_NEAR(message->getPositionY(), inner.height * 0.66f - 20.f, 0.01);
  EXPECT_NEAR(message->getDimensions().width, inner.width - 60.f, 0.01);
  // The extra half unit allows for rounding in the measured text.
  EXPECT_LE(message->getContentSize().width, inner.width - 60.f + 0.5f);
  // Buttons on the lower left (Privacy policy) and lower right (OK), below the text.
  VQButton* policy = policyButtonOf(card);
  stage::Node* ok = card->getCard()->getChildByTag(VQPolicyNode::kOkTag);
  ASSERT_NE(policy, nullptr);
  ASSERT_NE(ok, nullptr);
  EXPECT_LT(policy->getPositionX(), 0.f);
  // The right edge is at 396.8, which puts the centre of OK at 236.8, with its y at 105.
  EXPECT_NEAR(ok->getPositionX(), inner.width / 2 - 100.f - 60.f, 0.01);
  EXPECT_NEAR(ok->getPositionY(), 45.f + 60.f, 0.01);
  // The upper side of the button, 105 + 45 = 150, has to stay below the text's lower edge, which
  // is its position less its height because of the top anchor.
  EXPECT_LT(ok->getPositionY() + 45.f, message->getPositionY() - message->getContentSize().height);
  // White "OK" on the green face.
  auto* okButton = dynamic_cast<VQComplexButton*>(ok);
  ASSERT_NE(okButton, nullptr);
  stage::Node* okLabel = okButton->getButton()->getChildByTag(VQComplexButton::kOverlayTag);
  ASSERT_NE(okLabel, nullptr);
  // The label is a child of the green face. Its displayed colour, not just its own, has to be
  // white, so the face's green must not tint it.
  EXPECT_EQ(okLabel->getDisplayedColor(), stage::Color3B::WHITE);
  EXPECT_EQ(okButton->getButton()->getRendererNormal()->getDisplayedColor(), VQ_MAIN_UI_COLOR);
}

TEST_F(MessageCardsTest, PrivacyPolicyOpensOneWindowOverTheCardThatClosesAlone) {
  Owner owner;
  VQPolicyNode* card = show<VQPolicyNode>(&owner);
  ASSERT_NE(card, nullptr);
  tapOn(policyButtonOf(card));
  engine.advance(0.5);
  // The second request comes while the first window is still open, so the card has to replace it
  // and not stack another on top.
  card->doOpenPolicy();  // asked again: the old window goes
  engine.advance(0.5);
  int windows = 0;
  // Every child is checked, because a lookup by tag would find one window and miss a second.
  for (stage::Node* child : card->getChildren()) windows += child->getTag() == VQPolicyNode::kWebTag ? 1 : 0;
  ASSERT_EQ(windows, 1);
  auto* web = card->getChildByTag<VQWebView*>(VQPolicyNode::kWebTag);
  ASSERT_NE(web, nullptr);
  EXPECT_EQ(web->getLocalZOrder(), 200);
  EXPECT_GT(web->getLocalZOrder(), card->getCard()->getLocalZOrder());
  // 96 less in each direction gives 928 by 672, a border of 48 on each side when centred.
  EXPECT_EQ(web->getPanelSize(), Size(1024 - 96, 768 - 96));
  // Centred on the window, one page node (the first layout's is gone).
  stage::Node* root = web->getRootNode();
  ASSERT_NE(root, nullptr);
  const stage::Rect box = root->getBoundingBox();
  // A bounding box is expressed in the parent's space, so the root's parent converts its middle to
  // the window, where it should be 512, 384.
  const Vec2 centre = root->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
  EXPECT_NEAR(centre.x, 512, 1);
  EXPECT_NEAR(centre.y, 384, 1);
  int pages = 0;
  // The lambda calls itself to walk the whole tree, which is why it is held in a named
  // std::function and captured by reference. The page node lies at an unknown depth, so direct
  // children would not be enough.
  std::function<void(stage::Node*)> count = [&](stage::Node* node) {
    pages += dynamic_cast<VQWebNode*>(node) ? 1 : 0;
    for (stage::Node* child : node->getChildren()) count(child);
  };
  count(web);
  EXPECT_EQ(pages, 1);
  ASSERT_NE(web->getPageNode(), nullptr);

  // Only the window is dismissed. After its closing time it is gone from the card, while the card
  // is neither closing nor has told its owner.
  web->dismiss();
  engine.advance(0.5);
  EXPECT_EQ(card->getChildByTag(VQPolicyNode::kWebTag), nullptr);
  EXPECT_EQ(owner.told, 0) << "the card stays open";
  EXPECT_FALSE(card->isClosing());
}

}  // namespace
