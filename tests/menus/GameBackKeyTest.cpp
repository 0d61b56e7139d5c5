// The back key in the game scene: a window open over the board (the options,
// the microphone's explanation, the exit gate, a question) closes first, the
// topmost one, and the board is only left once none is open.
#include "MenusFixture.h"

#include "Kestrova/Windows/VQAlertNode.h"
#include "Kestrova/Windows/VQAlertParentNode.h"
#include "Kestrova/Windows/VQYesNoNode.h"
#include "Screens/GameLayer.h"
#include "platform/testing/InputInjector.h"

namespace menustest {
namespace {

using V = AlphabetView;

class GameBackKeyTest : public MenusFixture {
 protected:
  // A board in the game scene the home screen hands it to.
  MenuTestView* openGame() {
    EXPECT_TRUE(model()->initAll());
    model()->firstBoardDisplay = false;
    MenuTestView* view = MenuTestView::create();
    stage::Scene* scene = GameLayer::createScene();
    auto* layer = scene->getChildByTag<GameLayer*>(GameLayer::kSceneTag);
    EXPECT_NE(view, nullptr);
    EXPECT_NE(layer, nullptr);
    layer->addChild(view, 0, GameLayer::kViewTag);
    layer->initLayer();
    VQSingleton<VQNotification>::getInstance()->setNotificationListener(view);
    model()->addModelListener(view);
    view->modelChanged(AppConstants::TTSNOTIF_RESET_GAME);
    view->willBeActivated();
    stage::Director::getInstance()->runWithScene(scene);
    engine.step(5);
    return view;
  }
  void back() {
    input.pressBack();
    engine.step(30);
  }

  stage::harness::InputInjector input;
};

struct WindowCase {
  const char* name;
  int tag;                  // the window's tag on the board
  size_t permissionAsks;    // requests to the host once it closed
};
void PrintTo(const WindowCase& param, std::ostream* out) { *out << param.name; }

class GameBackKeyWindowTest : public GameBackKeyTest, public ::testing::WithParamInterface<WindowCase> {};

TEST_P(GameBackKeyWindowTest, ClosesTheWindowAndKeepsTheBoard) {
  const WindowCase& param = GetParam();
  MenuTestView* view = openGame();
  if (param.tag == V::kOptionsPaneTag) {
    host.answer(host::methods::kIsPermissionByInt, true);
    AppMapper::setOkToRecord(1);
    tap(view->getChildByTag(V::kOptionsButtonTag));
    ASSERT_NE(paneOf(view), nullptr);
  } else if (param.tag == V::kRecordAlertTag) {
    tap(view->getChildByTag(V::kOptionsButtonTag));
    ASSERT_NE(dynamic_cast<VQAlertNode*>(view->getChildByTag(V::kRecordAlertTag)), nullptr);
  } else {
    tap(view->getChildByTag(V::kBackButtonTag));
    ASSERT_NE(dynamic_cast<VQAlertParentNode*>(view->getChildByTag(V::kExitGateTag)), nullptr);
  }
  engine.step(30);
  back();
  EXPECT_EQ(view->getChildByTag(param.tag), nullptr) << param.name;
  EXPECT_EQ(view->leaves, 0) << "the board stays";
  // Closing it by the key does what its cross does.
  EXPECT_EQ(permissionRequests(), param.permissionAsks);
  // Nothing open: the next back key leaves the board.
  host.answer(host::methods::kIsPermissionByInt, true);
  engine.step(60);
  view->removeChildByTag(V::kOptionsPaneTag, true);
  back();
  EXPECT_EQ(view->leaves, 1);
}

INSTANTIATE_TEST_SUITE_P(Windows, GameBackKeyWindowTest,
                         ::testing::Values(WindowCase{"options", V::kOptionsPaneTag, 0},
                                           WindowCase{"microphone", V::kRecordAlertTag, 1},
                                           WindowCase{"exit gate", V::kExitGateTag, 0}),
                         [](const ::testing::TestParamInfo<WindowCase>& test) {
                           std::string name = test.param.name;
                           for (char& c : name) {
                             if (c == ' ') c = '_';
                           }
                           return name;
                         });

TEST_F(GameBackKeyTest, TheTopmostWindowClosesFirst) {
  host.answer(host::methods::kIsPermissionByInt, true);
  MenuTestView* view = openGame();
  AppMapper::setOkToRecord(1);
  tap(view->getChildByTag(V::kOptionsButtonTag));
  ASSERT_NE(paneOf(view), nullptr);
  // The options' reset question stands over the pane.
  VQYesNoNode* question = VQYesNoNode::create("Reset Quizzes Scores", "Cancel", "Erase", "Sure ?", false);
  ASSERT_NE(question, nullptr);
  view->addChild(question, OptionPopup::kResetQuestionZ, OptionPopup::kResetQuestionTag);
  engine.step(30);
  back();
  EXPECT_EQ(view->getChildByTag(OptionPopup::kResetQuestionTag), nullptr);
  EXPECT_NE(paneOf(view), nullptr) << "the pane under the question stays";
  back();
  EXPECT_EQ(view->getChildByTag(V::kOptionsPaneTag), nullptr);
  EXPECT_EQ(view->leaves, 0);
  back();
  EXPECT_EQ(view->leaves, 1);
}

}  // namespace
}  // namespace menustest
