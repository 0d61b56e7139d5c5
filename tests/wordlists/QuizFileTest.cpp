// Word-list files: exact bytes written, loading, repair with backup, and the
// saves of the built-in and user trees.
#include <gtest/gtest.h>

#include "QuizTestSupport.h"
#include "Quiz/QuizXMLHelper.h"

namespace {

using Words = std::vector<std::string>;

// Opening bytes of files written by saveBuiltInQuiz and saveUserQuizzesListAndFilePath. Both lines
// end in a space before the line break, and the comparisons below are byte for byte, so trimming
// those spaces makes them fail. The export format has no such spaces and spells out its own
// header.
const char* const kHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <quizlist> \n";

// A folder "Starter" holding the sub-folder "Sounds" (one list) and two
// lists, then one top-level list.
QuizList* makeStarterTree() {
  // Built from the innermost folder outwards. The counters differ between lists and sides, so a
  // swapped or misplaced counter shows up: makeList takes noHint first, so "Short a" with 2, 1
  // must be written as noHint 2, withHints 1.
  QuizContainer* sounds = QuizContainer::create();
  sounds->setName("Sounds");
  sounds->pushToWordLists(makeList("Short a", {"cat", "hat"}, 2, 1));

  QuizContainer* starter = QuizContainer::create();
  starter->setName("Starter");
  starter->pushToContainer(sounds);
  starter->pushToWordLists(makeList("Animals", {"dog", "hen"}, 0, 3));
  starter->pushToWordLists(makeList("Colours", {"red"}));

  QuizList* tree = QuizList::create();
  tree->pushToContainer(starter);
  // This name holds the five characters that need an entity in an attribute: ampersand,
  // apostrophe, double quote, less-than and greater-than. The word "a&b" checks that words are
  // escaped as well as names.
  tree->pushToWordLists(makeList("Tom & Jerry's \"<list>\"", {"a&b"}, 7, 0));
  return tree;
}

// Pins the layout as well as the content. An entry directly under the root has a blank line before
// it, while nested folders and lists have none, and within a folder the sub-folders come before
// its lists. Any change to spacing or order in the writer breaks this test.
TEST_F(QuizTest, SavedTreeHasTheExactBytesOfAWordListFile) {
  const std::string path = pathOf("built-in.xml");
  ASSERT_TRUE(QuizXMLHelper::saveBuiltInQuiz(makeStarterTree(), path));
  EXPECT_EQ(read(path),
            std::string(kHeader) +
                "\n"
                "<container name=\"Starter\">\n"
                "<container name=\"Sounds\">\n"
                "<words name=\"Short a\">\n"
                "<word name=\"cat\"/>\n"
                "<word name=\"hat\"/>\n"
                "<completed noHint=\"2\" withHints=\"1\" />\n"
                "</words>\n"
                "</container>\n"
                "<words name=\"Animals\">\n"
                "<word name=\"dog\"/>\n"
                "<word name=\"hen\"/>\n"
                "<completed noHint=\"0\" withHints=\"3\" />\n"
                "</words>\n"
                "<words name=\"Colours\">\n"
                "<word name=\"red\"/>\n"
                "<completed noHint=\"0\" withHints=\"0\" />\n"
                "</words>\n"
                "</container>\n"
                "\n"
                "<words name=\"Tom &amp; Jerry&apos;s &quot;&lt;list&gt;&quot;\">\n"
                "<word name=\"a&amp;b\"/>\n"
                "<completed noHint=\"7\" withHints=\"0\" />\n"
                "</words>\n"
                "</quizlist>\n");
}

// Loads what the saver wrote and walks the tree down to the deepest list. The ASSERT size checks
// stand before the at(0) calls so that a short tree ends the test instead of being indexed out of
// range.
TEST_F(QuizTest, SaveThenLoadKeepsTreeOrderCountersAndEscapedNames) {
  const std::string path = pathOf("built-in.xml");
  ASSERT_TRUE(QuizXMLHelper::saveBuiltInQuiz(makeStarterTree(), path));

  // The second argument decides whether the loaded lists can be edited. With false, as used here
  // for the built-in tree, getEditable must be false further down.
  QuizList* loaded = QuizXMLHelper::loadQuizList(path, false);
  EXPECT_FALSE(loaded->getLoadFailed());
  ASSERT_EQ(loaded->getContainers().size(), 1u);
  const QuizContainer* starter = loaded->getContainers().at(0);
  EXPECT_EQ(starter->getName(), "Starter");
  ASSERT_EQ(starter->getContainers().size(), 1u);
  const QuizContainer* sounds = starter->getContainers().at(0);
  EXPECT_EQ(sounds->getName(), "Sounds");
  ASSERT_EQ(sounds->getWordLists().size(), 1u);
  const QuizWordList* shortA = sounds->getWordLists().at(0);
  EXPECT_EQ(shortA->getWords(), (Words{"cat", "hat"}));
  EXPECT_EQ(shortA->getCompletedNoHint(), 2);
  EXPECT_EQ(shortA->getCompletedWithHints(), 1);
  EXPECT_FALSE(shortA->getEditable());

  EXPECT_EQ(namesOf(starter->getWordLists()), (Words{"Animals", "Colours"}));
  EXPECT_EQ(starter->getWordLists().at(0)->getCompletedWithHints(), 3);
  ASSERT_EQ(loaded->getWordLists().size(), 1u);
  const QuizWordList* top = loaded->getWordLists().at(0);
  // The entities written by the saver must come back as plain characters, otherwise each load and
  // save would escape the name once more.
  EXPECT_EQ(top->getName(), "Tom & Jerry's \"<list>\"");
  EXPECT_EQ(top->getWords(), (Words{"a&b"}));
  EXPECT_EQ(top->getCompletedNoHint(), 7);

  // Writing what was read gives the same file again.
  const std::string again = pathOf("again.xml");
  // The second save covers what the getters above do not look at: a value lost or moved while
  // loading would make the two files differ.
  ASSERT_TRUE(QuizXMLHelper::saveBuiltInQuiz(loaded, again));
  EXPECT_EQ(read(again), read(path));
}

// A user save spreads one tree over several files. The main file gets the top-level lists, a
// folder that has a file path is written to that path, and a folder without one is written to
// neither file.
TEST_F(QuizTest, UserSaveWritesTopLevelListsAndFoldersWithAFileOfTheirOwn) {
  QuizList* tree = QuizList::create();
  // This folder never gets a file path, so its list "lost" must be missing from both files
  // compared below.
  QuizContainer* inFile = QuizContainer::create();
  inFile->setName("no file");
  inFile->pushToWordLists(makeList("lost", {"x"}));
  tree->pushToContainer(inFile);
  QuizList* other = QuizList::create();
  other->pushToWordLists(makeList("Class", {"sun", "moon"}));
  const std::string folderPath = pathOf("class.xml");
  // Stores the path with the new folder. That path is what makes the save write "Class" to
  // class.xml instead of leaving it out.
  tree->addQuizAsContainerAndNameAndFilepath(other, "class", folderPath);
  tree->pushToWordLists(makeList("Animals", {"cat", "dog"}, 1, 0));
  tree->pushToWordLists(makeList("Pets", {"fish"}));

  const std::string path = pathOf("user.xml");
  ASSERT_TRUE(QuizXMLHelper::saveUserQuizzesListAndFilePath(tree, path));
  EXPECT_EQ(read(path), std::string(kHeader) +
                            "\n<words name=\"Animals\">\n<word name=\"cat\"/>\n"
                            "<word name=\"dog\"/>\n<completed noHint=\"1\" withHints=\"0\" />\n"
                            "</words>\n"
                            "\n<words name=\"Pets\">\n<word name=\"fish\"/>\n"
                            "<completed noHint=\"0\" withHints=\"0\" />\n</words>\n"
                            "</quizlist>\n");
  EXPECT_EQ(read(folderPath), std::string(kHeader) +
                                  "\n<words name=\"Class\">\n<word name=\"sun\"/>\n"
                                  "<word name=\"moon\"/>\n"
                                  "<completed noHint=\"0\" withHints=\"0\" />\n</words>\n"
                                  "</quizlist>\n");

  // The main file holds no trace of the folders, so reading it back gives the two lists and no
  // container. A caller that wants the folder again has to load class.xml and add it itself.
  QuizList* loaded = QuizXMLHelper::loadQuizList(path, true);
  EXPECT_TRUE(loaded->getContainers().empty());
  EXPECT_EQ(namesOf(loaded->getWordLists()), (Words{"Animals", "Pets"}));
  EXPECT_TRUE(loaded->getWordLists().at(1)->getEditable());
}

// One folder file that cannot be written makes the whole user save report false, even though
// user.xml itself lies in the writable folder. The last line checks the same for a built-in save
// whose own target folder does not exist.
TEST_F(QuizTest, UserSaveFailsWhenAFolderFileCannotBeWritten) {
  QuizList* tree = QuizList::create();
  QuizList* other = QuizList::create();
  other->pushToWordLists(makeList("Class", {"sun"}));
  tree->addQuizAsContainerAndNameAndFilepath(other, "class", pathOf("missing/folder/c.xml"));
  tree->pushToWordLists(makeList("Pets", {"fish"}));
  EXPECT_FALSE(QuizXMLHelper::saveUserQuizzesListAndFilePath(tree, pathOf("user.xml")));
  EXPECT_FALSE(QuizXMLHelper::saveBuiltInQuiz(tree, pathOf("missing/folder/b.xml")));
}

// One document gathers the incomplete elements the loader has to survive. The root is called
// "anyroot" to show that its name does not matter. Each gap has its own fallback: a folder without
// a name becomes "Error", a list without one becomes "List", and a counter that cannot be read
// becomes 0.
TEST_F(QuizTest, MissingAttributesGiveListErrorAndZero) {
  const std::string path = write("odd.xml",
                                 "<?xml version=\"1.0\"?><anyroot>"
                                 "<container><words name=\"\"><word name=\"a\"/></words></container>"
                                 "<words><word name=\"b\"/><word/><word name=\"\"/>"
                                 "<completed noHint=\"4\"/></words>"
                                 "<words name=\"c\"><word name=\"c\"/>"
                                 "<completed withHints=\"9\"/></words>"
                                 "<words name=\"d\"><word name=\"d\"/>"
                                 "<completed noHint=\"x\" withHints=\"5 apples\"/></words>"
                                 "<words name=\"no words\"><word/></words>"
                                 "<container name=\"empty\"/>"
                                 "</anyroot>");
  QuizList* tree = QuizXMLHelper::loadQuizList(path, true);

  ASSERT_EQ(tree->getContainers().size(), 1u);  // the empty folder is dropped
  const QuizContainer* folder = tree->getContainers().at(0);
  EXPECT_EQ(folder->getName(), "Error");
  // An empty name attribute differs from a missing one: it is logged but kept as the empty string,
  // whereas a list with no name attribute gets the name "List".
  EXPECT_EQ(folder->getWordLists().at(0)->getName(), "");
  EXPECT_TRUE(logged("QuizXMLHelper::parseContainer::Error no name found"));
  EXPECT_TRUE(logged("##Error QuizXMLHelper::parseWordsList::Error name empty"));
  EXPECT_TRUE(logged("ERROR::QuizXMLHelper::loadQuizList Impossible to parse container "));

  const stage::Vector<QuizWordList*> lists = tree->getWordLists();
  // Four lists stand at the top level but three remain. The sole word element of "no words" has no
  // name, so that list ends up without words and is dropped.
  EXPECT_EQ(namesOf(lists), (Words{"List", "c", "d"}));
  EXPECT_TRUE(logged("##Error QuizXMLHelper::parseWordsList::Error no NAME found"));
  // A word element without a name is skipped; an empty name is a word.
  EXPECT_EQ(lists.at(0)->getWords(), (Words{"b", ""}));
  // A lone noHint is enough: it gives 4, and the absent withHints counts as 0. The reverse does
  // not hold, as the list "c" shows.
  EXPECT_EQ(lists.at(0)->getCompletedNoHint(), 4);
  EXPECT_EQ(lists.at(0)->getCompletedWithHints(), 0);
  // Without noHint neither counter is read.
  EXPECT_EQ(lists.at(1)->getCompletedWithHints(), 0);
  // Counters are read from their leading digits: "x" has none and gives 0, while "5 apples" gives
  // 5.
  EXPECT_EQ(lists.at(2)->getCompletedNoHint(), 0);
  EXPECT_EQ(lists.at(2)->getCompletedWithHints(), 5);
}

// The reader takes the children of a list by element name and not by position. The first completed
// element wins, so 3 and 1 stay although 8 and 8 follow, and the note and the nested words element
// add neither a word nor a list.
TEST_F(QuizTest, WordsKeepTheirOrderAndTheFirstCompletedCountsWhereverItStands) {
  const std::string path = write("order.xml",
                                 "<?xml version=\"1.0\"?><quizlist>"
                                 "<words name=\"mixed\"><completed noHint=\"3\" withHints=\"1\"/>"
                                 "<word name=\"one\"/><note name=\"not a word\"/><word name=\"two\"/>"
                                 "<completed noHint=\"8\" withHints=\"8\"/><words name=\"nested\"/>"
                                 "<word name=\"three\"/></words>"
                                 "</quizlist>");
  const stage::Vector<QuizWordList*> lists = QuizXMLHelper::loadQuizList(path, true)->getWordLists();
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists.at(0)->getWords(), (Words{"one", "two", "three"}));
  EXPECT_EQ(lists.at(0)->getCompletedNoHint(), 3);
  EXPECT_EQ(lists.at(0)->getCompletedWithHints(), 1);
}

// A missing file is a normal start and not a failed load. The flag stays false, so a later save is
// allowed to create the file.
TEST_F(QuizTest, MissingFileLoadsAnEmptyTreeThatMaySave) {
  QuizList* tree = QuizXMLHelper::loadQuizList(pathOf("none.xml"), true);
  EXPECT_TRUE(tree->getWordLists().empty());
  EXPECT_TRUE(tree->getContainers().empty());
  EXPECT_FALSE(tree->getLoadFailed());
  // The prefix matches the file itself as well as a backup such as none.xml followed by a time, so
  // this shows that loading created neither.
  EXPECT_TRUE(filesStartingWith("none.xml").empty());
}

TEST_F(QuizTest, NameWithADoubleQuoteIsBackedUpRepairedAndLoaded) {
  // What a writer without escaping made of the name: Tom"s <best> list
  const std::string original = std::string(kHeader) +
                               "\n<words name=\"Tom\"s <best> list\">\n<word name=\"cat\"/>\n"
                               "<completed noHint=\"1\" withHints=\"2\" />\n</words>\n"
                               "\n<words name=\"Pets\">\n<word name=\"dog\"/>\n"
                               "<completed noHint=\"0\" withHints=\"0\" />\n</words>\n"
                               "</quizlist>\n";
  const std::string path = write("user.xml", original);
  // The backup's name is the file's path plus a dot and the clock's seconds. Fixing the clock at
  // 1800000000 makes that name predictable for the check below.
  engine_.clock().setEpoch(1800000000);

  QuizList* tree = QuizXMLHelper::loadQuizList(path, true);

  EXPECT_TRUE(logged("loadQuizList xml parser returned , backup the list and try to fix the XML"));
  EXPECT_TRUE(logged("loadQuizList xml : FIX SUCCESSFUL !"));
  // The backup must hold the bytes from before the repair, so it has to be made before the file is
  // rewritten.
  EXPECT_EQ(read(path + ".1800000000"), original);
  // Each offending character inside the name becomes one space. In Tom"s the quote gives "Tom s",
  // and each bracket adds a space beside the one already there, hence the double spaces around
  // "best".
  EXPECT_EQ(namesOf(tree->getWordLists()), (Words{"Tom s  best  list", "Pets"}));
  EXPECT_EQ(tree->getWordLists().at(0)->getCompletedWithHints(), 2);
  EXPECT_FALSE(tree->getLoadFailed());
  // The repaired file stays, every line well formed and blank lines gone.
  EXPECT_NE(read(path).find("<words name=\"Tom s  best  list\">\n<word name=\"cat\"/>"),
            std::string::npos);
  EXPECT_EQ(read(path).find("\n\n"), std::string::npos);
}

// The repair cannot help here because the word element is never closed. The tree comes back empty
// but flagged, and that flag must block later saves: otherwise an almost empty tree would replace
// the user's lists.
TEST_F(QuizTest, AFileThatStaysBrokenIsNeverSavedOver) {
  const std::string broken = "<?xml version=\"1.0\"?>\n<quizlist>\n<words name=\"Pets\">\n"
                             "<word name=\"dog\"\n</quizlist>\n";
  const std::string path = write("user.xml", broken);

  QuizList* tree = QuizXMLHelper::loadQuizList(path, true);
  EXPECT_TRUE(logged("loadQuizList xml : fix did not work returning empty list"));
  EXPECT_TRUE(tree->getWordLists().empty());
  EXPECT_TRUE(tree->getLoadFailed());
  // The clock is not set in this test, so the backup is found by its prefix. The final dot in the
  // prefix keeps user.xml itself out of the count.
  ASSERT_EQ(filesStartingWith("user.xml.").size(), 1u);
  EXPECT_EQ(read(pathOf(filesStartingWith("user.xml.")[0])), broken);

  // Read after the load because the repair attempt may already have changed the file. The rule
  // tested is that the saves leave alone whatever is there now, not that the file still equals the
  // broken text.
  const std::string afterRepair = read(path);
  tree->pushToWordListsStart(makeList("New", {"sun"}));
  // The new list gives the tree something to write, so the refusal comes from the failed load and
  // not from an empty tree. Both kinds of save must obey it.
  EXPECT_FALSE(QuizXMLHelper::saveUserQuizzesListAndFilePath(tree, path));
  EXPECT_FALSE(QuizXMLHelper::saveBuiltInQuiz(tree, path));
  EXPECT_EQ(read(path), afterRepair);
}

// The failed-load flag has to travel from the loaded tree into the folder made from it, because
// the user save sees just that folder.
TEST_F(QuizTest, AFolderFileThatStaysBrokenIsNeverSavedOver) {
  const std::string broken = "<?xml version=\"1.0\"?>\n<quizlist>\n<words name=\"Class\">\n"
                             "<word name=\"sun\"\n</quizlist>\n";
  const std::string folderPath = write("class.xml", broken);
  QuizList* other = QuizXMLHelper::loadQuizList(folderPath, true);
  ASSERT_TRUE(other->getLoadFailed());
  const std::string afterRepair = read(folderPath);

  QuizList* tree = QuizList::create();
  tree->addQuizAsContainerAndNameAndFilepath(other, "class", folderPath);
  tree->pushToWordLists(makeList("Pets", {"fish"}));
  // The protected folder is passed over and the save still succeeds, so a broken class file does
  // not stop the user's other lists from being stored. A folder file that cannot be written does
  // turn the result to false.
  EXPECT_TRUE(QuizXMLHelper::saveUserQuizzesListAndFilePath(tree, pathOf("user.xml")));
  EXPECT_EQ(read(folderPath), afterRepair);
}

// Calling the repair directly on a missing path must return false and leave no empty file behind,
// since a later load would then find a file where there was none.
TEST_F(QuizTest, RepairMakesNoFileWhereThereWasNone) {
  EXPECT_FALSE(QuizXMLHelper::tryToFixXMLFile(pathOf("none.xml")));
  EXPECT_FALSE(stage::FileUtils::getInstance()->isFileExist(pathOf("none.xml")));
}

// An empty file does not parse either, but nothing can be lost by writing over it. It is therefore
// not flagged as a failed load, and the save that follows goes through.
TEST_F(QuizTest, AnEmptyFileHoldsNothingToProtect) {
  const std::string path = write("user.xml", "");
  QuizList* tree = QuizXMLHelper::loadQuizList(path, true);
  EXPECT_FALSE(tree->getLoadFailed());
  tree->pushToWordLists(makeList("New", {"sun"}));
  EXPECT_TRUE(QuizXMLHelper::saveUserQuizzesListAndFilePath(tree, path));
}

// An export leaves the learner's results behind: counters 3 and 2 are written as 0 and 0. Its
// layout also differs from the saves, with no trailing spaces in the header and no blank line
// before the list.
TEST_F(QuizTest, ExportWritesOneListWithZeroCounters) {
  const std::string path = pathOf("Animals.tvqen.xml");
  ASSERT_TRUE(
      QuizXMLHelper::exportUserQuizAndFilePath(makeList("Animals", {"cat", "dog"}, 3, 2), path));
  EXPECT_EQ(read(path),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quizlist>\n"
            "<words name=\"Animals\">\n<word name=\"cat\"/>\n<word name=\"dog\"/>\n"
            "<completed noHint=\"0\" withHints=\"0\" />\n</words>\n</quizlist>\n");
  // A list without words and a null list are both refused with false.
  EXPECT_FALSE(QuizXMLHelper::exportUserQuizAndFilePath(QuizWordList::create(), pathOf("e.xml")));
  EXPECT_FALSE(QuizXMLHelper::exportUserQuizAndFilePath(nullptr, pathOf("e.xml")));
}

// Adding a list checks for words just once, at the time of adding. This list passes with "cat" and
// is emptied afterwards, so the writer must check again. The user save skips it and still returns
// true, while an export of that one list returns false.
TEST_F(QuizTest, AListThatLostItsWordsIsNotWritten) {
  QuizList* tree = QuizList::create();
  QuizWordList* emptied = makeList("Emptied", {"cat"});
  tree->pushToWordLists(emptied);
  tree->pushToWordLists(makeList("Kept", {"dog"}));
  emptied->setWordsFromString(",,");

  const std::string path = pathOf("user.xml");
  ASSERT_TRUE(QuizXMLHelper::saveUserQuizzesListAndFilePath(tree, path));
  EXPECT_EQ(read(path).find("Emptied"), std::string::npos);
  EXPECT_EQ(namesOf(QuizXMLHelper::loadQuizList(path, true)->getWordLists()), (Words{"Kept"}));
  EXPECT_FALSE(QuizXMLHelper::exportUserQuizAndFilePath(emptied, pathOf("e.xml")));
}

TEST(ExportNameTest, CleansPathCharactersAndKeepsNamesOfOneExportApart) {
  // The slash, the question mark and the star each become an underscore. Without a set of taken
  // names no number is ever appended.
  EXPECT_EQ(QuizXMLHelper::exportFileName("a/b?c*"), "a_b_c_.tvqen.xml");

  // The set carries the names from call to call, and the comparison ignores case. "pets" clashes
  // with "Pets" and becomes "pets 2"; the next "Pets" finds both in use and becomes "Pets 3";
  // "Pets 2" then clashes with "pets 2" and becomes "Pets 2 2". Clashes are judged after cleaning,
  // so "a/b" and "a?b" both start as "a_b".
  std::set<std::string> taken;
  std::vector<std::string> names;
  for (const char* list : {"Pets", "pets", "Pets", "Pets 2", "a/b", "a?b"}) {
    names.push_back(QuizXMLHelper::exportFileName(list, &taken));
  }
  EXPECT_EQ(names, (Words{"Pets.tvqen.xml", "pets 2.tvqen.xml", "Pets 3.tvqen.xml",
                          "Pets 2 2.tvqen.xml", "a_b.tvqen.xml", "a_b 2.tvqen.xml"}));
}

}  // namespace
