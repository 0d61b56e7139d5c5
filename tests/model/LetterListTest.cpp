/*
 * Writes small XML texts to a file in the user folder, has XMLLetterListParser read it back, and
 * compares the returned letters and the logged lines. Two more tests check the edition's own list
 * against a key set written out by hand, and the developer listing, whose result can be seen just
 * as log lines. Log lines pile up within one test, so a count covers every parse made up to that
 * point.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <set>

#include "Board/XMLetterListParser.h"
#include "ModelTestSupport.h"

namespace {

class LetterListTest : public modeltest::ModelFixture {
 protected:
  std::vector<std::string> parse(const std::string& xml) {
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the parser opens it.
    std::ofstream(userPath("letters.xml")) << xml;
    return XMLetterListParser::parseXMLLetterList(userPath("letters.xml"));
  }
};

TEST_F(LetterListTest, EntriesInFileOrder) {
  const auto letters = parse(
      "<anyRoot><other letter='x'/><letterlist>"
      "<letterEntry letter='b'/><letterEntry letter='ch'/><skip letter='q'/>"
      "<letterEntry letter='&apos;'/><letterEntry letter=' e '/><letterEntry letter='&#233;'/>"
      "</letterlist></anyRoot>");
  // Blanks around a letter are kept, and entities are decoded: &#233; comes back as its two UTF-8
  // bytes, C3 A9.
  EXPECT_EQ(letters, (std::vector<std::string>{"b", "ch", "'", " e ", "\xC3\xA9"}));
  EXPECT_TRUE(logs.empty());
}

TEST_F(LetterListTest, MissingAndEmptyLetters) {
  const auto letters = parse(
      "<letters><letterlist><letterEntry letter='a'/><letterEntry/>"
      "<letterEntry letter=''/><letterEntry letter='c'/></letterlist></letters>");
  EXPECT_EQ(letters, (std::vector<std::string>{"a", "c"}));
  // Two entries are dropped, one without the attribute and one with an empty text, yet a single
  // line is logged.
  EXPECT_EQ(logsContaining("parseXMLLetterList:: letter not found"), 1);
}

TEST_F(LetterListTest, BadFilesGiveAnEmptyList) {
  EXPECT_TRUE(XMLetterListParser::parseXMLLetterList(userPath("none.xml")).empty());
  EXPECT_TRUE(logs.empty());  // a missing file is silent
  EXPECT_TRUE(parse("").empty());
  EXPECT_EQ(logsContaining("XMLetterListParser::parseXMLLetterList empty list !!! "), 1);
  EXPECT_TRUE(parse("<letters><nothing/></letters>").empty());
  EXPECT_TRUE(parse("<letters><letterlist><letterEntry letter='a'").empty());
}

// The edition's file holds exactly the keys the four keyboards name.
TEST_F(LetterListTest, EditionListHoldsEveryKeyboardKey) {
  const auto letters = XMLetterListParser::parseXMLLetterList("data/lettersList-en.xml");
  std::set<std::string> keys;
  for (char c = 'a'; c <= 'z'; ++c) keys.insert(std::string(1, c));
  for (char c = '0'; c <= '9'; ++c) keys.insert(std::string(1, c));
  for (const char* key : {"'", ".", "-", "?", "+", "=", "ch", "sh", "th", "qu", "sc", "ck", "wh",
                          "ph", "gn", "kn", "ng", "ai", "ay", "ei", "ea", "ee", "ie", "ey", "au",
                          "aw", "eu", "ew", "ue", "oo", "ou", "ow", "oa", "oi", "oy"}) {
    keys.insert(key);
  }
  // Comparing sets ignores order and repeats, which is why the size and the first entry are
  // checked separately.
  EXPECT_EQ(std::set<std::string>(letters.begin(), letters.end()), keys);
  EXPECT_EQ(letters.size(), keys.size());  // no entry twice
  ASSERT_FALSE(letters.empty());
  EXPECT_EQ(letters.front(), "a");
}

TEST_F(LetterListTest, DeveloperListingPairsEveryConsonantWithEveryVowel) {
  // The size check below counts every line, so anything logged earlier has to go first.
  logs.clear();
  XMLetterListParser::writeLetterAndPhonicsUserDico();
  // 21 consonant entries times 6 vowels make 126 lines. ASSERT stops the test here on a wrong
  // size, before front, back and index 1 are read.
  ASSERT_EQ(logs.size(), 21u * 6u);
  EXPECT_EQ(logs.front(), "ba b {\n");
  EXPECT_EQ(logs[1], "be b E\n");  // vowels in the inner loop
  EXPECT_EQ(logsContaining("cho tS A\n"), 1);
  EXPECT_EQ(logs.back(), "thy D j\n");
}

}  // namespace
