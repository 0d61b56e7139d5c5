/*
 * Fills report templates in a single pass from left to right, and compares words, normalising only
 * when the bytes alone cannot settle it.
 */
#include "Reports/ReportText.h"

#include "Kestrova/Text/VQHelp.h"

namespace {
bool isAscii(const std::string& text) {
  for (unsigned char c : text) {
    if (c >= 0x80) return false;
  }
  return true;
}
}  // namespace

bool ReportText::sameText(const std::string& a, const std::string& b) {
  if (a == b) return true;
  // ASCII text is already in NFC form, so two different ASCII texts cannot turn out equal.
  if (isAscii(a) && isAscii(b)) return false;
  return VQHelp::stringEquals(a, b);
}

std::string ReportText::fill(std::string_view pattern, std::initializer_list<std::string> args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  auto next = args.begin();
  for (size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    if (c == '%' && i + 1 < pattern.size()) {
      const char kind = pattern[i + 1];
      if (kind == '%') {
        out += '%';
        ++i;
        continue;
      }
      if (kind == 'i' || kind == 's') {
        if (next != args.end()) out += *next++;
        ++i;
        continue;
      }
    }
    // A lone % at the end and the % of an unknown pair such as %d also arrive here and are kept.
    out += c;
  }
  return out;
}
