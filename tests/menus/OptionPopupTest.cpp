// The options pane: its rows drawn from the model, sliders, switches and
// reset acting at once, the sub lists it opens, and the "Reset Quizzes
// Scores" question.
#include "MenusFixture.h"

#include "App/LocaleHelper.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Lists/VQPaneList.h"
#include "Kestrova/Settings/VQSettingsScrollNode.h"
#include "Kestrova/Settings/VQSettingsStore.h"
#include "Kestrova/Web/VQScrollWeb.h"
#include "Kestrova/Widgets/VQTwoStateButton.h"
#include "Kestrova/Windows/VQYesNoNode.h"
#include "Quiz/QuizContainer.h"
#include "Screens/Exceptions/ExceptionsList.h"
#include "Quiz/QuizList.h"
#include "Quiz/QuizWordList.h"
#include "platform/engine/label/Label.h"
#include "platform/engine/ui/CheckBox.h"
#include "platform/engine/ui/Slider.h"

namespace menustest {
namespace {

// Depth first: a folder's own lists go in before those of its subfolders. The recursion ends at a
// folder without subfolders, and an empty folder adds nothing. The pointers are borrowed, with no
// reference taken.
void collect(const stage::Vector<QuizWordList*>& lists, const stage::Vector<QuizContainer*>& folders,
             std::vector<QuizWordList*>& out) {
  for (QuizWordList* list : lists) out.push_back(list);
  for (QuizContainer* folder : folders) collect(folder->getWordLists(), folder->getContainers(), out);
}

// A null file yields an empty vector, so callers can loop without a check of their own. Use the
// result while the file is alive, since nothing here retains the lists.
std::vector<QuizWordList*> everyList(QuizList* file) {
  std::vector<QuizWordList*> out;
  if (file != nullptr) collect(file->getWordLists(), file->getContainers(), out);
  return out;
}

// openPane has to run before topList, because it sets view_ and topList looks for the popup among
// that board's children.
class OptionPopupTest : public MenusFixture {
 protected:
  // The board with its pane open (no gate), the rows drawn.
  OptionPopup* openPane() {
    // SetUp answers that no permission is granted. With that answer and without setOkToRecord, the
    // options button brings up the microphone window in place of the pane, so both are settled
    // before optionsCallback.
    host.answer(host::methods::kIsPermissionByInt, true);
    view_ = openBoard();
    // Has to come after openBoard, whose loading would overwrite it, and before optionsCallback,
    // which could otherwise stop at the gate.
    setting(AppConstants::SettingsParentalGate, stage::Value(false));
    AppMapper::setOkToRecord(1);
    view_->optionsCallback(false);
    engine.step(20);
    OptionPopup* pane = paneOf(view_);
    EXPECT_NE(pane, nullptr);
    return pane;
  }
  // A row's widget carries the row's own number as its tag inside the cell: control<Slider>(pane,
  // 1) takes cell 1, then its child tagged 1. A missing cell, a missing child and a widget of
  // another type all give nullptr.
  template <typename T>
  static T* control(OptionPopup* pane, int row) {
    VQCellLayout* cell = pane->cellAtRow(row);
    return cell != nullptr ? dynamic_cast<T*>(cell->getChildByTag(row)) : nullptr;
  }
  static std::string valueText(OptionPopup* pane, int row) {
    VQCellLayout* cell = pane->cellAtRow(row);
    auto* label = cell != nullptr ? dynamic_cast<stage::Label*>(cell->getChildByTag(OptionPopup::kValueLabelTag)) : nullptr;
    return label != nullptr ? label->getString() : "<none>";
  }
  // Speech can reach the host by two different calls, and the sum covers both. Clear the host's
  // calls first when an exact number matters.
  size_t speechRequests() const {
    return host.callsTo(host::methods::kSpeak).size() + host.callsTo(host::methods::kStartSpeakingText).size();
  }
  // The top sub list of the pane's controller.
  VQScrollNode* topList() {
    // The newest sub list is the last of the controller's views. With no sub list open the answer
    // is the pane itself, and it is null once the popup has left the board.
    auto* popup = dynamic_cast<VQPopupNode*>(view_->getChildByTag(AlphabetView::kOptionsPaneTag));
    if (popup == nullptr || popup->getScrollController()->getViews().empty()) return nullptr;
    return popup->getScrollController()->getViews().back();
  }

  MenuTestView* view_ = nullptr;
};

// Row 9999 lies beyond the twelve rows, so no cell is found for it. The id is still in use:
// another test passes it to selectorPaneDid to choose a voice.
TEST_F(OptionPopupTest, TwelveRowsOfTheirKindsAndTheVoiceRowNeverShown) {
  OptionPopup* pane = openPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->getRowCount(), 12);
  EXPECT_EQ(pane->getVoiceRow(), 9999);
  EXPECT_EQ(pane->cellAtRow(9999), nullptr);
  const VQ_CellLayout_Type kinds[] = {M_CELL_HEADER, M_CELL_BUTTON, M_CELL_BUTTON, M_CELL_HEADER,
                                      M_CELL_BUTTON, M_CELL_BUTTON, M_CELL_BUTTON, M_CELL_PANE,
                                      M_CELL_PANE,   M_CELL_PANE,   M_CELL_PANE,   M_CELL_FOOTER};
  // Read by the same index as the kinds above, with empty titles for the header at 3 and the
  // footer at 11. A row inserted in the pane shifts both arrays, the heights below and the row
  // numbers written out in the other tests.
  const char* titles[] = {"Voice Transformer", "Speed", "Tone", "", "Uppercase", "Qwerty", "Phonics",
                          "Exceptions", "Background", "More Settings", "Help", ""};
  for (int row = 0; row < 12; ++row) {
    VQCellLayout* cell = pane->cellAtRow(row);
    ASSERT_NE(cell, nullptr) << row;
    EXPECT_EQ(cell->getCellType(), kinds[row]) << row;
    EXPECT_EQ(cell->getTitle(), titles[row]) << row;
    EXPECT_FLOAT_EQ(cell->getContentSize().height, row == 0 || row == 3 ? 80.f : row == 11 ? 94.f : 60.f);
  }
  // Slider rows and switch rows are both M_CELL_BUTTON, so the kind can not tell them apart and
  // the widget inside has to be looked up.
  ASSERT_NE(control<stage::ui::Slider>(pane, 1), nullptr);
  EXPECT_EQ(control<stage::ui::Slider>(pane, 1)->getContentSize().width, OptionPopup::kSliderWidth);
  for (int row : {4, 5, 6}) EXPECT_NE(control<stage::ui::CheckBox>(pane, row), nullptr) << row;
}

TEST_F(OptionPopupTest, SliderEndsGiveTheRateAndShapingLimitsOnRelease) {
  OptionPopup* pane = openPane();
  ASSERT_NE(pane, nullptr);
  struct Case {
    int row, percent;
    float rate, shaping;
  };
  // -1 marks the value a row does not set. Row 1 runs from rate 60 at 0 percent to 300 at 100, row
  // 2 from shaping 70 to 140. The first two cases have a rate above 0 and are checked by rate; the
  // others fall through to the shaping check.
  const Case cases[] = {{1, 100, 300, -1}, {1, 0, 60, -1}, {2, 100, -1, 140}, {2, 0, -1, 70}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row) + " at " + std::to_string(c.percent));
    auto* slider = control<stage::ui::Slider>(pane, c.row);
    ASSERT_NE(slider, nullptr);
    slider->setPercent(c.percent);
    // Dragging changes nothing; the release does, and speaks the test.
    const float rate = model()->getVoiceRate();
    // The events are handed to the pane directly, with no touch simulated, so the percentage set
    // above is what the release works from.
    pane->sliderEvent(slider, static_cast<int>(stage::ui::Slider::EventType::ON_PERCENTAGE_CHANGED));
    EXPECT_EQ(model()->getVoiceRate(), rate);
    // The last test has finished; a new one is asked of the host.
    engine.step(15);
    TTSInstance::getInstance()->resetSpeakingControl();
    // Cleared after the drag event and the frames that follow it, so the one request counted below
    // comes from the release alone.
    host.clearCalls();
    pane->sliderEvent(slider, static_cast<int>(stage::ui::Slider::EventType::ON_SLIDEBALL_UP));
    if (c.rate > 0) {
      EXPECT_FLOAT_EQ(model()->getVoiceRate(), c.rate);
    } else {
      EXPECT_FLOAT_EQ(model()->getVoiceShaping(), c.shaping);
    }
    EXPECT_EQ(speechRequests(), 1u);
  }
}

TEST_F(OptionPopupTest, ResetRestoresTheSpeakersRateAndShaping100AndRedrawsTheSliders) {
  OptionPopup* pane = openPane();
  ASSERT_NE(pane, nullptr);
  // Moved away from the reset's result, shaping 130 against 100 for instance, so that a reset
  // doing nothing would show.
  model()->setVoiceRate(280);
  model()->setVoiceShaping(130);
  host.clearCalls();
  pane->resetVoice();
  EXPECT_FLOAT_EQ(model()->getVoiceRate(), static_cast<float>(LocaleHelper::getVoiceRateDefault()));
  EXPECT_FLOAT_EQ(model()->getVoiceShaping(), 100.f);
  // The default rate comes from LocaleHelper, so the expected percentage is worked out from the
  // model instead of being written as a number. The cast drops the fraction.
  EXPECT_EQ(control<stage::ui::Slider>(pane, 1)->getPercent(), static_cast<int>(model()->getNormalizedVoiceRate() * 100));
  // Shaping 100 is 30 above the low end of a range that goes from 70 to 140, 70 wide: 30 / 70 *
  // 100 is about 42.86, cut to 42.
  EXPECT_EQ(control<stage::ui::Slider>(pane, 2)->getPercent(), static_cast<int>(30.f / 70.f * 100.f));
  EXPECT_EQ(speechRequests(), 1u);
}

TEST_F(OptionPopupTest, TheUppercaseSwitchSwapsCaseWithinPrintAndCursive) {
  OptionPopup* pane = openPane();
  ASSERT_NE(pane, nullptr);
  struct Case {
    LetterType from;
    bool on;
    LetterType to;
  };
  // kLetterNone has no case to swap and stays as it is both ways. The last entry switches on a
  // type that is already capital and expects it unchanged, so the handler must follow the box's
  // state, not toggle the model's.
  const Case cases[] = {
      {kLetterLowerCase, true, kLetterCapital},          {kLetterLowerCursive, true, kLetterCapitalCursive},
      {kLetterCapital, false, kLetterLowerCase},          {kLetterCapitalCursive, false, kLetterLowerCursive},
      {kLetterNone, true, kLetterNone},                   {kLetterNone, false, kLetterNone},
      {kLetterCapital, true, kLetterCapital},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.from) + (c.on ? " on" : " off"));
    model()->setLetterType(c.from);
    // The redraw brings the box in line with the model. The box is looked up after it, as a
    // pointer from before the redraw may belong to an old cell.
    pane->reload();
    auto* box = control<stage::ui::CheckBox>(pane, 4);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->isSelected(), c.from == kLetterCapital || c.from == kLetterCapitalCursive);
    box->setSelected(c.on);
    pane->checkBoxEvent(box);
    EXPECT_EQ(model()->getLetterType(), c.to);
  }
}

TEST_F(OptionPopupTest, ATapOnTheQwertyRowFlipsItsSwitchAndRelaysTheKeyboard) {
  OptionPopup* pane = openPane();
  ASSERT_NE(pane, nullptr);
  // The tap flips whatever is set, and the checks below expect the result to be on, so the test
  // needs to start from off.
  ASSERT_FALSE(model()->getQwertyLayout());
  VQCellLayout* row = pane->cellAtRow(pane->getQwertyRow());
  ASSERT_NE(row, nullptr);
  pane->tagDidClick(row, pane->getQwertyRow());
  EXPECT_TRUE(model()->getQwertyLayout());
  EXPECT_TRUE(control<stage::ui::CheckBox>(pane, 5)->isSelected());
  engine.step(5);
  ASSERT_NE(view_->getLayoutedKeyboard(0), nullptr);
  EXPECT_EQ(keyboardtest::KeyboardFixture::lettersOf(view_->getLayoutedKeyboard(0)).front(), "q");
  // Phonics the same way.
  const bool phonics = model()->getUsePhonics();
  pane->tagDidClick(pane->cellAtRow(6), 6);
  EXPECT_EQ(model()->getUsePhonics(), !phonics);
  // Headers, footer and unknown ids do nothing.
  for (int id : {-1, 0, 3, 11}) pane->tagDidClick(pane->cellAtRow(0), id);
  // Still on: had one of those ids been taken for the Qwerty row, the switch would have flipped
  // back off.
  EXPECT_TRUE(model()->getQwertyLayout());
}

TEST_F(OptionPopupTest, ValueLabelsNameTheBackgroundAndStayEmptyOutsideTheList) {
  OptionPopup* pane = openPane();
  ASSERT_NE(pane, nullptr);
  struct Case {
    int background;
    const char* text;
  };
  // The two names have indexes 0 and 1, so 2 and -1 fall just outside on either side. Their label
  // must be present and empty.
  for (const Case& c : {Case{0, "Colors"}, Case{1, "Paper"}, Case{2, ""}, Case{-1, ""}}) {
    SCOPED_TRACE(c.background);
    model()->setBackground(c.background);
    pane->reload();
    EXPECT_EQ(valueText(pane, pane->getBackgroundRow()), c.text);
  }
  // An unknown speaker falls back to 0, which is also the index of the first voice, so a result of
  // 0 does not prove a match.
  EXPECT_EQ(OptionPopup::voiceIndice(99), 0);
  const int speakers[] = {LocaleHelper::getVoice1(), LocaleHelper::getVoice2(), LocaleHelper::getVoice3(),
                          LocaleHelper::getVoice4(), LocaleHelper::getVoice5()};
  // Needs the five speaker ids to differ, since two equal ids would give the same index twice.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(OptionPopup::voiceIndice(speakers[i]), i);
}

TEST_F(OptionPopupTest, PaneChoicesSelectTheVoiceOrTheBackground) {
  OptionPopup* pane = openPane();
  ASSERT_NE(pane, nullptr);
  host.clearCalls();
  // The choice counts from 0, so 3 picks the fourth voice.
  pane->selectorPaneDid(static_cast<unsigned long>(pane->getVoiceRow()), 3);
  EXPECT_EQ(model()->getSpeaker(), LocaleHelper::getVoice4());
  engine.step(15);
  TTSInstance::getInstance()->resetSpeakingControl();
  // 7 is past the five voices: the speaker stays the fourth, yet the test voice is spoken again,
  // which makes two requests since the calls were cleared.
  pane->selectorPaneDid(static_cast<unsigned long>(pane->getVoiceRow()), 7);
  EXPECT_EQ(model()->getSpeaker(), LocaleHelper::getVoice4());
  EXPECT_EQ(speechRequests(), 2u);

  pane->tagDidClick(pane->cellAtRow(pane->getBackgroundRow()), pane->getBackgroundRow());
  engine.step(20);
  auto* choice = dynamic_cast<VQPaneList*>(topList());
  ASSERT_NE(choice, nullptr);
  EXPECT_EQ(choice->getScrollFather(), pane);
  EXPECT_EQ(choice->getSelectedIndex(), static_cast<unsigned long>(model()->getBackground()));
  // The choice is passed by a direct call, not by a tap in the list that has just opened.
  pane->selectorPaneDid(static_cast<unsigned long>(pane->getBackgroundRow()), 0);
  EXPECT_EQ(model()->getBackground(), 0);
}

TEST_F(OptionPopupTest, HelpExceptionsAndMoreSettingsSlideInWithThePaneAsTheirFather) {
  OptionPopup* pane = openPane();
  ASSERT_NE(pane, nullptr);
  pane->tagDidClick(pane->cellAtRow(pane->getHelpRow()), pane->getHelpRow());
  engine.step(20);
  auto* help = dynamic_cast<VQScrollWeb*>(topList());
  ASSERT_NE(help, nullptr);
  EXPECT_EQ(help->getScrollFather(), pane);
  // The sub list is sent back and given frames to leave. The pane must be on top again before the
  // next row is tapped, or the next lookup could find the old list.
  help->back(false);
  engine.step(20);
  ASSERT_EQ(topList(), pane);

  pane->tagDidClick(pane->cellAtRow(pane->getExceptionsRow()), pane->getExceptionsRow());
  engine.step(20);
  auto* exceptions = dynamic_cast<ExceptionsList*>(topList());
  ASSERT_NE(exceptions, nullptr);
  EXPECT_EQ(exceptions->getScrollFather(), pane);
  EXPECT_TRUE(exceptions->getIsSubView());
  exceptions->back(false);
  engine.step(20);
  ASSERT_EQ(topList(), pane);

  pane->tagDidClick(pane->cellAtRow(pane->getMoreSettingsRow()), pane->getMoreSettingsRow());
  engine.step(20);
  auto* settings = dynamic_cast<VQSettingsScrollNode*>(topList());
  ASSERT_NE(settings, nullptr);
  // Being the delegate is what lets a touch on a settings cell reach the pane's
  // settingsCellTouched, where the reset question is raised.
  EXPECT_EQ(settings->settingsDelegate, pane);
  EXPECT_EQ(settings->getName(), "VQSettings");
  EXPECT_EQ(settings->getStore()->getPath(), userPath("VQSettingsCurrent.plist"));
}

TEST_F(OptionPopupTest, MoreSettingsCopiesMissingSettingsWholeAndNeverWritesAnEmptyCopy) {
  OptionPopup* pane = openPane();
  ASSERT_NE(pane, nullptr);
  const std::string current = userPath("VQSettingsCurrent.plist");
  std::filesystem::remove(current);
  pane->loadMoreSettings();
  const std::string defaults = VQFileHelper::readStringFile(
      stage::FileUtils::getInstance()->fullPathForFilename("settings/VQSettings-defaultValues.plist"));
  // With empty defaults, an empty copy would pass the comparison below.
  ASSERT_FALSE(defaults.empty());
  EXPECT_EQ(VQFileHelper::readStringFile(current), defaults);

  // Defaults that can not be read: nothing written, the screen opens anyway.
  const std::string folder = engine.writablePath() + "emptydefaults/";
  std::filesystem::create_directories(folder + "settings");
  // Opening and closing the stream leaves an empty file. Its folder then goes to the front of the
  // search path, so it is found in place of the app's defaults.
  std::ofstream(folder + "settings/VQSettings-defaultValues.plist").close();
  stage::FileUtils::getInstance()->addSearchPath(folder, true);
  // The copy made by the first call has to go, or the check below would find it.
  std::filesystem::remove(current);
  pane->loadMoreSettings();
  EXPECT_FALSE(std::filesystem::exists(current));
  EXPECT_GE(logsContaining("OptionPopup::loadMoreSettings: can not read the defaults"), 1);
}

class ResetScoresTest : public OptionPopupTest {
 protected:
  // Every list with counters, saved as they are.
  void giveScores() {
    for (QuizList* file : {model()->getBuiltInQuiz(), model()->getUserQuiz()}) {
      for (QuizWordList* list : everyList(file)) {
        // These numbers come back in the erase test as noHint="4" and withHints="2", searched for
        // in the saved files, so change them together.
        list->setCompletedNoHint(4);
        list->setCompletedWithHints(2);
      }
    }
    ASSERT_TRUE(model()->saveBuiltInQuizList());
    model()->saveQuizUserList();
  }
  // After giveScores a list adds 4 + 2 = 6, so three lists would make 18.
  int scored() {
    int count = 0;
    for (QuizList* file : {model()->getBuiltInQuiz(), model()->getUserQuiz()}) {
      for (QuizWordList* list : everyList(file)) count += list->getCompletedNoHint() + list->getCompletedWithHints();
    }
    return count;
  }
  // Both arguments are null because raising the question needs neither the list nor the cell. The
  // question hangs on the board, not on the pane, hence the lookup in view_. openPane must have
  // run.
  VQYesNoNode* ask(OptionPopup* pane) {
    pane->settingsCellTouched(nullptr, nullptr);
    auto* question = dynamic_cast<VQYesNoNode*>(view_->getChildByTag(OptionPopup::kResetQuestionTag));
    EXPECT_NE(question, nullptr);
    return question;
  }
  // The quiz-list files of the user root that hold counters.
  std::vector<std::string> savedCounters() {
    std::vector<std::string> texts;
    // Walks the top level of the folder, without subfolders. A file qualifies by its <completed
    // text whatever the counters say, so it is still expected in the result after an erase.
    for (const auto& entry : std::filesystem::directory_iterator(engine.writablePath())) {
      if (entry.path().extension() != ".xml") continue;
      const std::string text = VQFileHelper::readStringFile(entry.path().string());
      if (text.find("<completed") != std::string::npos) texts.push_back(text);
    }
    return texts;
  }
};

TEST_F(ResetScoresTest, CancelKeepsTheScores) {
  OptionPopup* pane = openPane();
  ASSERT_NE(pane, nullptr);
  giveScores();
  const int before = scored();
  // Without any scores at the start, 0 before and 0 after would pass as kept.
  ASSERT_GT(before, 0);
  VQYesNoNode* question = ask(pane);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(question->getLocalZOrder(), OptionPopup::kResetQuestionZ);
  question->dismiss();
  engine.step(30);
  EXPECT_EQ(view_->getChildByTag(OptionPopup::kResetQuestionTag), nullptr);
  EXPECT_EQ(scored(), before);
}

TEST_F(ResetScoresTest, EraseClearsEveryListAndWritesBothFiles) {
  OptionPopup* pane = openPane();
  ASSERT_NE(pane, nullptr);
  giveScores();
  ASSERT_GE(savedCounters().size(), 1u);
  VQYesNoNode* question = ask(pane);
  ASSERT_NE(question, nullptr);
  question->hitYes();
  engine.step(30);
  EXPECT_EQ(scored(), 0);
  const std::vector<std::string> files = savedCounters();
  // The loop below would pass on an empty result, so at least one file has to be found.
  ASSERT_GE(files.size(), 1u);
  for (const std::string& text : files) {
    EXPECT_EQ(text.find("noHint=\"4\""), std::string::npos);
    EXPECT_EQ(text.find("withHints=\"2\""), std::string::npos);
  }
}

TEST_F(ResetScoresTest, ARedrawWhileTheQuestionIsUpTakesItAwayWithThePane) {
  OptionPopup* pane = openPane();
  ASSERT_NE(pane, nullptr);
  giveScores();
  const int before = scored();
  // Raised from the settings screen, as a parent does it.
  pane->loadMoreSettings();
  engine.step(20);
  auto* settings = dynamic_cast<VQSettingsScrollNode*>(topList());
  ASSERT_NE(settings, nullptr);
  // Goes through the delegate, the way a touched cell would, and so ends in the pane below the
  // settings list.
  settings->settingsDelegate->settingsCellTouched(settings, nullptr);
  auto* question = dynamic_cast<VQYesNoNode*>(view_->getChildByTag(OptionPopup::kResetQuestionTag));
  ASSERT_NE(question, nullptr);
  // The board lets go of the question during the redraw, and its delegate is read after that. This
  // reference keeps the object alive until the release below.
  question->retain();
  // Takes the popup away with its lists, so neither pane nor settings may be used from here on.
  view_->newNotification("FRAMESIZE");
  engine.step(30);
  EXPECT_EQ(view_->getChildByTag(AlphabetView::kOptionsPaneTag), nullptr);
  EXPECT_EQ(view_->getChildByTag(OptionPopup::kResetQuestionTag), nullptr);
  // Nothing left that could answer into the pane that is gone.
  EXPECT_EQ(question->viewNodeDelegate, nullptr);
  question->release();
  EXPECT_EQ(scored(), before);
}

TEST_F(ResetScoresTest, WithoutAModelListenerNothingIsAskedOrReset) {
  // Made without openPane: there is no board, and view_ stays null.
  OptionPopup* pane = OptionPopup::createView({600, 500}, false, VQ_SCROLL_TITLE_CLOSE, "Settings", false);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(model()->initAll());
  // Leaves the model without a first listener, so the pane has no view to put a question on. The
  // call must come after initAll so that it has the last word.
  model()->addModelListener(nullptr);
  pane->settingsCellTouched(nullptr, nullptr);
  EXPECT_EQ(model()->getFirstListener(), nullptr);
  pane->playTestVoice();
  EXPECT_GE(logsContaining("Error: view is null!!!"), 1);
}

}  // namespace
}  // namespace menustest
