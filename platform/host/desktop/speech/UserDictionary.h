// UserDictionary holds the engine user dictionary "exceptions.userdico": the
// words whose pronunciation the user replaced, each by a respelling (other
// words to read, written "#kat") or by a phonetic string ("k a t"). The file
// starts with the line "exceptions." and then has lines of
// "word<TAB>13<TAB>replacement", each word also once with a point after it.
//
// Lookups match a whole word, first as written, then in lower case.
#pragma once

#include <map>
#include <optional>
#include <string>

namespace host {

class UserDictionary {
 public:
  struct Entry {
    bool phonetic = false;
    std::string text;  // the respelling, or the phonemes in espeak-ng's notation
  };

  // Replaces the entries by those of the file; false (and no entries) when it
  // cannot be read.
  bool load(const std::string& path);
  // The same from the file's text.
  void parse(const std::string& content);
  void clear() { entries_.clear(); }
  size_t size() const { return entries_.size(); }

  std::optional<Entry> find(const std::string& word) const;

  // A phonetic string of the dictionary ("d O g", stress as " or %) in
  // espeak-ng's phoneme notation ("dO:g"); best effort, unknown symbols pass.
  static std::string toEspeakPhonemes(const std::string& phonetic);

 private:
  std::map<std::string, Entry> entries_;
};

// Lower case of a UTF-8 text, code point by code point.
std::string lowerCaseUtf8(const std::string& text);

}  // namespace host
