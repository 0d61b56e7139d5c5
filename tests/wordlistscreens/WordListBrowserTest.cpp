// The word-list browser and selector over a small quiz list: rows and their
// kinds per variant, the texts of a row, the buttons of lists, the calls a
// chosen list makes, the remembered tab and tab switches.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Services/VQAppHelper.h"
#include "Kestrova/Sharing/VQExportNode.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Screens/WordLists/QuizTableCell.h"
#include "Screens/WordLists/QuizTableView.h"
#include "Screens/WordLists/QuizTopViewNode.h"
#include "WordListsFixture.h"

namespace wordliststest {
namespace {

// Row tests build a QuizTableView directly and need no window; tests of calls, tabs and exports go
// through selector(). The delegate here only records, so nothing is saved to disk by a "save".
class WordListBrowserTest : public WordListsFixture {
 protected:
  // The delegate is in place before the window joins the scene, and the 0.3 s let it settle so
  // that cells can be tapped.
  QuizTopViewNode* selector(QuizList* builtIn, QuizList* user) {
    QuizTopViewNode* s = QuizTopViewNode::create(builtIn, user);
    EXPECT_NE(s, nullptr);
    s->setQuizSelectionDelegate(&selection);
    scene->addChild(s, 10);
    engine.advance(0.3);
    return s;
  }
  static std::string labelText(stage::Node* cell, int tag) {
    auto* label = dynamic_cast<stage::Label*>(cell->getChildByTag(tag));
    return label ? label->getString() : std::string("<none>");
  }
  // Looks at direct children only and returns the titles in child order, so a test that does not
  // care about the order sorts them first.
  static std::vector<std::string> buttonsOf(stage::Node* cell) {
    std::vector<std::string> titles;
    for (stage::Node* child : cell->getChildren()) {
      if (auto* b = dynamic_cast<VQButton*>(child)) titles.push_back(b->getTitle());
    }
    return titles;
  }
};

// Zero runs of both kinds have their own text. Otherwise each count picks its own plural, which
// starts at 2: zero reads "0 time" and three reads "3 times". The word count has no singular form
// at all, hence "(1 Words)".
TEST_F(WordListBrowserTest, CompletionAndCountTexts) {
  const struct {
    int noHint, hints;
    const char* text;
  } cases[] = {
      {0, 0, "Never done"},
      {1, 0, "Done 1 time w/o hint, 0 time with hints"},
      {0, 1, "Done 0 time w/o hint, 1 time with hints"},
      {2, 3, "Done 2 times w/o hint, 3 times with hints"},
      {1, 1, "Done 1 time w/o hint, 1 time with hints"},
  };
  for (const auto& c : cases) EXPECT_EQ(QuizTableCell::completionText(c.noHint, c.hints), c.text);
  EXPECT_EQ(QuizTableCell::wordCountText(1), "(1 Words)");
}

// The fixture's quiz gives two lists and one folder, so rows 0 and 1 are buttons and row 2 is a
// pane. A row's kind follows from what it stands for, and so do its labels and buttons.
TEST_F(WordListBrowserTest, ListsComeFirstThenFolders) {
  QuizTableView* table = QuizTableView::createWithQuizList(quiz, {800, 600}, false, VQ_SCROLL_TITLE_ONLY);
  ASSERT_NE(table, nullptr);
  ASSERT_EQ(table->getRowCount(), 3);
  EXPECT_EQ(table->cellAt(0)->getCellType(), M_CELL_BUTTON);
  EXPECT_EQ(table->cellAt(1)->getCellType(), M_CELL_BUTTON);
  EXPECT_EQ(table->cellAt(2)->getCellType(), M_CELL_PANE);
  QuizTableCell* first = table->cellAt(0);
  EXPECT_EQ(labelText(first, QuizTableCell::kNameTag), "Short Vowels");
  EXPECT_EQ(labelText(first, QuizTableCell::kWordCountTag), "(3 Words)");
  EXPECT_EQ(labelText(first, QuizTableCell::kCountTag), "Done 2 times w/o hint, 3 times with hints");
  EXPECT_NE(first->getChildByTag(QuizTableCell::kIconTag), nullptr);
  // The completion label follows the word count on the same line.
  stage::Node* words = first->getChildByTag(QuizTableCell::kWordCountTag);
  stage::Node* done = first->getChildByTag(QuizTableCell::kCountTag);
  // The second label is placed from the end of the first, so the check compares edges and not
  // fixed positions; a longer word count must push it further right.
  EXPECT_GT(done->getBoundingBox().getMinX(), words->getBoundingBox().getMaxX());
  EXPECT_FLOAT_EQ(done->getPositionY(), words->getPositionY());
  QuizTableCell* folder = table->cellAt(2);
  EXPECT_EQ(labelText(folder, QuizTableCell::kNameTag), "Sounds");
  // Counts the folder's direct children, one list and one sub-folder, and not the words or lists
  // deeper down. The folder has no word-count label.
  EXPECT_EQ(labelText(folder, QuizTableCell::kCountTag), "2 Word Lists and Folders");
  EXPECT_EQ(labelText(folder, QuizTableCell::kWordCountTag), "<none>");
  // Built-in lists show only "View Words"; user lists "Export" and "View/Edit".
  EXPECT_EQ(buttonsOf(first), std::vector<std::string>{"View Words"});
  std::vector<std::string> editable = buttonsOf(table->cellAt(1));
  std::sort(editable.begin(), editable.end());
  EXPECT_EQ(editable, (std::vector<std::string>{"Export", "View/Edit"}));
  EXPECT_TRUE(buttonsOf(folder).empty());
}

// The same table class is built over a folder, an empty folder and a single word list, each
// through its own factory.
TEST_F(WordListBrowserTest, FolderAndWordVariants) {
  QuizContainer* folder = quiz->getContainers().at(0);
  QuizTableView* inside = QuizTableView::createWithQuizContainer(folder, {800, 600}, true, VQ_SCROLL_TITLE_ONLY);
  ASSERT_EQ(inside->getRowCount(), 2);
  EXPECT_EQ(inside->getPanelTitle(), "Sounds");
  EXPECT_EQ(inside->cellAt(0)->getCellType(), M_CELL_BUTTON);
  EXPECT_EQ(inside->cellAt(1)->getCellType(), M_CELL_PANE);
  // The empty sub-folder: one blank row that does nothing.
  QuizTableView* empty =
      QuizTableView::createWithQuizContainer(folder->getContainers().at(0), {800, 600}, true, VQ_SCROLL_TITLE_ONLY);
  // An empty folder still reports one row, so cellAt(0) is valid; the tag and isButton() tell this
  // filler from a real entry.
  ASSERT_EQ(empty->getRowCount(), 1);
  ASSERT_NE(empty->cellAt(0), nullptr);
  EXPECT_EQ(empty->cellAt(0)->getTag(), QuizTableView::kEmptyRowTag);
  EXPECT_FALSE(empty->cellAt(0)->isButton());
  // The click is sent directly to the handler, with no selector or delegate attached, and must
  // simply return.
  empty->tagDidClick(empty->cellAt(0), 0);
  // Words.
  QuizWordList* builtIn = quiz->getWordLists().at(0);
  QuizTableView* words = QuizTableView::createWithQuizWordList(builtIn, {800, 600}, true, VQ_SCROLL_TITLE_ONLY);
  // One row per word, in the order of the list, with the plain cell type that has no action of a
  // list or folder.
  ASSERT_EQ(words->getRowCount(), 3);
  EXPECT_EQ(words->cellAt(1)->getTitle(), "dog");
  EXPECT_EQ(words->cellAt(1)->getCellType(), M_CELL_DEFAULT);
  stage::Node* bar = words->getTitleSprite();
  ASSERT_NE(bar->getChildByTag(QuizTableView::kUseListTag), nullptr);
  // A built-in list can be used but not edited; the editable list below has both buttons.
  EXPECT_EQ(bar->getChildByTag(QuizTableView::kEditTag), nullptr);
  QuizTableView* editable = QuizTableView::createWithQuizWordList(quiz->getWordLists().at(1), {800, 600}, true,
                                                                  VQ_SCROLL_TITLE_ONLY);
  stage::Node* editBar = editable->getTitleSprite();
  stage::Node* use = editBar->getChildByTag(QuizTableView::kUseListTag);
  stage::Node* edit = editBar->getChildByTag(QuizTableView::kEditTag);
  ASSERT_NE(edit, nullptr);
  // Edit is placed to the left of the use button with a gap of 24 units between their edges; half
  // a unit is allowed for rounding.
  EXPECT_NEAR(edit->getBoundingBox().getMaxX(), use->getBoundingBox().getMinX() - 24.f, 0.5);
  // A null quiz gives no table at all, and exactly one log line tells why.
  EXPECT_EQ(QuizTableView::createWithQuizList(nullptr, {800, 600}, false, VQ_SCROLL_TITLE_ONLY), nullptr);
  EXPECT_EQ(logsContaining("QuizTableView::initWithQuizList p_QuizList is nullptr"), 1);
}

// Choosing a list must save first, then play, then report closed. The recorder notes the name and
// whether the list is built-in, so the order and the kind are compared in one go.
TEST_F(WordListBrowserTest, AChosenListSavesPlaysAndTellsClosed) {
  QuizList* user = QuizList::create();
  user->pushToWordLists(wordList("Mine", "sun, moon", 0, 0, true));
  QuizTopViewNode* s = selector(quiz, user);
  QuizTableView* table = s->getShownTable();
  ASSERT_NE(table, nullptr);
  tap(table->cellAt(0));
  EXPECT_EQ(selection.calls, (std::vector<std::string>{"save", "play Short Vowels built-in", "closed"}));
  EXPECT_EQ(s->getParent(), scene);  // the window stays
  // From "My Lists": the same calls, the list a user one.
  selection.calls.clear();
  // The tab handler is called directly with index 1, the user's lists. The table shown changes
  // with it, so getShownTable() is asked again and the old pointer is not reused.
  s->multiButtonAndDidIndex(s->getTitleSprite()->getChildByTag(QuizTopViewNode::kTabsTag), 1);
  engine.step();
  tap(s->getShownTable()->cellAt(0));
  EXPECT_EQ(selection.calls, (std::vector<std::string>{"save", "play Mine user", "closed"}));
  // A list without words, or no list, only logs.
  selection.calls.clear();
  // An empty list and a null pointer take the same way out: one log line each, which makes the two
  // counted below, and no delegate call, not even a save.
  QuizWordList* none = wordList("None", "");
  s->getShownTable()->useWordListForPlay(none);
  s->getShownTable()->useWordListForPlay(nullptr);
  EXPECT_TRUE(selection.calls.empty());
  EXPECT_EQ(logsContaining("Error::no word !!!"), 2);
  // No delegate: nothing.
  s->setQuizSelectionDelegate(nullptr);
  s->useWordListForPlay(quiz->getWordLists().at(0));
  EXPECT_TRUE(selection.calls.empty());
}

// The choice of tab is kept in the model and not in the window, which is why a second window can
// start where the first one left off.
TEST_F(WordListBrowserTest, TheTabShownLastIsRememberedAndASwitchDropsSubLists) {
  QuizList* user = QuizList::create();
  user->retain();  // it outlives the first window
  QuizTopViewNode* first = selector(quiz, user);
  EXPECT_FALSE(TTSModel::getInstance()->showsUserLists);
  QuizTableView* top = first->getShownTable();
  // Into the folder, then a list's words.
  tap(top->cellAt(2));
  engine.advance(0.3);
  auto* folder = dynamic_cast<QuizTableView*>(first->getScrollController()->getViews().front());
  ASSERT_NE(folder, nullptr);
  EXPECT_TRUE(folder->isQuizzContainer());
  tap(folder->cellAt(0)->getChildByTag(QuizTableView::kViewButtonTag));
  engine.advance(0.3);
  ASSERT_TRUE(dynamic_cast<QuizTableView*>(first->getScrollController()->getViews().front())->isQuizzWordList());
  first->multiButtonAndDidIndex(first->getTitleSprite()->getChildByTag(QuizTopViewNode::kTabsTag), 1);
  // One view left out of three: the switch removes the folder and the word panel along with it and
  // shows the other quiz's top table.
  ASSERT_EQ(first->getScrollController()->getViews().size(), 1u);
  EXPECT_TRUE(first->getShownTable()->isQuizzList());
  EXPECT_EQ(first->getShownTable()->getQuizList(), user);
  EXPECT_TRUE(TTSModel::getInstance()->showsUserLists);
  // The user quiz is empty here, so its only row is the placeholder.
  EXPECT_EQ(first->getShownTable()->cellAt(0)->getTag(), QuizTableView::kEmptyRowTag);
  // The first window is closed completely before the second is made, so the tab can only come from
  // the model.
  first->dismiss();
  engine.advance(0.5);
  QuizTopViewNode* second = selector(quiz, user);
  EXPECT_EQ(second->getShownTable()->getQuizList(), user);
  // A missing built-in quiz stops creation even though the user quiz is valid.
  EXPECT_EQ(QuizTopViewNode::create(nullptr, user), nullptr);
  EXPECT_EQ(logsContaining("  > initQuizTopViewNode p_quizList == nullptr"), 1);
  second->removeFromParent();
  // Balances the retain() above, after the second window has been removed and no longer shows the
  // quiz.
  user->release();
}

// The first touch only marks the row and turns its button red; the second touch on the same row
// deletes the list. The last row is used, so that "One" must survive.
TEST_F(WordListBrowserTest, DeleteTakesTwoTouches) {
  QuizList* user = QuizList::create();
  user->pushToWordLists(wordList("One", "a, b", 0, 0, true));
  user->pushToWordLists(wordList("Two", "c", 0, 0, true));
  QuizTableView* table = QuizTableView::createWithQuizList(user, {800, 600}, false, VQ_SCROLL_TITLE_ONLY);
  scene->addChild(table);
  // Setting the mode does not rebuild the rows here; reload() follows so that "Delete" replaces
  // the usual buttons.
  table->setDeleteMode(true);
  table->reload();
  engine.step();
  EXPECT_EQ(buttonsOf(table->cellAt(0)), std::vector<std::string>{"Delete"});
  tap(table->cellAt(1)->getChildByTag(QuizTableView::kDeleteButtonTag));
  EXPECT_EQ(table->getPendingDeleteRow(), 1);
  // Fetched anew after the first touch, as the button is expected to have changed its type. Both
  // lists must still be there at this point.
  auto* red = dynamic_cast<VQButton*>(table->cellAt(1)->getChildByTag(QuizTableView::kDeleteButtonTag));
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->getType(), VQ_BT_WARNING);
  EXPECT_EQ(user->getWordLists().size(), 2u);
  tap(red);
  EXPECT_EQ(user->getWordLists().size(), 1u);
  EXPECT_EQ(user->getWordLists().at(0)->getName(), "One");
  EXPECT_EQ(table->getPendingDeleteRow(), -1);
}

// When no file comes out of an export, the user gets one alert and stays on the table.
TEST_F(WordListBrowserTest, AFailedExportShowsTheErrorAndNoExportScreen) {
  TTSModel::getInstance()->addModelListener(scene);
  // Alerts add up in the model singleton, so the test compares with the count taken beforehand and
  // not with zero.
  const size_t before = TTSModel::getInstance()->getShownAlerts().size();
  QuizTopViewNode* s = selector(quiz, QuizList::create());
  QuizTableView* table = s->getShownTable();
  // With export-all off, the argument of exportQuiz() is the row to export, here the first list.
  table->setExportAll(false);
  table->exportQuiz(0);  // the model writes nothing here
  engine.advance(0.3);
  EXPECT_EQ(s->getScrollController()->getViews().front(), table);
  ASSERT_EQ(TTSModel::getInstance()->getShownAlerts().size(), before + 1);
  EXPECT_EQ(TTSModel::getInstance()->getShownAlerts().back().message,
            "Sorry, there was an error when trying to export this list");
  // The scene ends with this test but the model may live on, so it must not keep the scene as its
  // listener.
  TTSModel::getInstance()->addModelListener(nullptr);
}

// Three exports in one window: a single list, all lists, and all lists with a host that fails to
// write the archive. Each begins from the table, so the export screen is closed in between.
TEST_F(WordListBrowserTest, ExportEmptiesTheExportFolderThenSharesOneListOrAllOfThem) {
  namespace m = host::methods;
  VQDevice::getInstance()->prepareVersion();
  // The only test in this file that runs initAll(), since here the model really has to write list
  // files.
  TTSModel::resetForTesting();
  TTSModel* model = TTSModel::getInstance();
  ASSERT_TRUE(model->initAll());
  model->addModelListener(scene);
  const std::string exportFolder = VQAppHelper::getExportPath();
  std::filesystem::create_directories(exportFolder);
  QuizList* user = model->getUserQuiz();
  while (!user->getWordLists().empty()) user->eraseInWordList(0);
  // Two lists share a name on purpose: exported together they must still become two entries and
  // not overwrite each other.
  user->pushToWordLists(wordList("Pets", "cat, dog", 0, 0, true));
  user->pushToWordLists(wordList("Pets", "fish", 0, 0, true));
  QuizTopViewNode* s = selector(quiz, user);
  s->multiButtonAndDidIndex(s->getTitleSprite()->getChildByTag(QuizTopViewNode::kTabsTag), 1);
  engine.step();
  // Asks for the front view at each call, so the same check works after every push and back.
  const auto frontIsExport = [s] {
    return dynamic_cast<VQExportNode*>(s->getScrollController()->getViews().front()) != nullptr;
  };
  // Compares where each method was first called. A `second` that was never called sits at end()
  // and counts as later, so the number of its calls has to be checked before this.
  const auto hostOrder = [this](const host::HostMethodId& first, const host::HostMethodId& second) {
    const auto& calls = host.calls();
    const auto at = [&calls](const host::HostMethodId& id) {
      return std::find_if(calls.begin(), calls.end(), [&id](const auto& call) { return call.methodName == id.methodName; });
    };
    return at(first) != calls.end() && at(first) < at(second);
  };

  // One list: the folder is emptied, the list's file written, the screen pushed.
  host.clearCalls();
  // Exports row 1 through its button. Emptying the folder is a request to the host, while the
  // list's file is checked on disk.
  tap(s->getShownTable()->cellAt(1)->getChildByTag(QuizTableView::kExportButtonTag));
  engine.advance(0.3);
  ASSERT_EQ(host.callsTo(m::kClearDirectory).size(), 1u);
  EXPECT_EQ(host::asText(host.callsTo(m::kClearDirectory).at(0).args.at(1)), exportFolder);
  EXPECT_TRUE(std::filesystem::exists(exportFolder + "/Pets.tvqen.xml"));
  EXPECT_TRUE(frontIsExport());
  // Returns to the table; otherwise the old export screen would still be in front and satisfy the
  // next check by itself.
  s->getScrollController()->getViews().front()->back(false);
  engine.advance(0.3);

  // All lists: both files (distinct names) zipped into the bundle.
  host.answer(m::kZipFilePaths, host::HostValue(true));
  host.clearCalls();
  QuizTableView* table = s->getShownTable();
  table->setExportAll(true);
  // With export-all on no row is meant, so -1 is passed.
  table->exportQuiz(-1);
  engine.advance(0.3);
  ASSERT_EQ(host.callsTo(m::kZipFilePaths).size(), 1u);
  // The folder has to be emptied before zipping, or the fresh files would be wiped along with the
  // old ones.
  EXPECT_TRUE(hostOrder(m::kClearDirectory, m::kZipFilePaths));
  const auto zip = host.callsTo(m::kZipFilePaths).at(0);
  // The host receives the paths as one string joined by "<||>", so two lists split into two parts.
  EXPECT_EQ(VQHelp::split(host::asText(zip.args.at(1)), "<||>").size(), 2u);
  EXPECT_EQ(host::asText(zip.args.at(2)), exportFolder + "/Tavrello Word Lists.tvqen.zip");
  EXPECT_TRUE(frontIsExport());
  s->getScrollController()->getViews().front()->back(false);
  engine.advance(0.3);

  // The archive not written: the alert, no screen.
  host.answer(m::kZipFilePaths, host::HostValue(false));
  const size_t alerts = TTSModel::getInstance()->getShownAlerts().size();
  table = s->getShownTable();
  table->setExportAll(true);
  table->exportQuiz(-1);
  engine.advance(0.3);
  EXPECT_FALSE(frontIsExport());
  EXPECT_EQ(TTSModel::getInstance()->getShownAlerts().size(), alerts + 1);
  // The window shows the model's own user quiz, so it is removed before the model is reset.
  s->removeFromParent();
  TTSModel::resetForTesting();
}

}  // namespace
}  // namespace wordliststest
