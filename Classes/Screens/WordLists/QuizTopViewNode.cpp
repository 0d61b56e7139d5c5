/*
 * Shows one of two word-list tables in a modal window and passes what the tables report on to a
 * delegate. Entering the window picks the table from TTSModel::showsUserLists, and a touch on the
 * tabs reaches the same two loaders. Each loader writes that flag, builds its table and hands it
 * to showTable, which swaps it into the scroll controller. useWordListForPlay reads the flag again
 * to tell the delegate which kind of list was chosen, so the flag has to match the table on show.
 */
#include "Screens/WordLists/QuizTopViewNode.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQMultiButton.h"
#include "Kestrova/Widgets/VQPalette.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizList.h"
#include "Screens/QuizSelectionProtocol.h"
#include "Screens/WordLists/QuizTableView.h"
#include "Screens/WordLists/QuizTableViewEditable.h"
#include "platform/engine/base/Log.h"

QuizTopViewNode* QuizTopViewNode::create(QuizList* builtInList, QuizList* userList) {
  auto* selector = new QuizTopViewNode();
  return stage::finishCreate(selector, selector->initQuizTopViewNode(builtInList, userList));
}

QuizTopViewNode::~QuizTopViewNode() {
  stage::safeRelease(m_builtInQuizList);
  stage::safeRelease(m_userQuizList);
}

// Both lists are checked before either is stored, so a failed check leaves the members null.
// Without a title sprite or tabs the window still opens, only without the switch.
bool QuizTopViewNode::initQuizTopViewNode(QuizList* builtInList, QuizList* userList) {
  if (!builtInList) {
    stage::log("  > initQuizTopViewNode p_quizList == nullptr");
    return false;
  }
  if (!userList) {
    stage::log("  > initQuizTopViewNode m_userQuizList == nullptr");
    return false;
  }
  stage::safeAssign(m_builtInQuizList, builtInList);
  stage::safeAssign(m_userQuizList, userList);
  VQDevice* device = VQDevice::getInstance();
  if (!initModalNode(device->getModalTableSize(), VQLocalization::getString("Word List"), true)) return false;
  stage::ui::Scale9Sprite* bar = getTitleSprite();
  if (!bar) return true;
  bar->setColor(VQ_DARK_GREEN_COLOR);
  VQMultiButton* tabs = VQMultiButton::createWithText(
      {VQLocalization::getString("Built-in"), VQLocalization::getString("My Lists")}, device->getButtonSize(), true,
      0.9f);
  if (!tabs) return true;
  // Index 1 is "My Lists", the order of the texts above; multiButtonAndDidIndex relies on the same
  // order.
  tabs->setButtonSelected(TTSModel::getInstance()->showsUserLists ? 1 : 0);
  stage::Size size = tabs->getBoundingBox().size;
  // A bounding box without width would put the tabs in the wrong place, so the computed size
  // stands in for it.
  if (size.width <= 0.f) size = tabs->getComputedSize();
  tabs->setPosition(VQHelp::cellDecoratorPositionAtLeft(bar->getContentSize(), size));
  tabs->delegate = this;
  bar->addChild(tabs, 1, kTabsTag);
  return true;
}

// The flag is read on entering, not at creation, so a value set in between still decides the tab.
void QuizTopViewNode::onVQEnter() { loadScrollNode(!TTSModel::getInstance()->showsUserLists); }

void QuizTopViewNode::loadScrollNode(bool builtIn) {
  if (builtIn) {
    loadBuiltinTable();
  } else {
    loadUserTable();
  }
}

void QuizTopViewNode::showTable(QuizTableView* table) {
  // When no table could be made, this returns before anything is removed and the old tab stays on
  // show.
  if (!table || !scrollController) return;
  table->setQuizTopController(this);
  // Everything the old tab showed goes, sub-lists and slides included.
  scrollController->removeAllViews();
  // Added to an emptied controller, the table becomes its front view, which is where getShownTable
  // looks for it.
  scrollController->addMainViewAndSubHide(table, false);
}

void QuizTopViewNode::loadBuiltinTable() {
  if (!m_builtInQuizList) stage::log("\n## Error > loadBuiltinTable m_builtInQuizList == nullptr");
  TTSModel::getInstance()->showsUserLists = false;
  stage::ui::Scale9Sprite* panel = getContentSprite(false);
  if (!m_builtInQuizList || !panel) return;
  QuizTableView* table =
      QuizTableView::createWithQuizList(m_builtInQuizList, panel->getContentSize(), false, VQ_SCROLL_TITLE_ONLY);
  if (table) table->setTitle(VQLocalization::getString("Built-In Word List"));
  showTable(table);
}

void QuizTopViewNode::loadUserTable() {
  TTSModel::getInstance()->showsUserLists = true;
  stage::ui::Scale9Sprite* panel = getContentSprite(false);
  if (!m_userQuizList || !panel) return;
  QuizTableView* table = QuizTableViewEditable::createWithQuizList(m_userQuizList, panel->getContentSize(), false,
                                                                   VQ_SCROLL_TITLE_ONLY);
  if (table) table->setTitle(VQLocalization::getString("My Lists"));
  showTable(table);
}

void QuizTopViewNode::multiButtonAndDidIndex(stage::Ref* sender, int index) {
  auto* tabs = dynamic_cast<stage::Node*>(sender);
  if (!tabs || tabs->getTag() != kTabsTag) return;
  if (index == 1) {
    loadUserTable();
  } else if (index == 0) {
    loadBuiltinTable();
  }
}

// The order matters to the delegate: the user's lists are saved, then the choice is reported, then
// the closing. A null list skips only the middle call. The local pointer keeps all three calls on
// one delegate, even if one of them changes the member.
void QuizTopViewNode::useWordListForPlay(QuizWordList* list) {
  if (!m_quizSelectionDelegate) return;
  QuizSelectionProtocol* delegate = m_quizSelectionDelegate;
  delegate->saveUserQuizList();
  if (list) delegate->quizWordListSelectedAndIsBuiltInQuiz(list, !TTSModel::getInstance()->showsUserLists);
  delegate->quizSelectionClosed();
}

void QuizTopViewNode::saveUserListsOnDisk() {
  if (m_quizSelectionDelegate) m_quizSelectionDelegate->saveUserQuizList();
}

void QuizTopViewNode::userQuizListNameChangedAndNewName(QuizWordList* list, const std::string& newName) {
  if (m_quizSelectionDelegate) m_quizSelectionDelegate->userQuizListNameChangedAndNewName(list, newName);
}

// Sub-lists and editors pushed later lie behind the front entry, so the tab's own table is found
// while they cover it.
QuizTableView* QuizTopViewNode::getShownTable() const {
  if (!scrollController || scrollController->getViews().empty()) return nullptr;
  return dynamic_cast<QuizTableView*>(scrollController->getViews().front());
}
