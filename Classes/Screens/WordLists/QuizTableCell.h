// QuizTableCell: a row of the word-list browser: a list (icon, name, word
// count, completion counts), a folder (icon, name, number of entries) or a
// word (the cell's own label).
//
//   QuizTableCell* cell = QuizTableCell::create({width, 60});
//   cell->setWordListAndRow(list, row);
//   cell->updateCell(row, "", M_CELL_BUTTON);
//
// Children: icon kIconTag (z 50), name kNameTag, word count kWordCountTag,
// completion or entry count kCountTag (z 20). The model objects are not
// retained: the browser that shows the row holds them.
#pragma once

#include <string>

#include "Kestrova/Cells/VQCellLayout.h"

class QuizContainer;
class QuizWordList;

class QuizTableCell : public VQCellLayout {
 public:
  static constexpr int kWordCountTag = 18100001;
  static constexpr int kCountTag = 18100002;
  static constexpr int kNameTag = 18100003;
  static constexpr int kIconTag = 18100004;
  static constexpr const char* kListPicture = "vqui/vq-list.png";
  static constexpr const char* kContainerPicture = "vqui/vq-container.png";

  static QuizTableCell* create(const stage::Size& size);
  bool initQuizTableCell(const stage::Size& size);

  void setWordListAndRow(QuizWordList* list, int row);
  void setContainer(QuizContainer* container);
  void setWord(const std::string& word);
  void loadListImage();
  void loadContainerImage();

  void updateCell(int id, const std::string& text, VQ_CellLayout_Type type) override;

  // "Never done", or the counts without and with hints ("time" for 0 and 1).
  static std::string completionText(int withoutHint, int withHints);
  // "(%i Words)", plural whatever the count.
  static std::string wordCountText(int words);

  QuizWordList* getWordList() const { return m_wordList; }
  QuizContainer* getContainer() const { return m_container; }
  const std::string& getWord() const { return m_word; }

 protected:
  QuizTableCell() = default;

 private:
  void loadIcon(const char* picture);
  stage::Label* addLabel(int tag, const std::string& text, float fontRatio, const stage::Color3B& colour);

  std::string m_word;
  QuizContainer* m_container = nullptr;
  QuizWordList* m_wordList = nullptr;
  float m_cellHeight = 0.f;
};
