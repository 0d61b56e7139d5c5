// AbstractQuizEditorTable: the word-list editor screen, a sub-list of the
// "My Lists" browser. Five rows: the "Title" header with "Save", the title
// field (50 characters, one line), the words header, the comma-separated
// words field (1000 characters, several lines) and a footer with a hint.
//
//   AbstractQuizEditorTable* editor = QuizEditorTableView::createWithQuizListForNewList(
//       userList, size, true, VQ_SCROLL_TITLE_ONLY, "", gate);
//   editor->setScrollFather(browser);
//   editor->setQuizTopController(selector);
//   controller->addSubView(editor);
//
// Every change of a field is filtered at once: the field keeps showing what
// was typed, while getTitle() and getWords() hold what a list may keep (a
// title without " ' & < >; words of the edition's letters, digits, blank,
// apostrophe, "-", ".", "?", cleaned into " one, two" form). Save (save())
// is the subclass's; this class's does nothing.
#pragma once

#include <string>

#include "Kestrova/Cells/VQCellProtocol.h"
#include "Kestrova/Lists/VQScrollNode.h"
#include "Kestrova/Widgets/VQKeyboardProtocol.h"

class QuizTopViewNode;

class AbstractQuizEditorTable : public VQScrollNode, public VQCellProtocol, public VQKeyboardProtocol {
 public:
  // Tags of the Save button (in the header row) and of the two fields.
  static constexpr int kSaveTag = 0;
  static constexpr int kTitleFieldTag = 1;
  static constexpr int kWordsFieldTag = 3;
  static constexpr int kTitleLength = 50;
  static constexpr int kWordsLength = 1000;
  static constexpr float kWordsRowCells = 2.8f;

  static AbstractQuizEditorTable* createView(const stage::Size& size, bool isSub, VQ_Scroll_View_Type type,
                                             const std::string& titleText, bool parental);
  bool initView(const stage::Size& size, bool isSub, VQ_Scroll_View_Type type, const std::string& titleText,
                bool parental);

  // The selector, not retained: it outlives the editor. Null is ignored.
  void setQuizTopController(QuizTopViewNode* selector);
  QuizTopViewNode* getQuizTopController() const { return m_quizTopController; }

  virtual void save() {}

  // The filters of the two fields, on a whole text.
  static std::string filteredTitle(const std::string& typed);
  static std::string filteredWords(const std::string& typed);

  const std::string& getTitle() const { return m_title; }
  const std::string& getWords() const { return m_words; }

  void onVQEnter() override;
  void back(bool comingBack) override;
  void rebuildIndex() override;
  void rebuildScrollView() override;
  float heightForRowAtIndex(long index) override;
  bool isFooterAtIndex(long index) override { return index == m_footerRow; }
  bool isHeaderAtIndex(long index) override { return index == m_titleHeaderRow || index == m_wordsHeaderRow; }
  void tagDidClick(VQCellLayout*, int) override {}
  bool validateChar(VQKeyboard*, const std::string&) override { return true; }
  void keyBoardDidWrite(VQKeyboard* field, const std::string& text) override;
  std::string cleanedChar(VQKeyboard*, const std::string& text) override { return text; }

 protected:
  AbstractQuizEditorTable() = default;

  std::string m_title;
  std::string m_words;
  int m_titleHeaderRow = 0;
  int m_titleRow = 1;
  int m_wordsHeaderRow = 2;
  int m_wordsRow = 3;
  int m_footerRow = 4;
  QuizTopViewNode* m_quizTopController = nullptr;
};
