/*
 * Checks how groups of letter tiles become the text to speak, with a record of each word's place
 * in it, and when two such records count as equal. The parse cases run through the pipeline and
 * compare text, words, locations and tile groups together. Records and tiles are reference
 * counted, so each test ends with an engine step that drains the autoreleased ones.
 */
#include "SpeechFixture.h"

namespace speechtest {
namespace {

TEST_F(SpeechTest, BoardTextParse) {
  struct Case {
    std::vector<std::vector<std::string>> groups;  // "" is an absent tile
    std::string text;
    std::vector<std::pair<std::string, int>> records;
  };
  // Locations count characters, not bytes: in the last case the first word takes five bytes but
  // three characters, so "do" is at 3 + 1 space = 4. An empty group still adds its space to the
  // text but gets no record.
  const std::vector<Case> cases = {
      {{}, "", {}},
      {{{"c", "a", "t"}}, "cat", {{"cat", 0}}},
      {{{"c", "a", "t"}, {"d", "o", "g"}}, "cat dog", {{"cat", 0}, {"dog", 4}}},
      {{{"c", "a", "t"}, {}}, "cat ", {{"cat", 0}}},
      {{{"sh", "i", "p"}, {"b", "", "e"}, {"a"}}, "ship be a", {{"ship", 0}, {"be", 5}, {"a", 8}}},
      {{{"\xC3\xA9", "t", "\xC3\xA9"}, {"d", "o"}}, "\xC3\xA9t\xC3\xA9 do", {{"\xC3\xA9t\xC3\xA9", 0}, {"do", 4}}},
  };
  TTSInstance* pipeline = speech();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<VectorLetterSprite*> groups;
    for (const auto& letters : c.groups) groups.push_back(makeWord(letters));
    WordParsing* parsing = pipeline->buildParsingResult(groups);
    ASSERT_NE(parsing, nullptr);
    EXPECT_EQ(parsing->getText(), c.text);
    std::vector<WordAndLocation*> words = parsing->getWords();
    std::vector<VectorLetterSprite*> sprites = parsing->getSprites();
    ASSERT_EQ(words.size(), c.records.size());
    // Words and tile groups are parallel lists, so index i means the same word in both.
    ASSERT_EQ(sprites.size(), c.records.size());
    for (size_t i = 0; i < words.size(); ++i) {
      EXPECT_EQ(words[i]->getWord(), c.records[i].first);
      EXPECT_EQ(words[i]->getLocation(), c.records[i].second);
      // The test gives back one reference for each entry of both lists.
      words[i]->release();
      sprites[i]->release();
    }
  }
  engine_.step();  // drains the autoreleased records and tiles
}

TEST(WordAndLocationTest, Equality) {
  stage::harness::EngineHarness engine;
  WordAndLocation* cat = WordAndLocation::createWithWordAndLocation("caf\xC3\xA9", 3);
  cat->retain();
  // Here the accent is a separate combining character. The bytes differ from the precomposed form,
  // but the two records must be equal.
  WordAndLocation* same = WordAndLocation::createWithWordAndLocation("cafe\xCC\x81", 3);
  WordAndLocation* elsewhere = WordAndLocation::createWithWordAndLocation("caf\xC3\xA9", 4);
  EXPECT_TRUE(cat->isEqual(cat));
  EXPECT_TRUE(cat->isEqual(same));
  EXPECT_FALSE(cat->isEqual(elsewhere));
  EXPECT_FALSE(cat->isEqual(nullptr));
  cat->release();
  engine.step();
}

}  // namespace
}  // namespace speechtest
