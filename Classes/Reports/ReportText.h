// ReportText fills the templates of the report texts. The templates come from
// the language tables, so they are data, never printf formats: each "%i" or
// "%s" takes the next argument as it stands, "%%" gives "%", anything else
// is copied, and a placeholder without an argument left stays empty.
//
//   ReportText::fill("%i w/o hint, %i with hints", {"2", "1"})
//     == "2 w/o hint, 1 with hints"
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

class ReportText {
 public:
  ReportText() = delete;

  static std::string fill(std::string_view pattern, std::initializer_list<std::string> args);

  // VQHelp::stringEquals (equality of the NFC forms), answered without
  // normalising when the bytes are equal or both texts are plain ASCII.
  static bool sameText(const std::string& a, const std::string& b);
};
