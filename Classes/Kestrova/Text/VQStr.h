// VQStr: UTF-8 text primitives used for every word, name and path of the app.
//
// Most operations bring their input to Unicode NFC first, so a precomposed
// letter and its decomposed form (base letter + combining mark) are the same
// text. A "letter" is one code point: a lead byte (anything but 0x80-0xBF)
// followed by its continuation bytes. Malformed UTF-8 is never an error: the
// NFC step then gives the text back unchanged, and the byte-wise operations
// (contains, split, numberOfLetter, lettersOfWord, isDigit, isPunctuation)
// never look at the encoding at all.
//
// All operations are static and keep no state.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class VQStr {
 public:
  VQStr() = delete;

  // The NFC form of the text (the text unchanged when it is not valid UTF-8).
  static std::string nfc(const std::string& text);

  static bool isEmptyString(const std::string& text);
  // NFC, then Unicode lower-casing code point by code point.
  static std::string toLower(const std::string& text);
  // NFC, then upper-casing by the host (VQStringHelp.toUpper). Without that
  // host method the NFC form comes back unchanged.
  static std::string toUpper(const std::string& text);
  // True when lower-casing changes nothing: digits, punctuation and the empty
  // text count as lower case. isUpper is exactly its negation.
  static bool isLower(const std::string& text);
  static bool isUpper(const std::string& text);

  // Byte equality of the NFC forms; ignore-case compares the lower-cased forms.
  static bool stringEquals(const std::string& a, const std::string& b);
  static bool stringEqualsIgnoreCase(const std::string& a, const std::string& b);

  // NFC, then removal of spaces, newlines and tabs at both ends ("\r" stays).
  static std::string trim(const std::string& text);
  // Remove, in place, every leading and/or trailing byte found in `chars`.
  static std::string& trimDirect(std::string& text, const char* chars);
  static std::string& trimLeftDirect(std::string& text, const char* chars);
  static std::string& trimRightDirect(std::string& text, const char* chars);

  // Byte search, no normalisation; an empty part is always contained.
  static bool contains(const std::string& text, const std::string& part);

  // NFC of text, then every occurrence of `from` replaced by `to` (both used
  // as given). An empty `from` gives the NFC text unchanged.
  static std::string replace(const std::string& text, const std::string& from,
                             const std::string& to);
  // In place; the search resumes after each inserted `to`, so replacing "a" by
  // "aa" terminates. Returns the number of replacements.
  static int replaceDirect(std::string& text, const std::string& from, const std::string& to,
                           bool firstOnly = false);

  // An optional "-" and one or more ASCII digits, nothing else.
  static bool isDigit(const std::string& text);
  // Not empty, and every byte one of ! , . : ; ?
  static bool isPunctuation(const std::string& text);

  // The pieces between non-overlapping separators, left to right, with empty
  // pieces dropped ("a<||><||>b" gives a and b). An empty text or separator
  // gives an empty list; no piece is trimmed or normalised.
  static std::vector<std::string> split(const std::string& text, const std::string& separator);

  // The code points of the whole text, NUL bytes included, each as a text.
  static std::vector<std::string> codePoints(std::string_view text);
  // The letters (code points) of the text up to the first NUL, each as a text.
  static std::vector<std::string> lettersOfWord(const std::string& text);
  // The number of letters before the first NUL byte.
  static int numberOfLetter(const std::string& text);
};
