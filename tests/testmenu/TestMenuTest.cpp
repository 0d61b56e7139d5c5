// The developer test menu on the engine: what its first display shows, the
// items, the redraw on a new frame size and the one-inch ruler.
#include <gtest/gtest.h>

#include "../panels/PanelsFixture.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/VQTest/Cpp/VQColorTests.h"
#include "Kestrova/VQTest/Cpp/VQTestDevice.h"
#include "Kestrova/VQTest/Cpp/VQTestLayer.h"
#include "platform/engine/2d/Menu.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/platform/Device.h"

namespace {

// Fixture that puts the menu scene on the director and reaches its parts through tags and types.
// The item lookups take an index from 0 and add kFirstItemTag to it.
class TestMenuTest : public panels::PanelsFixture {
 protected:
  // Frame and density are parameters so that a derived fixture can run the same helpers on another
  // device.
  explicit TestMenuTest(stage::Size frame = {1024.f, 768.f}, float dpi = 132.f) : PanelsFixture(frame, dpi) {}

  // Finds the layer by type among the scene's children. ADD_FAILURE is used because gtest's ASSERT
  // macros cannot stand in a function that returns a value; the caller gets nullptr and should
  // assert on it.
  VQTestLayer* show() {
    stage::Scene* menu = VQTestLayer::createScene();
    stage::Director::getInstance()->replaceScene(menu);
    engine.step();
    engine.step();
    for (stage::Node* child : menu->getChildren()) {
      if (auto* layer = dynamic_cast<VQTestLayer*>(child)) return layer;
    }
    ADD_FAILURE() << "no test layer";
    return nullptr;
  }
  static stage::Node* background(VQTestLayer* layer) { return layer->getChildByTag(VQTestLayer::kBackgroundTag); }
  // Looked up on each call and not stored, so it gives the current menu after a redraw as well.
  static stage::Menu* items(VQTestLayer* layer) {
    for (stage::Node* child : background(layer)->getChildren()) {
      if (auto* menu = dynamic_cast<stage::Menu*>(child)) return menu;
    }
    return nullptr;
  }
  // A failed ASSERT here ends this helper and not the calling test. The frame after the tap comes
  // before the caller looks at the result.
  void choose(VQTestLayer* layer, int item) {
    stage::Node* menuItem = items(layer)->getChildByTag(VQTestLayer::kFirstItemTag + item);
    ASSERT_NE(menuItem, nullptr);
    tap(menuItem);
    engine.step();
  }
  // The ruler's label is recognised by the word "device" in its text; with no such label the
  // result is empty.
  static std::string inchLabel(VQTestLayer* layer) {
    for (stage::Node* child : background(layer)->getChildren()) {
      auto* label = dynamic_cast<stage::Label*>(child);
      if (label && label->getString().find("device") != std::string::npos) return label->getString();
    }
    return "";
  }
};

TEST_F(TestMenuTest, FirstDisplayShowsNoNodeAndTheVisibleSize) {
  VQTestLayer* layer = show();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer->getTestNode(), nullptr);
  EXPECT_EQ(layer->getMessage(), "");
  // The two blanks after the x belong to the format.
  EXPECT_EQ(layer->getInfo(), "size: 1024 x  768");
  ASSERT_NE(items(layer), nullptr);
  EXPECT_EQ(items(layer)->getChildrenCount(), 9u);
  // Four white corner squares of one padding.
  int corners = 0;
  // Each comparison adds 0 or 1, so the sum is the number of children with the corner tag.
  for (stage::Node* child : background(layer)->getChildren()) corners += child->getTag() == VQTestLayer::kCornerTag;
  EXPECT_EQ(corners, 4);
  // The layer is the one notification listener.
  VQSingleton<VQNotification>::getInstance()->notify("FRAMESIZE");
  // One notification gives one log line; a layer registered twice would log two.
  EXPECT_EQ(logsContaining("VQTestLayer::newNotification FRAMESIZE"), 1);
}

TEST_F(TestMenuTest, ItemsShowTheirNodeOneAtATime) {
  VQTestLayer* layer = show();
  choose(layer, 5);
  EXPECT_NE(dynamic_cast<VQTestDevice*>(layer->getTestNode()), nullptr);
  EXPECT_EQ(layer->getMessage(), "VQTestDevice: some device tests");
  // The device window takes every touch while it is up: item 0 is chosen
  // as its call-back would.
  layer->buttonAction(items(layer)->getChildByTag(VQTestLayer::kFirstItemTag));
  // Item 0 shows no node of its own: it removes the current one and reports "Cleaned".
  EXPECT_EQ(layer->getTestNode(), nullptr);
  EXPECT_EQ(layer->getMessage(), "Cleaned");

  choose(layer, 7);
  stage::Node* first = layer->getTestNode();
  ASSERT_NE(dynamic_cast<VQColorTests*>(first), nullptr);
  // Holds a reference so that the node outlives its removal. Without it getParent() below would
  // read freed memory, and the second node could be given the same address, which would make the
  // comparison meaningless.
  first->retain();
  choose(layer, 7);
  stage::Node* second = layer->getTestNode();
  EXPECT_NE(second, first);
  // No parent means that choosing the same item again took the old node out and did not stack a
  // second one on it.
  EXPECT_EQ(first->getParent(), nullptr);
  first->release();
  EXPECT_EQ(layer->getMessage(), "UI Color tests");
}

TEST_F(TestMenuTest, AFrameSizeChangeRedrawsForTheNewSize) {
  VQTestLayer* layer = show();
  choose(layer, 7);
  stage::Node* before = layer->getTestNode();
  // Kept alive for the same reason: the redraw drops this node, and its address must not be reused
  // before the comparison.
  before->retain();
  VQDevice::getInstance()->updateScreenView(stage::Size(1280.f, 768.f), true);
  // Sent after the device has its new size, since the redraw reads the size from the device.
  VQSingleton<VQNotification>::getInstance()->notify("FRAMESIZE");
  engine.step();
  const stage::Size visible = VQDevice::getInstance()->getWinSize();
  EXPECT_EQ(layer->getInfo(), "size: " + std::to_string(static_cast<int>(visible.width)) + " x  " +
                                  std::to_string(static_cast<int>(visible.height)));
  // The width stays at 1024 and the height follows the frame's shape: 1024 x 768 / 1280 = 614.4,
  // which the cast to int cuts to 614. The check before this one follows the device, this one pins
  // the numbers.
  EXPECT_EQ(layer->getInfo(), "size: 1024 x  614");
  stage::Node* after = layer->getTestNode();
  ASSERT_NE(dynamic_cast<VQColorTests*>(after), nullptr);
  EXPECT_NE(after, before);
  // The node and the background take the exact visible height, not the shortened number of the
  // info text.
  EXPECT_EQ(after->getContentSize().height, visible.height);
  EXPECT_EQ(background(layer)->getContentSize().height, visible.height);
  before->release();
}

TEST_F(TestMenuTest, FrameSizeStormsLeaveOneNodeOfEachItem) {
  VQTestLayer* layer = show();
  for (int item = 0; item < VQTestLayer::kItemCount; ++item) {
    SCOPED_TRACE(item);
    // Calls the action directly, since a window left by an earlier item may take the touches.
    layer->buttonAction(items(layer)->getChildByTag(VQTestLayer::kFirstItemTag + item));
    // Thirty redraws without a frame between them, so nodes waiting for a frame to be cleared
    // would pile up here.
    for (int i = 0; i < 30; ++i) VQSingleton<VQNotification>::getInstance()->notify("FRAMESIZE");
    engine.step();
    int shown = 0;
    for (int tag = 0; tag < VQTestLayer::kItemCount; ++tag) {
      // A shown node carries the tag of its menu item, but as a child of the layer, so this does
      // not find the menu items themselves.
      shown += layer->getChildByTag(VQTestLayer::kFirstItemTag + tag) != nullptr;
    }
    // Item 0 only clears, so no node is left after it; each of the others leaves exactly one tag
    // occupied.
    EXPECT_EQ(shown, item == 0 ? 0 : 1);
    EXPECT_EQ(items(layer)->getChildrenCount(), 9u);
  }
}

TEST_F(TestMenuTest, TheAccelerometerListenerComesAndGoes) {
  VQTestLayer* layer = show();
  layer->addAccelerometerListener();
  EXPECT_TRUE(stage::Device::isAccelerometerEnabled());
  layer->removeAccelerometerListener();
  // The second removal is deliberate: with no listener left, the call has to be harmless.
  layer->removeAccelerometerListener();
  // The setting belongs to the device and not to the layer, so it is switched off by hand before
  // the next test.
  stage::Device::setAccelerometerEnabled(false);
}

class TabletTestMenuTest : public TestMenuTest {
 protected:
  // A 9.7-inch tablet: 2048 x 1536 at 264 dots per inch.
  TabletTestMenuTest() : TestMenuTest({2048.f, 1536.f}, 264.f) {}
};

// The diagonal of 2048 x 1536 is 2560 pixels, and 2560 / 264 = 9.697, which prints as 9.70 with
// two decimals.
TEST_F(TabletTestMenuTest, TheRulerIsOneInchOfTheGlass) {
  VQTestLayer* layer = show();
  EXPECT_EQ(inchLabel(layer), "1\" on 9.70\" device");
  EXPECT_EQ(VQTestLayer::inchText(9.7f), "1\" on 9.70\" device");
  bool found = false;
  for (stage::Node* child : background(layer)->getChildren()) {
    // The ruler is recognised by its height of 4 points. The found flag makes the test fail when
    // no child has that height, where the loop alone would check nothing.
    if (child->getContentSize().height == 4.f) {
      found = true;
      EXPECT_FLOAT_EQ(child->getContentSize().width, VQDevice::getInstance()->oneInchPixelValue());
    }
  }
  EXPECT_TRUE(found);
}

}  // namespace
