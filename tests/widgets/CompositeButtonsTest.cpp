// Segmented rows and complex buttons, driven by real touches, including
// owners that remove them from inside their own callbacks.
#include <string>
#include <vector>

#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQComplexButton.h"
#include "Kestrova/Widgets/VQMultiButton.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "WidgetFixture.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/label/Label.h"

namespace {

using stage::Size;
using stage::Vec2;

// Records each report in order, so a test can check both the index and that there was just one.
// With removeRow set it takes the row out of its parent while the row is still making the call.
struct RowOwner : VQMultiButtonDelegate {
  void multiButtonAndDidIndex(stage::Ref* sender, int index) override {
    senders.push_back(sender);
    indexes.push_back(index);
    // The cast relies on the sender being the row itself, which is a node.
    if (removeRow) static_cast<stage::Node*>(sender)->removeFromParent();
  }
  std::vector<stage::Ref*> senders;
  std::vector<int> indexes;
  bool removeRow = false;
};

struct CardOwner : VQCpButtonDelegate {
  void clicByVQCpButton(VQComplexButton* button) override {
    ++clicks;
    // The scale is read before any removal, because taking the button away may free the overlay
    // with it.
    if (overlay) scaleSeen = overlay->getScale();
    if (removeButton) button->removeFromParent();
  }
  int clicks = 0;
  stage::Node* overlay = nullptr;
  float scaleSeen = 0.f;
  bool removeButton = false;
};

class CompositeButtonsTest : public WidgetTest {
 protected:
  // A row centred on the screen centre.
  VQMultiButton* row(const std::vector<std::string>& texts, bool selectionOn) {
    VQMultiButton* r = VQMultiButton::createWithText(texts, Size(600, 44), selectionOn, 1.f);
    r->setPosition(512, 384);
    scene->addChild(r);
    return r;
  }
  // Segments are tagged with their index, so this finds the current one even after the row has
  // been rebuilt.
  static VQButton* segment(VQMultiButton* r, int index) { return r->getChildByTag<VQButton*>(index); }
  static Vec2 centreOf(VQMultiButton* r, int index) {
    // A segment's position is relative to the row, so the row does the conversion to the world
    // point a tap needs.
    return r->convertToWorldSpace(segment(r, index)->getPosition());
  }
};

TEST_F(CompositeButtonsTest, SegmentsSitSideBySideCentredOnTheRow) {
  const float s = VQDevice::getInstance()->getButtonSpacer();
  // The expected numbers of a real row depend on this spacer, so a different value stops the test
  // here.
  ASSERT_FLOAT_EQ(s, 8.f);
  struct Case {
    std::vector<float> widths;
    float total;
    std::vector<float> centres;
  };
  // Widths 100, 120 and 80 with two gaps of 8 make 316, so the row starts at -158. The centres are
  // -158 + 50 = -108, then -158 + 108 + 60 = 10, then -158 + 236 + 40 = 118. One segment has no
  // gap, and an empty row is 0 wide, not -8.
  for (const Case& c : std::vector<Case>{{{100, 120, 80}, 316, {-108, 10, 118}},
                                         {{50}, 50, {0}},
                                         {{}, 0, {}},
                                         {{10, 10}, 28, {-9, 9}}}) {
    EXPECT_FLOAT_EQ(VQMultiButton::rowWidth(c.widths, s), c.total);
    const std::vector<float> centres = VQMultiButton::segmentCentres(c.widths, s);
    // A size mismatch has to stop the test, as the loop indexes both lists by the same i.
    ASSERT_EQ(centres.size(), c.centres.size());
    for (size_t i = 0; i < centres.size(); ++i) EXPECT_FLOAT_EQ(centres[i], c.centres[i]);
  }

  // A real row follows the same rule over its segments' measured widths.
  VQMultiButton* r = row({"Short", "A bit longer", "Mid"}, true);
  std::vector<float> widths;
  for (int i = 0; i < 3; ++i) {
    VQButton* b = segment(r, i);
    ASSERT_NE(b, nullptr);
    EXPECT_FLOAT_EQ(b->getScale(), 0.9f);
    EXPECT_EQ(b->getType(), VQ_BT_GRAY);
    EXPECT_EQ(b->getLocalZOrder(), 10);
    // The content width does not include the 0.9 scale, and the layout uses it as it is. The row
    // is therefore as wide as the full widths plus two spacers.
    widths.push_back(b->getContentSize().width);
  }
  EXPECT_LT(widths[0], widths[1]);
  EXPECT_FLOAT_EQ(r->getContentSize().width, widths[0] + widths[1] + widths[2] + 2 * s);
  EXPECT_FLOAT_EQ(r->getContentSize().height, 44.f);
  const std::vector<float> centres = VQMultiButton::segmentCentres(widths, s);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(segment(r, i)->getPositionX(), centres[static_cast<size_t>(i)]);
}

TEST_F(CompositeButtonsTest, FinishedTouchWithSelectionOnRebuildsAndReportsOnce) {
  VQMultiButton* r = row({"One", "Two", "Three"}, true);
  RowOwner owner;
  r->delegate = &owner;
  VQButton* before = segment(r, 2);
  // Kept alive across the rebuild. Otherwise the old segment could be freed and a new one made at
  // the same address, and the comparison of pointers would prove nothing.
  before->retain();
  // Worked out before the tap, since the tap replaces the segments.
  const Vec2 at = centreOf(r, 2);
  input.tap(at);
  ASSERT_EQ(owner.indexes, std::vector<int>{2});
  EXPECT_EQ(owner.senders[0], r);
  EXPECT_NE(segment(r, 2), before);  // a new row of segments
  EXPECT_EQ(before->getParent(), nullptr);
  before->release();
  // The rebuilt row shows the selection by colour: the tapped segment has the main colour and the
  // others stay gray.
  EXPECT_EQ(segment(r, 2)->getRendererNormal()->getColor(), VQ_MAIN_UI_COLOR);
  EXPECT_EQ(segment(r, 0)->getRendererNormal()->getColor(), VQ_GRAY_COLOR);
  for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(segment(r, i)->getScale(), 0.9f);
}

TEST_F(CompositeButtonsTest, SelectionOffOnlyReportsAndCancelledTouchesReportNothing) {
  VQMultiButton* r = row({"One", "Two"}, false);
  RowOwner owner;
  r->delegate = &owner;
  VQButton* first = segment(r, 0);
  const Vec2 at = centreOf(r, 0);
  input.tap(at);
  EXPECT_EQ(owner.indexes, std::vector<int>{0});
  // The same pointer shows that the row only reported the touch. Its colour stays gray too, as no
  // selection is kept.
  EXPECT_EQ(segment(r, 0), first);  // not rebuilt
  EXPECT_EQ(first->getRendererNormal()->getColor(), VQ_GRAY_COLOR);
  EXPECT_FLOAT_EQ(first->getScale(), 0.9f);  // back to the row's scale

  owner.indexes.clear();
  // Two ways to abandon a touch: the system cancels it, or the finger leaves the segment and lifts
  // elsewhere.
  input.touchBegin(0, at);
  input.touchCancel(0, at);
  input.touchBegin(0, at);
  input.touchMove(0, {10, 10});
  // The scale is back as soon as the finger has left, before it is lifted.
  EXPECT_FLOAT_EQ(first->getScale(), 0.9f);
  input.touchEnd(0, {10, 10});
  EXPECT_TRUE(owner.indexes.empty());
  EXPECT_FLOAT_EQ(first->getScale(), 0.9f);
}

TEST_F(CompositeButtonsTest, RowRemovedByItsOwnerDuringTheReport) {
  VQMultiButton* r = row({"One", "Two"}, true);
  RowOwner owner;
  // The row goes away in the middle of its own report, after it has rebuilt its segments. Code
  // that runs after the delegate call must not depend on the row still being in the scene.
  owner.removeRow = true;
  r->delegate = &owner;
  input.tap(centreOf(r, 1));
  EXPECT_EQ(owner.indexes, std::vector<int>{1});
  // Only the scene is asked from here on, because the row may no longer exist.
  EXPECT_EQ(scene->getChildrenCount(), 0u);
  // Runs one more frame with the row gone, so anything still scheduled for it would run here.
  engine.step();
}

TEST_F(CompositeButtonsTest, OddRowsStillBuild) {
  // A row without texts is still a valid node, with no children and no width, and selecting an
  // index it lacks does nothing.
  VQMultiButton* empty = VQMultiButton::createWithText({}, Size(300, 44), true, 1.f);
  ASSERT_NE(empty, nullptr);
  EXPECT_EQ(empty->getChildrenCount(), 0u);
  EXPECT_FLOAT_EQ(empty->getContentSize().width, 0.f);
  empty->setButtonSelected(5);  // out of range: nothing selected
  // More pictures than texts: every picture gets a segment.
  VQMultiButton* both = VQMultiButton::createWithBoth(
      {"A"}, {"vqui/vq-slider-circle.png", "vqui/vq-slider-circle.png"}, Size(300, 44), true);
  ASSERT_NE(both, nullptr);
  EXPECT_EQ(both->getChildrenCount(), 2u);
  EXPECT_EQ(segment(both, 0)->getType(), VQ_BT_GRAY_IMAGE_LEFT);
  // Pictures alone, with a requested size.
  VQMultiButton* pics = VQMultiButton::createWithImage({"vqui/vq-slider-circle.png"}, Size(300, 44), Size(80, 0), true);
  ASSERT_NE(pics, nullptr);
  // The requested size is 80 by 0. The width is taken as given, and the zero height falls back to
  // the row's own 44.
  EXPECT_FLOAT_EQ(segment(pics, 0)->getContentSize().width, 80.f);
  EXPECT_FLOAT_EQ(segment(pics, 0)->getContentSize().height, 44.f);
}

TEST_F(CompositeButtonsTest, OverlaysGrowFromTheBaseScaleInTheirName) {
  struct Case {
    std::string name;
    // The scale expected while the finger is down, and the one after it is lifted or cancelled.
    float pressed, resting;
  };
  // The name is read as a number for the resting scale, and a press adds 0.1: "0.8" goes from 0.8
  // to 0.9. Empty, non-numeric, negative and zero names count as 1, so they go to 1.1.
  const std::vector<Case> cases{{"0.8", 0.9f, 0.8f}, {"1.25", 1.35f, 1.25f}, {"", 1.1f, 1.f},
                                {"abc", 1.1f, 1.f},  {"-1", 1.1f, 1.f},      {"0", 1.1f, 1.f}};
  // Each round makes a fresh button, and the rounds differ only in how the touch ends.
  for (bool cancel : {false, true}) {
    VQComplexButton* button = VQComplexButton::createButton(Size(200, 60), "vqui/vq-cuikit-rounded9.png",
                                                            "vqui/vq-slider-circle.png", VQ_MAIN_UI_COLOR,
                                                            stage::Color3B(255, 255, 255), true);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getContentSize(), Size(200, 60));
    button->setPosition(512, 384);
    scene->addChild(button);
    stage::ui::Button* face = button->getButton();
    ASSERT_NE(face, nullptr);
    EXPECT_EQ(face->getColor(), VQ_MAIN_UI_COLOR);
    // The overlay made at creation is the first case.
    std::vector<stage::Node*> overlays{face->getChildByTag(VQComplexButton::kOverlayTag)};
    ASSERT_NE(overlays[0], nullptr);
    // The extra labels share one tag with the created overlay, so a press has to scale every child
    // with that tag and not just the first.
    for (size_t i = 1; i < cases.size(); ++i) {
      stage::Label* label = stage::Label::create();
      face->addChild(label, 2, VQComplexButton::kOverlayTag);
      overlays.push_back(label);
    }
    // The names are given after the overlays have joined the face, so the press has to go by the
    // name they carry at that time.
    for (size_t i = 0; i < cases.size(); ++i) overlays[i]->setName(cases[i].name);
    CardOwner owner;
    button->delegate = &owner;
    const Vec2 at(512, 384);
    input.touchBegin(0, at);
    EXPECT_FLOAT_EQ(face->getScale(), 1.f);  // the button itself never scales
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_FLOAT_EQ(overlays[i]->getScale(), cases[i].pressed) << cases[i].name;
    if (cancel) {
      input.touchCancel(0, at);
    } else {
      input.touchEnd(0, at);
    }
    for (size_t i = 0; i < cases.size(); ++i) EXPECT_FLOAT_EQ(overlays[i]->getScale(), cases[i].resting) << cases[i].name;
    // A cancelled touch restores the scales like a finished one but does not count as a click.
    EXPECT_EQ(owner.clicks, cancel ? 0 : 1);
    button->removeFromParent();
  }
}

TEST_F(CompositeButtonsTest, DelegateHearsTheTouchBeforeTheScaleBackAndMayRemoveTheButton) {
  VQComplexButton* button = VQComplexButton::createButton(Size(200, 60), "vqui/vq-cuikit-rounded9.png",
                                                          "vqui/vq-slider-circle.png", stage::Color3B(255, 255, 255),
                                                          VQ_RED_COLOR, true);
  ASSERT_NE(button, nullptr);
  // The button gets a parent of its own, so its removal can be checked through that parent without
  // touching the button again.
  stage::Node* card = stage::Node::create();
  card->addChild(button);
  button->setPosition(512, 384);
  scene->addChild(card);
  stage::Node* overlay = button->getButton()->getChildByTag(VQComplexButton::kOverlayTag);
  EXPECT_EQ(overlay->getColor(), VQ_RED_COLOR);
  overlay->setName("0.8");
  CardOwner owner;
  owner.overlay = overlay;
  owner.removeButton = true;
  button->delegate = &owner;
  input.tap({512, 384});
  EXPECT_EQ(owner.clicks, 1);
  // The resting scale would be 0.8, so seeing 0.9 proves that the delegate was called while the
  // overlay was still enlarged.
  EXPECT_FLOAT_EQ(owner.scaleSeen, 0.9f);
  EXPECT_EQ(card->getChildrenCount(), 0u);
  engine.step();
}

TEST_F(CompositeButtonsTest, MissingBackgroundLeavesAnEmptyNode) {
  VQComplexButton* button = VQComplexButton::createButton(Size(10, 10), "vqui/missing.png", "", VQ_RED_COLOR,
                                                          VQ_RED_COLOR, false);
  ASSERT_NE(button, nullptr);
  // Creation does not return null when the picture is missing. The node exists without a face, so
  // users of getButton() have to check for null, and the failure is logged once.
  EXPECT_EQ(button->getButton(), nullptr);
  EXPECT_EQ(logsContaining("VQComplexButton::initButton"), 1);
}

}  // namespace
