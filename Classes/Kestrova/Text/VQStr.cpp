/*
 * Normalises, compares, trims, searches and cuts UTF-8 text. The methods that return a new text
 * mostly pass their input through nfc and then work on plain bytes, while the Direct ones edit the
 * caller's string as it stands; trim and replace are nfc followed by their Direct partner.
 * Lower-casing is done here with utf8proc, upper-casing is handed to VQString. The letter walks
 * rely on one fact of UTF-8: a continuation byte never starts a code point.
 */
#include "Kestrova/Text/VQStr.h"

#include <utf8proc.h>

#include <cstdlib>
#include <cstring>

#include "Kestrova/Host/VQString.h"

namespace {

// Points into the string's own buffer, so it holds only while the string lives unchanged. Pass the
// size along, since the text may contain NUL bytes.
const utf8proc_uint8_t* bytesOf(const std::string& text) {
  return reinterpret_cast<const utf8proc_uint8_t*>(text.data());
}

// The text up to its first NUL byte, as the letter walks see it.
size_t lengthBeforeNul(const std::string& text) {
  const size_t nul = text.find('\0');
  return nul == std::string::npos ? text.size() : nul;
}

bool isContinuationByte(char c) {
  // Where char is signed, 0x80 would read as -128 and fail the range test without this cast.
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 && byte <= 0xBF;
}

}  // namespace

std::string VQStr::nfc(const std::string& text) {
  if (text.empty()) return text;
  utf8proc_uint8_t* out = nullptr;
  // The explicit length lets NUL bytes inside the text pass through. As an example, the bytes 65
  // CC 81 (e and a combining acute) become C3 A9.
  const utf8proc_ssize_t length =
      utf8proc_map(bytesOf(text), static_cast<utf8proc_ssize_t>(text.size()), &out,
                   static_cast<utf8proc_option_t>(UTF8PROC_STABLE | UTF8PROC_COMPOSE));
  if (length < 0 || out == nullptr) {
    // Not valid UTF-8: the package leaves it alone, and so do we.
    std::free(out);
    return text;
  }
  // utf8proc allocated the buffer, so it is copied by length first and then released with free.
  std::string result(reinterpret_cast<const char*>(out), static_cast<size_t>(length));
  std::free(out);
  return result;
}

// Nothing is trimmed, so a text of blanks is not empty.
bool VQStr::isEmptyString(const std::string& text) { return nfc(text).empty(); }

// The result is not normalised again, which is why isLower applies nfc to it.
std::string VQStr::toLower(const std::string& text) {
  const std::string source = nfc(text);
  std::string result;
  result.reserve(source.size());
  const auto* bytes = bytesOf(source);
  const auto total = static_cast<utf8proc_ssize_t>(source.size());
  utf8proc_ssize_t pos = 0;
  while (pos < total) {
    utf8proc_int32_t codepoint = 0;
    const utf8proc_ssize_t used = utf8proc_iterate(bytes + pos, total - pos, &codepoint);
    // An error comes back as a negative count, which would move pos backwards if it were added.
    if (used <= 0) {
      // A malformed byte is kept as it stands.
      result.push_back(source[static_cast<size_t>(pos)]);
      ++pos;
      continue;
    }
    // Four bytes hold any code point. No NUL is appended, so the written count matters; it can
    // differ from the bytes read, as U+023A takes two and its lower case U+2C65 three.
    utf8proc_uint8_t encoded[4];
    const utf8proc_ssize_t written = utf8proc_encode_char(utf8proc_tolower(codepoint), encoded);
    result.append(reinterpret_cast<const char*>(encoded), static_cast<size_t>(written));
    pos += used;
  }
  return result;
}

std::string VQStr::toUpper(const std::string& text) {
  return nfc(VQString::toUpper(nfc(text)));
}

bool VQStr::isLower(const std::string& text) {
  const std::string form = nfc(text);
  return form == nfc(toLower(form));
}

// One letter that lower-casing changes is enough: "Ab" counts as upper.
bool VQStr::isUpper(const std::string& text) { return !isLower(text); }

bool VQStr::stringEquals(const std::string& a, const std::string& b) { return nfc(a) == nfc(b); }

bool VQStr::stringEqualsIgnoreCase(const std::string& a, const std::string& b) {
  return toLower(a) == toLower(b);
}

std::string VQStr::trim(const std::string& text) {
  std::string form = nfc(text);
  trimDirect(form, " \n\t");
  return form;
}

// The chars are a set of single bytes, so a letter of several bytes in it would be matched byte by
// byte. A text made only of them becomes empty.
std::string& VQStr::trimLeftDirect(std::string& text, const char* chars) {
  const size_t first = text.find_first_not_of(chars);
  if (first == std::string::npos) {
    text.clear();
  } else {
    text.erase(0, first);
  }
  return text;
}

std::string& VQStr::trimRightDirect(std::string& text, const char* chars) {
  const size_t last = text.find_last_not_of(chars);
  if (last == std::string::npos) {
    text.clear();
  } else {
    text.erase(last + 1);
  }
  return text;
}

std::string& VQStr::trimDirect(std::string& text, const char* chars) {
  // The right end goes first, which leaves fewer bytes to move when the left end is erased.
  return trimLeftDirect(trimRightDirect(text, chars), chars);
}

bool VQStr::contains(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

std::string VQStr::replace(const std::string& text, const std::string& from,
                           const std::string& to) {
  std::string form = nfc(text);
  replaceDirect(form, from, to, false);
  return form;
}

int VQStr::replaceDirect(std::string& text, const std::string& from, const std::string& to,
                         bool firstOnly) {
  // An empty text is found at every position, so the loop below would never end.
  if (from.empty()) return 0;
  int count = 0;
  size_t pos = 0;
  while (pos < text.size()) {
    pos = text.find(from, pos);
    if (pos == std::string::npos) break;
    if (firstOnly && count > 0) break;
    text.replace(pos, from.size(), to);
    ++count;
    // Inserted text is not searched again: "a" to "aa" in "aaa" moves pos to 2, 4 and 6 and counts
    // 3. A match formed across the seam stays too: removing "ab" from "aabb" leaves "ab".
    pos += to.size();
  }
  return count;
}

bool VQStr::isDigit(const std::string& text) {
  size_t start = 0;
  if (!text.empty() && text[0] == '-') start = 1;
  // Rejects both the empty text and a lone "-".
  if (start >= text.size()) return false;
  for (size_t i = start; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
  }
  return true;
}

bool VQStr::isPunctuation(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    // strchr also finds the NUL that ends its list, so a NUL byte must be refused first.
    if (c == '\0' || std::strchr("!,.:;?", c) == nullptr) return false;
  }
  return true;
}

std::vector<std::string> VQStr::split(const std::string& text, const std::string& separator) {
  std::vector<std::string> pieces;
  // With an empty separator, start would never advance.
  if (text.empty() || separator.empty()) return pieces;
  size_t start = 0;
  while (true) {
    const size_t found = text.find(separator, start);
    const size_t end = found == std::string::npos ? text.size() : found;
    // Skips the empty piece between neighbouring separators or at either end: ",a,,b" cut at ","
    // gives a and b.
    if (end > start) pieces.push_back(text.substr(start, end - start));
    if (found == std::string::npos) break;
    start = found + separator.size();
  }
  return pieces;
}

std::vector<std::string> VQStr::codePoints(std::string_view text) {
  std::vector<std::string> points;
  for (size_t i = 0; i < text.size();) {
    // One byte is taken whatever it is, so the walk advances even on a stray continuation byte.
    size_t end = i + 1;
    while (end < text.size() && isContinuationByte(text[end])) ++end;
    points.emplace_back(text.substr(i, end - i));
    i = end;
  }
  return points;
}

std::vector<std::string> VQStr::lettersOfWord(const std::string& text) {
  // The view avoids a copy of the text; the returned pieces are copies and outlive it.
  return codePoints(std::string_view(text).substr(0, lengthBeforeNul(text)));
}

// Agrees with the size of lettersOfWord when the text does not begin with a continuation byte: 6E
// C3 A9 counts 2.
int VQStr::numberOfLetter(const std::string& text) {
  const size_t length = lengthBeforeNul(text);
  int count = 0;
  for (size_t i = 0; i < length; ++i) {
    if (!isContinuationByte(text[i])) ++count;
  }
  return count;
}
