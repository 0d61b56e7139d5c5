#include "Quiz/QuizTextRules.h"

#include <set>
#include <unordered_map>

#include "App/LocaleHelper.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQStr.h"

namespace {

// The form two characters share when they are equal ignoring case: the way
// VQHelp::stringEqualsIgnoreCase compares them.
std::string caseFoldKey(const std::string& character) {
  if (character.size() == 1 && static_cast<unsigned char>(character[0]) < 0x80) {
    // ASCII is its own NFC form; lower-casing it needs no Unicode tables.
    const char c = character[0];
    return std::string(1, (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c);
  }
  return VQStr::nfc(VQStr::toLower(character));
}

struct AuthorizedLetters {
  std::set<std::string> exact;
  std::set<std::string> folded;
};

// The edition's letters are constants, so they are read once.
const AuthorizedLetters& authorizedLetters() {
  static const AuthorizedLetters letters = [] {
    AuthorizedLetters result;
    for (const std::string& letter : LocaleHelper::getAuthorizedLetters()) {
      result.exact.insert(letter);
      result.folded.insert(caseFoldKey(letter));
    }
    return result;
  }();
  return letters;
}

bool isForbiddenTitleByte(char c) {
  return c == '"' || c == '\'' || c == '&' || c == '<' || c == '>';
}

}  // namespace

std::vector<std::string> QuizTextRules::characters(const std::string& text) {
  return VQStr::codePoints(text);
}

bool QuizTextRules::isAuthorizedIgnoringCase(const std::string& text) {
  const AuthorizedLetters& letters = authorizedLetters();
  // Folding a non-ASCII character takes the Unicode tables; a large import
  // meets the same few characters again and again.
  static std::unordered_map<std::string, bool> foreignAnswers;
  for (const std::string& character : characters(text)) {
    if (static_cast<unsigned char>(character[0]) < 0x80) {
      if (letters.folded.count(caseFoldKey(character)) == 0) return false;
      continue;
    }
    auto known = foreignAnswers.find(character);
    if (known == foreignAnswers.end()) {
      if (foreignAnswers.size() > 4096) foreignAnswers.clear();
      known = foreignAnswers.emplace(character, letters.folded.count(caseFoldKey(character)) != 0)
                  .first;
    }
    if (!known->second) return false;
  }
  return true;
}

std::string QuizTextRules::keepExactlyAuthorized(const std::string& text) {
  const AuthorizedLetters& letters = authorizedLetters();
  std::string result;
  for (const std::string& character : characters(text)) {
    if (letters.exact.count(character) != 0) result += character;
  }
  return result;
}

bool QuizTextRules::isValidTitle(const std::string& text) {
  // The forbidden characters are ASCII, and no byte of a multi-byte character
  // is ASCII, so a byte test is a character test.
  for (char c : text) {
    if (isForbiddenTitleByte(c)) return false;
  }
  return true;
}

std::string QuizTextRules::withoutForbiddenTitleCharacters(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  for (char c : text) {
    if (!isForbiddenTitleByte(c)) result += c;
  }
  return result;
}

bool QuizTextRules::importedWord(const std::string& piece, std::string* word) {
  if (!isAuthorizedIgnoringCase(piece)) return false;
  std::string trimmed = VQHelp::trim(piece);
  const size_t letters = characters(trimmed).size();
  if (letters < 1 || letters > static_cast<size_t>(kMaxImportedWordLetters)) return false;
  *word = std::move(trimmed);
  return true;
}
