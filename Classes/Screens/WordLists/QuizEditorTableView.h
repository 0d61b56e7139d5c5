// QuizEditorTableView: the word-list editor as the "My Lists" browser uses
// it. It writes a new list at the front of the user's quiz list (or of one
// of its folders), or changes an existing list, and has the user's lists
// saved through the selector; then it slides back to the screen that
// pushed it, which rebuilds its rows.
//
//   QuizEditorTableView* editor = QuizEditorTableView::createWithWordListForEdition(
//       list, size, true, VQ_SCROLL_TITLE_ONLY, "", gate);
//
// A new list's title is trimmed and becomes "Empty Title" when nothing is
// left; its words become the one word "word" when none are. A changed list
// keeps its title as typed (an emptied title stays empty); its stored
// results follow a new name (the selector is told before the name is set);
// when its words field holds no word it keeps its old words, since a list
// never goes without. Save acts once.
#pragma once

#include <string>

#include "Screens/WordLists/AbstractQuizEditorTable.h"

class QuizContainer;
class QuizList;
class QuizWordList;

class QuizEditorTableView : public AbstractQuizEditorTable {
 public:
  // `title` is not used: the editor titles itself ("New Word List", "Edit
  // Word List"). Null when the list, folder or quiz list is null.
  static QuizEditorTableView* createWithQuizListForNewList(QuizList* quizList, const stage::Size& size, bool isSub,
                                                           VQ_Scroll_View_Type type, const std::string& title,
                                                           bool parental);
  static QuizEditorTableView* createWithQuizListForNewList(QuizContainer* container, const stage::Size& size,
                                                           bool isSub, VQ_Scroll_View_Type type,
                                                           const std::string& title, bool parental);
  static QuizEditorTableView* createWithWordListForEdition(QuizWordList* list, const stage::Size& size, bool isSub,
                                                           VQ_Scroll_View_Type type, const std::string& title,
                                                           bool parental);
  bool initWithQuizListForNewList(QuizList* quizList, const stage::Size& size, bool isSub, VQ_Scroll_View_Type type,
                                  bool parental);
  bool initWithQuizListForNewListInContainer(QuizContainer* container, const stage::Size& size, bool isSub,
                                             VQ_Scroll_View_Type type, bool parental);
  bool initWithWordListForEdition(QuizWordList* list, const stage::Size& size, bool isSub, VQ_Scroll_View_Type type,
                                  bool parental);

  void save() override;

  bool isNewList() const { return m_wordList == nullptr; }
  QuizWordList* getEditedList() const { return m_wordList; }

 protected:
  QuizEditorTableView() = default;

 private:
  void saveNewList();
  void saveChangedList();

  QuizContainer* m_container = nullptr;
  QuizList* m_quizList = nullptr;
  QuizWordList* m_wordList = nullptr;
  bool m_saved = false;
};
