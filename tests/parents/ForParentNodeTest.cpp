/*
 * Checks the rows, buttons and links of the parents' panel, using the engine, clock and recording
 * host of the shared fixture. A test opens the panel, answers the gate and steps a frame before it
 * looks for cells, because the rows are built only after the right answer. The days since first
 * use decide between five and seven rows, so a test that needs the rate row moves the clock before
 * it opens the panel. The last test hosts the panel in a scroll controller and follows the help
 * page in and back out.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "App/FirstUseTime.h"
#include "App/AppMapper.h"
#include "App/LocaleHelper.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Parents/VQForParentNode.h"
#include "Kestrova/Web/VQScrollWeb.h"
#include "Kestrova/Web/VQWebNode.h"
#include "Kestrova/Widgets/VQButton.h"
#include "ParentsFixture.h"
#include "platform/engine/label/Label.h"

namespace {

namespace m = host::methods;

class ForParentTest : public ParentsTest {
 protected:
  ForParentTest() {
    hostStub.answer(m::kSendAndroidEmail, host::HostValue(true));
    // First use is stamped at the engine's starting time, so whatever a test later adds to the
    // clock counts as days in use.
    FirstUseTime::start();
  }
  VQForParentNode* open() {
    VQForParentNode* node = VQForParentNode::createView(VQDevice::getInstance()->getModalTableSize(), false,
                                                        VQ_SCROLL_TITLE_CLOSE, "For Parents", true);
    scene->addChild(node);
    // One frame runs with the panel in the scene. The gate still covers the content on return, so
    // callers answer it themselves.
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
  // The z-order is tested before the cast, so another label in the cell is not taken for the
  // version. An empty string means that none was found.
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
  // answerGate erases the digits already typed, so the wrong answer above does not run into this
  // one.
  answerGate(node);
  engine.step();
  EXPECT_FALSE(cellsOf(node).empty());
}

// One length of use and the layout it must give. footer and rate are row indexes, and rate is
// kNoRow when that row is absent.
struct RowsCase {
  const char* name;
  int daysInUse;
  int rows;
  long footer;
  long rate;
};

class ParentRowsTest : public ForParentTest, public ::testing::WithParamInterface<RowsCase> {};

TEST_P(ParentRowsTest, TheRateRowsComeAfterTwentyDays) {
  // The extra minute lands just past a whole day: 20 days give 1,728,060 seconds, while 19 days
  // give 1,641,660, short of the 1,728,000 that twenty days need.
  engine.clock().advance(GetParam().daysInUse * 86400.0 + 60.0);
  VQForParentNode* node = open();
  answerGate(node);
  engine.step();
  EXPECT_EQ(node->getRowCount(), GetParam().rows);
  EXPECT_EQ(node->getFooterRow(), GetParam().footer);
  EXPECT_EQ(node->getRateRow(), GetParam().rate);
  const std::vector<VQCellLayout*> cells = cellsOf(node);
  // Stops here on a wrong count, since the lines below index cells[1] and cells[2] and call
  // back().
  ASSERT_EQ(cells.size(), static_cast<size_t>(GetParam().rows));
  EXPECT_EQ(cells[1]->getCellType(), M_CELL_PANE);
  EXPECT_EQ(cells[1]->getTitle(), "Help");
  EXPECT_EQ(cells.back()->getCellType(), M_CELL_FOOTER);
  EXPECT_FLOAT_EQ(cells.back()->getContentSize().height, 94.f * 1.5f);
  EXPECT_FLOAT_EQ(cells[2]->getContentSize().height, 80.f * 1.9f);
  EXPECT_TRUE(node->isHeaderAtIndex(0));
  EXPECT_TRUE(node->isHeaderAtIndex(2));
  // Row 4 is the footer in the short list. In the long one it heads the rate section, with the
  // rate button in row 5 and the footer in row 6.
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
  // Runs once the override is in place and before the panel is opened, so the footer shows 2.4.
  // The newline that ends the file must not reach the label.
  VQDevice::getInstance()->prepareVersion();
  VQForParentNode* node = open();
  answerGate(node);
  engine.step();
  EXPECT_EQ(versionLabelOf(cellsOf(node).back()), LocaleHelper::getAppTitle() + " (2.4)");
}

TEST_F(ForParentTest, EmailAndRatingReachTheHost) {
  // Without the twenty days getRateRow() would be kNoRow, which is no index into cells.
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

// Searches depth first, starting with the node itself, and returns the first web node found or
// null.
VQWebNode* pageIn(stage::Node* node) {
  if (auto* page = dynamic_cast<VQWebNode*>(node)) return page;
  for (stage::Node* child : node->getChildren()) {
    if (VQWebNode* page = pageIn(child)) return page;
  }
  return nullptr;
}

TEST_F(ForParentTest, HelpSlidesInTheLocalPageAndBackRebuildsTheRows) {
  const stage::Size size = VQDevice::getInstance()->getModalTableSize();
  VQScrollController* controller = VQScrollController::create();
  controller->setContentSize(size);
  scene->addChild(controller);
  VQForParentNode* node = VQForParentNode::createView(size, false, VQ_SCROLL_TITLE_CLOSE, "For Parents", true);
  controller->addMainViewAndSubHide(node, false);
  engine.step();
  answerGate(node);
  engine.step();
  const std::vector<VQCellLayout*> before = cellsOf(node);
  ASSERT_GT(before.size(), static_cast<size_t>(node->getHelpRow()));
  input.tap(centreOf(before[node->getHelpRow()]));
  // Gives the slide time to finish, after which the controller holds the help view alone.
  engine.advance(0.3);

  ASSERT_EQ(controller->getViews().size(), 1u) << "the slide has ended";
  auto* help = dynamic_cast<VQScrollWeb*>(controller->getViews().back());
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->getRowId(), static_cast<uint64_t>(node->getHelpRow()));
  EXPECT_EQ(help->getScrollFather(), node);
  EXPECT_EQ(help->getViewType(), node->getViewType());
  VQWebNode* page = pageIn(help);
  ASSERT_NE(page, nullptr);
  // The localized page, found in the resources.
  EXPECT_EQ(AppMapper::localForParentUrl(), "html/popup-help-en.html");
  const std::string file = page->getLocalFile();
  // The expected ending is 24 characters long. The min keeps the subtraction from wrapping on a
  // shorter path, which would make substr throw.
  EXPECT_EQ(file.substr(file.size() - std::min<size_t>(file.size(), 24)), "/html/popup-help-en.html");
  EXPECT_TRUE(page->getPageUrl().empty());

  help->back(false);
  engine.advance(0.3);
  ASSERT_EQ(controller->getViews().size(), 1u);
  EXPECT_EQ(controller->getViews().back(), node);
  EXPECT_EQ(node->getPositionX(), 0.f) << "slid back in";
  EXPECT_EQ(cellsOf(node).size(), before.size()) << "the rows are built again, once";
}

}  // namespace
