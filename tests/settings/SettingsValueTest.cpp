// Reading a stored settings value as a switch, a number or a text.
#include <gtest/gtest.h>

#include "Kestrova/Settings/VQSettingsValue.h"
#include "SettingsTestSupport.h"

namespace {

// Holds one stored value together with the switch, number and text it must read as. The table at
// the end of the file supplies the cases, and the single parameterized test puts each through all
// three readers, so a change to one reading rule shows up beside the other two. The name becomes
// part of the test's name.
struct ReadCase {
  const char* name;
  Value stored;
  bool asBool;
  int asInt;
  std::string asText;
};

class ValueReadingTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ValueReadingTest, ReadsEachKindByTheSettingsRules) {
  const ReadCase& c = GetParam();
  EXPECT_EQ(VQSettingsValue::asBool(c.stored), c.asBool);
  EXPECT_EQ(VQSettingsValue::asInt(c.stored), c.asInt);
  EXPECT_EQ(VQSettingsValue::asString(c.stored), c.asText);
}

// GoogleTest accepts only letters, digits and underscores here and needs each name to be unique in
// the table.
std::string readCaseName(const ::testing::TestParamInfo<ReadCase>& info) {
  return info.param.name;
}

// The readings are independent: "00" is true as a switch yet 0 as a number. Numbers out of range
// stop at 2147483647, as 1e30 does, and -2.75 gives -2, where rounding down would give -3. The
// real rows take their text from Value itself, so they don't pin a number format. An array reads
// like a missing value even when it holds a 1.
INSTANTIATE_TEST_SUITE_P(
    Table, ValueReadingTest,
    ::testing::Values(
        ReadCase{"TextZero", Value("0"), false, 0, "0"},
        ReadCase{"TextFalse", Value("false"), false, 0, "false"},
        // Only "0" and "false" are false; the empty text is true.
        ReadCase{"TextEmpty", Value(""), true, 0, ""},
        ReadCase{"TextDoubleZero", Value("00"), true, 0, "00"},
        ReadCase{"TextCapitalFalse", Value("False"), true, 0, "False"},
        ReadCase{"TextOne", Value("1"), true, 1, "1"},
        ReadCase{"TextDigitsThenLetters", Value("12abc"), true, 12, "12abc"},
        ReadCase{"TextBlanksAndSign", Value("  -7 apples"), true, -7, "  -7 apples"},
        ReadCase{"TextPlusSign", Value("+3"), true, 3, "+3"},
        ReadCase{"TextWord", Value("abc"), true, 0, "abc"},
        ReadCase{"TextHuge", Value("99999999999999999999"), true, 2147483647, "99999999999999999999"},
        ReadCase{"IntegerTwo", Value(2), true, 2, "2"},
        ReadCase{"IntegerZero", Value(0), false, 0, "0"},
        ReadCase{"IntegerNegative", Value(-4), true, -4, "-4"},
        ReadCase{"RealTruncatedTowardZero", Value(-2.75), true, -2, Value(-2.75).asString()},
        ReadCase{"RealZero", Value(0.0), false, 0, Value(0.0).asString()},
        ReadCase{"RealHuge", Value(1e30), true, 2147483647, Value(1e30).asString()},
        ReadCase{"BooleanTrue", Value(true), true, 1, "true"},
        ReadCase{"BooleanFalse", Value(false), false, 0, "false"},
        ReadCase{"Missing", Value(), false, 0, ""},
        ReadCase{"Array", Value(ValueVector{Value(1)}), false, 0, ""}),
    readCaseName);

}  // namespace
