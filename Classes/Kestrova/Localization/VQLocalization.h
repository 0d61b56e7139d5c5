// VQLocalization: the language tables. Every visible text is looked up with
// its English text as the key:
//
//   label->setString(VQLocalization::getString("Cancel", ""));
//
// loadLanguage("en") fills the table from "lang/en.json" and then
// "lang/com.en.json" (resources, through the search paths). Each file is one
// JSON object of key -> text; an empty text means the key itself is shown.
// The first file wins over the second, and the first occurrence of a key in
// a file wins. A missing file is logged and skipped; a file that does not
// parse is logged and ends the load (after a broken first file the second
// is not read).
#pragma once

#include <string>
#include <unordered_map>

class VQLocalization {
 public:
  VQLocalization() = default;

  // Replaces the table by the two files of the language.
  void loadLanguage(const std::string& language);
  // Adds the members of one JSON text (used by loadLanguage and the fuzzer);
  // keys already present keep their text. False when the text is not a JSON
  // document; `errorCode` then holds the reader's error number.
  bool addTableFromJson(const std::string& json, int* errorCode = nullptr);
  void clear() { table_.clear(); }
  size_t size() const { return table_.size(); }

  // The table's text for the key; else the default when the key is empty or
  // the default is not; else the key itself.
  std::string getStringForKey(const std::string& key, const std::string& def) const;
  // The same lookup on the one instance.
  static std::string getString(const std::string& key, const std::string& def = "");

 private:
  // False when the file could not be parsed (the load then stops).
  bool loadFile(const std::string& relativePath);

  std::unordered_map<std::string, std::string> table_;
};
