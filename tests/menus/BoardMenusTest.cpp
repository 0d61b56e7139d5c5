// The board's corner buttons, the guarded exit, the opening of the options
// pane after the microphone question, and the first-display help.
#include "MenusFixture.h"

#include "Kestrova/Host/VQNatives.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQHelpNode.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Kestrova/Windows/VQAlertNode.h"
#include "Kestrova/Windows/VQAlertParentNode.h"
#include "platform/engine/label/Label.h"

namespace menustest {
namespace {

using V = AlphabetView;

// Opens an AlphabetView, taps its corner buttons and checks which children it then holds, by tag,
// and what the recording host was asked to do. Windows, panes and help layers are found through
// the tags of AlphabetView, so a null child means that the thing is not shown. Time passes through
// engine.step at 60 frames a second, and the delays are checked just before and just after their
// end. spokenTexts and spoke read the host's record, which clearCalls empties between two phases
// of a test.
class BoardMenusTest : public MenusFixture {
 protected:
  // Collects the non-empty text arguments of both speaking calls. The texts are grouped by method,
  // not ordered by time, so the result can tell what was said but not in which order.
  std::vector<std::string> spokenTexts() const {
    std::vector<std::string> texts;
    for (const auto* id : {&host::methods::kStartSpeakingText, &host::methods::kSpeak}) {
      for (const auto& call : host.callsTo(*id)) {
        for (const auto& arg : call.args) {
          const std::string text = host::asText(arg);
          if (!text.empty()) texts.push_back(text);
        }
      }
    }
    return texts;
  }
  bool spoke(const std::string& part) const {
    for (const std::string& text : spokenTexts()) {
      if (text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  // A missing child gives (-1, -1) and not the origin, because the origin is a real outcome here:
  // a lower button goes there when the one above it is gone.
  static stage::Vec2 at(AlphabetView* view, int tag) {
    stage::Node* node = view->getChildByTag(tag);
    return node != nullptr ? node->getPosition() : stage::Vec2(-1, -1);
  }
};

void expectNear(const stage::Vec2& got, const stage::Vec2& want) {
  EXPECT_NEAR(got.x, want.x, 0.01f);
  EXPECT_NEAR(got.y, want.y, 0.01f);
}

// The four buttons in the corners of the visible area, a quarter padding
// past its edges, the lower two under the upper ones.
TEST_F(BoardMenusTest, ButtonsStandInTheCornersOfTheVisibleArea) {
  struct Case {
    stage::Size frame;
    int pixels;  // 60 points in the frame's resolution folder
    stage::Vec2 options, back, speak, erase;
  };
  // 1920 x 1080 shows 1024 x 576 from y 96, buttons at 0.75.
  const Case cases[] = {
      {{1024, 768}, 60, {1000, 735}, {24, 735}, {1000, 669}, {24, 669}},
      {{1920, 1080}, 120, {1007.5f, 646.5f}, {16.5f, 646.5f}, {1007.5f, 595.5f}, {16.5f, 595.5f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.frame.width));
    // Screen and pictures are set before the board is opened, since its buttons are placed and
    // sized from them.
    useScreen(c.frame, 132.f);
    useButtonPictures(c.pixels);
    MenuTestView* view = openBoard();
    expectNear(at(view, V::kOptionsButtonTag), c.options);
    expectNear(at(view, V::kBackButtonTag), c.back);
    expectNear(at(view, V::kSpeakButtonTag), c.speak);
    expectNear(at(view, V::kEraseButtonTag), c.erase);
    for (int tag : {V::kOptionsButtonTag, V::kBackButtonTag, V::kSpeakButtonTag, V::kEraseButtonTag}) {
      ASSERT_NE(view->getChildByTag(tag), nullptr);
      EXPECT_EQ(view->getChildByTag(tag)->getLocalZOrder(), V::kMenuZ);
    }
    // The size covers one button across and two upwards, plus 2.4 each way: 62.4 x 122.4 at full
    // scale and 47.4 x 92.4 at 0.75.
    const float s = c.frame.width == 1024 ? 1.f : 0.75f;
    EXPECT_NEAR(view->menuLeftSize().width, 60 * s + 2.4f, 0.01f);
    EXPECT_NEAR(view->menuLeftSize().height, 120 * s + 2.4f, 0.01f);
    // A tag that belongs to no button falls back to the origin.
    EXPECT_EQ(view->positionToShowButton(12345), stage::Vec2::ZERO);
    // Without the button above, the lower one goes to the origin.
    view->closeSettingsMenu();
    // Speak takes its place from the options button, which closeSettingsMenu has just removed.
    // Adding it again must still work, though it lands at the origin.
    EXPECT_EQ(view->positionToShowButton(V::kSpeakButtonTag), stage::Vec2::ZERO);
    view->addSpeakButton();
    EXPECT_EQ(at(view, V::kSpeakButtonTag), stage::Vec2::ZERO);
  }
}

TEST_F(BoardMenusTest, AButtonWithoutItsPictureShowsItsNameAndStillActs) {
  // An unreadable picture ahead of the app's.
  const std::string folder = engine.writablePath() + "broken/";
  // The file exists, so the search finds it, but its content can't be decoded. That is a different
  // case from a missing picture, and the folder must be in the search path before the board loads
  // its buttons.
  std::filesystem::create_directories(folder + "ui");
  std::ofstream(folder + "ui/speak-button.png") << "not a picture";
  stage::FileUtils::getInstance()->addSearchPath(folder, true);
  MenuTestView* view = openBoard();
  auto* speak = dynamic_cast<VQButton*>(view->getChildByTag(V::kSpeakButtonTag));
  ASSERT_NE(speak, nullptr);
  EXPECT_EQ(speak->getTitle(), "Speak");
  EXPECT_GE(logsContaining("can not load ui/speak-button.png"), 1);
  tap(speak);
  // This is the text spoken for an empty board, so hearing it proves that the button with a title
  // in place of a picture still reaches its action.
  EXPECT_TRUE(spoke("Please drag some letters to the board"));
}

TEST_F(BoardMenusTest, WithTheExitGateTheBoardStaysUntilTheGateIsAnswered) {
  MenuTestView* view = openBoard();
  ASSERT_TRUE(model()->getHeavyProcessBoolVQSetting(AppConstants::ExitParentalGate));  // on by default
  tap(view->getChildByTag(V::kBackButtonTag));
  auto* gate = dynamic_cast<VQAlertParentNode*>(view->getChildByTag(V::kExitGateTag));
  ASSERT_NE(gate, nullptr);
  EXPECT_EQ(gate->getLocalZOrder(), 1005);
  // A full second passes, so a board that left after a delay would be noticed as well.
  engine.step(60);
  EXPECT_EQ(view->leaves, 0);
  // Its cross: the board stays.
  gate->dismiss();
  engine.step(30);
  EXPECT_EQ(view->getChildByTag(V::kExitGateTag), nullptr);
  EXPECT_EQ(view->leaves, 0);
  // Answered: the board is left, once.
  tap(view->getChildByTag(V::kBackButtonTag));
  gate = dynamic_cast<VQAlertParentNode*>(view->getChildByTag(V::kExitGateTag));
  ASSERT_NE(gate, nullptr);
  // Keeps the gate alive after the view has let go of it, because it is used again below. The
  // release at the end balances this.
  gate->retain();
  gate->didParentControlSuccess();
  // The second success stands for a repeated answer. Neither it nor the later dismissByViewNode
  // may leave the board a second time.
  gate->didParentControlSuccess();
  engine.step(30);
  EXPECT_EQ(view->leaves, 1);
  view->dismissByViewNode(gate);
  EXPECT_EQ(view->leaves, 1);
  gate->release();
}

TEST_F(BoardMenusTest, WithoutTheGateTheDimmedQuestionLeavesOnItsButtonOnly) {
  MenuTestView* view = openBoard();
  setting(AppConstants::ExitParentalGate, stage::Value(false));
  // Taken before the tap, because the tap removes the back button and the question's button must
  // appear at the same place.
  const stage::Vec2 backPlace = at(view, V::kBackButtonTag);
  tap(view->getChildByTag(V::kBackButtonTag));
  EXPECT_EQ(view->getChildByTag(V::kBackButtonTag), nullptr);
  ASSERT_TRUE(view->isExitQuestionShown());
  expectNear(at(view, V::kQuestionBackTag), backPlace);
  auto* dim = dynamic_cast<VQLayerColor*>(view->getChildByTag(V::kExitDimTag));
  ASSERT_NE(dim, nullptr);
  stage::Node* shade = dim->getChildByTag(VQLayerColor::kRectTag);
  ASSERT_NE(shade, nullptr);
  // Read right after the tap, with the fade still under way. Twenty frames, a third of a second,
  // are enough for it to reach 190.
  EXPECT_LT(shade->getOpacity(), 120);  // fading in
  engine.step(20);
  EXPECT_EQ(shade->getOpacity(), 190);
  EXPECT_EQ(dim->getLocalZOrder(), 1005);

  // A touch elsewhere (on a key) closes it and reaches nothing below.
  const int touchesBefore = view->touchesBegan;
  tap(keyOf(view, "m"));
  EXPECT_EQ(view->touchesBegan, touchesBefore);
  EXPECT_FALSE(view->isExitQuestionShown());
  EXPECT_EQ(view->getChildByTag(V::kExitDimTag), nullptr);
  ASSERT_NE(view->getChildByTag(V::kBackButtonTag), nullptr);
  EXPECT_EQ(view->leaves, 0);

  // Asked again and answered by its button: left once, however often tapped.
  tap(view->getChildByTag(V::kBackButtonTag));
  stage::Node* question = view->getChildByTag(V::kQuestionBackTag);
  ASSERT_NE(question, nullptr);
  // The first tap may remove the question from the view, so it is retained to be there for the
  // second one.
  question->retain();
  tap(question);
  tap(question);
  question->release();
  EXPECT_EQ(view->leaves, 1);
}

TEST_F(BoardMenusTest, LeavingStopsTheSpeechAndSlidesHomeOnce) {
  MenuTestView* view = openBoard();
  setting(AppConstants::ExitParentalGate, stage::Value(false));
  view->realBackHome = true;
  tap(view->getChildByTag(V::kBackButtonTag));
  // Empties the record so that the stop counted below can only come from answering the question.
  host.clearCalls();
  stage::Node* question = view->getChildByTag(V::kQuestionBackTag);
  ASSERT_NE(question, nullptr);
  // Worked out beforehand, as the question may be gone after the first touch.
  const stage::Vec2 point = question->getParent()->convertToWorldSpace(question->getPosition());
  // Two complete touches with different ids and no frame between them, as a fast double tap would
  // send. The board must be left once and speech stopped once.
  stage::TouchInput::touchesBegan({{1, point}});
  stage::TouchInput::touchesEnded({{1, point}});
  stage::TouchInput::touchesBegan({{2, point}});
  stage::TouchInput::touchesEnded({{2, point}});
  engine.step();
  EXPECT_EQ(view->leaves, 1);
  EXPECT_EQ(host.callsTo(host::methods::kStopSpeaking).size(), 1u);
}

// ---- Options and the microphone ----

TEST_F(BoardMenusTest, TheFirstTapExplainsTheMicrophoneAndOnlyClosingItAsksTheHost) {
  MenuTestView* view = openBoard();
  // The explanation depends on this setting still being 1, so the test stops here if it is not.
  ASSERT_EQ(model()->getInnerSettingInt(AppConstants::educateuserrecordaudio), 1);
  tap(view->getChildByTag(V::kOptionsButtonTag));
  auto* alert = dynamic_cast<VQAlertNode*>(view->getChildByTag(V::kRecordAlertTag));
  ASSERT_NE(alert, nullptr);
  EXPECT_EQ(alert->getLocalZOrder(), V::kWindowZ);
  EXPECT_EQ(alert->getMessage(), "Recording audio lets you record your own voice saying a word (an exception). "
                                 "The next question asks for the microphone.");
  EXPECT_EQ(view->getChildByTag(V::kOptionsPaneTag), nullptr);
  EXPECT_EQ(permissionRequests(), 0u);
  // The setting changes as soon as the explanation is shown, not when it is closed. Loading the
  // user data again then shows that the 0 was saved and not just held in memory.
  EXPECT_EQ(model()->getInnerSettingInt(AppConstants::educateuserrecordaudio), 0);
  model()->initUserData();  // what the file holds
  EXPECT_EQ(model()->getInnerSettingInt(AppConstants::educateuserrecordaudio), 0);

  alert->dismiss();
  engine.step(30);
  EXPECT_EQ(permissionRequests(), 1u);
  // The request has been made, but the host has not answered yet, so the pane must stay closed.
  EXPECT_EQ(view->getChildByTag(V::kOptionsPaneTag), nullptr);
}

TEST_F(BoardMenusTest, EitherAnswerOfTheHostReopensTheOptionsHalfASecondLaterWithoutAsking) {
  for (int granted : {1, 0}) {
    SCOPED_TRACE(granted);
    MenuTestView* view = openBoard();
    // Marks the explanation as already given, so the tap goes straight to the host's question.
    model()->setInnerSettingInt(AppConstants::educateuserrecordaudio, 0);
    AppMapper::setOkToRecord(-1);
    tap(view->getChildByTag(V::kOptionsButtonTag));
    ASSERT_EQ(permissionRequests(), 1u);
    EXPECT_EQ(view->getChildByTag(V::kOptionsPaneTag), nullptr);
    vqnatives::cppPermissionResult(0, granted);
    // 27 frames are 0.45 s and the 6 that follow make 0.55 s, so the two checks lie on either side
    // of the half second.
    engine.step(27);  // 0.45 s
    EXPECT_EQ(view->getChildByTag(V::kOptionsPaneTag), nullptr);
    engine.step(6);
    EXPECT_NE(paneOf(view), nullptr);
    EXPECT_EQ(view->getChildByTag(V::kOptionsPaneTag)->getLocalZOrder(), V::kWindowZ);
    // Still one request: opening the pane after the answer must not ask again, even when the
    // answer was a refusal.
    EXPECT_EQ(permissionRequests(), 1u);
    EXPECT_EQ(AppMapper::isOkToRecord(), granted == 1);
    // The next round expects exactly one request again, so those of this round have to go.
    host.clearCalls();
  }
}

TEST_F(BoardMenusTest, ARefusedOrUnansweredRequestAsksAgainAtTheNextTapAndOpensNothing) {
  MenuTestView* view = openBoard();
  model()->setInnerSettingInt(AppConstants::educateuserrecordaudio, 0);
  AppMapper::setOkToRecord(0);
  tap(view->getChildByTag(V::kOptionsButtonTag));
  // A second is twice the delay after which an answer would open the pane, so nothing is merely
  // late.
  engine.step(60);
  EXPECT_EQ(permissionRequests(), 1u);
  EXPECT_EQ(view->getChildByTag(V::kOptionsPaneTag), nullptr);
  EXPECT_EQ(view->getChildByTag(V::kRecordAlertTag), nullptr);
  // No answer came: the next tap asks again.
  tap(view->getChildByTag(V::kOptionsButtonTag));
  EXPECT_EQ(permissionRequests(), 2u);
  EXPECT_EQ(view->getChildByTag(V::kOptionsPaneTag), nullptr);
}

TEST_F(BoardMenusTest, TwoGrantsWithinHalfASecondOpenThePaneOnce) {
  MenuTestView* view = openBoard();
  vqnatives::cppPermissionResult(0, 1);
  // The second grant comes at 0.3 s and starts the wait again. After 27 more frames 0.75 s have
  // passed since the first grant but only 0.45 s since the second, and the pane is still closed.
  // Six more frames open it.
  engine.step(18);
  vqnatives::cppPermissionResult(0, 1);
  engine.step(27);
  EXPECT_EQ(view->getChildByTag(V::kOptionsPaneTag), nullptr);
  engine.step(6);
  ASSERT_NE(paneOf(view), nullptr);
  int popups = 0;
  // Children are counted one by one because getChildByTag returns a single match and would hide a
  // second pane.
  for (stage::Node* child : view->getChildren()) popups += child->getTag() == V::kOptionsPaneTag ? 1 : 0;
  EXPECT_EQ(popups, 1);
}

TEST_F(BoardMenusTest, AllowedRecordingOpensThePaneAtOnceAndItTakesEveryTouch) {
  // Lets the host say that the permission is already held, so no request is needed and the pane
  // opens with the tap itself.
  host.answer(host::methods::kIsPermissionByInt, true);
  MenuTestView* view = openBoard();
  setting(AppConstants::SettingsParentalGate, stage::Value(false));
  AppMapper::setOkToRecord(1);
  tap(view->getChildByTag(V::kOptionsButtonTag));
  OptionPopup* pane = paneOf(view);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(permissionRequests(), 0u);
  EXPECT_EQ(pane->getRowCount(), OptionPopup::kRowCount);
  // A key behind the popup gets nothing.
  engine.step(30);
  // Counted after the pane has had half a second to settle, so a change could only come from the
  // tap on the key behind it.
  const int before = view->touchesBegan;
  tap(keyOf(view, "c"));
  EXPECT_EQ(view->touchesBegan, before);
  // A redraw closes it.
  view->newNotification("FRAMESIZE");
  EXPECT_EQ(view->getChildByTag(V::kOptionsPaneTag), nullptr);
}

// ---- Help ----

TEST_F(BoardMenusTest, TheFirstDisplayShowsSevenBubblesAndSpeaksTheIntroductionOnce) {
  MenuTestView* view = openBoard(true);
  EXPECT_TRUE(view->helpShown());
  // The flag in the model is cleared by showing the help, so a later display finds it already
  // used.
  EXPECT_FALSE(model()->firstBoardDisplay);
  EXPECT_TRUE(spoke("Please drag some letters to the board"));
  VQLayerColor* layer = view->helpLayer();
  ASSERT_NE(layer, nullptr);
  EXPECT_EQ(layer, view->getChildByTag(V::kHelpLayerTag));
  EXPECT_EQ(layer->getLocalZOrder(), 995);
  std::vector<VQHelpNode*> bubbles;
  // The cast keeps only the help bubbles, in the order of the layer's children. The two tables
  // below rely on that order.
  for (stage::Node* child : layer->getChildren()) {
    if (auto* bubble = dynamic_cast<VQHelpNode*>(child)) bubbles.push_back(bubble);
  }
  ASSERT_EQ(bubbles.size(), 7u);
  const char* texts[] = {"Speak",
                         "Settings, Help & more",
                         "Erase All",
                         "Drag letters to create words",
                         "Use two fingers to move words",
                         "Spell Checker: Words not recognized are highlighted in red",
                         "To delete a letter, move it back to the alphabet"};
  // Runs parallel to texts: the first three bubbles point at a button and the last four have no
  // arrow, hence 0.
  const int directions[] = {VQHelpNode::kTargetRight, VQHelpNode::kTargetRight, VQHelpNode::kTargetLeft, 0, 0, 0, 0};
  for (size_t i = 0; i < bubbles.size(); ++i) {
    auto* label = dynamic_cast<stage::Label*>(bubbles[i]->getChildByTag(VQHelpNode::kLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getString(), texts[i]);
    EXPECT_EQ(bubbles[i]->getArrowDirection(), directions[i]) << texts[i];
  }
  // Shown five frames in: the arrow bubbles are fading in, the others wait
  // for their 0.2 s.
  for (size_t i = 0; i < bubbles.size(); ++i) {
    const int opacity = bubbles[i]->getChildByTag(VQHelpNode::kLabelTag)->getOpacity();
    if (i < 3) {
      EXPECT_GT(opacity, 0) << texts[i];
    } else {
      EXPECT_EQ(opacity, 0) << texts[i];
    }
  }
  // The view's next display shows nothing again.
  view->isDisplayed();
  // The same pointer means that the help was neither built again nor taken away.
  EXPECT_EQ(view->helpLayer(), layer);
}

TEST_F(BoardMenusTest, TheSpeakButtonFadesTheHelpOutAndSpeaks) {
  MenuTestView* view = openBoard(true);
  // A second and a half lets the bubbles finish fading in. The record is then emptied because the
  // introduction spoke the same text, which would satisfy the check below without the button
  // having done anything.
  engine.step(90);
  host.clearCalls();
  VQLayerColor* layer = view->helpLayer();
  ASSERT_NE(layer, nullptr);
  tap(view->getChildByTag(V::kSpeakButtonTag));
  EXPECT_FALSE(view->helpShown());
  EXPECT_TRUE(spoke("Please drag some letters to the board"));
  engine.step(17);  // 0.3 s after the touch ended
  for (stage::Node* bubble : layer->getChildren()) {
    for (stage::Node* part : bubble->getChildren()) EXPECT_EQ(part->getOpacity(), 0);
  }
  // The bubbles are invisible by now, but the layer itself stays until half a second has passed.
  // It is therefore still valid to read above, and must not be used after the next frames.
  EXPECT_EQ(view->getChildByTag(V::kHelpLayerTag), layer);
  engine.step(13);  // 0.5 s
  EXPECT_EQ(view->getChildByTag(V::kHelpLayerTag), nullptr);
  EXPECT_EQ(view->helpLayer(), nullptr);
}

TEST_F(BoardMenusTest, ARedrawWhileTheHelpIsUpBuildsItAgainAndTheOldFadeLeavesItAlone) {
  MenuTestView* view = openBoard(true);
  // hideHelp leaves the old layer waiting for its delayed removal, and showHelp puts a new one
  // under the same tag before that happens.
  view->hideHelp();
  view->showHelp();  // the redraw's rebuild
  VQLayerColor* fresh = view->helpLayer();
  // 40 frames are about 0.67 s, past the half second after which the old layer goes. That removal
  // must take neither the new layer nor the view's pointer to it.
  engine.step(40);
  EXPECT_EQ(view->getChildByTag(V::kHelpLayerTag), fresh);
  EXPECT_EQ(view->helpLayer(), fresh);
}

}  // namespace
}  // namespace menustest
