// The exceptions list and editor over the model's real store: each case
// reads userExceptions.txt and the recordings back from the user root.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ExceptionsFixture.h"
#include "Kestrova/Audio/VQAudioControl.h"
#include "Kestrova/Audio/VQHelpAudio.h"
#include "Kestrova/Audio/VQRecordButton.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQKeyboard.h"
#include "Screens/Exceptions/ExceptionEditor.h"
#include "Screens/Exceptions/ExceptionsList.h"

namespace exceptionstest {
namespace {

// The helpers find rows by the editor's own row numbers, so a changed layout does not break them.
// The list pointer is kept between openings, and a test that throws the views away has to set it
// back to null.
class ExceptionScreensTest : public ExceptionsFixture {
 protected:
  ExceptionsList* showList() {
    list = ExceptionsList::create(kBox, false);
    EXPECT_NE(list, nullptr);
    controller->addMainViewAndSubHide(list, false);
    engine.step();
    return list;
  }
  // Puts an exception into the model without the editor. Sorting comes before the update call, so
  // whatever follows from the update sees the final order.
  static void addStored(const std::string& word, const std::string& replaceBy) {
    model()->addUserException(UserException::create(word, replaceBy, false));
    model()->sortUserExceptions();
    model()->userExceptionsUpdated();
  }
  // Shows the list first if there is none, then waits for the slide, because the editor is taken
  // from the top of the controller's views. Called again later, it reuses the same list.
  ExceptionEditor* openNew() {
    if (!list) showList();
    list->addException();
    finishSlide();
    auto* editor = dynamic_cast<ExceptionEditor*>(shown());
    EXPECT_NE(editor, nullptr);
    return editor;
  }
  // The index counts exceptions in the model's sorted order, not rows. Row 0 is the header, so
  // index 0 is the exception shown in row 1.
  ExceptionEditor* open(int index) {
    if (!list) showList();
    list->modException(index);
    finishSlide();
    auto* editor = dynamic_cast<ExceptionEditor*>(shown());
    EXPECT_NE(editor, nullptr);
    return editor;
  }
  // Cells carry their row number as tag inside the scroll view's inner container. A row without a
  // cell gives null, which most callers here use unchecked.
  static VQCellLayout* cell(VQScrollNode* node, uint32_t row) {
    return dynamic_cast<VQCellLayout*>(
        node->findScrollView()->getInnerContainer()->getChildByTag(static_cast<int>(row)));
  }
  // The keyboard inside a cell is tagged with the row number as well, so the same number is looked
  // up twice, at two levels.
  static VQKeyboard* entry(ExceptionEditor* editor, uint32_t row) {
    return dynamic_cast<VQKeyboard*>(cell(editor, row)->getChildByTag(static_cast<int>(row)));
  }
  // Typed into the entry's edit box, replacing what it held.
  static void typeInto(VQKeyboard* keyboard, const std::string& text) {
    ASSERT_NE(keyboard, nullptr);
    stage::ui::EditBox* box = keyboard->getEditBox();
    box->openKeyboard();
    // The box may already hold a word when an existing exception is edited. It is emptied first,
    // since inserting would add to that text.
    box->setText("");
    box->insertText(text);
    box->finishEditing();
  }
  static void typeWord(ExceptionEditor* editor, const std::string& text) { typeInto(entry(editor, editor->wordRow), text); }
  static void typeReplacement(ExceptionEditor* editor, const std::string& text) {
    typeInto(entry(editor, editor->replaceRow), text);
  }
  // Looks the button up afresh at each call. Null means that the row has no button of that name,
  // and touch() reports it.
  static VQButton* button(ExceptionEditor* editor, uint32_t row, const std::string& name) {
    return dynamic_cast<VQButton*>(cell(editor, row)->getChildByName(name));
  }
  static VQAudioControl* audio(ExceptionEditor* editor) {
    return dynamic_cast<VQAudioControl*>(cell(editor, editor->audioRow)->getChildByTag(ExceptionEditor::kControlTag));
  }
  void touch(VQButton* b) {
    ASSERT_NE(b, nullptr);
    tap(b);
    engine.step();
  }
  // One take through the editor's recording control.
  void recordIn(ExceptionEditor* editor) {
    VQAudioControl* control = audio(editor);
    ASSERT_NE(control, nullptr);
    control->hitRecordButton();
    engine.advance(3.3);
    control->hitRecordButton();
    hostStub.deliver(&host::Natives::cppDidStopRecord);
    engine.step();
  }
  // Waits for the slide after the tap, so that the list is on top again when the caller looks at
  // shown() or its rows.
  void save(ExceptionEditor* editor) {
    touch(button(editor, editor->buttonsRow, "save"));
    finishSlide();
  }
  static std::string rowText(ExceptionsList* l, uint32_t row) { return cell(l, row)->getTitle(); }
  // A new word's take is kept under one fixed name until save gives it the word's name. Tests
  // check this path to see whether it was cleaned up.
  static std::string newRecording() { return VQHelpAudio::userPathForFile(ExceptionEditor::kNewWordRecording); }

  ExceptionsList* list = nullptr;
};

using Entries = std::vector<std::pair<std::string, std::string>>;

TEST_F(ExceptionScreensTest, AnEmptyListOffersItsHelpRow) {
  showList();
  // Header, help row and footer: with no exceptions the help row takes the place of the entries.
  EXPECT_EQ(list->getRowCount(), 3);
  EXPECT_EQ(cell(list, 0)->getCellType(), M_CELL_HEADER);
  EXPECT_EQ(cell(list, 1)->getCellType(), M_CELL_BUTTON);
  EXPECT_NE(rowText(list, 1).find("Tap here or \"+\" button"), std::string::npos);
  EXPECT_EQ(cell(list, 2)->getCellType(), M_CELL_FOOTER);
  // Reports the click to the list directly. The help row must open the same kind of editor as the
  // "+" button, one for a new exception.
  list->tagDidClick(cell(list, 1), 1);
  finishSlide();
  auto* editor = dynamic_cast<ExceptionEditor*>(shown());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isNewException());
  EXPECT_EQ(button(editor, editor->buttonsRow, "cancel")->getLabel()->getString(), "Cancel");
}

TEST_F(ExceptionScreensTest, RowsShowTheReplacementOrTheRecording) {
  addStored("dog", "dawg");
  addStored("cat", "kat");
  // "cat" has both a respelling and a recording, and the row text must name the recording. "dog"
  // has no file and shows its respelling.
  writeUserFile("cat.3gp", "meow");
  model()->sortUserExceptions();
  showList();
  EXPECT_EQ(list->getRowCount(), 4);
  EXPECT_EQ(rowText(list, 1), "cat (replaced by custom audio)");
  EXPECT_EQ(rowText(list, 2), "dog (replaced by dawg)");
  EXPECT_EQ(cell(list, 2)->getCellType(), M_CELL_PANE);
  // The "+" sits left of the close cross in the title bar.
  stage::Node* add = list->getTitleSprite()->getChildByTag(ExceptionsList::kAddTag);
  ASSERT_NE(add, nullptr);
  EXPECT_LT(add->getPositionX(), list->getDismissCrossButton()->getPositionX());
}

TEST_F(ExceptionScreensTest, TypingKeepsOnlyAllowedCharacters) {
  struct Case {
    const char* typed;
    bool wordRow;
    const char* kept;
  };
  // The two entries filter differently: a space is dropped from a word but kept in a replacement,
  // so "ice cream" becomes "icecream" in one and stays whole in the other. Accented letters pass,
  // while the smiley is removed.
  const Case cases[] = {
      {"Cat#,", true, "Cat"},
      {"ice cream", true, "icecream"},
      {"ice cream", false, "ice cream"},
      {"#,;:/\\", true, ""},
      {"\u00c9cole!", true, "\u00c9cole!"},
      {"phonetic-d O g", false, "phonetic-d O g"},
      {"caf\u00e9\u263a", false, "caf\u00e9"},
  };
  ExceptionEditor* editor = openNew();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    if (c.wordRow) {
      typeWord(editor, c.typed);
      EXPECT_EQ(editor->getException()->getWord(), c.kept);
      // Only the exception receives the filtered text. The box goes on showing what was typed, so
      // for "Cat#," the two differ.
      EXPECT_EQ(entry(editor, editor->wordRow)->getEditBox()->getText(), c.typed);
    } else {
      typeReplacement(editor, c.typed);
      EXPECT_EQ(editor->getException()->getReplaceBy(), c.kept);
    }
  }
  EXPECT_TRUE(editor->getException()->getIsPhonetic() == false);
  // Ten thousand characters: a hundred kept.
  typeWord(editor, std::string(10000, 'a'));
  EXPECT_EQ(editor->getException()->getWord(), std::string(100, 'a'));
}

TEST_F(ExceptionScreensTest, SaveLowerCasesAndKeepsTheListSorted) {
  addStored("dog", "dawg");
  ExceptionEditor* editor = openNew();
  // Typing drops the "#" and keeps the capital, and saving then lower-cases, so "Cat#" is stored
  // as "cat".
  typeWord(editor, "Cat#");
  typeReplacement(editor, "kat");
  save(editor);
  EXPECT_EQ(entries(), (Entries{{"cat", "kat"}, {"dog", "dawg"}}));
  // One line per exception: the word, a space, "#" and the replacement. The new "cat" comes before
  // the older "dog", so the file is written in sorted order.
  EXPECT_EQ(readUserFile("userExceptions.txt"), "cat #kat\ndog #dawg\n");
  EXPECT_EQ(shown(), list);
  EXPECT_EQ(rowText(list, 1), "cat (replaced by kat)");
}

TEST_F(ExceptionScreensTest, EmptyAndDroppedWordsAddNothingAndLeaveNoRecording) {
  // Nothing typed and nothing left after filtering must end the same way: "#,;" consists of
  // dropped characters only.
  for (const char* word : {"", "#,;"}) {
    SCOPED_TRACE(word);
    ExceptionEditor* editor = openNew();
    typeWord(editor, word);
    typeReplacement(editor, "something");
    // A take is made although the word is empty, so that save has a file to clean up. The
    // assertion below makes sure that it was there.
    recordIn(editor);
    ASSERT_TRUE(std::filesystem::exists(newRecording()));
    save(editor);
    EXPECT_TRUE(entries().empty());
    EXPECT_FALSE(std::filesystem::exists(newRecording()));
    EXPECT_EQ(shown(), list);
  }
}

TEST_F(ExceptionScreensTest, ARecordedAccentedWordIsWhatSpeechPlays) {
  ExceptionEditor* editor = openNew();
  typeWord(editor, "\u00c9COLE");
  recordIn(editor);
  EXPECT_TRUE(editor->hasNewRecording());
  save(editor);
  EXPECT_FALSE(std::filesystem::exists(newRecording()));
  // File names spell accented letters out: the capital is lower-cased first, and the accented e
  // then becomes "__eacute__" in front of "cole".
  EXPECT_EQ(readUserFile("__eacute__cole.3gp"), take);
  EXPECT_TRUE(model()->isAudioException("\u00e9cole", false));
  EXPECT_EQ(rowText(list, 1), "\u00e9cole (replaced by custom audio)");
  hostStub.clearCalls();
  // Asks with the capital form, so the lookup has to fold case the same way saving did to reach
  // the file.
  EXPECT_TRUE(TTSInstance::getInstance()->playAudioException("\u00c9cole"));
  const auto plays = hostStub.callsTo(m::kPlaySound);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(host::asText(plays[0].args[1]), userFile("__eacute__cole.3gp"));
}

TEST_F(ExceptionScreensTest, RenamingMovesTheRecording) {
  addStored("colour", "culler");
  writeUserFile("colour.3gp", "my colour");
  ExceptionEditor* editor = open(0);
  // Only the word is retyped. The replacement "culler" must be carried over, and the recording
  // must follow the new name.
  typeWord(editor, "Color");
  save(editor);
  EXPECT_EQ(entries(), (Entries{{"color", "culler"}}));
  EXPECT_FALSE(userFileExists("colour.3gp"));
  EXPECT_EQ(readUserFile("color.3gp"), "my colour");
}

TEST_F(ExceptionScreensTest, ASavedWordThatHasAnExceptionUpdatesIt) {
  addStored("cat", "kat");
  addStored("dog", "dawg");
  // A new one for "Cat", recorded.
  ExceptionEditor* editor = openNew();
  typeWord(editor, "Cat");
  typeReplacement(editor, "kaht");
  recordIn(editor);
  save(editor);
  // Still two entries: the word is lower-cased before it is compared, so "Cat" finds the stored
  // "cat" and replaces its respelling instead of adding a second one.
  EXPECT_EQ(entries(), (Entries{{"cat", "kaht"}, {"dog", "dawg"}}));
  EXPECT_EQ(readUserFile("cat.3gp"), take);
  // "dog" renamed onto "cat".
  editor = open(1);
  typeWord(editor, "CAT");
  typeReplacement(editor, "kitty");
  save(editor);
  EXPECT_EQ(entries(), (Entries{{"cat", "kitty"}}));
  EXPECT_EQ(readUserFile("userExceptions.txt"), "cat #kitty\n");
}

TEST_F(ExceptionScreensTest, LeavingWithoutSaveKeepsEverythingAsItWas) {
  addStored("cat", "kat");
  const std::string before = readUserFile("userExceptions.txt");
  enum class Way { Cancel, Back, Close, Window };
  // Window has to come last, because it takes the controller out of the scene and the loop cannot
  // open another list afterwards.
  for (Way way : {Way::Back, Way::Close, Way::Window}) {
    SCOPED_TRACE(static_cast<int>(way));
    if (!list) showList();
    ExceptionEditor* editor = open(0);
    typeWord(editor, "cow");
    typeReplacement(editor, "moo");
    if (way == Way::Back) {
      editor->back(false);
    } else if (way == Way::Close) {
      editor->dismiss();
    } else {
      controller->removeFromParent();
    }
    finishSlide();
    EXPECT_EQ(entries(), (Entries{{"cat", "kat"}}));
    // A later save of another exception writes nothing half-edited.
    model()->userExceptionsUpdated();
    EXPECT_EQ(readUserFile("userExceptions.txt"), before);
    if (way == Way::Window) break;
    // Cleared before the views go, so the next round builds a new list instead of using one that
    // may be gone.
    list = nullptr;
    controller->removeAllViews();
    engine.step();
  }
}

TEST_F(ExceptionScreensTest, CancellingANewExceptionRemovesItsRecording) {
  ExceptionEditor* editor = openNew();
  typeWord(editor, "zebra");
  recordIn(editor);
  ASSERT_TRUE(std::filesystem::exists(newRecording()));
  touch(button(editor, editor->buttonsRow, "cancel"));
  finishSlide();
  EXPECT_TRUE(entries().empty());
  EXPECT_FALSE(std::filesystem::exists(newRecording()));
  EXPECT_FALSE(userFileExists("zebra.3gp"));
  // An earlier editor's leftover never reaches a new exception.
  std::ofstream(newRecording()) << "left over";
  // The file written above stands for a take whose editor never cleaned up. Opening an editor for
  // a new exception must delete it, or the next word would be saved with a foreign recording.
  editor = openNew();
  EXPECT_FALSE(std::filesystem::exists(newRecording()));
  EXPECT_FALSE(audio(editor)->getPlayButton()->isVisible());
}

TEST_F(ExceptionScreensTest, DeleteTakesTwoTaps) {
  addStored("cat", "kat");
  ExceptionEditor* editor = open(0);
  VQButton* first = button(editor, editor->buttonsRow, "delete");
  EXPECT_EQ(first->getType(), VQ_BT_DEFAULT);
  touch(first);
  EXPECT_TRUE(editor->isDeleteArmed());
  EXPECT_EQ(entries().size(), 1u);
  // Fetched again because arming may have rebuilt the row, in which case the first pointer would
  // no longer be the button on screen.
  VQButton* armed = button(editor, editor->buttonsRow, "delete");
  ASSERT_NE(armed, nullptr);
  EXPECT_EQ(armed->getType(), VQ_BT_WARNING);
  touch(armed);
  finishSlide();
  EXPECT_TRUE(entries().empty());
  // An empty list is written as a lone line break, not as an empty file.
  EXPECT_EQ(readUserFile("userExceptions.txt"), "\n");
  EXPECT_EQ(shown(), list);
  EXPECT_EQ(list->getRowCount(), 3);
}

TEST_F(ExceptionScreensTest, TestButtonsHandTheirTextToTheSpeechHost) {
  ExceptionEditor* editor = openNew();
  typeWord(editor, "dog");
  typeReplacement(editor, "phonetic-d O g");
  // The pipeline drops a request within 0.2 s of the one before (or of its
  // start).
  TTSInstance::getInstance();
  // 0.5 s is well over the 0.2 s limit. Without it the first request would be dropped and nothing
  // would reach the host.
  engine.advance(0.5);
  touch(button(editor, editor->replaceHeaderRow, "test"));
  const std::string phonetic = lastSpoken();
  // The marker must be turned into the speech engine's pronunciation tag, so "phonetic-d O g"
  // arrives as the tag around "d O g", without the prefix being read aloud.
  EXPECT_NE(phonetic.find("\\Prn=d O g\\"), std::string::npos) << phonetic;
  EXPECT_EQ(phonetic.find("phonetic-"), std::string::npos) << phonetic;
  engine.advance(0.5);
  hostStub.clearCalls();
  typeReplacement(editor, "phonetic-");
  touch(button(editor, editor->replaceHeaderRow, "test"));
  // With nothing after the marker there is nothing to say, so no request may go out.
  EXPECT_EQ(hostCalls(m::kStartSpeakingText), 0u);
  // The stub does not report the end of speech, so the first utterance is ended by hand before the
  // word's own test button is tried.
  TTSInstance::getInstance()->didFinishSpeaking(true);
  engine.advance(0.5);
  touch(button(editor, editor->wordHeaderRow, "test"));
  EXPECT_NE(lastSpoken().find("dog"), std::string::npos) << lastSpoken();
}

TEST_F(ExceptionScreensTest, AMarkerAloneIsSavedAsAnEmptyRespelling) {
  ExceptionEditor* editor = openNew();
  typeWord(editor, "dog");
  typeReplacement(editor, "phonetic-");
  save(editor);
  EXPECT_EQ(readUserFile("userExceptions.txt"), "dog #\n");
  // Reads the file back, to show that "dog #" is loaded as a word with an empty replacement rather
  // than skipped.
  model()->initUserExceptions();
  EXPECT_EQ(entries(), (Entries{{"dog", ""}}));
}

TEST_F(ExceptionScreensTest, ARecordingThatCannotBeMovedIsLoggedAndTheExceptionSaved) {
  ExceptionEditor* editor = openNew();
  typeWord(editor, "owl");
  recordIn(editor);
  // A folder where the word's recording would go.
  std::filesystem::create_directories(userFile("owl.3gp") + "/inside");
  save(editor);
  EXPECT_EQ(entries(), (Entries{{"owl", ""}}));
  EXPECT_EQ(logsContaining("## VQERROR::ExceptionEditor::save error while moving new file"), 1);
  // Even when the move fails, the temporary take is removed, so it cannot turn up under the next
  // new word.
  EXPECT_FALSE(std::filesystem::exists(newRecording()));
}

}  // namespace
}  // namespace exceptionstest
