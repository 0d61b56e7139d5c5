/*
 * Converts text between UTF-8 and UTF-16 locally and leaves upper-casing to the host. Both
 * conversions are all or nothing: the first malformed element discards what was built so far, so
 * an empty result means either empty or malformed input.
 */
#include "Kestrova/Host/VQString.h"

#include <utf8proc.h>

#include <cstdint>

#include "platform/host/registry/HostRegistry.h"

std::string VQString::toUpper(const std::string& text) {
  const auto answer = host::HostRegistry::get().call(host::methods::kToUpper, {text});
  return answer ? host::asText(*answer, text) : text;
}

// The code points are read and written by utf8proc, as for every other text
// of the app; only the UTF-16 pairing is done here.

std::wstring VQString::utf8ToUtf16(const std::string& text) {
  std::wstring out;
  const auto* bytes = reinterpret_cast<const utf8proc_uint8_t*>(text.data());
  const auto total = static_cast<utf8proc_ssize_t>(text.size());
  utf8proc_ssize_t pos = 0;
  while (pos < total) {
    utf8proc_int32_t cp = 0;
    const utf8proc_ssize_t used = utf8proc_iterate(bytes + pos, total - pos, &cp);
    if (used <= 0 || cp < 0) return std::wstring();
    pos += used;
    // Beyond 0xFFFF one unit is too small. U+1F600 less 0x10000 is 0xF600; its upper bits give
    // 0xD83D, its low ten bits 0xDE00.
    if (cp >= 0x10000) {
      cp -= 0x10000;
      out.push_back(static_cast<wchar_t>(0xD800 + (cp >> 10)));
      out.push_back(static_cast<wchar_t>(0xDC00 + (cp & 0x3FF)));
    } else {
      out.push_back(static_cast<wchar_t>(cp));
    }
  }
  return out;
}

std::string VQString::utf16ToUtf8(const std::wstring& text) {
  std::string out;
  const auto unit = [&](size_t k) { return static_cast<uint32_t>(text[k]); };
  for (size_t i = 0; i < text.size(); ++i) {
    uint32_t cp = unit(i);
    // Where wchar_t is wider than 16 bits, an element can exceed 0xFFFF. A low surrogate is
    // refused here because valid ones are consumed together with their high half below.
    if (cp > 0xFFFF || (cp >= 0xDC00 && cp <= 0xDFFF)) return std::string();  // not a code unit
    if (cp >= 0xD800 && cp <= 0xDBFF) {
      if (i + 1 >= text.size()) return std::string();
      const uint32_t low = unit(i + 1);
      if (low < 0xDC00 || low > 0xDFFF) return std::string();
      // Reverses the split: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
      cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
      ++i;
    }
    utf8proc_uint8_t encoded[4];
    const utf8proc_ssize_t written =
        utf8proc_encode_char(static_cast<utf8proc_int32_t>(cp), encoded);
    out.append(reinterpret_cast<const char*>(encoded), static_cast<size_t>(written));
  }
  return out;
}
