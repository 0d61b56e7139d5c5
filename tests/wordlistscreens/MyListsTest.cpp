// "My Lists" and the list editor over the model's own user lists: the
// field filters, saving a new or changed list (read back from the user's
// file), delete mode behind the gate, import with and without the read
// permission, and the export of every list.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "App/AppConstants.h"
#include "App/LocaleHelper.h"
#include "Kestrova/Core/VQSingleton.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Panels/VQParentNode.h"
#include "Kestrova/Services/VQAppHelper.h"
#include "Kestrova/Sharing/VQExportNode.h"
#include "Kestrova/Sharing/VQImportNode.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQKeyboard.h"
#include "Kestrova/Windows/VQAlertParentNode.h"
#include "Quiz/QuizXMLHelper.h"
#include "Screens/WordLists/AbstractQuizEditorTable.h"
#include "Screens/WordLists/QuizEditorTableView.h"
#include "Screens/WordLists/QuizTableCell.h"
#include "Screens/WordLists/QuizTableViewEditable.h"
#include "Screens/WordLists/QuizTopViewNode.h"
#include "WordListsFixture.h"

namespace wordliststest {
namespace {

namespace m = host::methods;

// The home screen's part: calls recorded, the user's lists really saved.
class SavingSelection : public RecordingSelection {
 public:
  // The base call comes first and leaves the "save" entry that the tests compare in `calls`. The
  // model's save after it writes the file that reread() loads, so one tap on Save can be checked
  // both as a call and on disk.
  void saveUserQuizList() override {
    RecordingSelection::saveUserQuizList();
    TTSModel::getInstance()->saveQuizUserList();
  }
};

// Each test starts on a newly initialised model whose user quiz holds no word lists of its own.
// The parental gate is not set here: a test calls setWordListGate() first, then pushes its lists,
// then calls open(), so that the table is built over the finished data.
class MyListsTest : public WordListsFixture {
 protected:
  MyListsTest() {
    VQDevice::getInstance()->prepareVersion();
    // The model is a singleton, so it is reset before getInstance(); `model` and `user` then
    // belong to the instance this test initialises and not to one left by an earlier test.
    TTSModel::resetForTesting();
    model = TTSModel::getInstance();
    // EXPECT and not ASSERT, because the fatal macros expand to a return statement that a
    // constructor does not accept. A failed initAll() is therefore reported and construction goes
    // on.
    EXPECT_TRUE(model->initAll());
    // Lists the model loaded are erased from the front until none is left, so row 0 and the
    // expected name lists depend only on what the test pushes. Folders are not touched by this
    // loop.
    user = model->getUserQuiz();
    while (!user->getWordLists().empty()) user->eraseInWordList(0);
    // Parent of the selector window. The gate window is looked up among this node's children too,
    // which makes the two siblings whose z-orders can be compared.
    home = stage::Node::create();
    scene->addChild(home);
    model->addModelListener(home);
    // Makes the selector start on the user's tab; open() relies on this when it casts the shown
    // table to the editable kind.
    model->showsUserLists = true;
  }
  // The window goes while the model it shows still exists, and only then is the model reset. A
  // test that dismisses the window itself has to set `selector` to nullptr, or this would call
  // into a node that may already be gone.
  ~MyListsTest() override {
    if (selector) selector->removeFromParent();
    TTSModel::resetForTesting();
  }

  // Replaces the whole settings file with a map of this single key. It may be called again while
  // the window is open: the gate test turns the setting off midway and expects the very next tap
  // to follow it.
  static void setWordListGate(bool on) {
    stage::ValueMap settings;
    settings[AppConstants::WordListParentalGate] = stage::Value(on);
    stage::FileUtils::getInstance()->writeValueMapToFile(
        settings, VQFileHelper::userPathForFile("VQSettingsCurrent.plist"));
  }

  // Builds the selector over both quizzes and returns the user's table, or nullptr if the shown
  // table is not the editable kind. The delegate is set before the window enters the scene, and
  // the clock then runs 0.3 s so that the window has settled before the first tap.
  QuizTableViewEditable* open() {
    selector = QuizTopViewNode::create(model->getBuiltInQuiz(), user);
    selector->setQuizSelectionDelegate(&saving);
    home->addChild(selector, 2000);
    engine.advance(0.3);
    return dynamic_cast<QuizTableViewEditable*>(selector->getShownTable());
  }
  // The panel on top is the first element of the views, not the last. Needs open() to have run, as
  // `selector` is null until then.
  stage::Node* front() const { return selector->getScrollController()->getViews().front(); }
  // Gives nullptr when the title bar has no child with this tag; the tests use that as proof that
  // a button is not offered.
  stage::Node* titleChild(QuizTableView* table, int tag) const { return table->getTitleSprite()->getChildByTag(tag); }
  // A missing button ends only this helper, since ASSERT returns from the function it stands in;
  // the calling test records the failure and carries on.
  void tapTitle(QuizTableView* table, int tag) {
    stage::Node* button = titleChild(table, tag);
    ASSERT_NE(button, nullptr) << tag;
    tap(button);
    engine.advance(0.3);
  }
  // Types into a field as the edit box reports it: the whole text.
  static void type(AbstractQuizEditorTable* editor, int fieldTag, const std::string& text) {
    // Fields sit inside cells, one level below the container, so each cell is asked for the tag.
    // If no cell has it, nothing is typed and nothing is reported, which is the case while the
    // gate still hides the fields.
    for (stage::Node* cell : editor->getScrollView(false)->getInnerContainer()->getChildren()) {
      if (auto* field = dynamic_cast<VQKeyboard*>(cell->getChildByTag(fieldTag))) field->updateTexte(text);
    }
  }
  void tapSave(AbstractQuizEditorTable* editor) {
    // The editor's Save button is in the scrolled content, under the child tagged 0, and not in
    // the title bar where tapTitle() looks.
    stage::Node* header = editor->getScrollView(false)->getInnerContainer()->getChildByTag(0);
    ASSERT_NE(header, nullptr);
    tap(header->getChildByTag(AbstractQuizEditorTable::kSaveTag));
    engine.advance(0.3);
  }
  // The user's list file as the next start reads it.
  static QuizList* reread() { return QuizXMLHelper::loadQuizList(LocaleHelper::userUserQuizListFile(), true); }
  // Keeps the order of the list, so comparing the result checks positions as well as names.
  static std::vector<std::string> names(const QuizList* list) {
    std::vector<std::string> out;
    for (QuizWordList* l : list->getWordLists()) out.push_back(l->getName());
    return out;
  }

  TTSModel* model = nullptr;
  QuizList* user = nullptr;
  stage::Node* home = nullptr;
  // Null until open() and again after a test has dismissed the window; the destructor tests for
  // this.
  QuizTopViewNode* selector = nullptr;
  // The selector is given the address of this member. The destructor body removes the window
  // before members are destroyed, so the delegate outlives its user.
  SavingSelection saving;
};

// The two filters are static, so no window, model or fixture is needed. They differ in what they
// let through: accented letters survive in a title but not in words, while an apostrophe survives
// in words but not in a title.
TEST(EditorFilterTest, TitleAndWordsKeepOnlyWhatAListMayHold) {
  // Only the characters themselves are dropped, with no trimming or closing up: "Cats & Dogs"
  // keeps both blanks around the lost "&", and "<b>Bold</b>" keeps the letters of its tags as
  // "bBold/b".
  const struct {
    const char* typed;
    const char* title;
  } titles[] = {
      {"\"Pets\"", "Pets"},       {"Tom's list", "Toms list"}, {"Cats & Dogs", "Cats  Dogs"},
      {"<b>Bold</b>", "bBold/b"}, {"  Spaced  ", "  Spaced  "}, {"Élan été", "Élan été"},
  };
  for (const auto& c : titles) EXPECT_EQ(AbstractQuizEditorTable::filteredTitle(c.typed), c.title) << c.typed;
  // Words come back in one fixed form, each with a blank before it and commas between. "cat,   ,
  // dog" has a blank middle part, which is dropped, giving " cat, dog". Input with no usable part,
  // such as ",,,", gives an empty string and not a lone comma.
  const struct {
    const char* typed;
    const char* words;
  } words[] = {
      {"café, naïve", " caf, nave"},
      {"7 up, 42", " 7 up, 42"},
      {"why?, x-ray, it's", " why?, x-ray, it's"},
      {"cat,   , dog", " cat, dog"},
      {"cat,,dog", " cat, dog"},
      {"cat, dog,", " cat, dog"},
      {",,,", ""},
      {"🐱 cat, <dog>", " cat, dog"},
  };
  for (const auto& c : words) EXPECT_EQ(AbstractQuizEditorTable::filteredWords(c.typed), c.words) << c.typed;
}

// With no lists, row 0 is a placeholder and not a list: it carries kEmptyRowTag, and a tap on it
// opens the same kind of editor as the "+" button.
TEST_F(MyListsTest, AnEmptyTabInvitesToWriteAListAndTheInvitationOpensTheEditor) {
  setWordListGate(false);
  QuizTableViewEditable* mine = open();
  ASSERT_NE(mine, nullptr);
  QuizTableCell* invitation = mine->cellAt(0);
  ASSERT_NE(invitation, nullptr);
  EXPECT_EQ(invitation->getTag(), QuizTableView::kEmptyRowTag);
  EXPECT_EQ(invitation->getLabel()->getString(), "Tap here or \"+\" button to create your list");
  for (int tag : {QuizTableViewEditable::kAddTag, QuizTableViewEditable::kImportTag,
                  QuizTableViewEditable::kExportAllTag}) {
    EXPECT_NE(titleChild(mine, tag), nullptr) << tag;
  }
  // There is nothing to delete yet, so the button that leads to delete mode is missing although
  // the other three are there.
  EXPECT_EQ(titleChild(mine, QuizTableViewEditable::kEditModeTag), nullptr);
  tap(invitation);
  engine.advance(0.3);
  auto* editor = dynamic_cast<QuizEditorTableView*>(front());
  ASSERT_NE(editor, nullptr);
  EXPECT_TRUE(editor->isNewList());
  EXPECT_EQ(editor->getPanelTitle(), "New Word List");
}

// The gate is on, "Old" is already present, and the new list must end up in front of it in memory,
// in the table and in the file.
TEST_F(MyListsTest, ANewListGoesFirstWithItsFilteredTextAndIsWrittenToTheUsersFile) {
  setWordListGate(true);
  user->pushToWordLists(wordList("Old", "sun", 0, 0, true));
  QuizTableViewEditable* mine = open();
  tapTitle(mine, QuizTableViewEditable::kAddTag);
  auto* editor = dynamic_cast<QuizEditorTableView*>(front());
  ASSERT_NE(editor, nullptr);
  // Behind the gate: no field until it is answered.
  EXPECT_TRUE(editor->isInParentCheckin());
  // The success callback is called directly in place of solving the question. It has to come
  // before type(), which would find no fields otherwise.
  editor->didParentControlSuccess();
  // The filter removes the angle brackets and leaves "  Pets  "; for a new list the blanks around
  // it are trimmed as well, giving "Pets". In the words, the empty part between the two commas
  // disappears, so three words are saved.
  type(editor, AbstractQuizEditorTable::kTitleFieldTag, "  <Pets>  ");
  type(editor, AbstractQuizEditorTable::kWordsFieldTag, "cat, dog,, fish");
  tapSave(editor);
  EXPECT_EQ(saving.calls, std::vector<std::string>{"save"});
  EXPECT_EQ(names(user), (std::vector<std::string>{"Pets", "Old"}));
  // Saving closes the editor and uncovers the table. The pointer check that follows shows that row
  // 0 was rebuilt for the new list object, not just given its name.
  EXPECT_EQ(front(), mine);
  EXPECT_EQ(mine->cellAt(0)->getWordList(), user->getWordLists().at(0));
  QuizList* onDisk = reread();
  ASSERT_EQ(names(onDisk), (std::vector<std::string>{"Pets", "Old"}));
  EXPECT_EQ(onDisk->getWordLists().at(0)->getWords(), (std::vector<std::string>{"cat", "dog", "fish"}));
  EXPECT_TRUE(onDisk->getWordLists().at(0)->getEditable());
}

// Both fields are filled with text that filters down to nothing, and the list must still be saved
// with a title and one word. The target is a folder, so the test also shows where the new list
// goes.
TEST_F(MyListsTest, ANewListWithNothingUsableIsEmptyTitleHoldingWordEvenInAFolder) {
  setWordListGate(false);
  QuizContainer* folder = QuizContainer::create();
  folder->setName("Class");
  user->pushToContainer(folder);
  QuizTableViewEditable* mine = open();
  // The editor of a folder's new list, as a folder screen opens it.
  QuizEditorTableView* editor =
      QuizEditorTableView::createWithQuizListForNewList(folder, mine->getPanelSize(), true, VQ_SCROLL_TITLE_ONLY, "",
                                                         false);
  ASSERT_NE(editor, nullptr);
  // The editor is wired by hand here: the table behind it and the owning selector are set before
  // it is pushed, as tapSave() then runs the full path through both.
  editor->setScrollFather(mine);
  editor->setQuizTopController(selector);
  selector->getScrollController()->addSubView(editor);
  engine.advance(0.3);
  // After filtering, only the two outer blanks of the title remain and trimming removes them, so
  // "Empty Title" is used. The words lose every "é" and the blank parts, so the single word "word"
  // is used.
  type(editor, AbstractQuizEditorTable::kTitleFieldTag, " \"'&<> ");
  type(editor, AbstractQuizEditorTable::kWordsFieldTag, "ééé, ,,");
  tapSave(editor);
  ASSERT_EQ(folder->getWordLists().size(), 1u);
  EXPECT_EQ(folder->getWordLists().at(0)->getName(), "Empty Title");
  EXPECT_EQ(folder->getWordLists().at(0)->getWords(), std::vector<std::string>{"word"});
  // The list belongs to the folder alone; the top level of the user quiz stays empty.
  EXPECT_TRUE(user->getWordLists().empty());
}

// One edit of the list "Pets" with the words cat and dog: what is typed, which delegate calls must
// follow and in which order, and what the file must hold. `name` becomes part of the test's name,
// so it may hold only letters, digits and underscores.
struct ChangeCase {
  const char* name;
  const char* title;
  const char* words;
  std::vector<std::string> calls;
  const char* savedName;
  std::vector<std::string> savedWords;
};

// MyListsTest already derives from the gtest base class, so only the parameter interface is added;
// TestWithParam would bring in a second base.
class ChangedListTest : public MyListsTest, public ::testing::WithParamInterface<ChangeCase> {};

// The path is list, words, editor, and back. A changed title must be relayed before the save, and
// an unchanged one must not be relayed at all.
TEST_P(ChangedListTest, SavesTheTextAsTypedAndRenamesResultsFirst) {
  const ChangeCase& c = GetParam();
  setWordListGate(false);
  user->pushToWordLists(wordList("Pets", "cat, dog", 0, 0, true));
  QuizTableViewEditable* mine = open();
  // "View/Edit", then the words' "Edit".
  tap(mine->cellAt(0)->getChildByTag(QuizTableView::kViewButtonTag));
  engine.advance(0.3);
  auto* words = dynamic_cast<QuizTableView*>(front());
  ASSERT_NE(words, nullptr);
  ASSERT_TRUE(words->isQuizzWordList());
  tapTitle(words, QuizTableView::kEditTag);
  auto* editor = dynamic_cast<QuizEditorTableView*>(front());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->getPanelTitle(), "Edit Word List");
  EXPECT_EQ(editor->getTitle(), "Pets");
  // The editor shows the words in the filter's own form, hence the blank before the first one.
  EXPECT_EQ(editor->getWords(), " cat, dog");
  type(editor, AbstractQuizEditorTable::kTitleFieldTag, c.title);
  type(editor, AbstractQuizEditorTable::kWordsFieldTag, c.words);
  // The rename relay sees the old name still on the list.
  std::string nameAtRelay;
  // A local struct cannot reach the test's variables, so it writes through `seen`. The name is
  // read before the base call, at the moment the relay arrives, which shows whether the list was
  // renamed too early.
  struct Watch : SavingSelection {
    std::string* seen;
    void userQuizListNameChangedAndNewName(QuizWordList* list, const std::string& name) override {
      *seen = list->getName();
      SavingSelection::userQuizListNameChangedAndNewName(list, name);
    }
  } watch;
  // Has to be set before the tap on Save, because the relay writes through this pointer without
  // testing it.
  watch.seen = &nameAtRelay;
  selector->setQuizSelectionDelegate(&watch);
  tapSave(editor);
  EXPECT_EQ(watch.calls, c.calls);
  // Stays empty in the cases without a rename; whether one was due has already been checked
  // through `calls`.
  if (!nameAtRelay.empty()) {
    EXPECT_EQ(nameAtRelay, "Pets");
  }
  EXPECT_EQ(front(), words);
  QuizList* onDisk = reread();
  ASSERT_EQ(onDisk->getWordLists().size(), 1u);
  EXPECT_EQ(onDisk->getWordLists().at(0)->getName(), c.savedName);
  EXPECT_EQ(onDisk->getWordLists().at(0)->getWords(), c.savedWords);
  // `watch` ends with this function while the selector lives until the fixture's destructor, so
  // the fixture's own delegate is put back.
  selector->setQuizSelectionDelegate(&saving);
}

// In "rename  Pets " the first blank is the separator and the second belongs to the title; an
// emptied title leaves just "rename ". ",,," filters to nothing, so that case keeps cat and dog
// just as the empty text does, while its new title is still saved. The lambda turns each case's
// name into the test's suffix.
INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedListTest,
    ::testing::Values(
        ChangeCase{"SameName", "Pets", "cat, cow", {"save"}, "Pets", {"cat", "cow"}},
        ChangeCase{"NewName", "My Pets", "cat", {"rename My Pets", "save"}, "My Pets", {"cat"}},
        // Not trimmed, unlike a new list's title.
        ChangeCase{"BlanksKept", " Pets ", "cat", {"rename  Pets ", "save"}, " Pets ", {"cat"}},
        ChangeCase{"EmptiedTitle", "", "cat", {"rename ", "save"}, "", {"cat"}},
        // A list keeps its words when none are left to save.
        ChangeCase{"EmptiedWords", "Pets", "", {"save"}, "Pets", {"cat", "dog"}},
        ChangeCase{"OnlyCommas", "Animals", ",,,", {"rename Animals", "save"}, "Animals", {"cat", "dog"}}),
    [](const ::testing::TestParamInfo<ChangeCase>& test) { return std::string(test.param.name); });

// Three passes through the same button: the gate closed without an answer, the gate answered, and
// the setting switched off.
TEST_F(MyListsTest, EditAsksTheGateInFrontOfTheWindowAndOnlyItsAnswerCounts) {
  setWordListGate(true);
  user->pushToWordLists(wordList("One", "a", 0, 0, true));
  QuizTableViewEditable* mine = open();
  // Closed unanswered: no delete mode.
  tapTitle(mine, QuizTableViewEditable::kEditModeTag);
  auto* gate = dynamic_cast<VQAlertParentNode*>(home->getChildByTag(QuizTableViewEditable::kGateWindowTag));
  ASSERT_NE(gate, nullptr);
  // Both windows are children of `home`, so the higher z-order is what puts the gate in front.
  EXPECT_GT(gate->getLocalZOrder(), selector->getLocalZOrder());
  EXPECT_FALSE(mine->isDeleteMode());
  gate->dismiss();
  engine.advance(0.5);
  EXPECT_FALSE(mine->isDeleteMode());
  EXPECT_EQ(home->getChildByTag(QuizTableViewEditable::kGateWindowTag), nullptr);
  // Answered: delete mode, "Done" in place of "Edit".
  tapTitle(mine, QuizTableViewEditable::kEditModeTag);
  // Looked up again, since the first gate was dismissed and its pointer must not be used any more.
  gate = dynamic_cast<VQAlertParentNode*>(home->getChildByTag(QuizTableViewEditable::kGateWindowTag));
  ASSERT_NE(gate, nullptr);
  auto* keypad = gate->getContentPanel()->getChildByTag<VQParentNode*>(VQNode::kGateTag);
  ASSERT_NE(keypad, nullptr);
  // The expected product is entered from its leading digit on, so 56 would be sent as 5 and then
  // 6. No confirming call follows: the last right digit is itself the answer.
  for (char digit : std::to_string(keypad->getProduct())) keypad->didAddFigure(digit - '0');
  engine.advance(0.5);
  EXPECT_TRUE(mine->isDeleteMode());
  EXPECT_EQ(titleChild(mine, QuizTableViewEditable::kEditModeTag), nullptr);
  tapTitle(mine, QuizTableViewEditable::kDoneTag);
  EXPECT_FALSE(mine->isDeleteMode());
  // The setting off: at once.
  setWordListGate(false);
  tapTitle(mine, QuizTableViewEditable::kEditModeTag);
  EXPECT_TRUE(mine->isDeleteMode());
  EXPECT_EQ(home->getChildByTag(QuizTableViewEditable::kGateWindowTag), nullptr);
}

// The pending delete is held as a row number, so inserting a list in front must move it along.
// Were it to stay at 0, the next touch would delete "New" in place of "One".
TEST_F(MyListsTest, TheRedDeleteStaysOnItsListWhenANewListShiftsTheRows) {
  setWordListGate(false);
  user->pushToWordLists(wordList("One", "a", 0, 0, true));
  user->pushToWordLists(wordList("Two", "b", 0, 0, true));
  QuizTableViewEditable* mine = open();
  // Enters delete mode directly, without the Edit button and its gate, which have their own test.
  mine->switchToDeleteMode();
  tap(mine->cellAt(0)->getChildByTag(QuizTableView::kDeleteButtonTag));
  EXPECT_EQ(mine->getPendingDeleteRow(), 0);
  // "+" while "One" is red: a new list goes first.
  tapTitle(mine, QuizTableViewEditable::kAddTag);
  auto* editor = dynamic_cast<QuizEditorTableView*>(front());
  ASSERT_NE(editor, nullptr);
  type(editor, AbstractQuizEditorTable::kTitleFieldTag, "New");
  type(editor, AbstractQuizEditorTable::kWordsFieldTag, "c");
  tapSave(editor);
  ASSERT_EQ(names(user), (std::vector<std::string>{"New", "One", "Two"}));
  EXPECT_EQ(mine->getPendingDeleteRow(), 1);
  // Cells are fetched again after the save, because the rows have changed. Row 1 must now be the
  // red one and row 0 must look normal.
  auto* red = dynamic_cast<VQButton*>(mine->cellAt(1)->getChildByTag(QuizTableView::kDeleteButtonTag));
  ASSERT_NE(red, nullptr);
  EXPECT_EQ(red->getType(), VQ_BT_WARNING);
  EXPECT_EQ(dynamic_cast<VQButton*>(mine->cellAt(0)->getChildByTag(QuizTableView::kDeleteButtonTag))->getType(),
            VQ_BT_DEFAULT);
  // This is the second touch for "One", so it deletes at once, in memory and in the file, and
  // clears the pending row to -1.
  tap(red);
  EXPECT_EQ(names(user), (std::vector<std::string>{"New", "Two"}));
  EXPECT_EQ(names(reread()), (std::vector<std::string>{"New", "Two"}));
  EXPECT_EQ(mine->getPendingDeleteRow(), -1);
}

// The tap may only ask for the permission. A refusal leaves the table in front, and a grant
// continues the import without a second tap.
TEST_F(MyListsTest, ImportWaitsForTheReadPermissionAndUsesTheOneImportFolder) {
  setWordListGate(false);
  QuizTableViewEditable* mine = open();
  host.answer(m::kIsExternalStorageReadable, host::HostValue(false));
  // Drops the calls made while the window opened, so the counts below cover the tap alone.
  host.clearCalls();
  tapTitle(mine, QuizTableViewEditable::kImportTag);
  EXPECT_EQ(front(), mine);
  EXPECT_EQ(host.callsTo(m::kRequestPermission).size(), 1u);
  EXPECT_EQ(logsContaining("  > ask VQ_PERM_FILE_READ"), 1);
  auto* post = VQSingleton<VQNotification>::getInstance();
  post->notify(AppConstants::PERM_READ_EXTERNAL_REFUSED);
  engine.advance(0.3);
  EXPECT_EQ(front(), mine);
  // Granted: the import starts by itself.
  host.answer(m::kIsExternalStorageReadable, host::HostValue(true));
  host.clearCalls();
  post->notify(AppConstants::PERM_READ_EXTERNAL_GRANTED);
  engine.advance(0.3);
  EXPECT_NE(dynamic_cast<VQImportNode*>(front()), nullptr);
  // The import empties its folder exactly once, and the path handed to the host must be the one
  // the app helper reports.
  ASSERT_EQ(host.callsTo(m::kClearDirectory).size(), 1u);
  EXPECT_EQ(host::asText(host.callsTo(m::kClearDirectory).at(0).args.at(1)), VQAppHelper::getImportPath());
  // The notification object is a singleton that outlives this test, so the listener is cleared to
  // keep later notifications from reaching this table.
  post->setNotificationListener(nullptr);
}

// The permission is asked for, the window closes, and only then does the grant come. The
// listener's table is gone by that time, so the notification must neither crash nor start an
// import.
TEST_F(MyListsTest, AGrantArrivingAfterTheWindowClosedStartsNothing) {
  setWordListGate(false);
  QuizTableViewEditable* mine = open();
  host.answer(m::kIsExternalStorageReadable, host::HostValue(false));
  mine->importAction();
  selector->dismiss();
  engine.advance(0.5);
  // The window has removed itself; without this the destructor would remove it a second time.
  selector = nullptr;
  host.answer(m::kIsExternalStorageReadable, host::HostValue(true));
  host.clearCalls();
  auto* post = VQSingleton<VQNotification>::getInstance();
  post->notify(AppConstants::PERM_READ_EXTERNAL_GRANTED);
  engine.advance(0.3);
  // Emptying the import folder is part of every import that starts, as the test above shows, so no
  // such call means none was started.
  EXPECT_TRUE(host.callsTo(m::kClearDirectory).empty());
  post->setNotificationListener(nullptr);
}

// Two lists must lead to one zip request and then to the export screen.
TEST_F(MyListsTest, ExportSharesEveryListAsOneArchive) {
  setWordListGate(false);
  user->pushToWordLists(wordList("One", "a", 0, 0, true));
  user->pushToWordLists(wordList("Two", "b", 0, 0, true));
  std::filesystem::create_directories(VQAppHelper::getExportPath());
  // The host only answers that zipping worked. The test therefore judges the archive by the target
  // path passed as the third argument, not by a file.
  host.answer(m::kZipFilePaths, host::HostValue(true));
  QuizTableViewEditable* mine = open();
  tapTitle(mine, QuizTableViewEditable::kExportAllTag);
  ASSERT_EQ(host.callsTo(m::kZipFilePaths).size(), 1u);
  const std::string archive = host::asText(host.callsTo(m::kZipFilePaths).at(0).args.at(2));
  EXPECT_EQ(VQExportNode::mimeTypeFor(archive), "application/zip");
  EXPECT_NE(dynamic_cast<VQExportNode*>(front()), nullptr);
}

}  // namespace
}  // namespace wordliststest
