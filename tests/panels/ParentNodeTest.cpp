// The parental gate: the question it draws from the seeded random source,
// the keypad, the moment it reports, and its layout on wide and narrow
// panels of phones and tablets.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "Kestrova/Panels/VQParentNode.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "PanelsFixture.h"
#include "platform/engine/base/Random.h"

namespace panels {
namespace {

// Builds parental gates with a delegate that counts successes, and answers them by tapping the
// keys. The random source is seeded where the factors matter, and the setting for the easy or the
// hard gate is written before the gate is made, because the factors are drawn on creation. The
// later tests repeat over tables of gate sizes and screen densities to check the inner box, the
// keys and the places of the texts. Those only measure, so they leave their gates out of the
// scene, while the tests that touch keys go through gate(), which adds the gate and steps the
// engine.
class Answers : public VQParentNodeDelegate {
 public:
  void didParentControlSuccess() override { ++count; }
  int count = 0;
};

class ParentNodeTest : public PanelsFixture {
 protected:
  VQParentNode* gate(VQParentNodeDelegate* delegate, stage::Size size = {700, 500}) {
    // These are the standard colours, with which the keys keep their default look; another first
    // colour gives them custom ones.
    VQParentNode* g = VQParentNode::create(delegate, size, VQ_MAIN_UI_COLOR, VQ_VERY_LIGHT_COLOR);
    EXPECT_NE(g, nullptr);
    g->setPosition(100, 100);
    scene->addChild(g);
    engine.step();
    return g;
  }
  // Digit keys carry their digit as tag, 0 to 9, and the erase key has kEraseTag. Null means that
  // there is no keypad or no button with that tag.
  static VQButton* key(VQParentNode* g, int tag) {
    stage::Node* keypad = g->getChildByTag(VQParentNode::kKeypadTag);
    return keypad ? dynamic_cast<VQButton*>(keypad->getChildByTag(tag)) : nullptr;
  }
  // Accepts digits only, since the character less '0' is used as the key's tag: '7' becomes 7.
  void type(VQParentNode* g, const std::string& digits) {
    for (char d : digits) tap(key(g, d - '0'));
  }
  // The text on the label, which differs from getTypedAnswer() when nothing is typed: the label
  // then shows "?" and the typed answer is empty.
  static std::string answerShown(VQParentNode* g) {
    return dynamic_cast<stage::Label*>(g->getChildByTag(VQParentNode::kAnswerTag))->getString();
  }
  Answers answers;
};

TEST_F(ParentNodeTest, FactorsLieInTheRangesOfTheGate) {
  for (bool hard : {false, true}) {
    SCOPED_TRACE(hard ? "hard" : "easy");
    setHardGate(hard);
    // Gathers the factors over all seeds. The hard gate draws from 6 to 15 without 10, which is
    // nine values, and the easy one from 3, 4 and 5. A draw that could never reach an end of its
    // range would leave this set too small.
    std::set<int> seen;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
      // Fixed seeds give the same gates on every run, so a failure can be repeated.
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
  // No setting is written in this test. Easy factors end at 5, so 6 or more tells the two gates
  // apart.
  EXPECT_GE(g->getFirstFactor(), 6);
  EXPECT_GE(g->getSecondFactor(), 6);
}

TEST_F(ParentNodeTest, TheProductReportsOnceAtItsLastDigit) {
  setHardGate(true);
  stage::Random::get().seed(42);
  VQParentNode* g = gate(&answers);
  const std::string product = std::to_string(g->getProduct());
  // The smallest hard product is 6 * 6 = 36, so there is a digit to type before the last one. For
  // 143 the test types "14", sees no report, and then types "3".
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
  // The typed answer is frozen once it is right: neither the digits nor the erase key may alter
  // it, and no second report follows.
  EXPECT_EQ(g->getTypedAnswer(), product);
}

TEST_F(ParentNodeTest, LeadingZerosDoNotMatter) {
  setHardGate(false);
  stage::Random::get().seed(7);
  VQParentNode* g = gate(&answers);
  // The answer is compared as a number, so "012" answers 12, but the zero stays in the typed text.
  type(g, "0" + std::to_string(g->getProduct()));
  EXPECT_EQ(answers.count, 1);
  EXPECT_EQ(g->getTypedAnswer(), "0" + std::to_string(g->getProduct()));
}

TEST_F(ParentNodeTest, EraseAndTheEightDigitLimit) {
  setHardGate(false);  // products of 9 to 25: "1111..." never answers
  VQParentNode* g = gate(&answers);
  tap(key(g, VQParentNode::kEraseTag));
  // Erasing with nothing typed does nothing; the "?" is a placeholder and not a character that can
  // be erased.
  EXPECT_EQ(answerShown(g), "?");
  EXPECT_EQ(g->getTypedAnswer(), "");
  type(g, "7");
  EXPECT_EQ(answerShown(g), "7");
  tap(key(g, VQParentNode::kEraseTag));
  EXPECT_EQ(answerShown(g), "?");
  // Eight digits are the most the gate takes. The easy products are 9, 12, 15, 16, 20 and 25, so
  // neither 1 nor 11 answers on the way. The 2 typed next is dropped, and it does not push out an
  // earlier digit, as the erase then shows by leaving seven ones.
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
  // The first colour fills the key and the second fills it while pressed. The label then takes the
  // first colour, so that it still stands out.
  EXPECT_EQ(key7->colors().background, VQ_RED_COLOR);
  EXPECT_EQ(key7->colors().pressed, VQ_VERY_LIGHT_COLOR);
  EXPECT_EQ(key7->colors().pressedLabel, VQ_RED_COLOR);
  EXPECT_EQ(dynamic_cast<stage::Label*>(coloured->getChildByTag(VQParentNode::kAnswerTag))->getTextColor(),
            stage::Color4B(222, 0, 49, 255));
}

TEST_F(ParentNodeTest, KeysStandInAThreeByThreeGridWithZeroAndEraseBelow) {
  VQParentNode* g = gate(&answers, {900, 600});
  const float s = 14.f;
  // Four rows of keys and the three gaps between them fill the height of the inner box. A height
  // of 374 gives (374 - 42) / 4 = 83 for a key and 97 from one key to the next.
  const float keySize = (g->getInnerBox().size.height - 3 * s) / 4.f;
  const float step = keySize + s;
  for (int digit = 1; digit <= 9; ++digit) {
    SCOPED_TRACE(digit);
    VQButton* k = key(g, digit);
    ASSERT_NE(k, nullptr);
    // The 5 is the origin of the keypad. The remainder gives the column and the quotient the row,
    // each from -1 to 1, and y grows upwards: 1 is at the lower left, and 7 at (-1, 1) is at the
    // upper left.
    EXPECT_FLOAT_EQ(k->getPositionX(), step * ((digit - 1) % 3 - 1));
    EXPECT_FLOAT_EQ(k->getPositionY(), step * ((digit - 1) / 3 - 1));
    EXPECT_FLOAT_EQ(k->getContentSize().width, keySize);
  }
  EXPECT_EQ(key(g, 0)->getPosition(), stage::Vec2(-step, -2 * step));
  VQButton* erase = key(g, VQParentNode::kEraseTag);
  EXPECT_FLOAT_EQ(erase->getContentSize().width, 2 * keySize + s);
  // The erase key takes the width of two keys and their gap. With keys of 83 it is 180 wide and
  // stands at 97 - 45 = 52, so it begins at -38, while the 0 key ends at -97 + 41.5 = -55.5.
  EXPECT_FLOAT_EQ(erase->getPositionX(), -step + 2 * step - erase->getContentSize().width / 4.f);
  // The erase key never covers the 0 key.
  EXPECT_GT(erase->getBoundingBox().getMinX(), key(g, 0)->getBoundingBox().getMaxX());
}

TEST_F(ParentNodeTest, HideAllFadesTheLabelsAndTheKeys) {
  VQParentNode* g = gate(&answers);
  g->hideAll(0.3f);
  // A little longer than the fade of 0.3 seconds, so that it has ended when the opacities are
  // read.
  engine.advance(0.35);
  for (stage::Node* child : g->getChildren()) {
    EXPECT_EQ(child->getOpacity(), 0);
    // The keys are children of the keypad, and each node has its own opacity, so a faded keypad
    // alone would not prove that they are hidden.
    for (stage::Node* grandchild : child->getChildren()) EXPECT_EQ(grandchild->getOpacity(), 0);
  }
  // The loops above would also pass on a keypad without keys, so one key is checked by name.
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
  // The density must be known before the base class sets up the device. GetParam() is static, so
  // it can be called this early. The frame is the same for all cases, and only the density makes
  // it a phone or a tablet.
  GateLayoutTest() : PanelsFixture({1024, 768}, GetParam().dpi) {}
};

TEST_P(GateLayoutTest, InnerBoxAndMargin) {
  const LayoutCase& c = GetParam();
  // Makes sure that the case runs on the kind of device it is named after; 200 merely lies between
  // the table's 132 and 400.
  EXPECT_EQ(VQDevice::getInstance()->isTablet(), c.dpi < 200.f);
  Answers answers;
  VQParentNode* g = VQParentNode::create(&answers, c.size, VQ_MAIN_UI_COLOR, VQ_VERY_LIGHT_COLOR);
  ASSERT_NE(g, nullptr);
  // The low tablet gate shows the plain case: 300 is under 0.55 x 768 = 422.4, so only the padding
  // of 24 on each side comes off and the box is 952 x 252.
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
                           // GoogleTest allows only letters, digits and underscores in these
                           // names, so the spaces are replaced. The names must also differ within
                           // the table.
                           std::string name = param.param.name;
                           for (char& ch : name) ch = ch == ' ' ? '_' : ch;
                           return name;
                         });

// Keys keep the size the layout gives them on every gate, low ones too:
// a label taller than its key must not grow the key over its neighbours.
struct KeypadCase {
  const char* name;
  float dpi;
  stage::Size size;
  bool low;  // too low for the usual places of the question, "=" and answer
};

class GateKeypadTest : public PanelsFixture, public ::testing::WithParamInterface<KeypadCase> {
 protected:
  GateKeypadTest() : PanelsFixture({1024, 768}, GetParam().dpi) {}

  // Finds a text that has no tag of its own by its exact wording, among the gate's direct
  // children. Null if no label reads so.
  static stage::Label* labelShowing(VQParentNode* g, const std::string& text) {
    for (stage::Node* child : g->getChildren()) {
      auto* label = dynamic_cast<stage::Label*>(child);
      if (label && label->getString() == text) return label;
    }
    return nullptr;
  }
};

TEST_P(GateKeypadTest, KeysKeepTheirSizeAndNeverOverlap) {
  Answers answers;
  VQParentNode* g = VQParentNode::create(&answers, GetParam().size, VQ_MAIN_UI_COLOR, VQ_VERY_LIGHT_COLOR);
  ASSERT_NE(g, nullptr);
  const float s = 14.f;
  // A narrow gate has small keys: at 600 x 400 the inner box is 200 high, which gives (200 - 42) /
  // 4 = 39.5 for a key and 93 for the erase key.
  const float keySize = (g->getInnerBox().size.height - 3 * s) / 4.f;
  stage::Node* keypad = g->getChildByTag(VQParentNode::kKeypadTag);
  ASSERT_NE(keypad, nullptr);
  std::vector<VQButton*> keys;
  for (int tag : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, VQParentNode::kEraseTag}) {
    auto* k = dynamic_cast<VQButton*>(keypad->getChildByTag(tag));
    ASSERT_NE(k, nullptr) << tag;
    keys.push_back(k);
    SCOPED_TRACE(tag);
    const float width = tag == VQParentNode::kEraseTag ? 2 * keySize + s : keySize;
    EXPECT_FLOAT_EQ(k->getContentSize().width, width);
    EXPECT_FLOAT_EQ(k->getContentSize().height, keySize);
    // The label inside its key, not drawn over the next one.
    const stage::Size label = k->getLabel()->getContentSize();
    EXPECT_LE(label.width, width);
    EXPECT_LE(label.height, keySize);
  }
  for (size_t i = 0; i < keys.size(); ++i) {
    // Starting after i compares each pair once and no key with itself: 55 pairs for the 11 keys.
    // Keys whose edges just touch count as apart.
    for (size_t j = i + 1; j < keys.size(); ++j) {
      const stage::Rect a = keys[i]->getBoundingBox();
      const stage::Rect b = keys[j]->getBoundingBox();
      const bool apart = a.getMaxX() <= b.getMinX() || b.getMaxX() <= a.getMinX() || a.getMaxY() <= b.getMinY() ||
                         b.getMaxY() <= a.getMinY();
      EXPECT_TRUE(apart) << keys[i]->getTag() << " over " << keys[j]->getTag();
    }
  }
}

TEST_P(GateKeypadTest, QuestionEqualsAndAnswerStandInOrderInsideTheGate) {
  Answers answers;
  // A fixed seed keeps the question, and with it the width of its label, the same on every run.
  stage::Random::get().seed(7);
  VQParentNode* g = VQParentNode::create(&answers, GetParam().size, VQ_MAIN_UI_COLOR, VQ_VERY_LIGHT_COLOR);
  ASSERT_NE(g, nullptr);
  // Must match the gate's own wording to the space, for instance "4 x 5", or the label is not
  // found.
  const std::string asked = std::to_string(g->getFirstFactor()) + " x " + std::to_string(g->getSecondFactor());
  stage::Label* question = labelShowing(g, asked);
  stage::Label* equals = labelShowing(g, "=");
  auto* answer = dynamic_cast<stage::Label*>(g->getChildByTag(VQParentNode::kAnswerTag));
  stage::Label* prompt = labelShowing(g, "Child lock is enabled, please answer:");
  ASSERT_TRUE(question && equals && answer && prompt);
  const stage::Rect inner = g->getInnerBox();
  if (!GetParam().low) {
    // Where they fit, the usual places.
    EXPECT_FLOAT_EQ(question->getPositionY(), inner.getMinY() + inner.size.height * 0.6f);
    EXPECT_FLOAT_EQ(equals->getPositionY(), inner.getMinY() + inner.size.height * 0.45f);
    EXPECT_FLOAT_EQ(answer->getPositionY(), inner.getMinY() + inner.size.height * 0.26f);
    return;
  }
  // Low: spread evenly under the prompt, the answer above the keypad's foot,
  // the "=" as far from the question as from the answer, and each text's
  // ink (about 0.7 of its font size high) clear of the next by a few points.
  const float q = question->getPositionY(), e = equals->getPositionY(), a = answer->getPositionY();
  EXPECT_LT(q, prompt->getBoundingBox().getMinY());
  EXPECT_GT(a, inner.getMinY());
  EXPECT_NEAR(q - e, e - a, 0.01);
  // Half of the 0.7, because each text reaches only half its ink towards its neighbour. Two texts
  // of size 20 reach 7 each, so their middles must be more than 7 + 7 + 8 = 22 apart.
  const float ink = 0.35f;
  EXPECT_GT(q - e - ink * (question->getSystemFontSize() + equals->getSystemFontSize()), 8.f);
  EXPECT_GT(e - a - ink * (equals->getSystemFontSize() + answer->getSystemFontSize()), 8.f);
}

// An alert-size window (the board's exit gate) leaves the gate 600 x 340;
// a full window gives 928 x 612.
const KeypadCase kKeypads[] = {
    {"tablet alert", 132.f, {600, 340}, true},         {"tablet narrow", 132.f, {600, 400}, true},
    {"phone alert", 400.f, {600, 340}, true},
    {"tablet wide", 132.f, {928, 612}, false},         {"phone wide", 400.f, {928, 612}, false},
    {"tablet wide and low", 132.f, {1000, 300}, true},
};

INSTANTIATE_TEST_SUITE_P(Keypads, GateKeypadTest, ::testing::ValuesIn(kKeypads),
                         [](const ::testing::TestParamInfo<KeypadCase>& param) {
                           std::string name = param.param.name;
                           for (char& ch : name) ch = ch == ' ' ? '_' : ch;
                           return name;
                         });

}  // namespace
}  // namespace panels
