// QuizTableView: the list screen that browses word lists inside the word-list
// selector. Three variants, fixed at creation: a whole QuizList (its lists,
// then its folders), one QuizContainer (a folder: its lists, then its
// sub-folders), or one QuizWordList (its words, with "Use List" in the title
// bar, and "Edit" beside it for an editable list).
//
//   QuizTableView* table = QuizTableView::createWithQuizList(quizList, size, false,
//                                                            VQ_SCROLL_TITLE_ONLY);
//   table->setQuizTopController(selector);
//
// A list row plays the list (through the selector); a folder row and a
// list's "View Words" ("View/Edit") button slide a sub-list in; a user list
// has "Export"; in delete mode user lists show a two-step "Delete" (the red button
// follows its list when rows shift). An empty
// table shows one blank row tagged kEmptyRowTag. The selector is held
// unretained: it outlives every table it shows.
#pragma once

#include <string>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQScrollNode.h"

class QuizContainer;
class QuizList;
class QuizTableCell;
class QuizTopViewNode;
class QuizWordList;
class VQButton;

class QuizTableView : public VQScrollNode, public VQCellProtocol {
 public:
  static constexpr int kEmptyRowTag = 323463432;
  static constexpr int kUseListTag = 17810002;
  static constexpr int kEditTag = 17810003;
  static constexpr int kExportButtonTag = 17810004;
  static constexpr int kViewButtonTag = 17810005;
  static constexpr int kDeleteButtonTag = 17810006;
  static constexpr int kRowZ = 50;
  static constexpr int kNoRowOffset = 9999;

  static QuizTableView* createWithQuizList(QuizList* list, const stage::Size& size, bool isSub,
                                           VQ_Scroll_View_Type type);
  static QuizTableView* createWithQuizContainer(QuizContainer* container, const stage::Size& size, bool isSub,
                                                VQ_Scroll_View_Type type);
  static QuizTableView* createWithQuizWordList(QuizWordList* list, const stage::Size& size, bool isSub,
                                               VQ_Scroll_View_Type type);
  bool initWithQuizList(QuizList* list, const stage::Size& size, bool isSub, VQ_Scroll_View_Type type);
  bool initWithQuizContainer(QuizContainer* container, const stage::Size& size, bool isSub,
                             VQ_Scroll_View_Type type);
  bool initWithQuizWordList(QuizWordList* list, const stage::Size& size, bool isSub, VQ_Scroll_View_Type type);

  // A null selector is ignored.
  void setQuizTopController(QuizTopViewNode* selector);
  QuizTopViewNode* getQuizTopController() const { return m_quizTopController; }

  bool isQuizzList() const { return m_quizList != nullptr; }
  bool isQuizzContainer() const { return m_container != nullptr; }
  bool isQuizzWordList() const { return m_wordList != nullptr; }
  bool isTableEmpty() const;
  bool isQuizzListWordList(int row) const;
  bool isQuizzContainerWordList(int row) const;
  int getContainerIndex(int row) const;

  void configureForQuizList();
  void configureForContainer();
  void configureForWordList();
  void reconfigure();

  void rebuildIndex() override;
  void rebuildScrollView() override;
  bool isHeaderAtIndex(long) override { return false; }
  bool isFooterAtIndex(long) override { return false; }
  void onVQEnter() override;
  void back(bool comingBack) override;
  void tagDidClick(VQCellLayout* cell, int id) override;

  void useWordListForPlay(QuizWordList* list);
  void deleteEntry(int row);
  // Exports the list of a row, or every user list when exportAll is set.
  void exportQuiz(int row);
  std::string getQuizPathToExport(int row);
  QuizWordList* getWordListToShare(int row) const;

  void setDeleteMode(bool on) { m_deleteMode = on; }
  bool isDeleteMode() const { return m_deleteMode; }
  void setExportAll(bool all) { m_exportAll = all; }
  // The row showing the list whose Delete was touched once, or -1.
  int getPendingDeleteRow() const;
  // A first Delete touch: that row's list waits for the second, the rows
  // are rebuilt so its button turns red.
  void markPendingDelete(int row);
  QuizList* getQuizList() const { return m_quizList; }
  QuizContainer* getQuizContainer() const { return m_container; }
  QuizWordList* getQuizWordList() const { return m_wordList; }
  // The row cell of a row (the empty row by its own tag), or null.
  QuizTableCell* cellAt(int row) const;

 protected:
  QuizTableView() = default;
  ~QuizTableView() override;

  bool m_deleteMode = false;
  bool m_exportAll = false;
  QuizContainer* m_container = nullptr;
  QuizList* m_quizList = nullptr;
  QuizWordList* m_wordList = nullptr;
  QuizTopViewNode* m_quizTopController = nullptr;
  int m_emptyRow = 0;
  // The list, not its row: a list added first shifts the rows, and the red
  // button must stay on the list it was meant for. Retained, so a deleted
  // list's address can never match a new one.
  QuizWordList* m_pendingDeleteList = nullptr;

 private:
  int wordListCount() const;
  int containerCount() const;
  QuizWordList* wordListAt(int row) const;
  QuizContainer* containerAt(int row) const;
  void pushSub(QuizTableView* sub);
  void addListButtons(QuizTableCell* cell, int row, QuizWordList* list);
  VQButton* titleButton(int tag, const std::string& key);
};
