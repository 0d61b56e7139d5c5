// ExceptionEditor: creates, edits, tests, records and deletes one
// pronunciation exception; a sub list of ExceptionsList.
//
//   row 0  header  [Save] [Cancel | Delete Exception]
//   row 1  header  "Replace the pronunciation of"              [Test]
//   row 2          the word
//   row 3  header  "by the pronunciation of"                   [Test]
//   row 4          the replacement (a respelling, or "phonetic-" and phonemes)
//   row 5  footer  "You can also use a phonetic description if needed"
//   row 6  header  "or by Audio (optional)"
//   row 7          the recording control of the word
//   row 8  footer
//
//   ExceptionEditor* editor = ExceptionEditor::createWithException(size, true, type, exception, false);
//   editor->setScrollFather(list);
//   controller->addSubView(editor);
//
// An existing exception is edited in place as the adult types (the model's
// own object), but only Save keeps it: leaving any other way (Cancel, the
// back button, the close cross, the window going) gives it back its word
// and replacement. Save lower-cases and sorts, writes "userExceptions.txt"
// and rebuilds the speech engine's dictionary. A word that already has an
// exception (compared lower-cased) updates that one: one entry per word.
// The word's recording follows the word: a recording made for a new
// exception (kept as "NewWordTempKeyFile" until Save) and the recording of
// a renamed one move to the word's own file. The temporary recording never
// outlives its editor.
//
// Typing keeps only the letters, digits and signs of isCharacterOk (the
// word row also drops blanks, since a stored word is one token); the entry
// still shows what was typed. Delete takes two taps.
#pragma once

#include <cstdint>
#include <string>

#include "Kestrova/Audio/VQAudioControlDelegate.h"
#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQScrollNode.h"
#include "Kestrova/Notification/VQNotificationListener.h"
#include "Kestrova/Widgets/VQKeyboardProtocol.h"

class UserException;

class ExceptionEditor : public VQScrollNode,
                        public VQCellProtocol,
                        public VQAudioControlDelegate,
                        public VQKeyboardProtocol,
                        public VQNotificationListener {
 public:
  static constexpr const char* kNewWordRecording = "NewWordTempKeyFile";
  static constexpr int kMaximumLength = 100;
  static constexpr int kButtonZ = 1;
  static constexpr int kEntryZ = 10;
  static constexpr int kControlZ = 1;
  static constexpr int kControlTag = 0;
  static constexpr int kRowZ = 50;
  static constexpr float kControlRowHeightRatio = 2.6f;

  // `exception` null: a new exception.
  static ExceptionEditor* createWithException(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                                              UserException* exception, bool parental);
  bool initWithException(const stage::Size& size, bool isSubView, VQ_Scroll_View_Type type,
                         UserException* exception, bool parental);

  void save();
  void cancel();
  void testWord();
  void testReplace();
  // First tap arms, the second deletes (existing exceptions only).
  void deleteException();

  // Whether a typed character is kept in the entries.
  static bool isCharacterOk(const std::string& character);
  // The typed text as the word row (blanks dropped) or the replacement row
  // keeps it.
  static std::string cleanText(const std::string& typed, bool wordRow);

  void onVQEnter() override;
  void onExit() override;
  void dismiss() override;
  void rebuildIndex() override;
  void rebuildScrollView() override;
  float heightForRowAtIndex(long index) override;
  bool isHeaderAtIndex(long index) override;
  bool isFooterAtIndex(long index) override;
  void tagDidClick(VQCellLayout*, int) override {}
  void back(bool slideIn) override;

  void keyBoardDidWrite(VQKeyboard* keyboard, const std::string& text) override;
  bool validateChar(VQKeyboard*, const std::string&) override { return true; }
  std::string cleanedChar(VQKeyboard*, const std::string& text) override { return text; }
  void newRecordByAudioControl(stage::Node* control) override;
  void newNotification(const std::string&) override {}

  UserException* getException() const { return exception; }
  bool isNewException() const { return newException; }
  bool isDeleteArmed() const { return deleteArmed; }
  bool hasNewRecording() const { return newRecording; }

  uint32_t buttonsRow = 0, wordHeaderRow = 1, wordRow = 2, replaceHeaderRow = 3, replaceRow = 4,
           replaceFooterRow = 5, audioHeaderRow = 6, audioRow = 7, footerRow = 8;

 protected:
  ExceptionEditor() = default;
  ~ExceptionEditor() override;

 private:
  // Leaving without Save: the snapshot back into the exception, the
  // temporary recording removed. Once.
  void giveUp();
  static void removeNewWordRecording();
  // Moves the recording of `from` (a word) to the recording of `to`.
  static void moveRecording(const std::string& from, const std::string& to);

  bool newException = false;
  UserException* exception = nullptr;
  UserException* snapshot = nullptr;
  bool deleteArmed = false;
  bool newRecording = false;
  // Saved, cancelled or deleted: nothing more to do or undo.
  bool finished = false;
};
