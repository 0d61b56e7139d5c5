/*
 * Checks how a text with speech tags and dictionary words is turned into what the synthesiser
 * reads, and how a word's position there leads back to the original text. buildSpeechScript()
 * removes the tags, applies their settings and replaces listed words, while the script remembers
 * where each piece came from. The dictionary tests cover the parsing of the entries that feed
 * those replacements.
 */
#include "platform/host/desktop/speech/SpeechScript.h"

#include <gtest/gtest.h>

#include "platform/engine/label/FontMetrics.h"
#include "platform/host/desktop/speech/UserDictionary.h"

namespace host {
namespace {

// The original index of each word espeak-ng would report, found by the
// position of the word in the synthesised text.
int sourceOf(const SpeechScript& script, const std::string& word) {
  // Both strings are compared as code points, because positions count characters: in UTF-8 bytes
  // an accented letter would push later words along by one.
  const auto codePoints = stage::utf8ToUtf32(script.text);
  const auto needle = stage::utf8ToUtf32(word);
  for (size_t i = 0; i + needle.size() <= codePoints.size(); ++i) {
    if (std::equal(needle.begin(), needle.end(), codePoints.begin() + static_cast<long>(i))) {
      // The lookup takes positions that start at 1, hence the added one.
      return script.sourceIndexAt(static_cast<int>(i) + 1);
    }
  }
  // A value that no case expects, so a word missing from the script fails the comparison.
  return -100;
}

TEST(SpeechScriptTest, TagsAreRemovedAndWordsMapBackToTheFullText) {
  const SpeechScript script = buildSpeechScript("\\VCT=100.00\\ \\RmS=0\\ cat dog", nullptr);
  // The two spaces are the ones that followed the tags. They stay, so cat is at position 3 here
  // and at index 21 in the source.
  EXPECT_EQ(script.text, "  cat dog");
  EXPECT_DOUBLE_EQ(script.shaping, 100.0);
  EXPECT_FALSE(script.ssml);
  EXPECT_EQ(sourceOf(script, "cat"), 21);
  EXPECT_EQ(sourceOf(script, "dog"), 25);
}

TEST(SpeechScriptTest, ReadsTagsWhereverTheyStand) {
  struct Case {
    const char* text;
    double shaping;
    int ratePercent;
    bool ssml;
    const char* word;
    int source;
  };
  // The source index counts the removed tag: in the first case cat and its space take 0 to 3 and
  // the tag 4 to 15, so dog is at 16. Text that only resembles a tag stays in and changes no
  // setting.
  const Case cases[] = {
      {"cat \\VCT=120.00\\dog", 120.0, 100, false, "dog", 16},
      {"\\RSPD=70\\ sun", 100.0, 70, false, "sun", 10},
      {"\\RmS=1\\TV", 100.0, 100, true, "TV", 7},
      {"héllo \\VCT=80\\wörld", 80.0, 100, false, "wörld", 14},
      // Not a tag: no closing backslash, or no name.
      {"a\\b c", 100.0, 100, false, "c", 4},
      {"\\=5\\ x", 100.0, 100, false, "x", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const SpeechScript script = buildSpeechScript(c.text, nullptr);
    EXPECT_DOUBLE_EQ(script.shaping, c.shaping);
    EXPECT_EQ(script.ratePercent, c.ratePercent);
    EXPECT_EQ(script.ssml, c.ssml);
    EXPECT_EQ(sourceOf(script, c.word), c.source);
  }
}

TEST(SpeechScriptTest, SpelledTextIsEscapedForTheMarkup) {
  // One spelled part makes the whole script markup, so the ampersand after spelling is switched
  // off must be escaped too.
  const SpeechScript script = buildSpeechScript("\\RmS=1\\a<b \\RmS=0\\ x&y", nullptr);
  EXPECT_TRUE(script.ssml);
  EXPECT_NE(script.text.find("<say-as interpret-as=\"characters\">a&lt;b </say-as>"),
            std::string::npos);
  EXPECT_NE(script.text.find("x&amp;y"), std::string::npos);
}

TEST(SpeechScriptTest, DictionaryWordsAreReplacedButReportTheirOwnStart) {
  UserDictionary dictionary;
  dictionary.parse(
      "exceptions.\n"
      "cat.\t13\t#kite\ncat\t13\t#kite\n"
      "dog.\t13\td O g\ndog\t13\td O g\n");
  const SpeechScript script = buildSpeechScript("\\VCT=100.00\\ \\RmS=0\\ Cat dog catalogue", &dictionary);
  // Cat matches in spite of its capital, while catalogue is left alone because only whole words
  // are replaced. Double square brackets mark phoneme input for espeak-ng.
  EXPECT_EQ(script.text, "  kite [[dO:g]] catalogue");
  EXPECT_EQ(sourceOf(script, "kite"), 21);
  EXPECT_EQ(sourceOf(script, "[[dO:g]]"), 25);
  EXPECT_EQ(sourceOf(script, "catalogue"), 29);
}

TEST(UserDictionaryTest, ReadsRespellingsAndPhoneticStrings) {
  UserDictionary dictionary;
  dictionary.parse(
      "exceptions.\n"
      "tomato.\t13\t#tom ah toe\ntomato\t13\t#tom ah toe\n"
      "either\t13\t\"aI D @`\n"
      "broken line without tabs\n"
      "either\t13\t#later lines of a word lose\n");
  // The two tomato lines count as one word, and the header and the line without tabs add none.
  EXPECT_EQ(dictionary.size(), 2u);
  const auto tomato = dictionary.find("Tomato");
  ASSERT_TRUE(tomato.has_value());
  EXPECT_FALSE(tomato->phonetic);
  EXPECT_EQ(tomato->text, "tom ah toe");
  const auto either = dictionary.find("either");
  ASSERT_TRUE(either.has_value());
  EXPECT_TRUE(either->phonetic);
  // The first line for either wins. Its double quote becomes the stress mark, and the last two
  // symbols together become 3.
  EXPECT_EQ(either->text, "'aID3");
  EXPECT_FALSE(dictionary.find("tomatoes").has_value());
}

}  // namespace
}  // namespace host
