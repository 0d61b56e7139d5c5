// VQSettingsValue reads a stored settings value as the kind a reader needs.
//
// Switches are stored as the texts "1" and "0" by the settings screen while
// the flat defaults hold booleans or integers, so every settings reader
// converts with the same rules:
//
//   read as | text                            | integer    | real      | boolean
//   --------+---------------------------------+------------+-----------+---------
//   bool    | false only for "0" and "false"  | != 0       | != 0      | itself
//           | (the empty text reads as true)  |            |           |
//   int     | leading decimal number, else 0  | itself     | truncated | 1 or 0
//   text    | itself                          | its digits | fixed     | "true" or "false"
//
// A missing value (none) reads as false, 0 and the empty text; so do arrays
// and dictionaries. Integers outside the int range are clamped.
#pragma once

#include <string>

#include "platform/engine/base/Value.h"

class VQSettingsValue {
 public:
  VQSettingsValue() = delete;

  static bool asBool(const stage::Value& value);
  static int asInt(const stage::Value& value);
  static std::string asString(const stage::Value& value);
  // True for texts, integers, reals and booleans.
  static bool isPlain(const stage::Value& value);
};
