/*
 * Lets the user edit one UserException live: typed text goes straight into the object, while a
 * snapshot of an existing one waits to undo the change. The finished flag decides which of the two
 * holds. save() and a confirmed delete set it before they call back(), so the giveUp() that back()
 * and onExit() run then does nothing; on other ways out giveUp() puts the snapshot back. An
 * entry's tag is its row number, which is how keyBoardDidWrite knows whether the word or the
 * replacement changed.
 */
#include "Screens/Exceptions/ExceptionEditor.h"

#include <array>
#include <functional>
#include <vector>

#include "Kestrova/Audio/VQAudioControl.h"
#include "Kestrova/Audio/VQAudioRecordHelper.h"
#include "Kestrova/Audio/VQHelpAudio.h"
#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQStr.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQKeyboard.h"
#include "Model/TTSModel.h"
#include "Model/UserException.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

// Every character the two entries keep (the hyphen and the apostrophe are
// listed twice, as the table has always had them).
const std::array<const char*, 121> kAllowed = {
    " ",
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m",
    "n", "o", "p", "q", "r", "s", "t", "u", "v", "w", "x", "y", "z",
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M",
    "N", "O", "P", "Q", "R", "S", "T", "U", "V", "W", "X", "Y", "Z",
    "'", "-", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "\u00e1", "\u00e4", "\u00e0", "\u00e2", "\u00e6", "\u00e5", "\u00df", "\u00e7", "\u00e9", "\u00e8",
    "\u00ea", "\u00eb", "\u00ed", "\u00ef", "\u00ee", "\u00f1", "\u00f3", "\u00f6", "\u00f4", "\u00f8",
    "\u0153", "\u00fa", "\u00f9", "\u00fc", "\u00fb",
    "\u00c1", "\u00c4", "\u00c0", "\u00c2", "\u00c6", "\u00c5", "\u00c7", "\u00c9", "\u00c8", "\u00ca",
    "\u00cb", "\u00cd", "\u00cf", "\u00ce", "\u00d1", "\u00d3", "\u00d6", "\u00d4", "\u00d8", "\u0152",
    "\u00da", "\u00d9", "\u00dc", "\u00db",
    "{", "=", ".", "-", "!", "'", "?",
};

std::string localized(const char* key) { return VQLocalization::getString(key, ""); }

// Runs the action on the release only; the other touch events are ignored. The actions passed in
// capture the editor, so a button must not outlive it.
void onTouchEnd(VQButton* button, std::function<void()> action) {
  button->addTouchEventListener([action](stage::Ref*, stage::ui::Widget::TouchEventType type) {
    if (type == stage::ui::Widget::TouchEventType::ENDED) action();
  });
}

void placeAtRight(VQButton* button, stage::Node* cell) {
  button->setPosition(VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), button->getContentSize()));
}

// An empty path counts as a missing file and is not passed to the file helper.
bool fileExists(const std::string& path) { return !path.empty() && VQFileHelper::fileExistAtPath(path); }

// The replacement without its phonetic markers.
std::string withoutMarker(std::string text) {
  VQStr::replaceDirect(text, UserException::kPhoneticMarker, "");
  return text;
}

}  // namespace

ExceptionEditor* ExceptionEditor::createWithException(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                                      UserException* e, bool parental) {
  auto* editor = new ExceptionEditor();
  return stage::finishCreate(editor, editor->initWithException(size, sub, type, e, parental));
}

bool ExceptionEditor::initWithException(const stage::Size& size, bool sub, VQ_Scroll_View_Type type,
                                        UserException* e, bool parental) {
  std::string titleText;
  std::string recordingName;
  if (e) {
    exception = e;
    newException = false;
    // A second object built from the three values, so later typing into the exception does not
    // reach it. A new exception gets no snapshot, and the code that restores tests for that.
    snapshot = UserException::create(e->getWord(), e->getReplaceBy(), e->getIsAudio());
    snapshot->retain();
    titleText = localized("Edit Exception");
    recordingName = e->getWord();
  } else {
    exception = UserException::create("", "", false);
    newException = true;
    titleText = localized("New Exception");
    recordingName = kNewWordRecording;
  }
  // A new exception never starts with the recording of an earlier editor.
  removeNewWordRecording();
  VQAudioRecordHelper::getInstance()->updateContext(recordingName);
  // The editor's own reference, given back in the destructor. It keeps the object usable after
  // save() or deleteException() has taken it out of the model.
  exception->retain();
  return initAsSubViewAndType(size, sub, type, titleText, parental);
}

// Undoes the edit for an editor that goes away without onExit. After a save finished is true, and
// without that test the destructor would overwrite the saved word with the old one.
ExceptionEditor::~ExceptionEditor() {
  // Never shown, or shown and left already (onExit gave up then).
  if (!finished && snapshot && exception) {
    exception->setWord(snapshot->getWord());
    exception->setReplaceBy(snapshot->getReplaceBy());
  }
  stage::safeRelease(exception);
  stage::safeRelease(snapshot);
}

void ExceptionEditor::onVQEnter() {
  VQScrollNode::onVQEnter();
  rebuildScrollView();
}

void ExceptionEditor::onExit() {
  // The window closing or the list's close cross: nothing half-edited stays.
  giveUp();
  VQScrollNode::onExit();
}

// The layout is the same for a new and an existing exception; only the first button of the top row
// differs. rowCount has to stay one above footerRow: 8 + 1 = 9.
void ExceptionEditor::rebuildIndex() {
  buttonsRow = 0;
  wordHeaderRow = 1;
  wordRow = 2;
  replaceHeaderRow = 3;
  replaceRow = 4;
  replaceFooterRow = 5;
  audioHeaderRow = 6;
  audioRow = 7;
  footerRow = 8;
  rowCount = 9;
}

bool ExceptionEditor::isHeaderAtIndex(long index) {
  return index == buttonsRow || index == wordHeaderRow || index == replaceHeaderRow || index == audioHeaderRow;
}

bool ExceptionEditor::isFooterAtIndex(long index) { return index == replaceFooterRow || index == footerRow; }

// The recording control needs more room than a text row: with a cell height of 50 its row is 2.6 *
// 50 = 130 high.
float ExceptionEditor::heightForRowAtIndex(long index) {
  VQDevice* device = VQDevice::getInstance();
  if (isHeaderAtIndex(index)) return device->getCellHeaderHeight();
  if (isFooterAtIndex(index)) return device->getCellFooterHeight();
  if (index == audioRow) return kControlRowHeightRatio * device->getCellHeight();
  return device->getCellHeight();
}

// Builds the cells from the exception as it is now, so text typed before a rebuild comes back, in
// the cleaned form that keyBoardDidWrite stored.
void ExceptionEditor::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  stage::ui::ScrollView* view = getScrollView(false);
  if (!view) return;
  addCellRows(view, kRowZ, [&](int i, VQCellLayout* cell) {
    const auto row = static_cast<uint32_t>(i);
    std::string text;
    VQ_CellLayout_Type type = M_CELL_DEFAULT;
    if (isHeaderAtIndex(i)) type = M_CELL_HEADER;
    if (isFooterAtIndex(i)) type = M_CELL_FOOTER;

    if (row == buttonsRow) {
      VQButton* first = nullptr;
      if (newException) {
        first = VQButton::buttonWithTitle(localized("Cancel"), VQ_BT_DEFAULT);
        if (first) onTouchEnd(first, [this] { cancel(); });
      } else {
        // The warning style is the visible sign that the next tap deletes; the button is made
        // here, so arming needs a reload to show it.
        first = deleteArmed ? VQButton::warningButtonWithTitle(localized("Delete Exception"), stage::Size::ZERO)
                            : VQButton::buttonWithTitle(localized("Delete Exception"), VQ_BT_DEFAULT);
        if (first) onTouchEnd(first, [this] { deleteException(); });
      }
      // Stays 0 when the first button could not be made; Save is then placed with the padding
      // alone.
      float firstWidth = 0.f;
      if (first) {
        first->setName(newException ? "cancel" : "delete");
        placeAtRight(first, cell);
        firstWidth = first->getContentSize().width;
        cell->addChild(first, kButtonZ, i);
      }
      if (VQButton* saveButton = VQButton::buttonWithTitle(localized("Save"), VQ_BT_DEFAULT)) {
        // Its box widened by twice the first button and a padding: it ends
        // half a padding left of the first button.
        stage::Size box = saveButton->getContentSize();
        // With a Save button 60 wide, a first button 80 wide and a padding of 10, the box is 60 +
        // 160 + 10 = 230 wide.
        box.width += 2.f * firstWidth + VQDevice::getInstance()->getPadding();
        saveButton->setPosition(VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), box));
        saveButton->setName("save");
        onTouchEnd(saveButton, [this] { save(); });
        cell->addChild(saveButton, kButtonZ, i);
      }
    } else if (row == wordHeaderRow || row == replaceHeaderRow) {
      text = localized(row == wordHeaderRow ? "Replace the pronunciation of" : "by the pronuncation of");
      if (VQButton* test = VQButton::buttonWithTitle(localized("Test"), VQ_BT_DEFAULT)) {
        placeAtRight(test, cell);
        test->setName("test");
        // The actions read the exception at the tap, not now, so they speak what has been typed
        // since this row was built.
        if (row == wordHeaderRow) {
          onTouchEnd(test, [this] { testWord(); });
        } else {
          onTouchEnd(test, [this] { testReplace(); });
        }
        cell->addChild(test, kButtonZ, i);
      }
    } else if (row == wordRow || row == replaceRow) {
      const std::string initial = row == wordRow ? exception->getWord() : exception->getReplaceBy();
      if (VQKeyboard* entry = VQKeyboard::create(cell->getContentSize(), initial, localized("Enter Word"),
                                                 kMaximumLength)) {
        entry->delegate = this;
        // The tag has to be the row number: keyBoardDidWrite compares it with wordRow and
        // replaceRow, and text from an entry with another tag is ignored.
        cell->addChild(entry, kEntryZ, i);
      }
    } else if (row == replaceFooterRow) {
      text = localized("You can also use a phonetic description if needed");
    } else if (row == audioHeaderRow) {
      text = localized("or by Audio (optional)");
    } else if (row == audioRow) {
      // A new exception has no settled word yet, so its recording goes under the temporary name
      // until save() moves it.
      const std::string name = newException ? std::string(kNewWordRecording) : exception->getWord();
      if (VQAudioControl* control = VQAudioControl::create(name, VQ_AUDIO_FILE_WORD, cell->getContentSize())) {
        control->delegate = this;
        cell->addChild(control, kControlZ, kControlTag);
      }
    }
    cell->updateCell(i, text, type);
  });
}

// Compares whole strings, not bytes: an accented letter takes several bytes in UTF-8 and has to
// arrive as one string to match its entry.
bool ExceptionEditor::isCharacterOk(const std::string& character) {
  for (const char* allowed : kAllowed) {
    if (character == allowed) return true;
  }
  return false;
}

// The limit counts kept letters only, so dropped characters use up none of it: 120 typed
// characters with 30 dropped leave 90. "ice cream" becomes "icecream" in the word row and keeps
// its blank in the replacement row.
std::string ExceptionEditor::cleanText(const std::string& typed, bool wordRow) {
  std::string kept;
  int letters = 0;
  for (const std::string& letter : VQHelp::lettersOfWord(typed)) {
    if (letters == kMaximumLength) break;
    if (!isCharacterOk(letter)) continue;
    // A stored word is one token: a blank would split its line in two.
    if (wordRow && letter == " ") continue;
    kept += letter;
    ++letters;
  }
  return kept;
}

void ExceptionEditor::keyBoardDidWrite(VQKeyboard* keyboard, const std::string& text) {
  // A key event arriving after the end must not write: it would change a saved exception or spoil
  // a restored one.
  if (!keyboard || finished) return;
  if (keyboard->getTag() == static_cast<int>(wordRow)) {
    exception->setWord(cleanText(text, true));
  } else if (keyboard->getTag() == static_cast<int>(replaceRow)) {
    exception->setReplaceBy(cleanText(text, false));
  }
}

void ExceptionEditor::testWord() { TTSInstance::getInstance()->speakText(exception->getWord()); }

// Plain replacements are spoken as they are. A phonetic one loses its marker and is wrapped in the
// speech engine's control tag, so "phonetic-kat" is sent as \Prn=kat\. A marker with nothing or
// only blanks behind it is logged and not spoken.
void ExceptionEditor::testReplace() {
  std::string text = exception->getReplaceBy();
  if (VQHelp::contains(text, UserException::kPhoneticMarker)) {
    const std::string phonemes = withoutMarker(text);
    if (VQHelp::trim(phonemes).empty()) {
      stage::log("\n## VQERROR::ExceptionEditor::testReplace no phonetic text to speak");
      return;
    }
    text = "\\Prn=" + phonemes + "\\";
  }
  TTSInstance::getInstance()->speakText(text);
}

// The flag matters for a new exception only: save() moves the temporary file just when it is set,
// whereas an existing word's recording is found through the snapshot.
void ExceptionEditor::newRecordByAudioControl(stage::Node*) {
  if (newException) newRecording = true;
}

// Does nothing when both names lead to the same file, as when the word was not changed, or when
// there is no recording. A failed move is only logged, and save() carries on.
void ExceptionEditor::moveRecording(const std::string& from, const std::string& to) {
  const std::string source = VQHelpAudio::userPathForFile(from);
  const std::string target = VQHelpAudio::userPathForFile(to);
  if (source == target || !fileExists(source)) return;
  if (!VQFileHelper::moveFile(source, target)) {
    stage::log("\n## VQERROR::ExceptionEditor::save error while moving new file");
  }
}

void ExceptionEditor::removeNewWordRecording() {
  const std::string path = VQHelpAudio::userPathForFile(kNewWordRecording);
  if (fileExists(path)) stage::FileUtils::getInstance()->removeFile(path);
}

void ExceptionEditor::save() {
  if (finished) return;
  const std::string word = exception->getWord();
  // A word without letters cannot be stored, so Save acts as Cancel: an existing exception gets
  // its old word back and is not deleted.
  if (VQHelp::numberOfLetter(word) == 0) {
    cancel();
    return;
  }
  // The marker alone gives the engine's dictionary no phonemes, and its
  // line would not read back: keep it as an empty respelling.
  if (exception->getIsPhonetic() && VQHelp::trim(withoutMarker(exception->getReplaceBy())).empty()) {
    exception->setReplaceBy("");
  }
  TTSModel* model = TTSModel::getInstance();

  // The recording follows the word.
  if (newException && newRecording) {
    moveRecording(kNewWordRecording, word);
  } else if (!newException && snapshot) {
    moveRecording(snapshot->getWord(), word);
  }
  removeNewWordRecording();

  // One exception per word: an earlier exception of the same word takes
  // what was edited.
  UserException* same = nullptr;
  const std::string lowered = VQHelp::toLower(word);
  // The exceptions come with a reference each, given back by the release loop further down. Until
  // then an entry found as the same word stays alive.
  std::vector<UserException*> held = model->getUserExceptions();
  for (UserException* other : held) {
    // "Cat" matches a stored "cat". The pointer test is needed because an existing exception is in
    // this list itself: without it, it would pass as its own duplicate and be removed from the
    // model below.
    if (other != exception && VQHelp::toLower(other->getWord()) == lowered) same = other;
  }
  // Set before back(), whose giveUp() would otherwise put the snapshot back over the edit being
  // saved.
  finished = true;
  if (same) {
    // Only the replacement is carried over. A new exception is then not added to the model and
    // goes with the editor.
    same->setReplaceBy(exception->getReplaceBy());
    if (!newException) {
      // The renamed exception merges into the other: no restore on leaving.
      model->removeUserExceptions(exception);
    }
  } else if (newException) {
    model->addUserException(exception);
  }
  for (UserException* other : held) other->release();
  // Sorting comes before the update call, so the update works on the ordered list.
  model->sortUserExceptions();
  model->userExceptionsUpdated();
  back(false);
}

// The flag is set first, so the repeated calls from cancel(), back() and onExit() restore only
// once. For a new exception there is nothing to restore, as the model never received it.
void ExceptionEditor::giveUp() {
  if (finished) return;
  finished = true;
  if (snapshot && exception) {
    exception->setWord(snapshot->getWord());
    exception->setReplaceBy(snapshot->getReplaceBy());
  }
  removeNewWordRecording();
}

void ExceptionEditor::cancel() {
  if (finished) return;
  giveUp();
  back(false);
}

void ExceptionEditor::dismiss() {
  // The close cross: the window goes, nothing half-edited stays.
  giveUp();
  VQScrollNode::dismiss();
}

// A new exception is not in the model, so there is nothing to delete. The first tap only arms and
// rebuilds the view; nothing in this class disarms it again, so a later tap deletes even after
// more typing.
void ExceptionEditor::deleteException() {
  if (finished || newException) return;
  if (!deleteArmed) {
    deleteArmed = true;
    reload();
    return;
  }
  // Keeps giveUp() from writing the snapshot into an exception that is being removed.
  finished = true;
  TTSModel::getInstance()->removeUserExceptions(exception);
  back(false);
}

// With slideIn true this view returns to the front; with false the editor is left for its father.
void ExceptionEditor::back(bool slideIn) {
  if (slideIn) {
    rebuildScrollView();
    if (VQScrollController* controller = getScrollNodeController()) controller->addMainViewAndSubHide(this, true);
    return;
  }
  // The back button leaves without Save.
  giveUp();
  if (scrollFather) scrollFather->back(true);
}
