// QuizTextRules holds the character rules that word lists share: the editor
// and the plain-text and XML imports all apply the same ones.
//
// - Words may hold only the edition's authorized letters
//   (LocaleHelper::getAuthorizedLetters: a-z, A-Z, digits, apostrophe, space,
//   comma, full stop, hyphen, question mark). The editor compares ignoring
//   case; cleaning keeps only characters that are exactly such a letter.
// - Titles may not hold the double quote, apostrophe, "&", "<" or ">".
// - A word taken from an outside file has 1 to 249 characters after trimming.
//
// A character is one UTF-8 code point: a lead byte and the continuation bytes
// (0x80-0xBF) after it. The whole text counts, NUL bytes included, so nothing
// hides behind a NUL.
#pragma once

#include <string>
#include <vector>

class QuizTextRules {
 public:
  QuizTextRules() = delete;

  // Longest word, in characters, that an import takes.
  static constexpr int kMaxImportedWordLetters = 249;

  // The characters of the text, in order.
  static std::vector<std::string> characters(const std::string& text);

  // True when every character equals an authorized letter ignoring case
  // (VQHelp::stringEqualsIgnoreCase); true for the empty text.
  static bool isAuthorizedIgnoringCase(const std::string& text);
  // The characters that are exactly (same bytes) an authorized letter.
  static std::string keepExactlyAuthorized(const std::string& text);

  // False when the text holds a forbidden title character.
  static bool isValidTitle(const std::string& text);
  // The text without its forbidden title characters.
  static std::string withoutForbiddenTitleCharacters(const std::string& text);

  // The word an import takes from a piece of text, or false: the untrimmed
  // piece passes isAuthorizedIgnoringCase, and trimmed (VQHelp::trim) it has
  // 1 to kMaxImportedWordLetters characters.
  static bool importedWord(const std::string& piece, std::string* word);
};
