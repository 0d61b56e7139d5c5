/*
 * Checks how a Value converts between kinds, compares and copies. The conversions are
 * table-driven, with one row per stored value and the answer expected from each accessor, first
 * for ordinary values and then for numbers too large for the type asked for. The remaining tests
 * cover equality, which is strict about kind, the independence of copies, and asking for a
 * container the value does not hold.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/engine/base/Value.h"

using stage::Value;
using stage::ValueMap;
using stage::ValueVector;

namespace {

// One stored value with what each accessor must return for it; name labels the row in a failure
// message.
struct Conversion {
  const char* name;
  Value value;
  bool asBool;
  int asInt;
  float asFloat;
  std::string asString;
};

// Text is false when it is empty, 0 or false in lower case, so FALSE and 0.0 are true although
// both read as the number 0. Numbers are taken from the front of the text, so 12abc gives 12.
// Reals are cut towards zero as integers and printed with six decimals.
TEST(ValueTest, ConversionTable) {
  const Conversion cases[] = {
      {"text empty", Value(""), false, 0, 0.f, ""},
      {"text 0", Value("0"), false, 0, 0.f, "0"},
      {"text false", Value("false"), false, 0, 0.f, "false"},
      {"text FALSE is true", Value("FALSE"), true, 0, 0.f, "FALSE"},
      {"text true", Value("true"), true, 0, 0.f, "true"},
      {"text 12abc", Value("12abc"), true, 12, 12.f, "12abc"},
      {"text -3.75", Value("-3.75"), true, -3, -3.75f, "-3.75"},
      {"text 0.0 is true", Value("0.0"), true, 0, 0.f, "0.0"},
      {"integer 0", Value(0), false, 0, 0.f, "0"},
      {"integer -7", Value(-7), true, -7, -7.f, "-7"},
      {"real 2.9", Value(2.9), true, 2, 2.9f, "2.900000"},
      {"real -2.9", Value(-2.9), true, -2, -2.9f, "-2.900000"},
      {"real 0", Value(0.0), false, 0, 0.f, "0.000000"},
      {"float 1.5", Value(1.5f), true, 1, 1.5f, "1.500000"},
      {"bool true", Value(true), true, 1, 1.f, "true"},
      {"bool false", Value(false), false, 0, 0.f, "false"},
      {"none", Value(), false, 0, 0.f, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.asBool(), c.asBool);
    EXPECT_EQ(c.value.asInt(), c.asInt);
    // Values such as 2.9 have no exact float form, so a small rounding difference is allowed.
    EXPECT_FLOAT_EQ(c.value.asFloat(), c.asFloat);
    EXPECT_EQ(c.value.asString(), c.asString);
  }
}

// Stored files can hold any number; conversions never overflow the type.
TEST(ValueTest, NumbersBeyondTheTypeAreHeldToItsLimits) {
  constexpr int kIntMax = std::numeric_limits<int>::max();
  constexpr int kIntMin = std::numeric_limits<int>::min();
  const struct {
    const char* name;
    Value value;
    int asInt;
    int64_t asInt64;
    // Beyond the float range the expected answer is infinity, whereas the integer accessors stop
    // at the type's largest or smallest number.
    float asFloat;
  } cases[] = {
      {"real 1e300", Value(1e300), kIntMax, std::numeric_limits<int64_t>::max(), HUGE_VALF},
      {"real -1e300", Value(-1e300), kIntMin, std::numeric_limits<int64_t>::min(), -HUGE_VALF},
      {"real 3e9", Value(3e9), kIntMax, 3000000000, 3e9f},
      {"real nan", Value(std::nan("")), 0, 0, std::nanf("")},
      {"text 99999999999999999999", Value("99999999999999999999"), kIntMax,
       std::numeric_limits<int64_t>::max(), 1e20f},
      {"integer 2^40", Value(int64_t{1} << 40), kIntMax, int64_t{1} << 40, 0x1p40f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.value.asInt(), c.asInt);
    EXPECT_EQ(c.value.asInt64(), c.asInt64);
    // NaN is not equal even to itself, so that row needs its own check.
    if (std::isnan(c.asFloat)) {
      EXPECT_TRUE(std::isnan(c.value.asFloat()));
    } else {
      EXPECT_EQ(c.value.asFloat(), c.asFloat);
    }
  }
}

TEST(ValueTest, EqualityNeedsSameKind) {
  EXPECT_NE(Value(1), Value(true));
  EXPECT_NE(Value(1), Value(1.0));
  EXPECT_NE(Value("1"), Value(1));
  EXPECT_EQ(Value(1), Value(1));
  EXPECT_EQ(Value(1.5f), Value(1.5));  // float and double are one kind
  EXPECT_NE(Value(1.5f), Value(2.5));
  EXPECT_EQ(Value("a"), Value(std::string("a")));

  ValueMap a{{"k", Value(ValueVector{Value(1), Value("x")})}};
  ValueMap b{{"k", Value(ValueVector{Value(1), Value("x")})}};
  EXPECT_EQ(Value(a), Value(b));
  // The change is made two levels down, in a list inside the map, to show that equality looks at
  // nested contents.
  b["k"].asValueVector()[1] = Value("y");
  EXPECT_NE(Value(a), Value(b));
}

TEST(ValueTest, CopiesAreDeep) {
  Value original(ValueMap{{"list", Value(ValueVector{Value(1)})}});
  Value copy = original;
  // Appending to the nested list would show up in the original too if the copy shared any level
  // with it.
  copy.asValueMap()["list"].asValueVector().push_back(Value(2));
  EXPECT_EQ(original.asValueMap().at("list").asValueVector().size(), 1u);
  EXPECT_EQ(copy.asValueMap().at("list").asValueVector().size(), 2u);
}

TEST(ValueTest, WrongContainerKindReadsEmpty) {
  // The value is const, so the read-only accessors are called. They answer with an empty container
  // and do not wrap or convert the text.
  const Value text("hello");
  EXPECT_TRUE(text.asValueMap().empty());
  EXPECT_TRUE(text.asValueVector().empty());
}

}  // namespace
