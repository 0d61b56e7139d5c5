// VQFormat: fills the "%i", "%d" and "%s" of a language table's format with
// texts, left to right. An argument is never read as a format, so a list
// name holding "%" or "&" is shown as it is; "%%" gives "%". Missing
// arguments leave their place empty; extra ones are ignored.
//
//   VQFormat::fill(VQLocalization::getString("(%i Words)"), {"12"});   // "(12 Words)"
#pragma once

#include <string>
#include <vector>

class VQFormat {
 public:
  static std::string fill(const std::string& format, const std::vector<std::string>& arguments);
};
