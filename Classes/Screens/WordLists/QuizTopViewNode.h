// QuizTopViewNode: the modal "Word List" window the home screen opens before
// a quiz, practice or scrambled run. A "Built-in" / "My Lists" switch in the
// title bar chooses the tab; the tab's browser fills the window. The
// browsers report back here and the window relays to its delegate (the
// home screen, a QuizSelectionProtocol).
//
//   QuizTopViewNode* selector = QuizTopViewNode::create(model->getBuiltInQuiz(), model->getUserQuiz());
//   selector->setQuizSelectionDelegate(home);
//   selector->viewNodeDelegate = home;
//   home->addChild(selector, z, tag);
//
// The tab shown last (TTSModel::showsUserLists, in memory only) is the one
// the next window opens on. A tab switch drops every sub-list, editor or
// export screen shown and shows the tab's top table; touching the shown tab
// does the same. Choosing a list never closes the window.
#pragma once

#include <string>

#include "Kestrova/Widgets/VQMultiButtonDelegate.h"
#include "Kestrova/Windows/VQModalNode.h"

class QuizList;
class QuizSelectionProtocol;
class QuizTableView;
class QuizWordList;

class QuizTopViewNode : public VQModalNode, public VQMultiButtonDelegate {
 public:
  static constexpr int kTabsTag = 17810001;

  // Null (logged) when either list is missing.
  static QuizTopViewNode* create(QuizList* builtInList, QuizList* userList);
  bool initQuizTopViewNode(QuizList* builtInList, QuizList* userList);

  void setQuizSelectionDelegate(QuizSelectionProtocol* delegate) { m_quizSelectionDelegate = delegate; }

  void loadBuiltinTable();
  void loadUserTable();
  // true: the built-in tab; false: "My Lists".
  void loadScrollNode(bool builtIn);

  void onVQEnter() override;
  void multiButtonAndDidIndex(stage::Ref* sender, int index) override;

  // From the browsers: save the user's lists, play the list, closed.
  void useWordListForPlay(QuizWordList* list);
  // From the list editor.
  void saveUserListsOnDisk();
  void userQuizListNameChangedAndNewName(QuizWordList* list, const std::string& newName);

  // The table of the tab shown (the oldest list of the controller).
  QuizTableView* getShownTable() const;

 protected:
  QuizTopViewNode() = default;
  ~QuizTopViewNode() override;

 private:
  void showTable(QuizTableView* table);

  QuizList* m_builtInQuizList = nullptr;
  QuizList* m_userQuizList = nullptr;
  QuizSelectionProtocol* m_quizSelectionDelegate = nullptr;
};
