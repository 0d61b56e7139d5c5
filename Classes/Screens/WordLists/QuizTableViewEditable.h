// QuizTableViewEditable: the "My Lists" tab of the word-list selector, the
// browser over the user's quiz list with a title bar of its own:
//
//   "+"  "Edit"/"Done"          <title>            "Import"  "Export"
//
// "+" (and the invitation row of an empty table) opens the editor for a new
// list; "Import" pushes the import screen, asking the host for the read
// permission first when it is missing (the import starts again when
// "PERM_READ_EXTERNAL_GRANTED" arrives); "Export" shares all the user's
// top-level lists in one archive; "Edit" switches the rows to two-step
// "Delete", behind the parental gate when "WordListParentalGate" is on, and
// "Done" switches back. An empty table has no "Edit".
//
//   QuizTableViewEditable* mine = QuizTableViewEditable::createWithQuizList(
//       model->getUserQuiz(), size, false, VQ_SCROLL_TITLE_ONLY);
//   mine->setQuizTopController(selector);
//
// The gate window (kGateWindowTag) goes onto the model's listener (the home
// screen), in front of the word-list window; only its answer, heard through
// dismissByViewNode, turns delete mode on.
#pragma once

#include <string>

#include "Kestrova/Notification/VQNotificationListener.h"
#include "Kestrova/Windows/VQViewNodeDelegate.h"
#include "Screens/WordLists/QuizTableView.h"

class QuizTableViewEditable : public QuizTableView, public VQNotificationListener, public VQViewNodeDelegate {
 public:
  // Title-bar buttons (z 10) and the gate window.
  static constexpr int kAddTag = 18120001;
  static constexpr int kImportTag = 18120002;
  static constexpr int kExportAllTag = 18120003;
  static constexpr int kEditModeTag = 18120004;
  static constexpr int kDoneTag = 18120005;
  static constexpr int kGateWindowTag = 18120006;
  static constexpr int kGateWindowZ = 6000;

  static QuizTableViewEditable* createWithQuizList(QuizList* list, const stage::Size& size, bool isSub,
                                                   VQ_Scroll_View_Type type);
  bool initWithQuizList(QuizList* list, const stage::Size& size, bool isSub, VQ_Scroll_View_Type type);

  void rebuildScrollView() override;
  void tagDidClick(VQCellLayout* cell, int id) override;

  // "+": the editor of a new list, first in this quiz list or folder.
  void addAction();
  // "Import": the import screen, or the read permission asked for.
  void importAction();
  void doHeadButtonEdit();
  void doHeadButtonEditDone();
  // Delete mode on and the rows rebuilt.
  void switchToDeleteMode();

  // "PERM_READ_EXTERNAL_GRANTED" starts the import again while this screen
  // is shown; nothing else counts.
  void newNotification(const std::string& name) override;
  // The gate window closed: delete mode when it was answered.
  void dismissByViewNode(stage::Node* window) override;

 protected:
  QuizTableViewEditable() = default;
  ~QuizTableViewEditable() override;

 private:
  VQButton* titleBarButton(int tag, const std::string& text);
  bool gateIsOn() const;
  // The open gate window of this screen, or null.
  stage::Node* openGateWindow() const;
};
