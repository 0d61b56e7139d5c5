// VQSpecifier is one element of a specifier list: one settings row with its
// Type, Title, Key, DefaultValue and, for single choices, its Values and
// Titles.
//
//   <dict>
//     <key>Type</key><string>PSMultiValueSpecifier</string>
//     <key>Title</key><string>Letter Size</string>
//     <key>Key</key><string>letterSize</string>
//     <key>DefaultValue</key><integer>3</integer>
//     <key>Values</key><array><integer>1</integer>...</array>
//     <key>Titles</key><array><string>Small</string>...</array>
//   </dict>
//
// Values are compared with a stored value by their integer reading, so the
// texts "1" and "2" match the integers 1 and 2 (VQSettingsValue rules).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Value.h"

class VQSpecifier : public stage::Ref {
 public:
  static VQSpecifier* create(const stage::ValueMap& dictionary);
  // Copies the dictionary; single choices and title-values keep their lists.
  bool initWithSpecifier(const stage::ValueMap& dictionary);
  // Keeps "Values" and "Titles", each only when it is a non-empty array.
  void reinterpretValues(const stage::ValueMap& dictionary);

  // The fields as text; the empty text when absent.
  std::string type() const { return field("Type"); }
  std::string title() const { return field("Title"); }
  std::string key() const { return field("Key"); }
  std::string file() const { return field("File"); }
  std::string viewControllerClassAsString() const { return field("VQViewControllerClass"); }
  // "DefaultValue" read as a boolean; false when absent.
  bool defaultValue() const;
  // "" for an empty specifier, the field as text, or "key not found".
  std::string stringAtKey(const std::string& key) const;

  std::vector<std::string> multipleValues() const;
  std::vector<std::string> multipleTitles() const;
  int multipleValuesCount() const;
  // The index of the first Values entry equal to current; 0 when none is.
  uint64_t indiceForCurrentValue(int current) const;
  // The index of the first Values entry equal to current; -1 when none is
  // (a stored value no entry names).
  long indexOfValue(int current) const;
  // The Titles entry for current; "" when no Values entry equals it or Titles
  // has no entry there.
  std::string titleForCurrentValue(int current) const;

  const stage::ValueMap& getDictionary() const { return dictionary_; }

 private:
  VQSpecifier() = default;
  std::string field(const char* name) const;
  const stage::ValueVector& list(const char* name) const;

  stage::ValueMap dictionary_;
  stage::ValueMap valueLists_;
};
