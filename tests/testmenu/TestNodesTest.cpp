// The button, device and palette nodes of the test menu.
#include <gtest/gtest.h>

#include "../panels/PanelsFixture.h"
#include "Kestrova/VQTest/Cpp/TestColors.h"
#include "Kestrova/VQTest/Cpp/VQColorTests.h"
#include "Kestrova/VQTest/Cpp/VQTestButton.h"
#include "Kestrova/VQTest/Cpp/VQTestButton2.h"
#include "Kestrova/VQTest/Cpp/VQTestDevice.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/label/Label.h"

namespace {

using TestNodesTest = panels::PanelsFixture;

TEST_F(TestNodesTest, ButtonRowsStandAtTheRight) {
  VQTestButton* node = VQTestButton::create();
  ASSERT_NE(node, nullptr);
  // Seven tenths of the 1024 point width, so the left edge is at 1024 - 716.8 = 307.2 and the row
  // ends at the right border.
  EXPECT_FLOAT_EQ(node->getRowSize().width, 716.8f);
  EXPECT_FLOAT_EQ(node->getRowSize().height, 120.f);
  std::vector<float> heights;
  for (stage::Node* child : node->getChildren()) {
    // Only the coloured row panels are measured; other children of the node are passed over.
    if (!dynamic_cast<VQLayerColor*>(child)) continue;
    EXPECT_NEAR(child->getPositionX(), 307.2f, 0.01f);
    EXPECT_FLOAT_EQ(child->getContentSize().width, 716.8f);
    EXPECT_EQ(child->getChildrenCount(), 1u + 1u) << "the panel's own 9-slice and its segmented button";
    heights.push_back(child->getPositionY());
  }
  // Compares count and order together: three rows, the top one added first. They are 180 apart and
  // 120 high, which leaves 60 between two rows.
  EXPECT_EQ(heights, (std::vector<float>{540.f, 360.f, 180.f}));
}

TEST_F(TestNodesTest, ButtonColumnHangsFromTheTop) {
  VQTestButton2* node = VQTestButton2::create();
  ASSERT_NE(node, nullptr);
  // The first button's upper edge is 10 points below the top of the 768 point window, at 758.
  float top = 768.f - 10.f;
  size_t count = 0;
  for (stage::Node* child : node->getChildren()) {
    // The bounding box gives the edges whatever the button's anchor point is.
    const stage::Rect box = child->getBoundingBox();
    EXPECT_NEAR(box.getMinX(), 30.f, 0.01f);
    EXPECT_NEAR(box.getMaxY(), top, 0.01f);
    // The next button starts 10 points below this one. After a button 50 points high the expected
    // edge would go from 758 to 698.
    top = box.getMinY() - 10.f;
    ++count;
  }
  // Fixes the number of buttons, since the loop alone would also accept an empty node.
  EXPECT_EQ(count, 8u);
}

// The two palettes written out by hand, value by value: a drift between the
// named constants and these tables shows here.
TEST_F(TestNodesTest, PalettesMatchTheirTables) {
  using C = stage::Color3B;
  // The order counts, because the comparison goes by index. Some names share a value, such as
  // VQ_MAIN_UI_COLOR and VQ_TITLE_BACK_COLOR, so two swapped entries can show only through their
  // names.
  const VQNamedColors toolkit = {
      {"VQ_MAIN_UI_COLOR", C(147, 183, 51)},          {"VQ_SECOND_UI_COLOR", C(101, 101, 101)},
      {"VQ_TITLE_UI_COLOR", C(255, 255, 255)},        {"VQ_TITLE_BACK_COLOR", C(147, 183, 51)},
      {"VQ_CONTENT_BACK_COLOR", C(246, 246, 249)},    {"VQ_VIEW_TINY_BORDER_COLOR", C(190, 190, 190)},
      {"VQ_VIEW_BACK_ROOTNODE_COLOR", C(30, 30, 30)}, {"VQ_CELLVIEW_BACK_COLOR", C(255, 255, 255)},
      {"VQ_CELLVIEW_HIT_COLOR", C(204, 204, 204)},    {"VQ_CELL_TITLE_COLOR", C(30, 30, 30)},
      {"VQ_CLOSE_UIBT_COLOR", C(255, 255, 255)},      {"VQ_ALMOSTWHITE_COLOR", C(110, 110, 110)},
      {"VQ_ALMOSTDARK_COLOR", C(127, 158, 44)},       {"VQBT_DEF_BORDER_COLOR", C(204, 204, 204)},
      {"VQBT_DEF_BACK_COLOR", C(127, 158, 44)},       {"VQBT_DEF_STRING_COLOR", C(255, 255, 255)},
      {"VQBT_HIT_BORDER_COLOR", C(128, 128, 128)},    {"VQBT_HIT_BACK_COLOR", C(242, 242, 242)},
      {"VQBT_HIT_STRING_COLOR", C(127, 158, 44)},     {"VQBT_SELECTED_BORDER_COLOR", C(204, 204, 204)},
      {"VQBT_SELECTED_BACK_COLOR", C(10, 222, 29)},   {"VQBT_IMAGE_BACK_COLOR", C(102, 102, 102)},
      {"VQBT_WARNING_DEF_BORDER_COLOR", C(204, 204, 204)}, {"VQBT_WARNING_DEF_BACK_COLOR", C(222, 0, 49)},
      {"VQBT_WARNING_DEF_STRING_COLOR", C(255, 255, 255)}, {"VQBT_WARNING_HIT_BORDER_COLOR", C(128, 128, 128)},
      {"VQBT_WARNING_HIT_BACK_COLOR", C(204, 204, 204)},   {"VQBT_WARNING_HIT_STRING_COLOR", C(222, 0, 49)},
      {"VQ_RECORD_BT_UI_COLOR", C(211, 31, 59)},      {"VQ_PLAY_BT_UI_COLOR", C(166, 203, 12)},
      {"VQ_STOP_BT_UI_COLOR", C(90, 85, 165)},
  };
  // A separate palette with its own names. Its thirteen entries fit in a single column of
  // swatches, which the column test relies on.
  const VQNamedColors general = {
      {"VQ_LIGHTGRAY_COLOR", C(179, 179, 179)}, {"VQ_VERY_LIGHT_COLOR", C(242, 242, 242)},
      {"VQ_GRAY_COLOR", C(101, 101, 101)},      {"VQ_DARK_COLOR", C(30, 30, 30)},
      {"VQ_RED_COLOR", C(222, 0, 49)},          {"VQ_ORANGE_COLOR", C(222, 149, 0)},
      {"VQ_GREEN_COLOR", C(10, 222, 29)},       {"VQ_BLUE_COLOR", C(0, 183, 211)},
      {"VQ_PURPLE_COLOR", C(90, 85, 165)},      {"VQ_SUBS_DARK_COLOR", C(20, 49, 143)},
      {"VQ_MESSAGE_COLOR", C(147, 183, 51)},    {"VQ_GREEN_BITDARKER_COLOR", C(127, 158, 44)},
      {"VQ_DARK_GREEN_COLOR", C(53, 79, 25)},
  };
  // The lambda returns void, so it may use ASSERT_EQ. A difference in size ends this call before
  // shown[i] could run past its end, and the second palette is still compared.
  const auto same = [](const VQNamedColors& shown, const VQNamedColors& table) {
    ASSERT_EQ(shown.size(), table.size());
    for (size_t i = 0; i < table.size(); ++i) {
      EXPECT_EQ(shown[i].first, table[i].first);
      // The colours are compared through a bool, so the name is added to the message to tell which
      // entry differs.
      EXPECT_TRUE(shown[i].second == table[i].second) << table[i].first;
    }
  };
  same(VQColorTests::colors(), toolkit);
  same(TestColors::colors(), general);
}

// The swatch's circle tint and its name.
std::pair<stage::Color3B, std::string> swatchOf(stage::Node* swatch) {
  // Starts with the default colour and an empty name, which is what a swatch without a sprite or a
  // label gives back.
  std::pair<stage::Color3B, std::string> out;
  for (stage::Node* child : swatch->getChildren()) {
    if (auto* label = dynamic_cast<stage::Label*>(child)) {
      out.second = label->getString();
    } else if (dynamic_cast<stage::Sprite*>(child)) {
      out.first = child->getColor();
    }
  }
  return out;
}

TEST_F(TestNodesTest, PaletteColumnsHoldTwentyNames) {
  VQColorTests* toolkit = VQColorTests::create();
  ASSERT_NE(toolkit, nullptr);
  const auto& swatches = toolkit->getChildren();
  // The size of the toolkit table above. It is asserted because the loop indexes colors() with the
  // same i.
  ASSERT_EQ(swatches.size(), 31u);
  for (size_t i = 0; i < swatches.size(); ++i) {
    SCOPED_TRACE(i);
    // Indices 0 to 19 make the first column at x 40, and 20 to 30 the second at x 340.
    EXPECT_FLOAT_EQ(swatches.at(i)->getPositionX(), i < 20 ? 40.f : 340.f);
    // Rows are 28 points apart below a 60 point margin: index 0 is at 768 - 60 - 28 = 680, index
    // 19 at 148, and index 20 starts again at 680 in the second column.
    EXPECT_FLOAT_EQ(swatches.at(i)->getPositionY(), 768.f - 60.f - 28.f * static_cast<float>(i % 20 + 1));
    // Swatches keep the order of the table, so child i shows name i.
    EXPECT_EQ(swatchOf(swatches.at(i)).second, VQColorTests::colors()[i].first);
  }
  TestColors* general = TestColors::create();
  ASSERT_NE(general, nullptr);
  EXPECT_EQ(general->getChildrenCount(), 13u);
  for (stage::Node* swatch : general->getChildren()) EXPECT_FLOAT_EQ(swatch->getPositionX(), 40.f);

  stage::Node* grey = VQColorTests::addColor4F("half", stage::Color4F(0.5f, 0.5f, 0.5f, 1.f));
  // 0.5 x 255 is 127.5, and the expected 127 shows that the fraction is cut and not rounded.
  EXPECT_TRUE(swatchOf(grey).first == stage::Color3B(127, 127, 127));
  stage::Node* seeThrough = VQColorTests::addColor4B("alpha", stage::Color4B(1, 2, 3, 0));
  // The alpha of 0 does not reach the tint: only red, green and blue are compared, and they arrive
  // unchanged.
  EXPECT_TRUE(swatchOf(seeThrough).first == stage::Color3B(1, 2, 3));
}

TEST_F(TestNodesTest, DeviceLinesTellTheFrame) {
  // rfind with start position 0 can match only at the beginning, so this means "starts with". The
  // line itself is added to the message, since a bare position would explain little.
  EXPECT_EQ(VQTestDevice::deviceLine().rfind(" - ", 0), 0u) << VQTestDevice::deviceLine();
  EXPECT_NE(VQTestDevice::deviceLine().find(" - 1024x768 - "), std::string::npos) << VQTestDevice::deviceLine();
  EXPECT_NE(VQTestDevice::deviceLine().find("| size:1024x768"), std::string::npos);
  // The first and the last match are at the same position, so the version mark is not repeated in
  // the line.
  EXPECT_EQ(VQTestDevice::appLine().find(" - v:"), VQTestDevice::appLine().rfind(" - v:"));
  VQTestDevice* window = VQTestDevice::create(nullptr);
  ASSERT_NE(window, nullptr);
  // Drawn twice on purpose: the second draw has to replace the first one's backdrop and not add
  // another.
  window->resetDraw();
  window->resetDraw();
  int backdrops = 0;
  for (stage::Node* child : window->getChildren()) backdrops += child->getTag() == VQTestDevice::kBackdropTag;
  EXPECT_EQ(backdrops, 1);
}

}  // namespace
