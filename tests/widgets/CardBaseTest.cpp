// The card popup base: its size on tablets and phones, the backdrop that
// swallows, the gate and the offline notice, closing once with the owner
// told before the card moves, and a card without an owner staying open.
#include <string>
#include <vector>

#include "Kestrova/Cards/VQToastNode.h"
#include "Kestrova/Panels/VQParentNode.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQComplexButton.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "WidgetFixture.h"
#include "platform/engine/label/Label.h"

namespace {

using stage::Size;
using stage::Vec2;

// A minimal concrete card. It counts the calls to onVQEnter, which is how the gate and offline
// tests tell whether the card has let its content in.
class TestCard : public VQToastNode {
 public:
  static TestCard* create(float scale, bool parental, bool internet) {
    auto* card = new TestCard();
    // The first argument, 0.5, is the share of the height where the two parts meet. The tests rely
    // on it: a card 537.6 high has its separation at 268.8.
    return stage::finishCreate(
        card, card->initVQToastNode(0.5f, scale, parental, internet, "Card title", "vqui/vq-cuikit-rounded9top.png",
                                    "vqui/vq-cuikit-rounded9bot.png", VQ_MAIN_UI_COLOR, stage::Color3B::WHITE,
                                    stage::Color3B(242, 242, 242)));
  }
  void onVQEnter() override { ++entered; }
  int entered = 0;
};

struct Owner : VQViewNodeDelegate {
  void dismissByViewNode(stage::Node* node) override {
    ++told;
    // Position and parent are copied during the call because both change once the card slides
    // away. Reading them afterwards could not show the order of events.
    positionWhenTold = node->getPosition();
    inSceneWhenTold = node->getParent() != nullptr;
  }
  int told = 0;
  // Starts at a value the card does not rest at, so a call that never came cannot pass for y = 0.
  Vec2 positionWhenTold{-1, -1};
  bool inSceneWhenTold = false;
};

class CardBaseTest : public WidgetTest {
 protected:
  // Follows the order a card needs: draw its content, place it one screen height below, add it,
  // then show it. Half a second is enough for it to arrive at y = 0. Its z-order of 3 puts it
  // above the button that the backdrop test adds at 1.
  TestCard* showCard(float scale, bool parental, bool internet) {
    TestCard* card = TestCard::create(scale, parental, internet);
    card->resetDraw();
    card->setPosition(0, -768);
    scene->addChild(card, 3);
    card->selfShow();
    engine.advance(0.5);
    return card;
  }
  // Looks the label up by tag on each call, so a test need not hold a pointer across a title
  // change. The offline notice is found the same way, as it carries the title's tag.
  static stage::Label* titleOf(VQToastNode* card) {
    return card->getCard() ? card->getCard()->getChildByTag<stage::Label*>(VQToastNode::kTitleTag) : nullptr;
  }
  // The close button hangs on the overlay, a direct child of the card node, and not on the panel
  // that getCard() returns. The result is null when either is absent.
  static VQComplexButton* closeOf(VQToastNode* card) {
    stage::Node* overlay = card->getChildByTag(VQToastNode::kOverlayTag);
    return overlay ? overlay->getChildByTag<VQComplexButton*>(VQToastNode::kCloseTag) : nullptr;
  }
  // Returns the first plain button on the panel, or null. The panel must exist already, since
  // getCard() is used unchecked.
  static VQButton* findCardButton(VQToastNode* card) {
    for (stage::Node* child : card->getCard()->getChildren())
      if (auto* button = dynamic_cast<VQButton*>(child)) return button;
    return nullptr;
  }
};

TEST_F(CardBaseTest, CardSizeKeepsOneMarginAndPhonesDrawAtLeast086) {
  const float savedDpi = stage::Director::getInstance()->getOpenGLView()->getDPI();
  struct Case {
    const char* name;
    // The frame's diagonal is 1280 in both cases, so 132 gives about 9.7 inches and 400 gives 3.2.
    float dpi;  // 132: a tablet; 400: a 3.2-inch phone, same frame
    float scale, drawScale, width, height;
  };
  // The same margin is taken from both sides of the frame: 768 * (1 - scale). At 0.7 that is
  // 230.4, giving 1024 - 230.4 = 793.6 by 768 - 230.4 = 537.6. On the phone 0.7 is raised to 0.86,
  // so the margin shrinks to 107.52, while 0.9 is above the minimum and stays.
  for (const Case& c : {Case{"tablet 0.7", 132, 0.7f, 0.7f, 793.6f, 537.6f},
                        Case{"phone 0.7", 400, 0.7f, 0.86f, 916.48f, 660.48f},
                        Case{"phone 0.9 kept", 400, 0.9f, 0.9f, 947.2f, 691.2f},
                        Case{"tablet 0.95", 132, 0.95f, 0.95f, 985.6f, 729.6f}}) {
    SCOPED_TRACE(c.name);
    stage::Director::getInstance()->getOpenGLView()->setDPI(c.dpi);
    // The device data is refreshed after the density changes and before the card is created, so
    // the card is sized for the new density.
    VQDevice::getInstance()->updateScreenView(Size(1024, 768), true);
    TestCard* card = TestCard::create(c.scale, false, false);
    ASSERT_NE(card, nullptr);
    card->resetDraw();
    EXPECT_FLOAT_EQ(card->getDrawScale(), c.drawScale);
    EXPECT_NEAR(card->getInnerSize().width, c.width, 0.01);
    EXPECT_NEAR(card->getInnerSize().height, c.height, 0.01);
    stage::Node* frame = card->getCard();
    ASSERT_NE(frame, nullptr);
    // The frame's origin is the bottom edge of the card, here 384 - 268.8 = 115.2 for the 0.7
    // tablet. Heights inside the card are therefore measured upward from its bottom.
    EXPECT_NEAR(frame->getPositionY(), 384 - c.height / 2, 0.01);
    EXPECT_NEAR(card->getHeightSepar(), c.height * 0.5f, 0.01);
    // A missing button becomes -1, which fails the comparison instead of dereferencing null.
    const float closeScale = closeOf(card) ? closeOf(card)->getScale() : -1.f;
    EXPECT_FLOAT_EQ(closeScale, c.dpi > 200 ? 0.65f : 1.f);
  }
  stage::Director::getInstance()->getOpenGLView()->setDPI(savedDpi);
}

TEST_F(CardBaseTest, TitleIsFadedInAtTheLowerLeftOfTheTopPart) {
  TestCard* card = showCard(0.7f, false, false);
  stage::Label* title = titleOf(card);
  ASSERT_NE(title, nullptr) << "the bitmap font should load";
  EXPECT_TRUE(title->isBitmapFont());
  EXPECT_EQ(title->getString(), "Card title");
  EXPECT_EQ(title->getOpacity(), 255);
  // x is measured from the card's middle, so the left edge is -396.8 and the title starts 24
  // inside it, at -372.8. Its y is 9.6 above the separation: 268.8 + 9.6 = 278.4.
  EXPECT_NEAR(title->getPositionX(), 24 - 793.6f / 2, 0.01);
  EXPECT_NEAR(title->getPositionY(), 0.4f * 24 + 537.6f * 0.5f, 0.01);
  EXPECT_TRUE(card->getChildByTag(VQToastNode::kExtraTag)->isVisible());
  EXPECT_EQ(card->getCard()->getChildByTag(VQToastNode::kGateTag), nullptr);

  // A title change is animated. The old text is still there after 0.1 s, and the new one is fully
  // opaque by 0.8 s.
  card->resetTitle("Another");
  engine.advance(0.1);
  EXPECT_LT(titleOf(card)->getOpacity(), 255) << "the old title fades out first";
  EXPECT_EQ(titleOf(card)->getString(), "Card title");
  engine.advance(0.7);
  ASSERT_NE(titleOf(card), nullptr);
  EXPECT_EQ(titleOf(card)->getString(), "Another");
  EXPECT_EQ(titleOf(card)->getOpacity(), 255);
  // Counted by type and not by tag, because a lookup by tag returns one match and would hide an
  // old title left behind.
  int titles = 0;
  for (stage::Node* child : card->getCard()->getChildren()) titles += dynamic_cast<stage::Label*>(child) != nullptr;
  EXPECT_EQ(titles, 1);

  card->resetTitle("");
  engine.advance(0.7);
  EXPECT_EQ(card->getShownTitle(), "Another") << "an empty text keeps the title";
}

TEST_F(CardBaseTest, BackdropSwallowsTouchesMeantForTheScreenBelow) {
  int below = 0;
  // Centred at 512, 384, the button spans 12 to 1012 by 14 to 754. All three later taps would hit
  // it if nothing lay above.
  VQButton* button = VQButton::buttonWithTitleAndSize("Below", Size(1000, 740), VQ_BT_DEFAULT);
  button->setPosition(512, 384);
  button->addTouchEventListener([&below](stage::Ref*, stage::ui::Widget::TouchEventType t) {
    below += t == stage::ui::Widget::TouchEventType::ENDED;
  });
  scene->addChild(button, 1);
  // This first tap proves that the button reacts, without which an unchanged count later would
  // mean nothing.
  input.tap({512, 384});
  ASSERT_EQ(below, 1) << "the button works without a card";
  TestCard* card = showCard(0.7f, false, false);
  Owner owner;
  card->viewNodeDelegate = &owner;
  // The first and last points lie outside the card, which covers 115.2 to 908.8 by 115.2 to 652.8,
  // and the middle one lies on it.
  for (Vec2 at : {Vec2(20, 20), Vec2(512, 384), Vec2(1000, 740)}) input.tap(at);
  EXPECT_EQ(below, 1);
  EXPECT_EQ(owner.told, 0) << "touching the backdrop or the card does not close it";
}

TEST_F(CardBaseTest, CloseTellsTheOwnerOnceBeforeTheCardMovesThenSlidesAway) {
  TestCard* card = showCard(0.7f, false, false);
  // Sliding away ends with the card leaving the scene, which could free it. This reference keeps
  // it readable until the last checks.
  card->retain();
  Owner owner;
  card->viewNodeDelegate = &owner;
  VQComplexButton* close = closeOf(card);
  ASSERT_NE(close, nullptr);
  card->clicByVQCpButton(nullptr);
  card->clicByVQCpButton(VQComplexButton::createButton(Size(10, 10), "vqui/vq-table-close-circle.png", "",
                                                       stage::Color3B::WHITE, stage::Color3B::WHITE, false));
  EXPECT_EQ(owner.told, 0) << "other or null buttons are ignored";

  // The point is taken while the card is at rest, since the tap sets it on its way out.
  const Vec2 closeAt = close->convertToWorldSpace(Vec2::ZERO);
  input.tap(closeAt);
  EXPECT_EQ(owner.told, 1);
  EXPECT_TRUE(owner.inSceneWhenTold);
  EXPECT_FLOAT_EQ(owner.positionWhenTold.y, 0.f) << "told before the card moves";
  // Both ways of closing are tried again, the button callback and the direct dismissal, and
  // neither may tell the owner twice.
  card->clicByVQCpButton(close);
  card->onDismissNode();
  EXPECT_EQ(owner.told, 1) << "a closing card is closed once";
  engine.advance(0.05);
  EXPECT_FLOAT_EQ(card->getPositionY(), 0.f) << "it waits 0.1 s before sliding";
  engine.advance(0.6);
  EXPECT_EQ(card->getParent(), nullptr);
  EXPECT_EQ(owner.told, 1);
  card->release();
}

TEST_F(CardBaseTest, ACardWithoutOwnerIgnoresItsCloseButton) {
  TestCard* card = showCard(0.7f, false, false);
  // No delegate has been set, so there is nobody to tell. The card must not even enter its closing
  // state, or a later owner could not close it.
  card->clicByVQCpButton(closeOf(card));
  engine.advance(0.6);
  EXPECT_EQ(card->getParent(), scene);
  EXPECT_FALSE(card->isClosing());
}

TEST_F(CardBaseTest, GateShowsOverTheBottomPartAndAnAnswerShowsTheContent) {
  TestCard* card = showCard(0.7f, true, false);
  EXPECT_TRUE(card->isInParentCheckin());
  auto* gate = card->getCard()->getChildByTag<VQParentNode*>(VQToastNode::kGateTag);
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(card->getShownTitle(), "Parental Control");
  // The gate starts at the panel's left edge, -396.8, and is exactly as high as the bottom part,
  // 268.8.
  EXPECT_NEAR(gate->getPositionX(), -793.6f / 2, 0.01);
  EXPECT_NEAR(gate->getContentSize().height, 537.6f * 0.5f, 0.01);
  EXPECT_EQ(card->entered, 0);
  // The right answer is typed as digits from left to right: a product of 56 would be entered as 5,
  // then 6.
  for (char digit : std::to_string(gate->getProduct())) gate->didAddFigure(digit - '0');
  engine.advance(0.15);
  EXPECT_NE(card->getCard()->getChildByTag(VQToastNode::kGateTag), nullptr) << "the gate fades for 0.3 s";
  EXPECT_EQ(card->entered, 0);
  // By now the fade is over: the gate is gone, the content has been entered once and the card's
  // own title has replaced the gate's.
  engine.advance(1.0);
  EXPECT_EQ(card->getCard()->getChildByTag(VQToastNode::kGateTag), nullptr);
  EXPECT_EQ(card->entered, 1);
  EXPECT_EQ(card->getShownTitle(), "Card title");
  ASSERT_NE(titleOf(card), nullptr);
  EXPECT_EQ(titleOf(card)->getString(), "Card title");

  card->resetDraw();
  engine.advance(0.7);
  EXPECT_EQ(card->getCard()->getChildByTag(VQToastNode::kGateTag), nullptr) << "the gate is passed for good";
}

TEST_F(CardBaseTest, OfflineCardShowsTheNoticeAndACloseButtonButNeverTheGate) {
  // The connection is cut before the card is made, because showCard already draws the content.
  setOnline(false);
  TestCard* card = showCard(0.7f, true, true);
  Owner owner;
  card->viewNodeDelegate = &owner;
  EXPECT_EQ(card->getCard()->getChildByTag(VQToastNode::kGateTag), nullptr);
  // Asking for the gate directly must not bring it up either while the card is offline.
  card->doParentalControl();
  EXPECT_EQ(card->getCard()->getChildByTag(VQToastNode::kGateTag), nullptr);
  EXPECT_EQ(card->getShownTitle(), "Internet required");
  stage::Label* notice = titleOf(card);
  ASSERT_NE(notice, nullptr);
  EXPECT_EQ(notice->getString(), "Please check your Internet connection.");
  EXPECT_EQ(notice->getColor(), stage::Color3B(101, 101, 101));
  // Three quarters of the way up the bottom part: 268.8 * 3 / 4 = 201.6.
  EXPECT_NEAR(notice->getPositionY(), 537.6f * 3 * 0.5f / 4, 0.01);
  EXPECT_FALSE(card->getChildByTag(VQToastNode::kExtraTag)->isVisible());
  // This is the plain button on the panel, not the complex one on the overlay that closeOf finds.
  VQButton* close = findCardButton(card);
  ASSERT_NE(close, nullptr);
  EXPECT_EQ(close->getLabel()->getString(), "Close");
  EXPECT_LT(close->getPositionY(), notice->getPositionY());
  input.tap(close->convertToWorldSpaceAR(Vec2::ZERO));
  EXPECT_EQ(owner.told, 1);
  EXPECT_EQ(card->entered, 0);

  setOnline(true);
  // The flags are the same as for the first card, so only the connection can explain the gate.
  TestCard* online = showCard(0.7f, true, true);
  EXPECT_NE(online->getCard()->getChildByTag(VQToastNode::kGateTag), nullptr) << "online, the gate comes";
}

}  // namespace
