/*
 * Reads tab-separated dictionary text into a map from word to replacement and answers lookups from
 * it. load hands the file's bytes to parse, which cleans each line's word, decides between
 * respelling and phonemes, and passes phonemes through toEspeakPhonemes, so lookups need no
 * conversion. Both load and parse start by emptying the map, so entries of two files never mix.
 */
#include "platform/host/desktop/speech/UserDictionary.h"

#include <utf8proc.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "platform/engine/label/FontMetrics.h"

namespace host {

std::string lowerCaseUtf8(const std::string& text) {
  std::u32string codePoints = stage::utf8ToUtf32(text);
  for (char32_t& c : codePoints) {
    // The mapping is one code point to one, so the code-point count stays the same, though the
    // byte length may change.
    c = static_cast<char32_t>(utf8proc_tolower(static_cast<utf8proc_int32_t>(c)));
  }
  return stage::utf32ToUtf8(codePoints);
}

bool UserDictionary::load(const std::string& path) {
  entries_.clear();
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::stringstream content;
  // An empty file inserts nothing here; parse then gets an empty string and load still answers
  // true, with no entries.
  content << in.rdbuf();
  parse(content.str());
  return true;
}

namespace {

std::string trimmed(const std::string& text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  // Without this exit, blank text would reach substr with npos, which throws.
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

// getline yields no piece after a final separator: a line with "kat", a tab, "13" and a last tab
// gives two pieces, so parse skips it as too short.
std::vector<std::string> splitOn(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string piece;
  std::istringstream in(text);
  while (std::getline(in, piece, separator)) pieces.push_back(piece);
  return pieces;
}

}  // namespace

void UserDictionary::parse(const std::string& content) {
  entries_.clear();
  std::istringstream lines(content);
  std::string line;
  while (std::getline(lines, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::vector<std::string> fields = splitOn(line, '\t');
    if (fields.size() < 3) continue;  // the header and anything malformed
    std::string word = trimmed(fields[0]);
    // The dotted and plain forms of a word share one key; a lone point stays a word.
    if (word.size() > 1 && word.back() == '.') word.pop_back();
    // The replacement may itself hold tabs; keep them as blanks.
    std::string replacement = fields[2];
    for (size_t i = 3; i < fields.size(); ++i) replacement += " " + fields[i];
    replacement = trimmed(replacement);
    if (word.empty()) continue;
    Entry entry;
    if (!replacement.empty() && replacement[0] == '#') {
      entry.text = trimmed(replacement.substr(1));
    } else {
      entry.phonetic = true;
      entry.text = toEspeakPhonemes(replacement);
    }
    entries_.emplace(word, entry);  // the first line of a word wins
  }
}

std::optional<UserDictionary::Entry> UserDictionary::find(const std::string& word) const {
  auto it = entries_.find(word);
  // Only the word asked for is lowered, not the keys: "Dog" finds an entry "dog", but "dog" never
  // finds an entry "Dog".
  if (it == entries_.end()) it = entries_.find(lowerCaseUtf8(word));
  if (it == entries_.end()) return std::nullopt;
  return it->second;
}

std::string UserDictionary::toEspeakPhonemes(const std::string& phonetic) {
  // SAMPA-style symbols of English to espeak-ng's mnemonics.
  static const std::map<std::string, std::string> kSymbols = {
      {"{", "a"},    {"A", "A:"},   {"A:", "A:"}, {"Q", "0"},    {"6", "a#"},  {"@", "@"},
      {"V", "V"},    {"E", "E"},    {"e", "E"},   {"I", "I"},    {"i", "i:"},  {"i:", "i:"},
      {"O", "O:"},   {"O:", "O:"},  {"U", "U"},   {"u", "u:"},   {"u:", "u:"}, {"3", "3:"},
      {"3:", "3:"},  {"3`", "3:"},  {"@`", "3"},  {"eI", "eI"},  {"aI", "aI"}, {"OI", "OI"},
      {"@U", "oU"},  {"oU", "oU"},  {"aU", "aU"}, {"I@", "i@"},  {"e@", "e@"}, {"E@", "e@"},
      {"U@", "U@"},  {"tS", "tS"},  {"dZ", "dZ"}, {"T", "T"},    {"D", "D"},   {"S", "S"},
      {"Z", "Z"},    {"N", "N"},    {"r", "r"},   {"r\\", "r"},  {"j", "j"},   {"\"", "'"},
      {"%", ","},    {"'", "'"},    {",", ","}};
  std::string out;
  std::istringstream in(phonetic);
  std::string symbol;
  while (in >> symbol) {
    // A stress mark may stand in front of its vowel without a blank.
    while (!symbol.empty() && (symbol[0] == '"' || symbol[0] == '%')) {
      out += symbol[0] == '"' ? "'" : ",";
      symbol.erase(0, 1);
    }
    // A stress mark standing alone has been written already and leaves nothing to look up.
    if (symbol.empty()) continue;
    auto it = kSymbols.find(symbol);
    out += it != kSymbols.end() ? it->second : symbol;
  }
  return out;
}

}  // namespace host
