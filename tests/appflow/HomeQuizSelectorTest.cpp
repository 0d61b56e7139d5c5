// The home screen's mode buttons open the word-list selector over the menu:
// the model's two quiz lists, the home layer as its delegates, the music
// paused while it is open and resumed when it closes.
#include <gtest/gtest.h>

#include <filesystem>

#include "AppFlowFixture.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Quiz/QuizList.h"
#include "Screens/WordLists/QuizTableView.h"
#include "Screens/WordLists/QuizTopViewNode.h"

namespace {

namespace m = host::methods;

class HomeQuizSelectorTest : public AppFlowTest,
                             public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(HomeQuizSelectorTest, AModeButtonOpensTheSelectorAndClosingItResumesTheMusic) {
  const auto [button, kind] = GetParam();
  launch();
  HomeLayer* layer = home();
  ASSERT_NE(layer, nullptr);
  hostStub.clearCalls();
  tapChild(button);
  auto* selector = layer->getChildByTag<QuizTopViewNode*>(HomeLayer::kQuizSelectorTag);
  ASSERT_NE(selector, nullptr);
  EXPECT_EQ(layer->getChosenQuizView(), kind);
  EXPECT_EQ(selector->getLocalZOrder(), HomeLayer::kWindowZ);
  EXPECT_EQ(selector->viewNodeDelegate, layer);
  EXPECT_EQ(hostStub.callsTo(m::kPauseMusic).size(), 1u);
  engine.advance(0.5);
  QuizTableView* table = selector->getShownTable();
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(table->getQuizList(), TTSModel::getInstance()->getBuiltInQuiz());
  // The window takes the touches over the menu (a tap where the quiz button
  // lies hits the window's empty part; the practice button's place is a
  // list's row, which would start a run); opening it again replaces it
  // rather than stacking another.
  tapChild(HomeLayer::kQuizButtonTag);
  EXPECT_EQ(layer->getChildByTag(HomeLayer::kQuizSelectorTag), selector);
  layer->showQuizSelection();
  int selectors = 0;
  for (stage::Node* child : layer->getChildren()) selectors += child->getTag() == HomeLayer::kQuizSelectorTag;
  EXPECT_EQ(selectors, 1);
  EXPECT_EQ(layer->getChosenQuizView(), kind);
  auto* again = layer->getChildByTag<QuizTopViewNode*>(HomeLayer::kQuizSelectorTag);
  ASSERT_NE(again, nullptr);
  engine.advance(0.5);
  hostStub.clearCalls();
  again->dismiss();
  engine.advance(0.5);
  EXPECT_EQ(layer->getChildByTag(HomeLayer::kQuizSelectorTag), nullptr);
  EXPECT_EQ(hostStub.callsTo(m::kResumeMusic).size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Modes, HomeQuizSelectorTest,
                         ::testing::Values(std::pair{HomeLayer::kQuizButtonTag, int{HomeLayer::kQuizView}},
                                           std::pair{HomeLayer::kPracticeButtonTag, int{HomeLayer::kPracticeView}},
                                           std::pair{HomeLayer::kScrambledButtonTag,
                                                     int{HomeLayer::kScrambledView}}));

TEST_F(AppFlowTest, AListChosenInTheSelectorFirstSavesTheUsersLists) {
  launch();
  HomeLayer* layer = home();
  ASSERT_NE(layer, nullptr);
  const std::string userFile = VQFileHelper::userPathForFile("My Tavrello Quizzes.xml");
  std::filesystem::remove(userFile);
  layer->showDefaultQuizSelection();
  auto* selector = layer->getChildByTag<QuizTopViewNode*>(HomeLayer::kQuizSelectorTag);
  ASSERT_NE(selector, nullptr);
  engine.advance(0.5);
  QuizList* builtIn = TTSModel::getInstance()->getBuiltInQuiz();
  ASSERT_FALSE(builtIn->getWordLists().empty());
  selector->getShownTable()->useWordListForPlay(builtIn->getWordLists().at(0));
  EXPECT_TRUE(std::filesystem::exists(userFile));
}

}  // namespace
