/*
 * Builds the editor's rows and keeps the typed text apart from the widgets that show it. Each
 * rebuild makes new cells and fields from m_title and m_words, and each change of a field comes
 * back through keyBoardDidWrite, which filters it into the same two strings. After a rebuild the
 * fields therefore show the filtered text. The row numbers set in rebuildIndex decide heights,
 * header and footer tests and row contents alike.
 */
#include "Screens/WordLists/AbstractQuizEditorTable.h"

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQKeyboard.h"
#include "Quiz/QuizWordList.h"
#include "Quiz/QuizXMLHelper.h"

namespace {

constexpr int kRowZ = 50;
constexpr int kButtonZ = 1;
constexpr int kFieldZ = 10;

}  // namespace

AbstractQuizEditorTable* AbstractQuizEditorTable::createView(const stage::Size& size, bool isSub,
                                                             VQ_Scroll_View_Type type, const std::string& titleText,
                                                             bool parental) {
  auto* editor = new AbstractQuizEditorTable();
  return stage::finishCreate(editor, editor->initView(size, isSub, type, titleText, parental));
}

bool AbstractQuizEditorTable::initView(const stage::Size& size, bool isSub, VQ_Scroll_View_Type type,
                                       const std::string& titleText, bool parental) {
  return initAsSubViewAndType(size, isSub, type, titleText, parental);
}

void AbstractQuizEditorTable::setQuizTopController(QuizTopViewNode* selector) {
  if (selector) m_quizTopController = selector;
}

std::string AbstractQuizEditorTable::filteredTitle(const std::string& typed) {
  std::string kept;
  // Checking letter by letter drops just the refused ones and keeps the rest in order: "Tom's"
  // becomes "Toms".
  for (const std::string& letter : VQHelp::lettersOfWord(typed)) {
    if (QuizXMLHelper::validateTitleCharacters(letter)) kept += letter;
  }
  return kept;
}

std::string AbstractQuizEditorTable::filteredWords(const std::string& typed) {
  std::string kept;
  for (const std::string& letter : VQHelp::lettersOfWord(typed)) {
    if (QuizWordList::validateWordsList(letter)) kept += letter;
  }
  // Cleaning comes last because it works on the whole comma-separated text, while the check above
  // sees one letter at a time.
  return QuizWordList::cleanWordListString(kept);
}

void AbstractQuizEditorTable::keyBoardDidWrite(VQKeyboard* field, const std::string& text) {
  if (!field) return;
  // The tags given in rebuildScrollView tell the two fields apart; text from a field with another
  // tag is ignored.
  if (field->getTag() == kTitleFieldTag) {
    m_title = filteredTitle(text);
  } else if (field->getTag() == kWordsFieldTag) {
    m_words = filteredWords(text);
  }
}

void AbstractQuizEditorTable::onVQEnter() {
  VQScrollNode::onVQEnter();
  rebuildScrollView();
}

void AbstractQuizEditorTable::back(bool comingBack) {
  // With true, a screen pushed over this one has closed, so the rows are rebuilt and this list
  // becomes the main view again. With false, this editor is the one closing, and its father gets
  // the true call in turn.
  if (comingBack) {
    rebuildScrollView();
    if (scrollNodeController) scrollNodeController->addMainViewAndSubHide(this, true);
  } else if (scrollFather) {
    scrollFather->back(true);
  }
}

void AbstractQuizEditorTable::rebuildIndex() {
  // The numbers must run from 0 without gaps and rowCount must be one more than the last, since
  // rebuildScrollView walks 0 to rowCount - 1. A new row also needs a branch there.
  m_titleHeaderRow = 0;
  m_titleRow = 1;
  m_wordsHeaderRow = 2;
  m_wordsRow = 3;
  m_footerRow = 4;
  rowCount = 5;
}

float AbstractQuizEditorTable::heightForRowAtIndex(long index) {
  VQDevice* device = VQDevice::getInstance();
  // The words field spans several lines: with a cell height of 50 its row is 2.8 * 50 = 140 high.
  if (index == m_wordsRow) return kWordsRowCells * device->getCellHeight();
  return VQScrollNode::heightForRowAtIndex(index);
}

void AbstractQuizEditorTable::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  stage::ui::ScrollView* view = getScrollView(false);
  if (!view) return;
  const float width = view->getInnerContainerSize().width;
  float y = getStartY();
  for (int row = 0; row < rowCount; ++row) {
    const float height = heightForRowAtIndex(row);
    // Rows are laid from the top down, and y is lowered before the cell is placed: from a start of
    // 400, two rows of 50 sit at 350 and 300. A cell that can not be made leaves its space empty,
    // so the rows below keep their places.
    y -= height;
    VQCellLayout* cell = VQCellLayout::create(stage::Size(width, height));
    if (!cell) continue;
    cell->setPosition(0.f, y);
    std::string text;
    VQ_CellLayout_Type type = M_CELL_DEFAULT;
    if (row == m_titleHeaderRow) {
      type = M_CELL_HEADER;
      text = VQLocalization::getString("Title");
      if (VQButton* saveButton = VQButton::buttonWithTitle(VQLocalization::getString("Save"), VQ_BT_DEFAULT)) {
        saveButton->setPosition(
            VQHelp::cellDecoratorPositionAtRight(cell->getContentSize(), saveButton->getBoundingBox().size));
        saveButton->addTouchEventListener([this](stage::Ref*, stage::ui::Widget::TouchEventType touch) {
          // One touch reports several events; acting on ENDED alone saves once, on release, and
          // not when the touch is cancelled.
          if (touch == stage::ui::Widget::TouchEventType::ENDED) save();
        });
        cell->addChild(saveButton, kButtonZ, kSaveTag);
      }
    } else if (row == m_titleRow || row == m_wordsRow) {
      const bool isTitle = row == m_titleRow;
      // Both fields share this branch and differ in stored text, hint, length limit and tag.
      VQKeyboard* field = VQKeyboard::create(
          cell->getContentSize(), isTitle ? m_title : m_words,
          VQLocalization::getString(isTitle ? "Enter Title" : "Enter Words"), isTitle ? kTitleLength : kWordsLength);
      if (field) {
        // Without the delegate, typed text would never reach m_title or m_words, and a save would
        // use the old values.
        field->delegate = this;
        cell->addChild(field, kFieldZ, isTitle ? kTitleFieldTag : kWordsFieldTag);
      }
    } else if (row == m_wordsHeaderRow) {
      type = M_CELL_HEADER;
      text = VQLocalization::getString("Words and/or Phrases (comma separated)");
    } else if (row == m_footerRow) {
      type = M_CELL_FOOTER;
      text = VQLocalization::getString("Use comma to enter several words or phrases - e.g. one,two,three");
    }
    cell->setDelegate(this);
    cell->updateCell(row, text, type);
    view->addChild(cell, kRowZ, row);
  }
}
