// Import of outside word files: plain texts and XML word-list files.
#include <gtest/gtest.h>

#include "QuizTestSupport.h"
#include "Quiz/QuizXMLHelper.h"

namespace {

using Words = std::vector<std::string>;

// Puts the separator between words and not after the last, so 3 with a comma gives "w0,w1,w2". The
// numbers tell a test exactly which words were taken and where reading stopped.
std::string numberedWords(int count, const std::string& separator) {
  std::string text;
  for (int i = 0; i < count; ++i) text += (i ? separator : "") + "w" + std::to_string(i);
  return text;
}

// A list is closed at ten words. 25 words therefore fill two lists, and the third starts at w20.
// The first name carries no number, so the second list is "New List 1".
TEST_F(QuizTest, TwentyFiveWordsGiveListsOfTenTenAndFive) {
  const std::string path = write("words.txt", numberedWords(25, ", "));
  const stage::Vector<QuizWordList*> lists = QuizXMLHelper::importWordList(path);
  ASSERT_EQ(namesOf(lists), (Words{"New List", "New List 1", "New List 2"}));
  EXPECT_EQ(lists.at(0)->wordCount(), 10u);
  EXPECT_EQ(lists.at(1)->wordCount(), 10u);
  EXPECT_EQ(lists.at(2)->getWords(), (Words{"w20", "w21", "w22", "w23", "w24"}));
  for (const QuizWordList* list : lists) EXPECT_TRUE(list->getEditable());
}

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
// The text is a std::string because one case holds a NUL byte, which a plain C string would end
// at.
struct PieceCase {
  const char* name;
  std::string text;
  Words words;
};

std::string pieceCaseName(const ::testing::TestParamInfo<PieceCase>& info) {
  return info.param.name;
}

class TextImportTest : public QuizTest, public ::testing::WithParamInterface<PieceCase> {};

// Joins the words of the lists into one sequence, so the cases check which pieces are accepted and
// not how they are spread over lists.
TEST_P(TextImportTest, TakesTheWordsThatPassTheRules) {
  const stage::Vector<QuizWordList*> lists =
      QuizXMLHelper::importTextWordListFromText(GetParam().text);
  Words taken;
  for (const QuizWordList* list : lists) {
    for (const std::string& word : list->getWords()) taken.push_back(word);
  }
  EXPECT_EQ(taken, GetParam().words);
}

// A piece is accepted or dropped as a whole: one foreign character rejects it, unlike the editor
// text, where just that character is removed. Lines end at the line feed alone, so in "cat, dog"
// followed by a carriage return the return sticks to "dog" and drops it. The NUL case passes the
// length 6 explicitly, since the constructor would otherwise stop after "a".
INSTANTIATE_TEST_SUITE_P(
    Cases, TextImportTest,
    ::testing::Values(
        PieceCase{"LettersCount249Pass250Fail",
                  std::string(249, 'a') + "," + std::string(250, 'b') + ", ok",
                  {std::string(249, 'a'), "ok"}},
        PieceCase{"TrimmedAndBlankPiecesDropped", "  cat  ,   ,\n\n dog ,,", {"cat", "dog"}},
        // The rule looks at the piece before trimming, and a tab is no letter.
        PieceCase{"TabSkipsThePiece", "cat\t, dog", {"dog"}},
        PieceCase{"ForeignCharacterSkipsThePiece", "caf\xC3\xA9, tea, 2 cups, x;y", {"tea", "2 cups"}},
        PieceCase{"CarriageReturnSkipsLastPieceOfALine", "cat, dog\r\nsun, moon\r\n", {"cat", "sun"}},
        PieceCase{"InvalidUtf8Skipped", "ok, \xC3, \x80\x80, fine", {"ok", "fine"}},
        PieceCase{"NulInsideAPieceSkipsIt", std::string("a\0b, c", 6), {"c"}}),
    pieceCaseName);

TEST_F(QuizTest, ARejectedPieceStartsAListThatIsDroppedWhenItStaysEmpty) {
  // Ten words fill the first list; the rejected eleventh piece starts a second
  // list that gets no words and must not be added.
  const stage::Vector<QuizWordList*> lists =
      QuizXMLHelper::importTextWordListFromText(numberedWords(10, ",") + ",caf\xC3\xA9");
  // Adding the empty second list would show up here as "New List 1".
  EXPECT_EQ(namesOf(lists), (Words{"New List"}));
}

// No list is ever returned empty: rejected words, an empty text and a missing file all give an
// empty result, so a caller need only test empty().
TEST_F(QuizTest, TextWithoutUsableWordsGivesNoList) {
  EXPECT_TRUE(QuizXMLHelper::importTextWordListFromText("\xC3\xA9t\xC3\xA9, na\xC3\xAFve").empty());
  EXPECT_TRUE(QuizXMLHelper::importTextWordListFromText("").empty());
  EXPECT_TRUE(QuizXMLHelper::importWordList(pathOf("missing.txt")).empty());
}

// The stop is checked after a word has been taken, so the 301st still gets in. Words w0 to w299
// fill 30 lists and w300 stands alone in the 31st. The next line of the text is not read any more.
TEST_F(QuizTest, ReadingStopsOnceMoreThanThreeHundredWordsWereTaken) {
  const std::string text = numberedWords(350, ",") + "\nlater, lines";
  const stage::Vector<QuizWordList*> lists = QuizXMLHelper::importTextWordListFromText(text);
  size_t total = 0;
  for (const QuizWordList* list : lists) total += list->wordCount();
  EXPECT_EQ(total, 301u);
  EXPECT_EQ(lists.size(), 31u);
  EXPECT_EQ(lists.back()->getWords(), (Words{"w300"}));
}

// Three pieces per line are rejected for their foreign characters, over about 10.5 million bytes.
// Rejected pieces must not count towards the 300-word stop, or the last line with "cat, dog" would
// never be reached.
TEST_F(QuizTest, TenMegabyteTextIsReadWithinTheLimit) {
  std::string text;
  const std::string line = "\xC3\xA9l\xC3\xA9phant, gar\xC3\xA7on, \xF0\x9F\x90\xB1\n";
  while (text.size() < 10 * 1024 * 1024) text += line;
  text += "cat, dog\n";
  const std::string path = write("big.txt", text);
  const stage::Vector<QuizWordList*> lists = QuizXMLHelper::importWordList(path);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists.at(0)->getWords(), (Words{"cat", "dog"}));
}

// "Top" stands before the folder on purpose: an import that simply followed the file's order would
// return it first. "Deeper" is a folder inside a folder, to show how far the import goes down.
const char* const kFolderFile =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quizlist>\n"
    "<words name=\"Top\"><word name=\"sun\"/><completed noHint=\"0\" withHints=\"0\" /></words>\n"
    "<container name=\"School\">\n"
    "<container name=\"Deeper\"><words name=\"Hidden\"><word name=\"no\"/></words></container>\n"
    "<words name=\"One\"><word name=\"cat\"/><completed noHint=\"2\" withHints=\"1\" /></words>\n"
    "<words name=\"Two\"><word name=\"dog\"/></words>\n"
    "</container>\n"
    "</quizlist>\n";

// The folder's lists come first, then the top-level one, and "Hidden" is left out because it sits
// one folder deeper. An import keeps the counters it finds, here 2 and 1.
TEST_F(QuizTest, XmlImportTakesTheFoldersOwnListsThenTheTopLevelOnes) {
  const stage::Vector<QuizWordList*> lists =
      QuizXMLHelper::importWordList(write("school.tvqen.xml", kFolderFile));
  ASSERT_EQ(namesOf(lists), (Words{"One", "Two", "Top"}));
  EXPECT_EQ(lists.at(0)->getCompletedNoHint(), 2);
  EXPECT_EQ(lists.at(0)->getCompletedWithHints(), 1);
  for (const QuizWordList* list : lists) EXPECT_TRUE(list->getEditable());
}

// Words with forbidden characters are dropped, but a title is repaired by removing them. Taking
// out the ampersand leaves two spaces between "Tom" and "Jerry", and the outer spaces are trimmed.
// "Only bad" loses both its words and so gives no list. Empty words are dropped too, whereas
// loadQuizList keeps them.
TEST_F(QuizTest, XmlImportAppliesTheTitleAndWordRules) {
  const std::string path = write(
      "shared.xml",
      "<?xml version=\"1.0\"?><quizlist>"
      "<words name=\" Tom &amp; &quot;Jerry&quot; &lt;3&gt; \">"
      "<word name=\"cat\"/><word name=\" dog \"/><word name=\"a&amp;b\"/>"
      "<word name=\"caf&#233;\"/><word name=\"\"/><word name=\"   \"/></words>"
      "<words name=\"Only bad\"><word name=\"&lt;script&gt;\"/><word name=\"na\xC3\xAFve\"/></words>"
      "</quizlist>");
  const stage::Vector<QuizWordList*> lists = QuizXMLHelper::importWordList(path);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists.at(0)->getName(), "Tom  Jerry 3");
  EXPECT_EQ(lists.at(0)->getWords(), (Words{"cat", "dog"}));
}

TEST_F(QuizTest, BrokenOutsideFileIsRepairedInACopyAndLeftAsItWas) {
  const std::string broken =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quizlist>\n"
      "<words name=\"Tom\"s list\">\n<word name=\"cat\"/>\n</words>\n</quizlist>\n";
  const std::string path = write("outside.xml", broken);
  // Taken after the test file is written, so the listing already includes it. An equal listing
  // later proves that neither the repaired copy nor a backup stays in the folder.
  const std::vector<std::string> before =
      stage::FileUtils::getInstance()->listFiles(engine_.writablePath());

  const stage::Vector<QuizWordList*> lists = QuizXMLHelper::importWordList(path);

  ASSERT_EQ(namesOf(lists), (Words{"Tom s list"}));
  EXPECT_EQ(read(path), broken);
  EXPECT_EQ(stage::FileUtils::getInstance()->listFiles(engine_.writablePath()), before);
}

// Some of these documents are well formed but hold no usable list, others do not parse. The
// outcome must be the same for each: no list, the same warning, and a file left byte for byte as
// it was.
TEST_F(QuizTest, UnreadableXmlGivesNoListAndChangesNothing) {
  struct Case {
    const char* name;
    std::string text;
  };
  const std::vector<Case> cases = {
      {"one broken line", "<?xml version=\"1.0\"?><quizlist><words name=\"a\"><word name=\"b\">"},
      {"empty list", "<?xml version=\"1.0\"?><quizlist><words name=\"a\"></words></quizlist>"},
      {"no lists", "<?xml version=\"1.0\"?><other><thing/></other>"},
      {"declaration only", "<?xml version=\"1.0\"?>"},
      {"bad utf-8", "<?xml version=\"1.0\"?><quizlist><words name=\"\xFF\"><word name=\"\xC3\"/>"
                    "</words></quizlist>"},
  };
  for (const Case& c : cases) {
    // The log lasts for the whole test, so without clearing it the warning from an earlier case
    // would satisfy the check for this one.
    logLines_.clear();
    const std::string path = write("in.xml", c.text);
    EXPECT_TRUE(QuizXMLHelper::importWordList(path).empty()) << c.name;
    EXPECT_EQ(read(path), c.text) << c.name;
    EXPECT_TRUE(logged("WARNING- importWordList does not found 'words' or 'container' root node"))
        << c.name;
  }
}

// Shows that the import does not depend on line breaks, and that a list without a completed
// element is accepted.
TEST_F(QuizTest, OneLineXmlDocumentImports) {
  const std::string path = write(
      "line.xml",
      "<?xml version=\"1.0\"?><quizlist><words name=\"Line\"><word name=\"a\"/><word name=\"b\"/>"
      "</words></quizlist>");
  const stage::Vector<QuizWordList*> lists = QuizXMLHelper::importWordList(path);
  ASSERT_EQ(lists.size(), 1u);
  EXPECT_EQ(lists.at(0)->getWords(), (Words{"a", "b"}));
}

// Titles are less strict than words: accented letters and the empty title pass, and just the five
// XML characters are refused.
TEST(TitleRulesTest, FiveCharactersAreForbiddenInTitles) {
  for (const char* bad : {"Tom's", "a\"b", "a&b", "a<b", "a>b"}) {
    EXPECT_FALSE(QuizXMLHelper::validateTitleCharacters(bad)) << bad;
  }
  for (const char* good : {"", "Short a", "caf\xC3\xA9 co", "Words, 1-2?"}) {
    EXPECT_TRUE(QuizXMLHelper::validateTitleCharacters(good)) << good;
  }
  // Characters are removed and not replaced, so dropping the ampersand between two spaces leaves
  // both of them: "best  co".
  EXPECT_EQ(QuizXMLHelper::cleanTitle("Tom's \"<best>\" & co"), "Toms best  co");
  EXPECT_EQ(QuizXMLHelper::cleanTitle("caf\xC3\xA9"), "caf\xC3\xA9");
}

}  // namespace
