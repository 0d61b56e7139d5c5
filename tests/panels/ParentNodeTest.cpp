// The parental gate: the question it draws from the seeded random source,
// the keypad, the moment it reports, and its layout on wide and narrow
// panels of phones and tablets.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Kestrova/Panels/VQParentNode.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "PanelsFixture.h"
#include "platform/engine/base/Random.h"

namespace panels {
namespace {

class Answers : public VQParentNodeDelegate {
 public:
  void didParentControlSuccess() override { ++count; }
  int count = 0;
};

class ParentNodeTest : public PanelsFixture {
 protected:
  VQParentNode* gate(VQParentNodeDelegate* delegate, stage::Size size = {700, 500}) {
    VQParentNode* g = VQParentNode::create(delegate, size, VQ_MAIN_UI_COLOR, VQ_VERY_LIGHT_COLOR);
    EXPECT_NE(g, nullptr);
    g->setPosition(100, 100);
    scene->addChild(g);
    engine.step();
    return g;
  }
  static VQButton* key(VQParentNode* g, int tag) {
    stage::Node* keypad = g->getChildByTag(VQParentNode::kKeypadTag);
    return keypad ? dynamic_cast<VQButton*>(keypad->getChildByTag(tag)) : nullptr;
  }
  void type(VQParentNode* g, const std::string& digits) {
    for (char d : digits) tap(key(g, d - '0'));
  }
  static std::string answerShown(VQParentNode* g) {
    return dynamic_cast<stage::Label*>(g->getChildByTag(VQParentNode::kAnswerTag))->getString();
  }
  Answers answers;
};

TEST_F(ParentNodeTest, FactorsLieInTheRangesOfTheGate) {
  for (bool hard : {false, true}) {
    SCOPED_TRACE(hard ? "hard" : "easy");
    setHardGate(hard);
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
      stage::Random::get().seed(seed);
      VQParentNode* g = VQParentNode::create(&answers, {700, 500}, VQ_MAIN_UI_COLOR, VQ_VERY_LIGHT_COLOR);
      for (int f : {g->getFirstFactor(), g->getSecondFactor()}) {
        seen.insert(f);
        EXPECT_GE(f, hard ? 6 : 3);
        EXPECT_LE(f, hard ? 15 : 5);
        EXPECT_NE(f, 10);
      }
      EXPECT_EQ(g->getProduct(), g->getFirstFactor() * g->getSecondFactor());
    }
    EXPECT_EQ(seen.size(), hard ? 9u : 3u);  // every allowed factor comes up
  }
}

TEST_F(ParentNodeTest, AMissingSettingMeansTheHardGate) {
  stage::Random::get().seed(5);
  VQParentNode* g = gate(&answers);
  EXPECT_GE(g->getFirstFactor(), 6);
  EXPECT_GE(g->getSecondFactor(), 6);
}

TEST_F(ParentNodeTest, TheProductReportsOnceAtItsLastDigit) {
  setHardGate(true);
  stage::Random::get().seed(42);
  VQParentNode* g = gate(&answers);
  const std::string product = std::to_string(g->getProduct());
  ASSERT_GE(product.size(), 2u);
  type(g, product.substr(0, product.size() - 1));
  EXPECT_EQ(answers.count, 0);
  EXPECT_EQ(answerShown(g), product.substr(0, product.size() - 1));
  type(g, product.substr(product.size() - 1));
  EXPECT_EQ(answers.count, 1);
  // Keys after the answer change nothing.
  type(g, "12");
  tap(key(g, VQParentNode::kEraseTag));
  EXPECT_EQ(answers.count, 1);
  EXPECT_EQ(g->getTypedAnswer(), product);
}

TEST_F(ParentNodeTest, LeadingZerosDoNotMatter) {
  setHardGate(false);
  stage::Random::get().seed(7);
  VQParentNode* g = gate(&answers);
  type(g, "0" + std::to_string(g->getProduct()));
  EXPECT_EQ(answers.count, 1);
  EXPECT_EQ(g->getTypedAnswer(), "0" + std::to_string(g->getProduct()));
}

TEST_F(ParentNodeTest, EraseAndTheEightDigitLimit) {
  setHardGate(false);  // products of 9 to 25: "1111..." never answers
  VQParentNode* g = gate(&answers);
  tap(key(g, VQParentNode::kEraseTag));
  EXPECT_EQ(answerShown(g), "?");
  EXPECT_EQ(g->getTypedAnswer(), "");
  type(g, "7");
  EXPECT_EQ(answerShown(g), "7");
  tap(key(g, VQParentNode::kEraseTag));
  EXPECT_EQ(answerShown(g), "?");
  type(g, "11111111");
  EXPECT_EQ(answerShown(g), "11111111");
  type(g, "2");
  EXPECT_EQ(answerShown(g), "11111111");
  tap(key(g, VQParentNode::kEraseTag));
  EXPECT_EQ(answerShown(g), "1111111");
  EXPECT_EQ(answers.count, 0);  // a wrong answer is not reported
  // Cancelled touches type nothing.
  cancelledTouch(key(g, 3));
  EXPECT_EQ(g->getTypedAnswer(), "1111111");
}

TEST_F(ParentNodeTest, StandardColoursLeaveTheKeysInTheDefaultLook) {
  VQParentNode* plain = gate(&answers);
  VQButton* seven = key(plain, 7);
  ASSERT_NE(seven, nullptr);
  EXPECT_FALSE(seven->hasCustomColors());
  EXPECT_EQ(seven->getType(), VQ_BT_DEFAULT);
  EXPECT_EQ(seven->getScaleType(), VQ_BT_SCALE_NONE);
  auto* answer = dynamic_cast<stage::Label*>(plain->getChildByTag(VQParentNode::kAnswerTag));
  EXPECT_EQ(answer->getTextColor(), stage::Color4B(10, 222, 29, 255));

  VQParentNode* coloured = VQParentNode::create(&answers, {700, 500}, VQ_RED_COLOR, VQ_VERY_LIGHT_COLOR);
  VQButton* key7 = key(coloured, 7);
  ASSERT_NE(key7, nullptr);
  EXPECT_TRUE(key7->hasCustomColors());
  EXPECT_EQ(key7->colors().background, VQ_RED_COLOR);
  EXPECT_EQ(key7->colors().pressed, VQ_VERY_LIGHT_COLOR);
  EXPECT_EQ(key7->colors().pressedLabel, VQ_RED_COLOR);
  EXPECT_EQ(dynamic_cast<stage::Label*>(coloured->getChildByTag(VQParentNode::kAnswerTag))->getTextColor(),
            stage::Color4B(222, 0, 49, 255));
}

TEST_F(ParentNodeTest, KeysStandInAThreeByThreeGridWithZeroAndEraseBelow) {
  VQParentNode* g = gate(&answers, {900, 600});
  const float s = 14.f;
  const float keySize = (g->getInnerBox().size.height - 3 * s) / 4.f;
  const float step = keySize + s;
  for (int digit = 1; digit <= 9; ++digit) {
    SCOPED_TRACE(digit);
    VQButton* k = key(g, digit);
    ASSERT_NE(k, nullptr);
    EXPECT_FLOAT_EQ(k->getPositionX(), step * ((digit - 1) % 3 - 1));
    EXPECT_FLOAT_EQ(k->getPositionY(), step * ((digit - 1) / 3 - 1));
    EXPECT_FLOAT_EQ(k->getContentSize().width, keySize);
  }
  EXPECT_EQ(key(g, 0)->getPosition(), stage::Vec2(-step, -2 * step));
  VQButton* erase = key(g, VQParentNode::kEraseTag);
  EXPECT_FLOAT_EQ(erase->getContentSize().width, 2 * keySize + s);
  EXPECT_FLOAT_EQ(erase->getPositionX(), -step + 2 * step - erase->getContentSize().width / 4.f);
  // The erase key never covers the 0 key.
  EXPECT_GT(erase->getBoundingBox().getMinX(), key(g, 0)->getBoundingBox().getMaxX());
}

TEST_F(ParentNodeTest, HideAllFadesTheLabelsAndTheKeys) {
  VQParentNode* g = gate(&answers);
  g->hideAll(0.3f);
  engine.advance(0.35);
  for (stage::Node* child : g->getChildren()) {
    EXPECT_EQ(child->getOpacity(), 0);
    for (stage::Node* grandchild : child->getChildren()) EXPECT_EQ(grandchild->getOpacity(), 0);
  }
  EXPECT_EQ(key(g, 4)->getOpacity(), 0);
}

// Wide and narrow gates, on a phone and on a tablet.
struct LayoutCase {
  const char* name;
  float dpi;  // 132: a 1024x768 tablet; 400: a phone
  stage::Size size;
  stage::Size inner;
  float margin;
};

class GateLayoutTest : public PanelsFixture, public ::testing::WithParamInterface<LayoutCase> {
 protected:
  GateLayoutTest() : PanelsFixture({1024, 768}, GetParam().dpi) {}
};

TEST_P(GateLayoutTest, InnerBoxAndMargin) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(VQDevice::getInstance()->isTablet(), c.dpi < 200.f);
  Answers answers;
  VQParentNode* g = VQParentNode::create(&answers, c.size, VQ_MAIN_UI_COLOR, VQ_VERY_LIGHT_COLOR);
  ASSERT_NE(g, nullptr);
  EXPECT_NEAR(g->getInnerBox().size.width, c.inner.width, 0.01);
  EXPECT_NEAR(g->getInnerBox().size.height, c.inner.height, 0.01);
  EXPECT_FLOAT_EQ(g->getMargin(), c.margin);
  // Centred.
  EXPECT_NEAR(g->getInnerBox().origin.x, (c.size.width - c.inner.width) / 2.f, 0.01);
  EXPECT_NEAR(g->getInnerBox().origin.y, (c.size.height - c.inner.height) / 2.f, 0.01);
}

// Tablet (p 24): wide 928 x 612 -> A = 564, but 612 > 0.55 x 768: A = 0.55 x 768 - 48 = 374.4,
// k = 1 - 374.4 / 612, m = 612 k. Narrow 600 x 400: A = 200, k = 0.5, inner (590, 200).
// Phone (p 12): wide 928 x 612 -> A = 588, m = 612 - 588 = 24.
const LayoutCase kLayouts[] = {
    {"tablet wide", 132.f, {928, 612}, {928 - (612 - 374.4f), 612 - (612 - 374.4f)}, 24.f},
    {"tablet narrow", 132.f, {600, 400}, {590, 200}, 3.f},
    {"phone wide", 400.f, {928, 612}, {904, 588}, 12.f},
    {"phone narrow", 400.f, {700, 300}, {690, 150}, 3.f},
    {"tablet wide and low", 132.f, {1000, 300}, {1000 - 48, 300 - 48}, 24.f},
};

INSTANTIATE_TEST_SUITE_P(Layouts, GateLayoutTest, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<LayoutCase>& param) {
                           std::string name = param.param.name;
                           for (char& ch : name) ch = ch == ' ' ? '_' : ch;
                           return name;
                         });

}  // namespace
}  // namespace panels
