/*
 * Expands a format in one pass over its characters, so inserted text is not scanned again.
 */
#include "Kestrova/Text/VQFormat.h"

std::string VQFormat::fill(const std::string& format, const std::vector<std::string>& arguments) {
  std::string out;
  out.reserve(format.size());
  size_t next = 0;
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%' || i + 1 >= format.size()) {
      out += format[i];
      continue;
    }
    const char kind = format[i + 1];
    if (kind == '%') {
      out += '%';
      ++i;
    } else if (kind == 'i' || kind == 'd' || kind == 's') {
      if (next < arguments.size()) out += arguments[next];
      ++next;
      ++i;
    } else {
      // An unknown kind keeps its "%" and the next turn copies the letter, so "%x" stays "%x".
      out += '%';
    }
  }
  return out;
}
