#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/FirstUseTime.h"
#include "App/LocaleHelper.h"
#include "Kestrova/Parents/VQForParentNode.h"
#include "Kestrova/Widgets/VQButton.h"
#include "ParentsFixture.h"
#include "platform/engine/label/Label.h"

namespace {

namespace m = host::methods;

class ForParentTest : public ParentsTest {
 protected:
  ForParentTest() {
    hostStub.answer(m::kSendAndroidEmail, host::HostValue(true));
    FirstUseTime::start();
  }
  VQForParentNode* open() {
    VQForParentNode* node = VQForParentNode::createView(VQDevice::getInstance()->getModalTableSize(), false,
                                                        VQ_SCROLL_TITLE_CLOSE, "For Parents", true);
    scene->addChild(node);
    engine.step();
    return node;
  }
  // The button a row holds (Email Us, Rate the App).
  static VQButton* buttonOf(VQCellLayout* cell) {
    for (stage::Node* child : cell->getChildren()) {
      if (auto* button = dynamic_cast<VQButton*>(child)) return button;
    }
    return nullptr;
  }
  static std::string versionLabelOf(VQCellLayout* cell) {
    for (stage::Node* child : cell->getChildren()) {
      if (child->getLocalZOrder() != VQForParentNode::kVersionLabelZ) continue;
      if (auto* label = dynamic_cast<stage::Label*>(child)) return label->getString();
    }
    return "";
  }
};

TEST_F(ForParentTest, NothingIsBuiltBeforeTheRightAnswer) {
  VQForParentNode* node = open();
  EXPECT_TRUE(cellsOf(node).empty());
  answerGate(node, false);
  engine.step();
  EXPECT_TRUE(cellsOf(node).empty());
  answerGate(node);
  engine.step();
  EXPECT_FALSE(cellsOf(node).empty());
}

struct RowsCase {
  const char* name;
  int daysInUse;
  int rows;
  long footer;
  long rate;
};

class ParentRowsTest : public ForParentTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(ParentRowsTest, TheRateRowsComeAfterTwentyDays) {
  engine.clock().advance(GetParam().daysInUse * 86400.0 + 60.0);
  VQForParentNode* node = open();
  answerGate(node);
  engine.step();
  EXPECT_EQ(node->getRowCount(), GetParam().rows);
  EXPECT_EQ(node->getFooterRow(), GetParam().footer);
  EXPECT_EQ(node->getRateRow(), GetParam().rate);
  const std::vector<VQCellLayout*> cells = cellsOf(node);
  ASSERT_EQ(cells.size(), static_cast<size_t>(GetParam().rows));
  EXPECT_EQ(cells[1]->getCellType(), M_CELL_PANE);
  EXPECT_EQ(cells[1]->getTitle(), "Help");
  EXPECT_EQ(cells.back()->getCellType(), M_CELL_FOOTER);
  EXPECT_FLOAT_EQ(cells.back()->getContentSize().height, 94.f * 1.5f);
  EXPECT_FLOAT_EQ(cells[2]->getContentSize().height, 80.f * 1.9f);
  EXPECT_TRUE(node->isHeaderAtIndex(0));
  EXPECT_TRUE(node->isHeaderAtIndex(2));
  EXPECT_EQ(node->isHeaderAtIndex(4), GetParam().rows == 7);
  std::vector<std::string> buttons;
  for (VQCellLayout* cell : cells) {
    if (VQButton* button = buttonOf(cell)) buttons.push_back(button->getTitle());
  }
  const std::vector<std::string> expected =
      GetParam().rows == 7 ? std::vector<std::string>{"Email Us", "Rate the App"} : std::vector<std::string>{"Email Us"};
  EXPECT_EQ(buttons, expected);
}

INSTANTIATE_TEST_SUITE_P(Days, ParentRowsTest,
                         ::testing::Values(RowsCase{"NineteenDays", 19, 5, 4, VQForParentNode::kNoRow},
                                           RowsCase{"TwentyDays", 20, 7, 6, 5}),
                         [](const ::testing::TestParamInfo<RowsCase>& test) { return std::string(test.param.name); });

TEST_F(ForParentTest, TheFooterNamesTheAppAndItsVersion) {
  overrideResource("base/version.txt", "2.4\n");
  VQDevice::getInstance()->prepareVersion();
  VQForParentNode* node = open();
  answerGate(node);
  engine.step();
  EXPECT_EQ(versionLabelOf(cellsOf(node).back()), LocaleHelper::getAppTitle() + " (2.4)");
}

TEST_F(ForParentTest, EmailAndRatingReachTheHost) {
  engine.clock().advance(20 * 86400.0 + 60.0);
  VQForParentNode* node = open();
  answerGate(node);
  engine.step();
  const std::vector<VQCellLayout*> cells = cellsOf(node);
  input.tap(centreOf(buttonOf(cells[node->getEmailRow()])));
  input.tap(centreOf(buttonOf(cells[node->getRateRow()])));
  const auto mails = hostStub.callsTo(m::kSendAndroidEmail);
  ASSERT_EQ(mails.size(), 1u);
  bool addressed = false;
  for (const auto& arg : mails[0].args) addressed = addressed || host::asText(arg) == LocaleHelper::getSupportEmail();
  EXPECT_TRUE(addressed);
  EXPECT_EQ(openedLinks(), (std::vector<std::string>{"market://details?id=com.kestrova.talkboard"}));
}

}  // namespace
