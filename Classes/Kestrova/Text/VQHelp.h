// VQHelp: the application-facing static helpers.
//
// Text: every text operation forwards unchanged to VQStr (see VQStr.h).
// Paths: name and extension pieces, separator handling.
// Dictionaries: typed reads of an engine ValueMap with a default; the int,
//   float and text readers log a "## VQERROR" line naming the default and the
//   key, the bool reader falls back silently.
// Marker files: one-key plists that remember that something happened.
// Time: time stamps are whole seconds since 1970-01-01 00:00 UTC, read from
//   the engine's clock; every date and time text uses the UTC calendar fields.
// Logging hooks: accept a value at trace points and write nothing.
// Nodes: a plain system-font label, removal of a tagged child with its
//   listeners, showing and hiding by tag, the screen centre, the places of a
//   table cell's decorations, scaled node sizes, a full-screen background
//   baked into one texture, a tagged child replaced by a picture or an image
//   button, positions read off a 1024x768 picture (top-left origin) and a
//   shrink-to-fit (VQHelpNodes.cpp). Sizes are design units.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Kestrova/Text/VQStr.h"
#include "platform/engine/base/Types.h"
#include "platform/engine/base/Value.h"

namespace stage {
class Label;
class Node;
class Sprite;
}  // namespace stage
class VQButton;

class VQHelp {
 public:
  VQHelp() = delete;

  // ---- Text (same behaviour as the VQStr operation of the same name) ----
  static bool isEmptyString(const std::string& text) { return VQStr::isEmptyString(text); }
  static bool stringEquals(const std::string& a, const std::string& b) {
    return VQStr::stringEquals(a, b);
  }
  static bool stringEqualsIgnoreCase(const std::string& a, const std::string& b) {
    return VQStr::stringEqualsIgnoreCase(a, b);
  }
  static bool contains(const std::string& text, const std::string& part) {
    return VQStr::contains(text, part);
  }
  // Another name for contains().
  static bool stringContains(const std::string& text, const std::string& part) {
    return VQStr::contains(text, part);
  }
  static std::string trim(const std::string& text) { return VQStr::trim(text); }
  static std::string replace(const std::string& text, const std::string& from,
                             const std::string& to) {
    return VQStr::replace(text, from, to);
  }
  static std::string toLower(const std::string& text) { return VQStr::toLower(text); }
  static std::string toUpper(const std::string& text) { return VQStr::toUpper(text); }
  static bool isLower(const std::string& text) { return VQStr::isLower(text); }
  static bool isUpper(const std::string& text) { return VQStr::isUpper(text); }
  static bool isDigit(const std::string& text) { return VQStr::isDigit(text); }
  static bool isPunctuation(const std::string& text) { return VQStr::isPunctuation(text); }
  static std::vector<std::string> split(const std::string& text, const std::string& separator) {
    return VQStr::split(text, separator);
  }
  static std::vector<std::string> lettersOfWord(const std::string& text) {
    return VQStr::lettersOfWord(text);
  }
  static int numberOfLetter(const std::string& text) { return VQStr::numberOfLetter(text); }

  // ---- Path pieces (separator: VQSystem::folderSeparator, "/" here) ----
  // Text before the last "."; the name unchanged when it has none.
  static std::string removeExtension(const std::string& name);
  // Text after the last "."; the whole name when it has none.
  static std::string getExtension(const std::string& name);
  // Text after the last separator; the whole path when it has none.
  static std::string fileNameFromPath(const std::string& path);
  // The path ending with the separator (an empty path gives the separator).
  static std::string addSlashToPath(const std::string& path);
  static std::string folderSeparator();

  // ---- Dictionary and value helpers ----
  // Values read as the settings files' readers read them (VQSettingsValue):
  // a switch stored as "" is true, "0" and "false" are false. A missing key
  // gives the default (logged, but for bool).
  static bool valueMapHasKey(const stage::ValueMap& map, const std::string& key);
  static bool boolFromValueMap(const stage::ValueMap& map, const std::string& key, bool def);
  static int intFromValueMap(const stage::ValueMap& map, const std::string& key, int def);
  static float floatFromValueMap(const stage::ValueMap& map, const std::string& key, float def);
  static std::string stringFromValueMap(const stage::ValueMap& map, const std::string& key,
                                        const std::string& def);
  static std::vector<std::string> stringVectorFromValueVector(const stage::ValueVector& values);

  // ---- Marker files ----
  // False when no file exists at path; else whether its plist holds the key.
  static bool hasKeyInFile(const std::string& key, const std::string& path);
  // Writes a plist holding only {key: true} at path (whole file, atomically).
  static bool saveKeyInFile(const std::string& key, const std::string& path);
  // Deletes the file when it exists; false when it does not.
  static bool removeFileSafely(const std::string& path);

  // ---- Numbers and time ----
  // Now, in whole seconds since 1970-01-01 00:00 UTC (the engine's clock).
  static long timeSinceZero();
  // "0" + n when n < 10 (so -5 gives "0-5"), else n.
  static std::string addZeroIfOneDigit(int n);
  // 1023 -> "1023 byte", 1536 -> "1.5 Kb", 1048576 -> "1 Mb", ... up to "Eb".
  static std::string bytesToHuman(int64_t bytes);
  // Easing curves mapping 0 to 0 and 1 to 1.
  static float normLog(float a, float power);
  static float normExp(float a, float power);

  static std::string shortDateWithTimeStamp(long stamp);    // MM-DD-Y (Y = year - 2000)
  static std::string dateFromTimeStamp(long stamp);         // MM/DD/YYYY
  static std::string dateFrenchFromTimeStamp(long stamp);   // DD/MM/YYYY
  static std::string hourFromTimeStamp(long stamp);         // hh:mm
  static std::string hourFrenchFromTimeStamp(long stamp);   // hhhmm (14h05)
  static std::string hourAPFromTimeStamp(long stamp);       // H:mm AM|PM (0h is 12 AM)
  static std::string dateAndhourFromTimeStamp(long stamp);  // MM/DD/YYYY hh:mm:ss

  // ---- Colour ----
  // "#rrggbb" or "rrggbb" as components 0..1, alpha 1.
  static stage::Color4F color4FWithHexString(const std::string& hex);

  // ---- Logging ----
  // A readable description of an engine value, nested containers indented.
  static std::string getLogString(const stage::Value& value, const std::string& indent);
  // Trace hooks: accept their argument and write nothing.
  static void logPoint(const stage::Vec2&) {}
  static void logPath(const std::string&) {}
  static void logFileAsString(const std::string&) {}
  static void logValue(const stage::Value&) {}
  static void logValueMap(const stage::ValueMap&) {}
  static void logValueVector(const stage::ValueVector&) {}
  static void warningError(const std::string&) {}

  // ---- Nodes ----
  // A system-font label at the engine's default size, anchored at its
  // centre, aligned left; the text is set only when not empty.
  static stage::Label* createSysLabel(const std::string& text);
  // Removes the node's child with the tag: the child's own listeners, then
  // its children, then the child itself with clean-up. Nothing for a null
  // node or a missing child.
  static void removeByTag(stage::Node* node, int tag);
  static void hideNodeWithTag(stage::Node* node, int tag);
  static void showNodeWithTag(stage::Node* node, int tag);
  // Visible origin + half the visible size.
  static stage::Vec2 centerOfScreen();
  // A cell decoration's centre, one cell padding from the cell's left or
  // right edge, 1 below the middle.
  static stage::Vec2 cellDecoratorPositionAtLeft(const stage::Size& cell, const stage::Size& decorator);
  static stage::Vec2 cellDecoratorPositionAtRight(const stage::Size& cell, const stage::Size& decorator);
  // Content size times scale.
  static float realNodeWidth(const stage::Node* node);
  static float realNodeHeight(const stage::Node* node);
  // The sprite stretched over the visible area and baked into one new
  // sprite, upright, placed at the screen centre and not added anywhere.
  // Null (logged for a null sprite) when the sprite, the visible area or the
  // bake is empty. The sprite passed in is left flipped, scaled and moved.
  static stage::Sprite* resizeToFitScreen(stage::Sprite* sprite);
  // Replace the tagged child by a hidden sprite of the picture scaled by
  // VQDevice::basicScaledHeight(), or by an image-alone button of scale type
  // VQ_BT_SCALE_SMALLER (returned). A picture that can not be loaded removes
  // the old child, adds nothing and logs; the button is then null.
  static void removeCreateAddGraphic(stage::Node* node, const std::string& picture, int tag, int z);
  static VQButton* removeCreateAddButton(stage::Node* node, const std::string& picture, int tag, int z);
  // A point measured on a 1024x768 picture (origin top-left) in the visible
  // area (origin bottom-left, the visible origin not added); a phone
  // position other than (0, 0) is taken as it is (design units, from the top).
  static stage::Vec2 fromPhotoshop(const stage::Vec2& position);
  static stage::Vec2 fromPhotoshopAndIphone(const stage::Vec2& position, const stage::Vec2& phonePosition);
  // Shrinks the node's uniform scale so that it fits the box; never
  // enlarges; a box without width or height leaves the node as it is.
  static void nodeAutoResize(stage::Node* node, const stage::Size& box);
  // A debugging hook: does nothing.
  static void addRedrawButton(stage::Node*) {}
};
