/*
 * Checks that value maps survive being written as property list XML and read back, and that odd or
 * damaged input gives a defined result. Some tests work on text through plist::serialize and
 * plist::parseDictionary, others go through FileUtils and real files, which need a harness for the
 * writable folder. Number handling gets the closest look: range limits on one side, and
 * bit-for-bit agreement with the C library on the other.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <limits>

#include "platform/engine/platform/FileUtils.h"
#include "platform/engine/platform/Plist.h"
#include "platform/testing/EngineHarness.h"

using namespace stage;

namespace {

// Sample data for both round-trip tests. Besides the plain kinds it holds values that are easily
// lost: a real without a fraction, outer spaces, characters that need escaping, non-ASCII text,
// and empty strings, lists and maps.
ValueMap everyKind() {
  ValueMap inner{{"name", Value("Zoé & <Léo>")}, {"empty", Value("")}};
  ValueVector list{Value(1), Value(2.5), Value(true), Value("x"), Value(inner)};
  return ValueMap{
      {"int", Value(42)},
      {"negative", Value(-7)},
      {"real", Value(0.1)},
      {"whole real", Value(3.0)},
      {"yes", Value(true)},
      {"no", Value(false)},
      {"text", Value("  spaced  ")},
      {"utf8", Value("日本語 ü ß")},
      {"entities", Value("a < b && c > d")},
      {"list", Value(list)},
      {"map", Value(inner)},
      {"empty list", Value(ValueVector{})},
      {"empty map", Value(ValueMap{})},
  };
}

TEST(PlistTest, RoundTripKeepsEveryKindAndNesting) {
  const ValueMap original = everyKind();
  bool ok = false;
  const ValueMap back = plist::parseDictionary(plist::serialize(original), &ok);
  EXPECT_TRUE(ok);
  // Equality between Values needs the same kind, so a 3.0 that came back as the integer 3 would
  // fail here.
  EXPECT_EQ(Value(back), Value(original));
}

TEST(PlistTest, WritesKeysSortedSoFilesAreStable) {
  const std::string text = plist::serialize(ValueMap{{"b", Value(1)}, {"a", Value(2)}});
  EXPECT_LT(text.find("<key>a</key>"), text.find("<key>b</key>"));
  // Reading the text and writing it again must give the same bytes, which needs a fixed key order
  // whatever order the map keeps.
  EXPECT_EQ(plist::serialize(plist::parseDictionary(text)), text);
}

TEST(PlistTest, ReadsHandWrittenFile) {
  const std::string text = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>Title</key><string>Voice &amp; sound</string>
  <key>Rate</key><real>1.25</real>
  <key>Count</key><integer>3</integer>
  <key>On</key><true/>
  <key>Items</key><array><string>a</string><integer>2</integer></array>
</dict></plist>)";
  bool ok = false;
  const ValueMap map = plist::parseDictionary(text, &ok);
  ASSERT_TRUE(ok);
  EXPECT_EQ(map.at("Title").asString(), "Voice & sound");
  EXPECT_DOUBLE_EQ(map.at("Rate").asDouble(), 1.25);
  // The stored kind is checked here, not just the number, since a real 3.0 would not be equal.
  EXPECT_EQ(map.at("Count"), Value(static_cast<int64_t>(3)));
  EXPECT_EQ(map.at("On"), Value(true));
  ASSERT_EQ(map.at("Items").asValueVector().size(), 2u);
}

// Reals are cut towards zero, so -2.9 gives -2, and numbers out of range stop at the nearest end
// of the type. 3e9 is above the int maximum of 2147483647 but fits 64 bits, so asInt gives the
// maximum and asInt64 the exact number. 9223372036854775808 is one more than the largest int64_t,
// and nan reads as 0.
TEST(PlistTest, NumbersBeyondAnIntReadAsItsEnds) {
  struct Case {
    const char* element;
    int asInt;
    int64_t asInt64;
  };
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  constexpr int64_t kMax64 = std::numeric_limits<int64_t>::max(), kMin64 = std::numeric_limits<int64_t>::min();
  const Case cases[] = {
      {"<real>2.9</real>", 2, 2},
      {"<real>-2.9</real>", -2, -2},
      {"<real>3e9</real>", kMax, 3000000000LL},
      {"<real>-3e9</real>", kMin, -3000000000LL},
      {"<real>1e300</real>", kMax, kMax64},
      {"<real>-1e300</real>", kMin, kMin64},
      {"<real>9223372036854775808</real>", kMax, kMax64},
      {"<real>nan</real>", 0, 0},
      {"<real>inf</real>", kMax, kMax64},
      {"<integer>4294967296</integer>", kMax, 4294967296LL},
      {"<integer>-99999999999999999999</integer>", kMin, kMin64},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.element);
    const ValueMap map = plist::parseDictionary(std::string("<plist><dict><key>n</key>") + c.element + "</dict></plist>");
    // A missing key has to end the test here, because at() would throw below.
    ASSERT_EQ(map.count("n"), 1u);
    EXPECT_EQ(map.at("n").asInt(), c.asInt);
    EXPECT_EQ(map.at("n").asInt64(), c.asInt64);
  }
}

// Numbers read exactly as strtoll and atof read the element's text, bit for
// bit, whether the text is a plain decimal or anything else.
TEST(PlistTest, NumbersReadAsTheCLibraryReadsTheirText) {
  const char* texts[] = {"0", "-0", "42", "007", "-12", "+5", " 5", "5 ", "0x1A", "1.5",
                         "-2.25", ".5", "5.", "1e3", "1E-3", "1e", "1e400", "-1e400",
                         "4e-320", "1e-400", "0.1", "3.0000000000000004", "9223372036854775807",
                         "9223372036854775808", "-9223372036854775809", "inf", "-nan", "nan",
                         "", "abc", "12abc", "1_000", "\t7"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    // The same text goes into both elements because the two are read by different rules: 1e3 is 1
    // as an integer and 1000 as a real, and 0x1A is 0 in base ten but 26 to atof.
    const std::string body = std::string("<key>i</key><integer>") + text +
                             "</integer><key>r</key><real>" + text + "</real>";
    const ValueMap map = plist::parseDictionary("<plist><dict>" + body + "</dict></plist>");
    ASSERT_EQ(map.count("i"), 1u);
    ASSERT_EQ(map.count("r"), 1u);
    EXPECT_EQ(map.at("i").asInt64(), static_cast<int64_t>(std::strtoll(text, nullptr, 10)));
    const double expected = std::atof(text);
    const double read = map.at("r").asDouble();
    // The bytes are compared because == would treat -0 and 0 as equal and would reject nan even
    // when it was read correctly.
    EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0) << read << " vs " << expected;
  }
}

// Whatever is wrong, the caller gets an empty map and no partial result: the truncated file
// already holds a complete key before it breaks off. A well-formed file with an array at the top
// counts as broken too, because a dictionary is asked for.
TEST(PlistTest, BrokenOrMissingFilesReadAsEmptyMap) {
  harness::EngineHarness engine;
  const std::string dir = engine.writablePath();
  const struct {
    const char* name;
    const char* content;
  } cases[] = {
      {"truncated.plist", "<plist><dict><key>a</key><string>x"},
      {"not xml.plist", "hello"},
      {"array at top.plist", "<plist><array><string>x</string></array></plist>"},
      {"empty.plist", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(FileUtils::getInstance()->writeStringToFile(c.content, dir + c.name));
    EXPECT_TRUE(FileUtils::getInstance()->getValueMapFromFile(dir + c.name).empty());
  }
  EXPECT_TRUE(FileUtils::getInstance()->getValueMapFromFile(dir + "missing.plist").empty());
}

TEST(PlistTest, FileRoundTripThroughFileUtils) {
  harness::EngineHarness engine;
  const std::string path = engine.writablePath() + "settings.plist";
  ASSERT_TRUE(FileUtils::getInstance()->writeValueMapToFile(everyKind(), path));
  // The reference map is built afresh, so both sides of the comparison are independent.
  EXPECT_EQ(Value(FileUtils::getInstance()->getValueMapFromFile(path)), Value(everyKind()));
}

}  // namespace
