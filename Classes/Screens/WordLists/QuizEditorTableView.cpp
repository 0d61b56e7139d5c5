/*
 * Turns the edited title and words into a new word list or into changes of an existing one. Each
 * factory stores its target, a quiz list, a folder or a word list, before the shared initView, and
 * save() later picks its path by which pointer is set. The text comes from the base class's
 * m_title and m_words. The lists in memory change first, then the selector writes them to disk,
 * and last the editor goes back to its father.
 */
#include "Screens/WordLists/QuizEditorTableView.h"

#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Quiz/QuizContainer.h"
#include "Quiz/QuizList.h"
#include "Quiz/QuizWordList.h"
#include "Quiz/QuizXMLHelper.h"
#include "Screens/WordLists/QuizTopViewNode.h"
#include "platform/engine/base/Log.h"

QuizEditorTableView* QuizEditorTableView::createWithQuizListForNewList(QuizList* quizList, const stage::Size& size,
                                                                       bool isSub, VQ_Scroll_View_Type type,
                                                                       const std::string&, bool parental) {
  auto* editor = new QuizEditorTableView();
  return stage::finishCreate(editor, editor->initWithQuizListForNewList(quizList, size, isSub, type, parental));
}

QuizEditorTableView* QuizEditorTableView::createWithQuizListForNewList(QuizContainer* container,
                                                                       const stage::Size& size, bool isSub,
                                                                       VQ_Scroll_View_Type type, const std::string&,
                                                                       bool parental) {
  auto* editor = new QuizEditorTableView();
  return stage::finishCreate(editor,
                             editor->initWithQuizListForNewListInContainer(container, size, isSub, type, parental));
}

QuizEditorTableView* QuizEditorTableView::createWithWordListForEdition(QuizWordList* list, const stage::Size& size,
                                                                       bool isSub, VQ_Scroll_View_Type type,
                                                                       const std::string&, bool parental) {
  auto* editor = new QuizEditorTableView();
  return stage::finishCreate(editor, editor->initWithWordListForEdition(list, size, isSub, type, parental));
}

bool QuizEditorTableView::initWithQuizListForNewList(QuizList* quizList, const stage::Size& size, bool isSub,
                                                     VQ_Scroll_View_Type type, bool parental) {
  if (!quizList) {
    stage::log("\n## VQERROR::QuizEditorTableView::initWithQuizListForNewList: no quiz list");
    return false;
  }
  // Kept as a plain pointer without a retain, as are the folder and the word list below, so the
  // target must outlive the editor.
  m_quizList = quizList;
  return initView(size, isSub, type, VQLocalization::getString("New Word List"), parental);
}

bool QuizEditorTableView::initWithQuizListForNewListInContainer(QuizContainer* container, const stage::Size& size,
                                                                bool isSub, VQ_Scroll_View_Type type,
                                                                bool parental) {
  if (!container) {
    stage::log("\n## VQERROR::QuizEditorTableView::initWithQuizListForNewListInContainer: no folder");
    return false;
  }
  m_container = container;
  return initView(size, isSub, type, VQLocalization::getString("New Word List"), parental);
}

bool QuizEditorTableView::initWithWordListForEdition(QuizWordList* list, const stage::Size& size, bool isSub,
                                                     VQ_Scroll_View_Type type, bool parental) {
  if (!list) {
    stage::log("\n## VQERROR::QuizEditorTableView::initWithWordListForEdition: no list");
    return false;
  }
  m_wordList = list;
  // Both texts are filled in before the rows are built, so the fields open with the list's
  // content. They skip the typing filters: a stored name stays as it is until its field is
  // changed.
  m_title = list->getName();
  m_words = list->getStringFromWords();
  return initView(size, isSub, type, VQLocalization::getString("Edit Word List"), parental);
}

void QuizEditorTableView::save() {
  // The editor slides out after a save; a second touch during the slide
  // must not add the list twice.
  if (m_saved || isInParentCheckin()) return;
  // Set after the check, so a touch refused while the parental gate is open does not use up the
  // one save. It is never cleared: another change needs a new editor.
  m_saved = true;
  if (m_wordList) {
    saveChangedList();
  } else {
    saveNewList();
  }
  // Going back comes last, so the father rebuilds its rows from lists that already hold the
  // change.
  back(false);
}

void QuizEditorTableView::saveNewList() {
  QuizWordList* list = QuizWordList::create();
  list->setEditable(true);
  std::string words = QuizWordList::cleanWordListString(m_words);
  if (words.empty()) words = VQLocalization::getString("word");
  list->setWordsFromString(words);
  // Trimming comes before the empty test: a title of three blanks would otherwise count as a name,
  // and here it becomes "Empty Title".
  std::string name = VQHelp::trim(QuizXMLHelper::cleanTitle(m_title));
  if (name.empty()) name = VQLocalization::getString("Empty Title");
  list->setName(name);
  // The list gets its words and name before it is pushed, so its new owner never holds a
  // half-filled one.
  if (m_quizList) {
    m_quizList->pushToWordListsStart(list);
  } else if (m_container) {
    m_container->pushToWordListsStart(list);
  }
  // Writing to disk depends on setQuizTopController having been called; without a selector the
  // list is added in memory only.
  if (m_quizTopController) m_quizTopController->saveUserListsOnDisk();
}

void QuizEditorTableView::saveChangedList() {
  // The selector needs the old and the new name together. Renaming "Fruit" to "Fruits", it gets a
  // list still called "Fruit" plus the text "Fruits"; after setName the old name would be gone. An
  // unchanged title skips the call.
  if (!VQHelp::stringEquals(m_wordList->getName(), m_title) && m_quizTopController) {
    m_quizTopController->userQuizListNameChangedAndNewName(m_wordList, m_title);
  }
  m_wordList->setName(m_title);
  // A list is never left without words: an emptied field keeps the old ones.
  QuizWordList* words = QuizWordList::create();
  // A throwaway list parses the text first, because setting the words directly on the real list
  // would replace its old ones before hasWords could be asked.
  words->setWordsFromString(m_words);
  if (words->hasWords()) {
    m_wordList->setWordsFromString(m_words);
  } else {
    stage::log("\n## VQERROR::QuizEditorTableView::save: no word typed, the list keeps its words");
  }
  // Runs even when the words were refused, since the title may still have changed.
  if (m_quizTopController) m_quizTopController->saveUserListsOnDisk();
}
