/*
 * Upper-cases UTF-8 by decoding one code point at a time and appending its encoded upper case to a
 * new string.
 */
#include "platform/host/desktop/TextCase.h"

#include <utf8proc.h>

namespace host {

std::string TextCase::upper(const std::string& text) {
  std::string result;
  result.reserve(text.size());
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  utf8proc_ssize_t remaining = static_cast<utf8proc_ssize_t>(text.size());
  while (remaining > 0) {
    utf8proc_int32_t codePoint = 0;
    utf8proc_ssize_t length = utf8proc_iterate(bytes, remaining, &codePoint);
    // A bad sequence gives up the partial result, so the caller never gets half-converted text.
    if (length <= 0) return text;
    bytes += length;
    remaining -= length;
    if (codePoint == 0x00DF) {  // sharp s has no one-letter upper case
      result += "SS";
      continue;
    }
    // Four bytes hold the longest UTF-8 form of one code point.
    utf8proc_uint8_t encoded[4];
    utf8proc_ssize_t written = utf8proc_encode_char(utf8proc_toupper(codePoint), encoded);
    result.append(reinterpret_cast<const char*>(encoded), static_cast<size_t>(written));
  }
  return result;
}

}  // namespace host
