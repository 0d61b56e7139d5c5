// VQString: text conversions. toUpper asks the host (the platform's casing
// rules); the UTF-8 / UTF-16 conversions are local.
#pragma once

#include <string>

class VQString {
 public:
  VQString() = delete;

  // The host's upper-case form; the text unchanged when the host lacks it.
  static std::string toUpper(const std::string& text);
  // One UTF-16 code unit per wide character (surrogate pairs beyond the
  // basic plane). Malformed input gives an empty result.
  static std::wstring utf8ToUtf16(const std::string& text);
  static std::string utf16ToUtf8(const std::wstring& text);
};
