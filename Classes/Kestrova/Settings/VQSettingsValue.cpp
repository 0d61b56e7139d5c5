/*
 * Converts a loosely typed settings value to a bool, an int or a text by switching on its stored
 * type; no state is kept between calls. Texts, integers and reals read as an int all end in
 * clampToInt, so an out-of-range number gives the nearest int limit.
 */
#include "Kestrova/Settings/VQSettingsValue.h"

#include <cctype>
#include <cmath>
#include <limits>

namespace {

int clampToInt(long double number) {
  // NaN compares false with both limits below, so without this test it would reach the cast, whose
  // result is undefined for it.
  if (std::isnan(number)) return 0;
  if (number >= static_cast<long double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (number <= static_cast<long double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(number);
}

// Optional leading blanks, an optional sign, then digits; 0 without digits.
int leadingInteger(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  bool negative = false;
  // Either sign is consumed, but only a minus sets the flag: " -12abc" gives -12, and a lone "-"
  // gives 0.
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long double number = 0;
  bool overflow = false;
  for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
    if (!overflow) number = number * 10 + (text[i] - '0');
    // Past 1e12 further digits are skipped but not added, so a very long run cannot grow without
    // bound. The value is already far outside int, so the clamp still gives the right limit.
    if (number > 1e12L) overflow = true;
  }
  return clampToInt(negative ? -number : number);
}

}  // namespace

bool VQSettingsValue::asBool(const stage::Value& value) {
  switch (value.getType()) {
    case stage::Value::Type::STRING: {
      const std::string text = value.asString();
      // The match is exact: "False", "00" and " 0" all read as true.
      return text != "0" && text != "false";
    }
    case stage::Value::Type::INTEGER:
    case stage::Value::Type::FLOAT:
    case stage::Value::Type::DOUBLE:
    case stage::Value::Type::BOOLEAN: return value.asBool();
    default: return false;
  }
}

int VQSettingsValue::asInt(const stage::Value& value) {
  switch (value.getType()) {
    case stage::Value::Type::STRING: return leadingInteger(value.asString());
    case stage::Value::Type::INTEGER: return clampToInt(static_cast<long double>(value.asInt64()));
    case stage::Value::Type::FLOAT:
    // Truncation goes towards zero: 2.9 reads as 2 and -2.9 as -2.
    case stage::Value::Type::DOUBLE: return clampToInt(std::trunc(value.asDouble()));
    case stage::Value::Type::BOOLEAN: return value.asBool() ? 1 : 0;
    default: return 0;
  }
}

std::string VQSettingsValue::asString(const stage::Value& value) {
  return isPlain(value) ? value.asString() : std::string();
}

bool VQSettingsValue::isPlain(const stage::Value& value) {
  switch (value.getType()) {
    case stage::Value::Type::STRING:
    case stage::Value::Type::INTEGER:
    case stage::Value::Type::FLOAT:
    case stage::Value::Type::DOUBLE:
    case stage::Value::Type::BOOLEAN: return true;
    default: return false;
  }
}
