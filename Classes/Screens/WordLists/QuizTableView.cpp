/*
 * Shows the contents of one model object, a quiz list, a folder or a word list, as rows of
 * QuizTableCell. The init method called sets one of three source pointers, and the rest of the
 * code branches on which one is set. rebuildIndex() refreshes the title bar and the row count,
 * then rebuildScrollView() makes the cells from that count. Row numbers run through the word lists
 * first and the folders after them, and taps, deletes and exports turn a row back into its object
 * by that same order. Sub-tables are pushed on the shared scroll controller, and back() returns
 * through the scroll father.
 */
#include "Screens/WordLists/QuizTableView.h"

#include <algorithm>

#include "App/AppConstants.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Services/VQAppHelper.h"
#include "Kestrova/Sharing/VQExportNode.h"
#include "Kestrova/Text/VQFormat.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizContainer.h"
#include "Quiz/QuizList.h"
#include "Quiz/QuizWordList.h"
#include "Screens/WordLists/QuizEditorTableView.h"
#include "Screens/WordLists/QuizTableCell.h"
#include "Screens/WordLists/QuizTopViewNode.h"
#include "platform/engine/base/Log.h"

namespace {

constexpr int kTitleButtonZ = 10;
constexpr int kRowButtonZ = 1;
using Touch = stage::ui::Widget::TouchEventType;

// A button that runs `action` when a touch ends on it.
template <typename F>
void onEnded(VQButton* button, F action) {
  // The listener holds its own copy of the action, so pointers captured in it must stay valid as
  // long as the button can be touched. A touch that begins, moves or is cancelled does nothing.
  button->addTouchEventListener([action](stage::Ref*, Touch type) {
    if (type == Touch::ENDED) action();
  });
}

}  // namespace

QuizTableView* QuizTableView::createWithQuizList(QuizList* list, const stage::Size& size, bool isSub,
                                                 VQ_Scroll_View_Type type) {
  auto* table = new QuizTableView();
  return stage::finishCreate(table, table->initWithQuizList(list, size, isSub, type));
}

QuizTableView* QuizTableView::createWithQuizContainer(QuizContainer* container, const stage::Size& size,
                                                      bool isSub, VQ_Scroll_View_Type type) {
  auto* table = new QuizTableView();
  return stage::finishCreate(table, table->initWithQuizContainer(container, size, isSub, type));
}

QuizTableView* QuizTableView::createWithQuizWordList(QuizWordList* list, const stage::Size& size, bool isSub,
                                                     VQ_Scroll_View_Type type) {
  auto* table = new QuizTableView();
  return stage::finishCreate(table, table->initWithQuizWordList(list, size, isSub, type));
}

bool QuizTableView::initWithQuizList(QuizList* list, const stage::Size& size, bool isSub, VQ_Scroll_View_Type type) {
  if (!list) {
    stage::log("QuizTableView::initWithQuizList p_QuizList is nullptr");
    return false;
  }
  // The source is set before the base init, so overrides reached from there already know which
  // variant they serve. The destructor gives the reference back; the other two init methods work
  // the same way.
  stage::safeAssign(m_quizList, list);
  return initAsSubViewAndType(size, isSub, type, "", false);
}

bool QuizTableView::initWithQuizContainer(QuizContainer* container, const stage::Size& size, bool isSub,
                                          VQ_Scroll_View_Type type) {
  if (!container) {
    stage::log("QuizTableView::initWithQuizContainer p_QuizContainer is nullptr");
    return false;
  }
  stage::safeAssign(m_container, container);
  return initAsSubViewAndType(size, isSub, type, "", false);
}

bool QuizTableView::initWithQuizWordList(QuizWordList* list, const stage::Size& size, bool isSub,
                                         VQ_Scroll_View_Type type) {
  if (!list) {
    stage::log("QuizTableView::initWithQuizWordList p_QuizWordList is nullptr");
    return false;
  }
  stage::safeAssign(m_wordList, list);
  return initAsSubViewAndType(size, isSub, type, "", false);
}

QuizTableView::~QuizTableView() {
  stage::safeRelease(m_container);
  stage::safeRelease(m_quizList);
  stage::safeRelease(m_wordList);
  stage::safeRelease(m_pendingDeleteList);
}

void QuizTableView::setQuizTopController(QuizTopViewNode* selector) {
  if (selector) m_quizTopController = selector;
}

// A word-list table counts 0 here and in containerCount(). wordListAt() and containerAt() rely on
// that: their range checks fail before m_container, null in such a table, would be dereferenced.
int QuizTableView::wordListCount() const {
  if (m_quizList) return static_cast<int>(m_quizList->getWordLists().size());
  if (m_container) return static_cast<int>(m_container->getWordLists().size());
  return 0;
}

int QuizTableView::containerCount() const {
  if (m_quizList) return static_cast<int>(m_quizList->getContainers().size());
  if (m_container) return static_cast<int>(m_container->getContainers().size());
  return 0;
}

bool QuizTableView::isTableEmpty() const {
  if (m_wordList) return !m_wordList->hasWords();
  if (m_quizList || m_container) return wordListCount() + containerCount() == 0;
  return true;
}

bool QuizTableView::isQuizzListWordList(int row) const { return m_quizList && row >= 0 && row < wordListCount(); }

bool QuizTableView::isQuizzContainerWordList(int row) const {
  return m_container && row >= 0 && row < wordListCount();
}

// With 3 word lists, row 4 is folder 1, while row 2 gives -1, which containerAt() turns into null.
int QuizTableView::getContainerIndex(int row) const { return row - wordListCount(); }

QuizWordList* QuizTableView::wordListAt(int row) const {
  if (row < 0 || row >= wordListCount()) return nullptr;
  const auto index = static_cast<size_t>(row);
  return m_quizList ? m_quizList->getWordLists().at(index) : m_container->getWordLists().at(index);
}

QuizContainer* QuizTableView::containerAt(int row) const {
  const int index = getContainerIndex(row);
  if (index < 0 || index >= containerCount()) return nullptr;
  const auto at = static_cast<size_t>(index);
  return m_quizList ? m_quizList->getContainers().at(at) : m_container->getContainers().at(at);
}

void QuizTableView::configureForQuizList() {}

void QuizTableView::configureForContainer() {
  title = m_container->getName();
  setTitle(title);
}

// Runs again at each reconfigure(), so the button with the same tag is removed first; otherwise
// copies would pile up on the bar. The caller sets the position and the touch action.
VQButton* QuizTableView::titleButton(int tag, const std::string& key) {
  stage::ui::Scale9Sprite* bar = getTitleSprite();
  if (!bar) return nullptr;
  VQHelp::removeByTag(bar, tag);
  VQButton* button = VQButton::buttonWithTitle(VQLocalization::getString(key), VQ_BT_DEFAULT);
  if (!button) return nullptr;
  bar->addChild(button, kTitleButtonZ, tag);
  return button;
}

void QuizTableView::configureForWordList() {
  title = m_wordList->getName();
  setTitle(title);
  stage::ui::Scale9Sprite* bar = getTitleSprite();
  VQButton* use = titleButton(kUseListTag, "Use List");
  if (!bar || !use) return;
  const stage::Size useSize = use->getBoundingBox().size;
  use->setPosition(VQHelp::cellDecoratorPositionAtRight(bar->getContentSize(), useSize));
  onEnded(use, [this] { useWordListForPlay(m_wordList); });
  if (!m_wordList->getEditable()) {
    // The list may have been editable at an earlier pass, whose Edit button would still be on the
    // bar.
    VQHelp::removeByTag(bar, kEditTag);
    return;
  }
  if (VQButton* edit = titleButton(kEditTag, "Edit")) {
    const float padding = VQDevice::getInstance()->getCellPadding();
    const float editWidth = edit->getBoundingBox().size.width;
    // Positions are centres, so both half widths count. With Use List centred at 300 and 80 wide,
    // a padding of 10 and an Edit 60 wide, Edit lands at 300 - 40 - 10 - 30 = 220, which leaves a
    // gap of 10 between them.
    edit->setPosition(use->getPositionX() - useSize.width / 2.f - padding - editWidth / 2.f, use->getPositionY());
    onEnded(edit, [this] {
      // The setting is read at the touch, not when the button is built, so a change made in
      // between counts.
      const bool gate = TTSModel::getInstance()->getHeavyProcessBoolVQSetting(AppConstants::WordListParentalGate);
      QuizEditorTableView* editor = QuizEditorTableView::createWithWordListForEdition(
          m_wordList, panelSize, true, VQ_SCROLL_TITLE_ONLY, "", gate);
      if (!editor || !scrollNodeController) return;
      editor->setScrollFather(this);
      editor->setQuizTopController(m_quizTopController);
      scrollNodeController->addSubView(editor);
    });
  }
}

void QuizTableView::reconfigure() {
  if (m_quizList) {
    configureForQuizList();
  } else if (m_container) {
    configureForContainer();
  } else if (m_wordList) {
    configureForWordList();
  }
}

// An empty table still gets one row, so that a blank cell is drawn and can be touched. Code that
// needs to know whether there is real content must ask isTableEmpty(), not rowCount.
void QuizTableView::rebuildIndex() {
  reconfigure();
  if (isTableEmpty()) {
    rowCount = 1;
    m_emptyRow = 0;
    return;
  }
  rowCount = m_wordList ? static_cast<int>(m_wordList->wordCount()) : wordListCount() + containerCount();
  // Puts the empty row out of reach of real rows: 12 rows give 10011.
  m_emptyRow = rowCount + kNoRowOffset;
}

// In delete mode the row carries Delete alone. Otherwise it gets View, preceded by Export when the
// list is editable. The buttons belong to the cell and are made anew with it at each rebuild.
void QuizTableView::addListButtons(QuizTableCell* cell, int row, QuizWordList* list) {
  const stage::Size size = cell->getContentSize();
  if (m_deleteMode) {
    // Compares the list itself, not the row, so the red button stays with its list when rows
    // shift. The plain button only marks the list; the red one built by the following reload
    // deletes it.
    const bool pending = list == m_pendingDeleteList;
    VQButton* remove = pending
                           ? VQButton::warningButtonWithTitle(VQLocalization::getString("Delete"), stage::Size())
                           : VQButton::buttonWithTitle(VQLocalization::getString("Delete"), VQ_BT_DEFAULT);
    if (!remove) return;
    remove->setPosition(VQHelp::cellDecoratorPositionAtRight(size, remove->getBoundingBox().size));
    if (pending) {
      onEnded(remove, [this, row] { deleteEntry(row); });
    } else {
      onEnded(remove, [this, row] { markPendingDelete(row); });
    }
    cell->addChild(remove, kRowButtonZ, kDeleteButtonTag);
    return;
  }
  float exportWidth = 0.f;
  if (list->getEditable()) {
    if (VQButton* share = VQButton::buttonWithTitle(VQLocalization::getString("Export"), VQ_BT_DEFAULT)) {
      exportWidth = share->getBoundingBox().size.width;
      share->setPosition(VQHelp::cellDecoratorPositionAtRight(size, share->getBoundingBox().size));
      onEnded(share, [this, row] {
        // The flag stays set after an export of all lists, so it is cleared here; otherwise this
        // button would export the whole bundle.
        m_exportAll = false;
        exportQuiz(row);
      });
      cell->addChild(share, kRowButtonZ, kExportButtonTag);
    }
  }
  VQButton* view = VQButton::buttonWithTitle(
      VQLocalization::getString(list->getEditable() ? "View/Edit" : "View Words"), VQ_BT_DEFAULT);
  if (!view) return;
  const stage::Size viewSize = view->getBoundingBox().size;
  // View is placed as if it were a wider box, to leave room for Export. Export counts twice
  // because centring halves the box: with Export 70, padding 10 and View 90 the span is 240, and
  // its half, 120, covers the 70 of Export, 5 of gap and half of View. Without Export its width is
  // 0.
  const float span = 2.f * exportWidth + VQDevice::getInstance()->getPadding() + viewSize.width;
  view->setPosition(VQHelp::cellDecoratorPositionAtRight(size, stage::Size(span, viewSize.height)));
  onEnded(view, [this, list] {
    QuizTableView* words = createWithQuizWordList(list, panelSize, true, VQ_SCROLL_TITLE_ONLY);
    pushSub(words);
  });
  cell->addChild(view, kRowButtonZ, kViewButtonTag);
}

// The base class prepares the scroll view first; the cells are then added to it. Relies on
// rowCount from rebuildIndex().
void QuizTableView::rebuildScrollView() {
  VQScrollNode::rebuildScrollView();
  stage::ui::ScrollView* view = getScrollView(false);
  if (!view) return;
  const float width = view->getInnerContainerSize().width;
  float y = getStartY();
  const bool empty = isTableEmpty();
  const std::vector<std::string> words = m_wordList ? m_wordList->getWords() : std::vector<std::string>();
  for (int row = 0; row < rowCount; ++row) {
    const float height = heightForRowAtIndex(row);
    // Rows are stacked downwards, and y is lowered before use because it marks the bottom of the
    // cell: from a start of 600 with rows 60 high, the cells sit at 540, 480 and so on.
    y -= height;
    QuizTableCell* cell = QuizTableCell::create(stage::Size(width, height));
    if (!cell) continue;
    cell->setPosition(0.f, y);
    std::string text;
    VQ_CellLayout_Type type = M_CELL_DEFAULT;
    if (!empty) {
      if (m_wordList) {
        text = words.at(static_cast<size_t>(row));
        cell->setWord(text);
      } else if (QuizWordList* list = wordListAt(row)) {
        type = M_CELL_BUTTON;
        cell->setWordListAndRow(list, row);
        addListButtons(cell, row, list);
      } else if (QuizContainer* container = containerAt(row)) {
        type = M_CELL_PANE;
        cell->setContainer(container);
      }
    }
    cell->setDelegate(this);
    // The row is passed as the cell's id, which tagDidClick() later reads as a row number. This
    // comes after the setters, whose labels updateCell() positions.
    cell->updateCell(row, text, type);
    // The tag is the row number, which is how cellAt() finds the cell again.
    view->addChild(cell, kRowZ, empty ? kEmptyRowTag : row);
  }
}

// In an empty table the row argument is ignored and the blank cell is returned. The cast yields
// null both for a missing child and for one that is not a QuizTableCell.
QuizTableCell* QuizTableView::cellAt(int row) const {
  stage::ui::ScrollView* view = findScrollView();
  if (!view) return nullptr;
  stage::Node* inner = view->getInnerContainer();
  return dynamic_cast<QuizTableCell*>(inner->getChildByTag(isTableEmpty() ? kEmptyRowTag : row));
}

void QuizTableView::onVQEnter() { reload(); }

// Accepts null, so callers can pass the result of a create method unchecked. The father is what
// the sub-table's back() returns to, and the selector has to be handed down, or "Use List" in the
// sub-table would only log an error.
void QuizTableView::pushSub(QuizTableView* sub) {
  if (!sub || !scrollNodeController) return;
  sub->setScrollFather(this);
  sub->setQuizTopController(m_quizTopController);
  scrollNodeController->addSubView(sub);
}

// Word rows and the blank row do not react. The id is resolved like a row: lists first, to play,
// then folders, to open.
void QuizTableView::tagDidClick(VQCellLayout*, int id) {
  if (rowCount == 0 || isTableEmpty() || m_wordList) return;
  if (QuizWordList* list = wordListAt(id)) {
    useWordListForPlay(list);
  } else if (QuizContainer* container = containerAt(id)) {
    pushSub(createWithQuizContainer(container, panelSize, true, VQ_SCROLL_TITLE_ONLY));
  }
}

void QuizTableView::useWordListForPlay(QuizWordList* list) {
  if (!m_quizTopController) {
    stage::log("Error::QuizTableView::useWordListForPlay:: m_quizTopController is nullptr !!!");
    return;
  }
  // An empty list is refused here, so the selector is not handed a quiz without words.
  if (!list || !list->hasWords()) {
    stage::log("Error::no word !!!");
    return;
  }
  m_quizTopController->useWordListForPlay(list);
}

// The row is searched afresh at each call because lists may have moved. If the pending list was
// row 1 and another was inserted above it, this returns 2; if it is not in this table, -1.
int QuizTableView::getPendingDeleteRow() const {
  if (!m_pendingDeleteList) return -1;
  for (int row = 0; row < wordListCount(); ++row) {
    if (wordListAt(row) == m_pendingDeleteList) return row;
  }
  return -1;
}

// Only one list can be pending: touching Delete on a second list moves the red button there. A row
// that is not a word list is ignored.
void QuizTableView::markPendingDelete(int row) {
  QuizWordList* list = wordListAt(row);
  if (!list) return;
  stage::safeAssign(m_pendingDeleteList, list);
  reload();
}

// The order matters: the list is erased before the save, so that the saved data no longer holds
// it, and the reload then draws the shorter table. The pending reference is kept until the erase
// is done. A row outside the word lists erases nothing, but still clears the pending mark.
void QuizTableView::deleteEntry(int row) {
  if (m_quizList && row >= 0 && row < wordListCount()) {
    m_quizList->eraseInWordList(row);
  } else if (m_container && row >= 0 && row < wordListCount()) {
    m_container->eraseInWordList(row);
  }
  stage::safeRelease(m_pendingDeleteList);
  TTSModel::getInstance()->saveQuizUserList();
  reload();
}

// A word-list table shares its own list whatever the row, and only if it has words. The other
// tables look the row up and give null for a folder.
QuizWordList* QuizTableView::getWordListToShare(int row) const {
  if (m_wordList) return m_wordList->hasWords() ? m_wordList : nullptr;
  return wordListAt(row);
}

// An empty string means there is nothing to export, and exportQuiz() then shows the error alert.
// When all lists are exported the row is not used.
std::string QuizTableView::getQuizPathToExport(int row) {
  TTSModel* model = TTSModel::getInstance();
  if (m_exportAll) return model->exportAllUserQuizzes();
  QuizWordList* list = getWordListToShare(row);
  return list ? model->exportUserQuiz(list) : std::string();
}

void QuizTableView::exportQuiz(int row) {
  // The export folder is prepared before getQuizPathToExport() has the model produce the file.
  VQAppHelper::prepareExportPath();
  const std::string path = getQuizPathToExport(row);
  if (path.empty()) {
    TTSModel::getInstance()->showAlertDialogInModel(
        VQLocalization::getString("Error"),
        VQLocalization::getString("Sorry, there was an error when trying to export this list"));
    return;
  }
  QuizWordList* list = getWordListToShare(row);
  const std::string name =
      m_exportAll ? VQLocalization::getString("Word List Bundle") : (list ? list->getName() : std::string());
  const std::string subject = VQFormat::fill(VQLocalization::getString("Tavrello Spelling Quiz (%s)"), {name});
  const std::string body = VQFormat::fill(
      VQLocalization::getString("Please find attached Tavrello spelling quiz named %s.\n You'll need Tavrello "
                                "installed on this device to use this quiz.\n\n Tap and hold the file to import "
                                "it in Tavrello."),
      {name});
  VQExportNode* screen = VQExportNode::create(panelSize, VQLocalization::getString("Export"), viewType, 0,
                                              VQSystem::externalPath(), path, subject, body);
  if (!screen || !scrollNodeController) return;
  // The screen starts one table width to the right before it is handed to the controller.
  screen->setPosition(VQDevice::getInstance()->getModalTableSize().width, 0.f);
  screen->setScrollFather(this);
  scrollNodeController->addSubView(screen);
}

// Serves both directions. With false this table is being left and passes true to its father; with
// true a sub-screen has just closed, so the rows are rebuilt to show what it changed and this
// table becomes the main view again. A table without a father ignores false.
void QuizTableView::back(bool comingBack) {
  if (comingBack) {
    rebuildScrollView();
    if (scrollNodeController) scrollNodeController->addMainViewAndSubHide(this, true);
  } else if (scrollFather) {
    scrollFather->back(true);
  }
}
