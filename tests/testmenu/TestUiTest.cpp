// The widget test node over a test layer with the model loaded: which
// windows each button leaves in the layer, and what clears what.
#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "../panels/PanelsFixture.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/VQTest/Cpp/VQTestUi.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Model/TTSModel.h"
#include "platform/host/testing/RecordingHost.h"

namespace {

// Fixture with the model, the sound and a host activity in place, and the widget node drawn over
// an empty layer. Samples put their windows in that layer, beside the node, except for the
// parents' menu, which goes into the node; the counting helpers keep these places apart.
class TestUiTest : public panels::PanelsFixture {
 protected:
  // The order matters. The singletons outlive a test, so they are reset first; the activity and
  // the version are set before the model is loaded, and the node is made last, when all of these
  // are ready.
  TestUiTest() {
    TTSModel::resetForTesting();
    VQSound::resetForTesting();
    VQSystemContext::getInstance()->setActivity(hostStub.startActivity());
    VQDevice::getInstance()->prepareVersion();
    TTSModel::getInstance()->initAll();
    layer = stage::Node::create();
    scene->addChild(layer);
    node = VQTestUi::create(layer);
    node->resetDraw();
    layer->addChild(node, 10);
    engine.step();
  }
  // Takes the nodes out and runs a frame before the reset, so no window is still in the scene when
  // the model and the sound are set back.
  ~TestUiTest() override {
    scene->removeAllChildren();
    engine.step();
    TTSModel::resetForTesting();
    VQSound::resetForTesting();
  }
  // Buttons are children of the backdrop and are named by their title. An unknown title gives
  // nullptr, but the backdrop itself must exist, so resetDraw() has to have run.
  VQButton* button(const std::string& title) const {
    return dynamic_cast<VQButton*>(node->getChildByTag(VQTestUi::kBackdropTag)->getChildByName(title));
  }
  // For a real touch on the button, followed by a frame. A missing button ends only this helper,
  // so the caller goes on to its own checks.
  void press(const std::string& title) {
    VQButton* b = button(title);
    ASSERT_NE(b, nullptr) << title;
    tap(b);
    engine.step();
  }
  // Counts direct children only, so the layer and the node can be asked separately and a window in
  // the node does not count for the layer.
  int tagged(stage::Node* parent) const {
    int count = 0;
    for (stage::Node* child : parent->getChildren()) count += child->getTag() == VQTestUi::kWindowTag;
    return count;
  }
  // Leaves out the node itself and the tagged windows, so only windows without the tag at the
  // given depth are counted.
  int untagged(int z) const {
    int count = 0;
    for (stage::Node* child : layer->getChildren()) {
      count += child != node && child->getLocalZOrder() == z && child->getTag() != VQTestUi::kWindowTag;
    }
    return count;
  }
  // The name of the tagged window added last.
  std::string taggedName() const {
    std::string name;
    for (stage::Node* child : layer->getChildren()) {
      if (child->getTag() == VQTestUi::kWindowTag) name = child->getName();
    }
    return name;
  }

  // A member and not a local of the constructor, so the host lives as long as the test that uses
  // its activity.
  host::testing::RecordingHost hostStub;
  stage::Node* layer = nullptr;
  VQTestUi* node = nullptr;
};

TEST_F(TestUiTest, ButtonsStandInTwoColumnsFromTheTop) {
  VQButton* alert = button("Alert");
  VQButton* modal = button("ModalNode");
  ASSERT_NE(alert, nullptr);
  ASSERT_NE(modal, nullptr);
  EXPECT_NEAR(alert->getBoundingBox().getMaxY(), 768.f, 0.01f);
  EXPECT_NEAR(alert->getBoundingBox().getMinX(), 2.4f, 0.01f);
  EXPECT_NEAR(modal->getBoundingBox().getMaxX(), 1024.f - 2.4f, 0.01f);
  // One row is a button's height plus the 2.4 point gap, the same value as the side margin.
  const float pitch = alert->getContentSize().height + 2.4f;
  EXPECT_NEAR(button("YesNo")->getPositionY(), alert->getPositionY() - pitch, 0.01f);
  // Eight rows below "Alert", which makes "Import" the ninth row from the top.
  EXPECT_NEAR(button("Import")->getPositionY(), alert->getPositionY() - 8.f * pitch, 0.01f);
}

// A window up takes every touch, so the samples are opened here as their
// buttons' closures open them.
TEST_F(TestUiTest, WhatEachSampleLeavesInTheLayer) {
  // One step and the counts expected after it. The counts are running totals, so a step depends on
  // all the steps before it and cannot be moved or removed alone.
  struct Step {
    const char* what;
    std::function<void()> open;
    int taggedInLayer;
    const char* name;  // of the tagged window, when one is checked
    int untaggedAt12;
    int taggedInNode;
  };
  // The tagged count in the layer, traced: the first five replace each other and stay at 1, two
  // exports and an import raise it to 4, and the popups remove one and add one. Settings leaves it
  // at 4, TestModalScroll removes one and adds an untagged window for 3, the alert swaps one, and
  // the unknown name takes one for 2.
  const Step steps[] = {
      {"Alert", [this] { node->showAlert(); }, 1, "Alert Node", 0, 0},
      // Replaced: one tagged window at a time.
      {"YesNo", [this] { node->showYesNo(); }, 1, "Yes No Node", 0, 0},
      {"RateAlert", [this] { node->showRateAlert(); }, 1, "Rate Alert", 0, 0},
      {"Web Offline", [this] { node->showWebOffline(); }, 1, "Web Node", 0, 0},
      {"ModalNode", [this] { node->testUi("VQModalNode"); }, 1, nullptr, 0, 0},
      // Export and Import do not clear.
      {"Export", [this] { node->showExport(); }, 2, nullptr, 0, 0},
      {"Export again", [this] { node->showExport(); }, 3, nullptr, 0, 0},
      {"Import", [this] { node->showImport(); }, 4, nullptr, 0, 0},
      // Clearing removes one tagged window: the stacked popups stay.
      {"PopupNode Cells", [this] { node->testUi("VQPopupNode Cells"); }, 4, nullptr, 0, 0},
      {"Simple list view", [this] { node->testUi("simple_list_view"); }, 4, nullptr, 0, 0},
      // Untagged at z 12: later samples leave them.
      {"Settings", [this] { node->showSettings(); }, 4, nullptr, 1, 0},
      {"TestModalScroll", [this] { node->testUi("VQTestModalScroll"); }, 3, nullptr, 2, 0},
      // The parents' menu sits in the node itself.
      {"ForParent", [this] { node->showForParent(); }, 3, nullptr, 2, 1},
      {"Alert over it", [this] { node->showAlert(); }, 3, "Alert Node", 2, 1},
      // A name outside the table only removes a tagged window.
      {"unknown", [this] { node->testUi("no such sample"); }, 2, nullptr, 2, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.open();
    engine.step();
    EXPECT_EQ(tagged(layer), s.taggedInLayer);
    // Steps with a null name check the counts only.
    if (s.name) {
      EXPECT_EQ(taggedName(), s.name);
    }
    EXPECT_EQ(untagged(VQTestUi::kUntaggedWindowZ), s.untaggedAt12);
    EXPECT_EQ(tagged(node), s.taggedInNode);
    engine.advance(0.3);
  }
  // The parents' menu goes with the node.
  stage::Node* parents = node->getChildByTag(VQTestUi::kWindowTag);
  ASSERT_NE(parents, nullptr);
  // Holds the menu beyond the removal of its parent, so that isRunning() can still be read below.
  parents->retain();
  node->removeFromParent();
  // Removal may free the node, so the fixture's pointer must not be used again.
  node = nullptr;
  engine.step();
  EXPECT_FALSE(parents->isRunning());
  parents->release();
}

TEST_F(TestUiTest, EachButtonNamesItsSampleAndOpensIt) {
  const std::pair<const char*, const char*> buttons[] = {
      {"Alert", "VQAlertNode test"},         {"YesNo", "VQYesNoNode test"},
      {"Web Offline", "WebNode OFF test"},   {"ModalNode", "VQModalNode test"},
      {"PopupNode", "VQPopupNode test"},     {"PopupNode Classic", "VQPopupNode Classic test"},
      {"Simple list view", "Simple list view"},
  };
  // The label is a text of its own and not the title: pressing "Alert" shows "VQAlertNode test".
  for (const auto& [title, label] : buttons) {
    SCOPED_TRACE(title);
    press(title);
    EXPECT_EQ(node->getLabelString(), label);
    EXPECT_EQ(tagged(layer), 1);
    // The window has to go before the next pass, since it would take the touch meant for the next
    // button.
    layer->removeChildByTag(VQTestUi::kWindowTag, true);
    engine.step();
  }
}

TEST_F(TestUiTest, ACancelledTouchOpensNothing) {
  // A completed press first, so the label holds a known text. It stays when the window is removed,
  // and a cancelled touch that acted after all would change it.
  press("Alert");
  engine.advance(0.3);
  layer->removeChildByTag(VQTestUi::kWindowTag, true);
  engine.step();
  cancelledTouch(button("YesNo"));
  engine.step();
  EXPECT_EQ(node->getLabelString(), "VQAlertNode test");
  EXPECT_EQ(tagged(layer), 0);
}

TEST_F(TestUiTest, ANewDrawFollowsTheWindowSize) {
  VQButton* old = button("Alert");
  // Keeps the old button readable after the redraw has dropped it.
  old->retain();
  VQDevice::getInstance()->updateScreenView(stage::Size(1280.f, 768.f), true);
  node->resetDraw();
  engine.step();
  // Without a parent the old button is out of the tree, so the lookup by title below finds the new
  // one.
  EXPECT_EQ(old->getParent(), nullptr);
  old->release();
  const stage::Vec2 origin = VQDevice::getInstance()->getOrigin();
  const stage::Size visible = VQDevice::getInstance()->getWinSize();
  // The top edge is the origin plus the visible height, because the visible area need not start at
  // 0 after the change.
  EXPECT_NEAR(button("Alert")->getBoundingBox().getMaxY(), origin.y + visible.height, 0.01f);
}

}  // namespace
