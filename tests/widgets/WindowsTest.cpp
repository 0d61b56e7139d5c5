// Windows that slide in over a dimmed screen: move types, touches, the
// owner told once, the alerts and questions in them, and the model's alerts.
#include <cmath>
#include <string>
#include <vector>

#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Panels/VQParentNode.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQKeyboard.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Kestrova/Windows/VQAlertNode.h"
#include "Kestrova/Windows/VQAlertParentNode.h"
#include "Kestrova/Windows/VQMessageFullView.h"
#include "Kestrova/Windows/VQModalNode.h"
#include "Kestrova/Windows/VQPopupNode.h"
#include "Kestrova/Windows/VQRateAlert.h"
#include "Kestrova/Windows/VQYesNoNode.h"
#include "Model/TTSModel.h"
#include "WidgetFixture.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/ui/Scale9Sprite.h"

namespace {

using stage::Size;
using stage::Vec2;

// Checks sliding windows by adding them to the running scene, advancing time and reading their
// position, flags and tagged children. Owner is the delegate that a closing window tells: it notes
// the window, whether it still had a parent, and the result if it is a question or a gate. Tests
// set viewNodeDelegate before closing the window by a tap or a call, then advance past the
// slide-out before reading Owner. The static helpers of WindowsTest find a window's dim, gate,
// message and title by tag.
struct Owner : VQViewNodeDelegate {
  void dismissByViewNode(stage::Node* node) override {
    told.push_back(node);
    // Noted before dropWindow can act, since removal clears the parent.
    stillInScene.push_back(node->getParent() != nullptr);
    if (auto* question = dynamic_cast<VQYesNoNode*>(node)) results.push_back(question->hasSuccess());
    if (auto* gate = dynamic_cast<VQAlertParentNode*>(node)) results.push_back(gate->hasSuccess());
    // Kept last, because removing the window may free it and node must not be used afterwards.
    if (dropWindow) node->removeFromParent();
  }
  std::vector<stage::Node*> told;
  std::vector<bool> stillInScene;
  std::vector<bool> results;
  bool dropWindow = false;
};

class WindowsTest : public WidgetTest {
 protected:
  // Gives -1 when the layer or its rectangle is missing, which keeps that apart from 0, a dim that
  // exists but is still transparent.
  static float dimOpacity(VQViewNode* window) {
    auto* dim = dynamic_cast<VQLayerColor*>(window->getChildByTag(VQViewNode::kDimTag));
    stage::Node* rect = dim ? dim->getChildByTag(VQLayerColor::kRectTag) : nullptr;
    return rect ? rect->getOpacity() : -1.f;
  }
  // A button under the windows, in the middle of the screen, counting ends.
  VQButton* buttonBelow(int* ended) {
    // Centred at 512,384, the button covers x 12..1012 and y 14..754, nearly the whole frame, so a
    // tap that a window lets through will be counted.
    VQButton* below = VQButton::buttonWithTitleAndSize("Below", Size(1000, 740), VQ_BT_DEFAULT);
    below->setPosition(512, 384);
    // The pointer is kept by the listener, so the counter has to outlive the taps.
    below->addTouchEventListener([ended](stage::Ref*, stage::ui::Widget::TouchEventType t) {
      *ended += t == stage::ui::Widget::TouchEventType::ENDED;
    });
    scene->addChild(below, 1);
    return below;
  }
  // The gate's right answer typed on its keys.
  static void answerGate(VQParentNode* gate) {
    // Types the product from its first digit on: 42 becomes didAddFigure(4), then didAddFigure(2).
    for (char digit : std::to_string(gate->getProduct())) gate->didAddFigure(digit - '0');
  }
  static VQParentNode* gateOf(VQViewNode* window) {
    stage::Node* content = window->getContentPanel();
    return content ? content->getChildByTag<VQParentNode*>(VQNode::kGateTag) : nullptr;
  }
  // Null while the body has not been drawn, which the gate and resume tests rely on.
  static stage::Label* messageOf(VQViewNode* window) {
    stage::Node* content = window->getContentPanel();
    return content ? content->getChildByTag<stage::Label*>(VQAlertNode::kMessageTag) : nullptr;
  }
  static stage::Label* titleOf(VQViewNode* window) {
    stage::Node* bar = window->getTitleSprite();
    return bar ? bar->getChildByTag<stage::Label*>(VQNode::kTitleLabelTag) : nullptr;
  }
};

TEST_F(WindowsTest, WindowsSlideInWithAFastArrivalAndDimOnlyThen) {
  const float W = 1024, H = 768;
  struct Case {
    int moveType;
    Vec2 start;
    float dim;
  };
  // Types 0 and 1 start one screen height below, at (0, -768); type 2 starts two widths to the
  // right, at (2048, 0). The alert dims to 190, the popups to 140.
  for (const Case& c : std::vector<Case>{{0, {0, -H}, 190}, {1, {0, -H}, 140}, {2, {2 * W, 0}, 140}}) {
    SCOPED_TRACE(c.moveType);
    VQViewNode* window = nullptr;
    if (c.moveType == 0) {
      window = VQAlertNode::create("Title", "Ok", "Message", false);
    } else {
      window = VQPopupNode::createPopupNode(Size(500, 400), Vec2(-48, 48), false,
                                            c.moveType == 2 ? VQ_POPUP_RIGHT : VQ_POPUP_BOTTOM, "");
    }
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getMoveType(), c.moveType);
    EXPECT_FLOAT_EQ(window->getBackgroundOpacity(), c.dim);
    scene->addChild(window, 10);
    // Read before any frame has run, so the window must already be at its start when it is added.
    EXPECT_EQ(window->getPosition(), c.start);
    engine.advance(0.1);
    // Half the time, 1/32 of the way (t^5).
    const Vec2 expected = c.start * (1.f - std::pow(0.5f, 5.f));
    // The slide lasts 0.2 s, so after 0.1 s a start of -768 has come to -744, and 2048 to 1984.
    EXPECT_NEAR(window->getPositionX(), expected.x, 2.f);
    EXPECT_NEAR(window->getPositionY(), expected.y, 2.f);
    EXPECT_EQ(dimOpacity(window), 0.f);
    // The extra frame carries the slide past its end, so the position can be compared exactly with
    // zero.
    engine.advance(0.1 + 1.0 / 60);
    EXPECT_EQ(window->getPosition(), Vec2::ZERO);
    engine.advance(0.05);
    EXPECT_EQ(dimOpacity(window), c.dim);
    window->removeFromParent();
  }
}

TEST_F(WindowsTest, PopupClosesOnOutsideTouchesModalNeverAndNothingBelowFires) {
  int below = 0;
  buttonBelow(&below);
  VQPopupNode* popup = VQPopupNode::createPopupNode(Size(500, 400), Vec2(-48, 48), false, VQ_POPUP_RIGHT, "");
  scene->addChild(popup, 10);
  engine.advance(0.3);
  const stage::Rect inside = popup->getInsideRect();
  // The popup covers x 476..976 and y 48..448: the -48 is measured from the right edge, the 48
  // from the bottom.
  EXPECT_EQ(inside, stage::Rect(1024 - 500 - 48, 48, 500, 400));
  input.tap({inside.getMidX(), inside.getMidY()});
  EXPECT_FALSE(popup->isHiding());
  // Closing takes the popup out of the scene, which may drop the last reference; without this the
  // getParent check would read a freed node.
  popup->retain();
  input.tap({100, 700});
  EXPECT_TRUE(popup->isHiding());
  engine.advance(0.5);
  EXPECT_EQ(popup->getParent(), nullptr);
  popup->release();

  VQModalNode* modal = VQModalNode::createModalNode(Size(928, 672), "Parents", true);
  ASSERT_NE(modal, nullptr);
  ASSERT_NE(modal->getScrollController(), nullptr);
  EXPECT_EQ(modal->getScrollController()->getScrollControllerDelegate(), modal);
  EXPECT_EQ(modal->getScrollMasked()->getContentSize(), Size(928, 672 - 60));
  scene->addChild(modal, 10);
  engine.advance(0.3);
  input.tap({10, 10});  // outside its panel
  input.tap({512, 384});
  EXPECT_FALSE(modal->isHiding());
  modal->scrollAskForDismiss();
  EXPECT_TRUE(modal->isHiding());
  // The counter runs through the whole test, so it covers the taps on and beside both windows.
  EXPECT_EQ(below, 0);
}

TEST_F(WindowsTest, WindowButtonsGetTouchesFirstAndNothingBelowIsTypedInto) {
  int below = 0;
  buttonBelow(&below)->setPosition(512, 600);
  VQKeyboard* entry = VQKeyboard::create(Size(400, 50), "", "Name", 30);
  entry->setPosition(312, 280);  // box x 332..732, y 280..330
  scene->addChild(entry, 2);
  VQAlertNode* alert = VQAlertNode::create("Title", "Ok", "Message", false);
  Owner owner;
  alert->viewNodeDelegate = &owner;
  scene->addChild(alert, 10);
  engine.advance(0.3);
  input.tap({532, 305});  // on the entry under the window
  // No edit was started by the tap, so there is no field to take the text.
  EXPECT_FALSE(input.type("abc"));
  EXPECT_EQ(entry->getEditBox()->getText(), "");
  input.tap({512, 600});
  EXPECT_EQ(below, 0);
  // The window's own button: the alert's Ok (content panel at 212..812 x 184..524).
  input.tap({512, 184 + 124});
  // The tap at (512, 308) also lies on the entry and on the button below, whose area is y 230..970
  // here. The alert hiding while below stays 0 shows that the top window took it.
  EXPECT_TRUE(alert->isHiding());
  engine.advance(0.5);
  EXPECT_EQ(owner.told.size(), 1u);
  EXPECT_EQ(below, 0);
}

TEST_F(WindowsTest, OwnerIsToldOnceBeforeRemovalWhateverTheDismisses) {
  VQYesNoNode* question = VQYesNoNode::create("Title", "No", "Yes", "Sure?", false);
  Owner owner;
  question->viewNodeDelegate = &owner;
  scene->addChild(question, 10);
  question->retain();
  engine.advance(0.3);
  // Repeated closing counts as one: the later calls must neither tell the owner again nor start
  // the slide-out anew.
  question->dismiss();
  question->dismiss();
  question->forceDismiss();
  // A yes during the slide-out of a window closed by "No" changes nothing.
  question->hitYes();
  engine.advance(0.09);
  // Together with the next step this pins the moment: the owner hears between 0.09 and 0.12 s
  // after the first dismiss.
  EXPECT_TRUE(owner.told.empty());
  engine.advance(0.03);
  ASSERT_EQ(owner.told.size(), 1u);
  EXPECT_TRUE(owner.stillInScene[0]);
  // The result was fixed as false by the first dismiss, so the later hitYes does not show.
  EXPECT_EQ(owner.results, std::vector<bool>{false});
  engine.advance(0.5);
  EXPECT_EQ(owner.told.size(), 1u);
  EXPECT_EQ(question->getParent(), nullptr);
  question->release();
}

TEST_F(WindowsTest, OwnerThatDropsTheWindowWhenToldLeavesNothingRunning) {
  VQAlertNode* alert = VQAlertNode::create("Title", "Ok", "Message", false);
  Owner owner;
  owner.dropWindow = true;
  alert->viewNodeDelegate = &owner;
  scene->addChild(alert, 10);
  engine.advance(0.3);
  // The alert is not retained, so it may be freed while telling its owner; from here on only owner
  // and scene are read.
  alert->dismiss();
  engine.advance(0.5);
  EXPECT_EQ(owner.told.size(), 1u);
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // More time after the removal, so that an action left behind would get its chance to run.
  engine.advance(0.5);
}

TEST_F(WindowsTest, YesNoResultsForYesNoAndCross) {
  enum Close { Yes, No, Cross };
  for (Close close : {Yes, No, Cross}) {
    VQYesNoNode* question = VQYesNoNode::create("Title", "No", "Yes", "Sure?", false);
    Owner owner;
    question->viewNodeDelegate = &owner;
    scene->addChild(question, 10);
    engine.advance(0.3);
    stage::Node* content = question->getContentPanel();
    ASSERT_NE(content, nullptr);
    stage::Node* yes = content->getChildByTag(VQYesNoNode::kYesTag);
    stage::Node* no = content->getChildByTag(VQNode::kDismissStringTag);
    ASSERT_NE(yes, nullptr);
    ASSERT_NE(no, nullptr);
    // The content panel is 600 wide, so the buttons stand at a quarter and three quarters of it:
    // 150 and 450.
    EXPECT_NEAR(no->getPositionX(), 150.f, 0.01f);
    EXPECT_NEAR(yes->getPositionX(), 450.f, 0.01f);
    stage::Node* target = close == Yes ? yes : close == No ? no : question->getDismissCrossButton();
    ASSERT_NE(target, nullptr);
    // A node's position is given in its parent's space, so the parent does the conversion; the
    // target itself would count its offset twice.
    input.tap(target->getParent()->convertToWorldSpace(target->getPosition()));
    // Long enough for the window to report and leave before this round's Owner goes out of scope.
    engine.advance(0.5);
    EXPECT_EQ(owner.results, std::vector<bool>{close == Yes}) << close;
  }
}

TEST_F(WindowsTest, GatedAlertDrawsItsBodyOnlyAfterTheAnswer) {
  VQAlertNode* alert = VQAlertNode::create("Reports", "Ok", "Your reports are ready", true);
  scene->addChild(alert, 10);
  engine.advance(0.3);
  // Until the answer is given, the gate's title stands in for the alert's own.
  EXPECT_EQ(titleOf(alert)->getString(), "Parental Control");
  EXPECT_EQ(messageOf(alert), nullptr);
  EXPECT_EQ(alert->getContentPanel()->getChildByTag(VQNode::kDismissStringTag), nullptr);
  VQParentNode* gate = gateOf(alert);
  ASSERT_NE(gate, nullptr);
  answerGate(gate);
  // No time is advanced after the answer, so the body must be drawn within the call that takes the
  // last digit.
  EXPECT_EQ(titleOf(alert)->getString(), "Reports");
  ASSERT_NE(messageOf(alert), nullptr);
  EXPECT_EQ(messageOf(alert)->getString(), "Your reports are ready");
  EXPECT_NE(alert->getContentPanel()->getChildByTag(VQNode::kDismissStringTag), nullptr);

  // The rate question is always gated, with a two-line message.
  VQRateAlert* rate = VQRateAlert::create();
  ASSERT_NE(rate, nullptr);
  // The window was never added to a scene, so its gate has to exist as soon as create returns.
  EXPECT_NE(gateOf(rate), nullptr);
  EXPECT_NE(rate->getMessage().find('\n'), std::string::npos);
}

TEST_F(WindowsTest, GateWindowClosesItselfOnTheRightProduct) {
  VQAlertParentNode* guard = VQAlertParentNode::createAlertParent();
  Owner owner;
  guard->viewNodeDelegate = &owner;
  scene->addChild(guard, 10);
  engine.advance(0.3);
  EXPECT_EQ(titleOf(guard)->getString(), "Parental Control");
  VQParentNode* gate = gateOf(guard);
  ASSERT_NE(gate, nullptr);
  gate->didAddFigure(0);  // "0" is never a product (factors from 3)
  EXPECT_FALSE(guard->isHiding());
  // Takes the 0 back, so that the product is typed into an empty entry.
  gate->didErase();
  answerGate(gate);
  // The last right digit starts the closing at once, before any frame.
  EXPECT_TRUE(guard->isHiding());
  engine.advance(0.5);
  EXPECT_EQ(owner.results, std::vector<bool>{true});

  VQAlertParentNode* closed = VQAlertParentNode::createAlertParent();
  Owner other;
  closed->viewNodeDelegate = &other;
  scene->addChild(closed, 10);
  engine.advance(0.3);
  closed->dismiss();
  answerGate(gateOf(closed));  // too late: the result was fixed
  engine.advance(0.5);
  EXPECT_EQ(other.results, std::vector<bool>{false});
}

TEST_F(WindowsTest, FullMessageViewHasNoCrossAndLongMessagesStayInside) {
  VQMessageFullView* view = VQMessageFullView::create("Something went wrong", false);
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->getDismissCrossButton(), nullptr);
  EXPECT_EQ(titleOf(view)->getString(), "Oops...");

  // Two extremes: no text at all, and a 5000-letter word with no place to break, followed by one
  // of 300.
  for (const std::string& message : {std::string(), std::string(5000, 'w') + " " + std::string(300, 'a')}) {
    VQAlertNode* alert = VQAlertNode::create("Title", "Ok", message, false);
    ASSERT_NE(alert, nullptr);
    stage::Label* label = messageOf(alert);
    ASSERT_NE(label, nullptr);
    const Size content = alert->getContentPanel()->getContentSize();
    // The box is in the content panel's space, so it can be compared with the panel's size without
    // conversion. The alert is in no scene, so this is the layout made by create.
    const stage::Rect box = label->getBoundingBox();
    EXPECT_GE(box.getMinX(), 0.f);
    EXPECT_LE(box.getMaxX(), content.width);
    EXPECT_LE(box.getMaxY(), content.height);
    // The content panel is 340 high, so the message has the 196 units from 144 up to 340.
    EXPECT_GE(box.getMinY(), 124.f + 20.f);  // above the button
  }
  // No delegate is set here; the window must still slide out and remove itself.
  VQAlertNode* none = VQAlertNode::create("Title", "Ok", "No one is told", false);
  scene->addChild(none, 10);
  none->retain();
  none->dismiss();
  engine.advance(0.5);
  EXPECT_EQ(none->getParent(), nullptr);
  none->release();
}

TEST_F(WindowsTest, ModelAlertsAreDrawnOverTheListenerAndRedrawnOnlyWhileShown) {
  // The fixture does not reset the model, so listeners and alerts of an earlier test could still
  // be there.
  TTSModel::resetForTesting();
  TTSModel* model = TTSModel::getInstance();
  stage::Node* screen = stage::Node::create();
  scene->addChild(screen);
  model->addModelListener(screen);
  model->showAlertDialogInModel("Import", "Word List Animals was imported successfully !");
  auto* alert = screen->getChildByTag<VQAlertNode*>(TTSModel::kAlertTag);
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->getLocalZOrder(), TTSModel::kAlertZOrder);
  auto* ok = alert->getContentPanel()->getChildByTag<VQButton*>(VQNode::kDismissStringTag);
  ASSERT_NE(ok, nullptr);
  EXPECT_EQ(ok->getLabel()->getString(), "Ok");
  engine.advance(0.3);

  // Open, then resumed: one label and one button, drawn again.
  alert->getContentPanel()->removeChildByTag(VQAlertNode::kMessageTag);
  model->resumeListener();
  // The label was taken away by hand while the button stayed. One of each afterwards shows that
  // the redraw restores what is missing without doubling what is there.
  int labels = 0, buttons = 0;
  for (stage::Node* child : alert->getContentPanel()->getChildren()) {
    labels += child->getTag() == VQAlertNode::kMessageTag;
    buttons += child->getTag() == VQNode::kDismissStringTag;
  }
  EXPECT_EQ(labels, 1);
  EXPECT_EQ(buttons, 1);

  // Closed (sliding out), then resumed: nothing comes back.
  ok = alert->getContentPanel()->getChildByTag<VQButton*>(VQNode::kDismissStringTag);
  // The button is looked up again because the redraw may have replaced the one found earlier.
  ASSERT_NE(ok, nullptr);
  input.tap(ok->getParent()->convertToWorldSpace(ok->getPosition()));
  EXPECT_TRUE(alert->isHiding());
  // The same removal as before, now during the slide-out: the label staying away shows that a
  // closing alert is not redrawn.
  alert->getContentPanel()->removeChildByTag(VQAlertNode::kMessageTag);
  model->resumeListener();
  EXPECT_EQ(messageOf(alert), nullptr);
  engine.advance(0.5);
  EXPECT_EQ(screen->getChildByTag(TTSModel::kAlertTag), nullptr);
  // A resume after the only alert has gone; there is nothing to draw and it must simply return.
  model->resumeListener();

  // Two alerts, both redrawn; a new listener.
  model->showAlertDialogInModel("A", "one");
  model->showAlertDialogInModel("B", "two");
  // From here on nothing is compared: two alerts at once and a change of listener only have to be
  // got through.
  model->resumeListener();
  model->addModelListener(stage::Node::create());
  model->resumeListener();
  // The model outlives this scene, so it is cleared before the nodes it was given go away.
  TTSModel::resetForTesting();
}

}  // namespace
