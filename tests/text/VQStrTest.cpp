#include <gtest/gtest.h>

#include <sstream>

#include <string>
#include <vector>

#include "Kestrova/Text/FromString.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQStr.h"
#include "Kestrova/Text/VQXMLHelp.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/registry/HostRegistry.h"

namespace {

using Texts = std::vector<std::string>;

// u with grave, precomposed and decomposed; capital U with grave; e acute.
const std::string kUGrave = "\xC3\xB9";
// Two code points, the plain letter and U+0300, which NFC joins into the single U+00F9 above.
const std::string kUGraveDecomposed = "u\xCC\x80";
const std::string kCapitalUGrave = "\xC3\x99";
const std::string kEAcute = "\xC3\xA9";
const std::string kEAcuteDecomposed = "e\xCC\x81";

TEST(VQStrTest, NfcMakesPrecomposedAndDecomposedEqual) {
  EXPECT_EQ(VQStr::nfc(kUGraveDecomposed), kUGrave);
  EXPECT_TRUE(VQStr::stringEquals(kUGrave, kUGraveDecomposed));
  EXPECT_FALSE(VQStr::stringEquals("u", kUGrave));
  EXPECT_TRUE(VQStr::stringEqualsIgnoreCase(kUGrave, kCapitalUGrave));
  EXPECT_TRUE(VQStr::stringEqualsIgnoreCase(kUGraveDecomposed, kCapitalUGrave));
  EXPECT_TRUE(VQStr::stringEqualsIgnoreCase("Cat", "cAT"));
  EXPECT_FALSE(VQStr::stringEqualsIgnoreCase("cat", "cats"));
  // The literal is split after \x89 because C is a hex digit and would otherwise be read as part
  // of the escape.
  EXPECT_EQ(VQStr::toLower("\xC3\x89" "COLE"), kEAcute + "cole");
}

TEST(VQStrTest, InvalidUtf8IsLeftAsItIs) {
  const std::string broken = "ab\xC3";  // truncated two-byte letter
  EXPECT_EQ(VQStr::nfc(broken), broken);
  // 0xFF can't occur in valid UTF-8. The ASCII letters before it are still lowered, so one bad
  // byte does not stop the work on the rest.
  EXPECT_EQ(VQStr::toLower("AB\xFF"), "ab\xFF");
  EXPECT_EQ(VQStr::trim(" \xFF "), "\xFF");
  EXPECT_FALSE(VQStr::isEmptyString(broken));
}

TEST(VQStrTest, LettersCountCodePoints) {
  struct Case {
    std::string text;
    int count;
    Texts letters;
  };
  // No NFC is applied here, so the decomposed letter counts as 2 and splits into base and accent.
  // A NUL ends the text: of the five bytes "ab\0cd" just "a" and "b" are seen.
  const Case cases[] = {
      {"", 0, {}},
      {"cat", 3, {"c", "a", "t"}},
      {kUGrave, 1, {kUGrave}},
      {kUGraveDecomposed, 2, {"u", "\xCC\x80"}},
      {"a" + kEAcute + "b", 3, {"a", kEAcute, "b"}},
      {std::string("ab\0cd", 5), 2, {"a", "b"}},
      // Stray leading continuation bytes: not counted, but kept as a first piece.
      {"\x80\x81" "a", 1, {"\x80\x81", "a"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VQStr::numberOfLetter(c.text), c.count) << c.text;
    EXPECT_EQ(VQStr::lettersOfWord(c.text), c.letters) << c.text;
  }
}

TEST(VQStrTest, CodePointsReadPastNul) {
  // Unlike lettersOfWord, a NUL is a code point of its own and the text goes on.
  EXPECT_EQ(VQStr::codePoints(std::string("a\0" "b", 3)),
            (Texts{"a", std::string(1, '\0'), "b"}));
  // The stray continuation byte becomes a piece of its own, and reading picks up again at the next
  // lead byte.
  EXPECT_EQ(VQStr::codePoints("\x80" "a" + kEAcute), (Texts{"\x80", "a", kEAcute}));
  EXPECT_TRUE(VQStr::codePoints("").empty());
}

TEST(VQStrTest, TrimKeepsCarriageReturn) {
  EXPECT_EQ(VQStr::trim(" \t\n word \n\t "), "word");
  EXPECT_EQ(VQStr::trim("word\r"), "word\r");
  // The carriage return is not in the trimmed set, so it stops the trimming from both sides.
  EXPECT_EQ(VQStr::trim(" \r "), "\r");
  EXPECT_EQ(VQStr::trim(" \t\n"), "");
  EXPECT_EQ(VQStr::trim(" " + kUGraveDecomposed + " "), kUGrave);
  std::string text = "xxaxbxx";
  // Both calls change text in place. The second one starts from "axbxx", which is why its result
  // has lost the x's on the left as well.
  EXPECT_EQ(VQStr::trimLeftDirect(text, "x"), "axbxx");
  EXPECT_EQ(VQStr::trimRightDirect(text, "x"), "axb");
}

TEST(VQStrTest, SplitDropsEmptyPieces) {
  const std::string sep = "<||>";
  struct Case {
    std::string text;
    std::string separator;
    Texts pieces;
  };
  // Two separators in a row, or one at either end, would give an empty piece, and those are
  // dropped. So a text that is just a separator gives no pieces, and neither does an empty
  // separator, even with "abc" as the text.
  const Case cases[] = {
      {"a" + sep + sep + "b", sep, {"a", "b"}},
      {sep + "a" + sep + "b", sep, {"a", "b"}},
      {"a" + sep + "b" + sep, sep, {"a", "b"}},
      {sep, sep, {}},
      {"", sep, {}},
      {"abc", "", {}},
      {"ab", sep, {"ab"}},  // shorter than the separator
      {"one", sep, {"one"}},
      {"a\n" + kEAcute + "\n\n" + kUGrave + "\nd", "\n", {"a", kEAcute, kUGrave, "d"}},
      {" a <||> b ", sep, {" a ", " b "}},  // not trimmed
  };
  for (const Case& c : cases) EXPECT_EQ(VQStr::split(c.text, c.separator), c.pieces) << c.text;
}

TEST(VQStrTest, ReplaceTable) {
  struct Case {
    std::string text, from, to, result;
    int count;
  };
  // Text that was put in is not searched again: "aaa" with a to aa makes 3 replacements and ends
  // at six letters, where a rescan would never finish. An empty search text matches nothing and
  // returns 0.
  const Case cases[] = {
      {"aaa", "a", "aa", "aaaaaa", 3},
      {"cat hat", "at", "og", "cog hog", 2},
      {"cat", "", "x", "cat", 0},
      {"cat", "z", "x", "cat", 0},
      {"abab", "ab", "", "", 2},
  };
  for (const Case& c : cases) {
    // replaceDirect edits its argument, so it gets a copy and c.text stays intact for the replace
    // call below.
    std::string text = c.text;
    EXPECT_EQ(VQStr::replaceDirect(text, c.from, c.to), c.count) << c.text;
    EXPECT_EQ(text, c.result) << c.text;
    EXPECT_EQ(VQStr::replace(c.text, c.from, c.to), c.result) << c.text;
  }
  std::string once = "a-b-c";
  // With true as the last argument it stops after the first match, so the count can't exceed 1.
  EXPECT_EQ(VQStr::replaceDirect(once, "-", "+", true), 1);
  EXPECT_EQ(once, "a+b-c");
  // The text is brought to NFC, from and to are used unchanged.
  EXPECT_EQ(VQStr::replace(kUGraveDecomposed, "", "x"), kUGrave);
  // The e and its accent are joined first and then t is replaced, so the result holds the two-byte
  // letter and not the three bytes that were passed in.
  EXPECT_EQ(VQStr::replace(kEAcuteDecomposed + "t", "t", "!"), kEAcute + "!");
}

TEST(VQStrTest, DigitAndPunctuationTable) {
  struct Case {
    const char* text;
    bool digit;
    bool punctuation;
  };
  // One leading minus is allowed, but at least one digit must follow it, and a plus or a decimal
  // point makes the text no number. The minus alone is not punctuation either.
  const Case cases[] = {
      {"123", true, false},  {"-42", true, false},  {"-", false, false},
      {"", false, false},    {"+12", false, false}, {"1.5", false, false},
      {"1-2", false, false}, {"?!", false, true},   {".", false, true},
      {",:;", false, true},  {"-", false, false},   {"a?", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VQStr::isDigit(c.text), c.digit) << c.text;
    EXPECT_EQ(VQStr::isPunctuation(c.text), c.punctuation) << c.text;
  }
}

TEST(VQStrTest, UpperAndLowerTests) {
  struct Case {
    std::string text;
    bool lower;
  };
  // Text without any letters counts as lower. isUpper is the exact opposite of isLower, so a
  // single capital is enough: "Cat" is upper, and "" and "123" are not.
  const Case cases[] = {
      {"", true}, {"123", true}, {"?!", true}, {"cat", true}, {"Cat", false},
      {kCapitalUGrave, false}, {kUGraveDecomposed, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VQStr::isLower(c.text), c.lower) << c.text;
    EXPECT_EQ(VQStr::isUpper(c.text), !c.lower) << c.text;
  }
}

TEST(VQStrTest, ContainsIsByteWise) {
  EXPECT_TRUE(VQStr::contains("anything", ""));
  EXPECT_TRUE(VQStr::contains("", ""));
  // The precomposed letter is the bytes C3 A9, with no plain e among them. The decomposed one
  // starts with that very byte, so the next line finds it.
  EXPECT_FALSE(VQStr::contains(kEAcute, "e"));
  EXPECT_TRUE(VQStr::contains(kEAcuteDecomposed, "e"));
  EXPECT_TRUE(VQHelp::stringContains("list.zip", "zip"));
  EXPECT_TRUE(VQHelp::contains("list.zip", "zip"));
}

TEST(VQStrTest, ToUpperGoesThroughTheHost) {
  auto& registry = host::HostRegistry::get();
  const auto& id = host::methods::kToUpper;
  const auto forget = [&] {
    registry.unregisterMethod(std::string(id.className), std::string(id.methodName),
                              std::string(id.signature));
  };
  // The registry is shared by the process, so an earlier registration is cleared first. Otherwise
  // the fallback check below could reach a host method.
  forget();
  // Without the host method the NFC text comes back.
  EXPECT_EQ(VQStr::toUpper(kUGraveDecomposed), kUGrave);

  std::string seen;
  // The function holds a reference to the local seen, so it must be unregistered before this test
  // returns.
  registry.registerMethod(id, [&seen](const host::HostArgs& args) -> host::HostValue {
                            seen = host::asText(args.at(0));
                            return std::string("UP");
                          });
  EXPECT_EQ(VQHelp::toUpper(kUGraveDecomposed), "UP");
  EXPECT_EQ(seen, kUGrave);  // the host is given the NFC form
  forget();
}

TEST(VQHelpTest, PathPieces) {
  struct Case {
    const char* name;
    const char* extension;
    const char* withoutExtension;
  };
  // The last dot decides. Without a dot the whole name counts as the extension and also stays
  // whole when the extension is removed; with a leading dot as the only one, nothing is left.
  const Case cases[] = {
      {"list", "list", "list"},
      {"list.tvqen.xml", "xml", "list.tvqen"},
      {".hidden", "hidden", ""},
      {"words.zip", "zip", "words"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(VQHelp::getExtension(c.name), c.extension) << c.name;
    EXPECT_EQ(VQHelp::removeExtension(c.name), c.withoutExtension) << c.name;
  }
  EXPECT_EQ(VQHelp::fileNameFromPath("/a/b/c.3gp"), "c.3gp");
  EXPECT_EQ(VQHelp::fileNameFromPath("c.3gp"), "c.3gp");
  const std::string accented = "/data/" + kEAcute + "cole/caf" + kEAcute;
  EXPECT_EQ(VQHelp::addSlashToPath(accented), accented + "/");
  EXPECT_EQ(VQHelp::addSlashToPath(accented + "/"), accented + "/");
  EXPECT_EQ(VQHelp::addSlashToPath(""), "/");
}

TEST(VQHelpTest, FromStringReadsLikeAStream) {
  struct Case {
    const char* text;
    int value;
  };
  const Case cases[] = {{"", 0},      {"  42", 42}, {"-7ab", -7},
                        {"abc", 0},   {"12 13", 12}, {"+5", 5}};
  for (const Case& c : cases) EXPECT_EQ(FromString<int>(c.text), c.value) << c.text;

  // Whole numbers are read without a stream: they must read as one does.
  auto byStream = [](const std::string& text, auto zero) {
    std::istringstream in(text);
    decltype(zero) value{};
    // A failed read gives zero. This matters on overflow, where the stream stores the nearest
    // limit in value but also sets its fail flag: "2147483648" read as int is 0 here, not
    // 2147483647.
    return (in >> value) ? value : decltype(zero){};
  };
  // The limits of 32 and 64 bits appear with their neighbours just outside, so a value may
  // overflow int and still fit int64_t. "0x10" reads as 0 because the stream is in decimal and
  // stops at x, and a no-break space is not skipped as blank.
  for (const std::string text :
       {"+-5", "-+5", "- 5", "+", "-", "2147483647", "2147483648", "-2147483648", "-2147483649",
        "9223372036854775807", "9223372036854775808", "-9223372036854775809", "\t\n\v\f\r 9",
        "0x10", "007", "-0", "1e3", "  -12x", "\xC2\xA0" "5"}) {
    EXPECT_EQ(FromString<int>(text), byStream(text, 0)) << text;
    EXPECT_EQ(FromString<int64_t>(text), byStream(text, int64_t{0})) << text;
    EXPECT_EQ(FromString<long>(text), byStream(text, 0L)) << text;
  }
}

// The compare is exact: case matters beyond the listed spellings, and a trailing space makes the
// word false.
TEST(VQHelpTest, BoolForStringIsExact) {
  for (const char* yes : {"1", "true", "True"}) EXPECT_TRUE(VQXMLHelp::boolForString(yes)) << yes;
  for (const char* no : {"TRUE", "yes", "", "0", "true "})
    EXPECT_FALSE(VQXMLHelp::boolForString(no)) << no;
}

}  // namespace
