// XML property lists: the engine's file format for settings, sprite sheets and
// particle files. Supported elements: dict, array, key, string, integer, real,
// true, false (date and data are read as text).
#pragma once

#include <string>

#include "platform/engine/base/Value.h"

namespace stage {

namespace plist {

// Parses plist text whose top element is a dict (or array). Unparseable text
// gives an empty map and `ok` false.
ValueMap parseDictionary(const std::string& text, bool* ok = nullptr);
ValueVector parseArray(const std::string& text, bool* ok = nullptr);

// Serialises a map or vector; dictionary keys are written in sorted order so
// files are stable and comparable byte for byte.
std::string serialize(const ValueMap& map);
std::string serialize(const ValueVector& vector);

}  // namespace plist

}  // namespace stage
