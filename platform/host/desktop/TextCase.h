// TextCase upper-cases UTF-8 text by Unicode's rules (utf8proc), as the
// phone's platform does: every code point to its upper case, and "ß" to
// "SS". Text that is not valid UTF-8 comes back unchanged.
#pragma once

#include <string>

namespace host {

class TextCase {
 public:
  static std::string upper(const std::string& text);
};

}  // namespace host
