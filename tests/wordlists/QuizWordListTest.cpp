// The word list's editor text and word rules, and its element text.
#include <gtest/gtest.h>

#include "QuizTestSupport.h"
#include "Quiz/QuizWordList.h"

namespace {

using Words = std::vector<std::string>;

// One input with two expected results, because they can differ: the cleaned text may still hold an
// empty word that the stored list leaves out.
struct CleanCase {
  const char* input;
  const char* cleaned;
  Words words;  // what setWordsFromString keeps
};

class EditorTextTest : public QuizTest, public ::testing::WithParamInterface<CleanCase> {};

TEST_P(EditorTextTest, CleansAndReadsBack) {
  const CleanCase& c = GetParam();
  EXPECT_EQ(QuizWordList::cleanWordListString(c.input), c.cleaned);
  QuizWordList* list = QuizWordList::create();
  // The word "old" is there to prove that setWordsFromString replaces the words instead of adding
  // to them, since no case expects it back.
  list->addWord("old");
  list->setWordsFromString(c.input);
  EXPECT_EQ(list->getWords(), c.words);
}

// Pieces are trimmed, blank ones go, and each remaining one is written after a space. The order of
// the steps matters: a tab alone counts as blank and vanishes with its piece, a tab between
// letters is simply removed, and a piece of foreign letters is not blank when checked but empty
// once cleaned.
INSTANTIATE_TEST_SUITE_P(
    Cases, EditorTextTest,
    ::testing::Values(
        CleanCase{"cat, dog", " cat, dog", {"cat", "dog"}},
        CleanCase{"  cat ,, dog  ", " cat, dog", {"cat", "dog"}},
        CleanCase{"Big Cat,it's,x-ray?", " Big Cat, it's, x-ray?", {"Big Cat", "it's", "x-ray?"}},
        // Only characters that are exactly an authorized letter stay.
        CleanCase{"caf\xC3\xA9, dog", " caf, dog", {"caf", "dog"}},
        // A piece of foreign characters only stays as an empty word...
        CleanCase{"\xC3\xA9\xC3\xA9, dog", " , dog", {"dog"}},
        CleanCase{"dog, \xC3\xA9\xC3\xA9", " dog, ", {"dog"}},
        // ...while a piece of blanks is dropped.
        CleanCase{" , \t,", "", {}},
        CleanCase{"", "", {}},
        CleanCase{"a\tb", " ab", {"ab"}}));

// The leading space belongs to the format, so even a single word starts with one. The cleaned
// editor text has the same form, and code that wants the bare word must skip that first character.
TEST(WordsTextTest, WritesEachWordAfterASpaceWithCommasBetween) {
  EXPECT_EQ(QuizWordList::getStringFromWordsArray({}), "");
  EXPECT_EQ(QuizWordList::getStringFromWordsArray({"cat"}), " cat");
  EXPECT_EQ(QuizWordList::getStringFromWordsArray({"cat", "dog", "hen"}), " cat, dog, hen");
}

struct ValidateCase {
  const char* text;
  bool valid;
};

class ValidateWordsTest : public QuizTest, public ::testing::WithParamInterface<ValidateCase> {};

// The text is judged as a whole, so one character outside the authorized set makes it invalid.
// Nothing is cleaned or trimmed first.
TEST_P(ValidateWordsTest, AcceptsOnlyAuthorizedLettersIgnoringCase) {
  EXPECT_EQ(QuizWordList::validateWordsList(GetParam().text), GetParam().valid)
      << GetParam().text;
}

// The separators comma and space are authorized themselves, so a complete list text can be checked
// in one call. Stray or cut UTF-8 bytes count as invalid and are not skipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ValidateWordsTest,
    ::testing::Values(ValidateCase{"", true}, ValidateCase{"cat dog", true},
                      ValidateCase{"CAT-1, it's. ok?", true}, ValidateCase{"0123456789", true},
                      ValidateCase{"caf\xC3\xA9", false},   // accented letter
                      ValidateCase{"CAF\xC3\x89", false},   // its capital
                      ValidateCase{"a\tb", false}, ValidateCase{"a\rb", false},
                      ValidateCase{"a;b", false}, ValidateCase{"a\"b", false},
                      ValidateCase{"\x80\x80", false},      // not UTF-8
                      ValidateCase{"ab\xE2\x82", false}));  // cut character

TEST(ValidateWordsNulTest, ANulByteHidesNothing) {
  // The length 6 keeps the NUL and the two bytes after it in the string. A check that stopped at
  // the NUL would see just "cat" and accept it.
  EXPECT_FALSE(QuizWordList::validateWordsList(std::string("cat\0\xC3\xA9", 6)));
}

// The flag of getXML chooses the counters: false writes the list's own 3 and 2, true writes zeros
// and leaves the rest unchanged. The text ends without a line break, so a writer has to add its
// own.
TEST_F(QuizTest, ElementTextEscapesNamesAndWords) {
  QuizWordList* list = makeList("Tom & \"Jerry\" <1>'s", {"a<b", "it's"}, 3, 2);
  EXPECT_EQ(list->getXML(false),
            "<words name=\"Tom &amp; &quot;Jerry&quot; &lt;1&gt;&apos;s\">\n"
            "<word name=\"a&lt;b\"/>\n"
            "<word name=\"it&apos;s\"/>\n"
            "<completed noHint=\"3\" withHints=\"2\" />\n"
            "</words>");
  EXPECT_EQ(list->getXML(true),
            "<words name=\"Tom &amp; &quot;Jerry&quot; &lt;1&gt;&apos;s\">\n"
            "<word name=\"a&lt;b\"/>\n"
            "<word name=\"it&apos;s\"/>\n"
            "<completed noHint=\"0\" withHints=\"0\" />\n"
            "</words>");
}

// The push methods refuse a list without words, or a null one, and say so by returning false. Code
// that ignores the result would believe the list is in the tree.
TEST_F(QuizTest, ListsWithoutWordsAreNeverAdded) {
  QuizList* tree = QuizList::create();
  QuizContainer* folder = QuizContainer::create();
  QuizWordList* empty = QuizWordList::create();
  empty->setWordsFromString("\xC3\xA9\xC3\xA9");  // cleans to one empty word

  EXPECT_FALSE(tree->pushToWordLists(empty));
  EXPECT_FALSE(tree->pushToWordListsStart(empty));
  EXPECT_FALSE(folder->pushToWordLists(empty));
  EXPECT_FALSE(folder->pushToWordListsStart(nullptr));
  EXPECT_TRUE(tree->getWordLists().empty());
  EXPECT_TRUE(folder->getWordLists().empty());

  EXPECT_TRUE(tree->pushToWordLists(makeList("b", {"bee"})));
  // "a" is added second but goes to the front, which gives the order "a", "b".
  EXPECT_TRUE(tree->pushToWordListsStart(makeList("a", {"ant"})));
  EXPECT_EQ(namesOf(tree->getWordLists()), (Words{"a", "b"}));
}

TEST_F(QuizTest, EraseReleasesOnlyAValidIndex) {
  QuizList* tree = QuizList::create();
  QuizWordList* kept = makeList("kept", {"a"});
  // The test's own reference keeps the list alive after the tree drops it, so that its count can
  // still be read.
  kept->retain();
  tree->pushToWordLists(kept);
  tree->pushToWordLists(makeList("gone", {"b"}));
  const uint32_t before = kept->getReferenceCount();

  // With two lists the valid indexes are 0 and 1. Both -1 and 2 must be ignored without touching
  // the lists.
  tree->eraseInWordList(-1);
  tree->eraseInWordList(2);
  EXPECT_EQ(tree->getWordLists().size(), 2u);
  tree->eraseInWordList(0);
  EXPECT_EQ(namesOf(tree->getWordLists()), (Words{"gone"}));
  // Exactly one reference goes, the one the tree held. The release below gives back the test's
  // own.
  EXPECT_EQ(kept->getReferenceCount(), before - 1);
  kept->release();
}

// Places one list at each of three depths with counters that are not zero. A reset that stopped at
// the top level or at the first folder would leave "mid" or "deep" with its old values.
TEST_F(QuizTest, ResetAllScoreReachesEveryListOfTheTree) {
  QuizList* tree = QuizList::create();
  QuizContainer* outer = QuizContainer::create();
  QuizContainer* inner = QuizContainer::create();
  inner->pushToWordLists(makeList("deep", {"a"}, 4, 5));
  outer->pushToContainer(inner);
  outer->pushToWordLists(makeList("mid", {"b"}, 2, 3));
  tree->pushToContainer(outer);
  tree->pushToWordLists(makeList("top", {"c"}, 1, 1));

  tree->resetAllScore();

  std::vector<const QuizWordList*> all = {tree->getWordLists().at(0),
                                          outer->getWordLists().at(0),
                                          inner->getWordLists().at(0)};
  for (const QuizWordList* list : all) {
    EXPECT_EQ(list->getCompletedNoHint(), 0) << list->getName();
    EXPECT_EQ(list->getCompletedWithHints(), 0) << list->getName();
  }
}

// A tree turned into a folder brings its direct lists in order, while its own folders are left
// behind, so "inside" is not reachable from the new folder. The name and path are kept as given;
// the user save later writes the folder to that path.
TEST_F(QuizTest, AddingAnotherTreeAsAFolderTakesItsTopLevelListsOnly) {
  QuizList* other = QuizList::create();
  QuizContainer* ignored = QuizContainer::create();
  ignored->pushToWordLists(makeList("inside", {"x"}));
  other->pushToContainer(ignored);
  other->pushToWordLists(makeList("one", {"a"}));
  other->pushToWordLists(makeList("two", {"b"}));

  QuizList* tree = QuizList::create();
  tree->addQuizAsContainerAndNameAndFilepath(other, "Class 2", "/tmp/class2.xml");

  ASSERT_EQ(tree->getContainers().size(), 1u);
  const QuizContainer* folder = tree->getContainers().at(0);
  EXPECT_EQ(folder->getName(), "Class 2");
  EXPECT_EQ(folder->getFilepathName(), "/tmp/class2.xml");
  EXPECT_EQ(namesOf(folder->getWordLists()), (Words{"one", "two"}));
  EXPECT_TRUE(folder->getContainers().empty());
}

}  // namespace
