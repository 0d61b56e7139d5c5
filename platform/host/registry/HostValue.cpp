/*
 * Reads a host value as one kind, giving the fallback when it cannot, and prints it for logs.
 * Conversions run between integers and booleans and from integers to reals; text is never parsed.
 */
#include "platform/host/registry/HostValue.h"

#include <cstdio>

namespace host {

std::string asText(const HostValue& value, const std::string& fallback) {
  if (const auto* text = std::get_if<std::string>(&value)) return *text;
  return fallback;
}

int64_t asInteger(const HostValue& value, int64_t fallback) {
  if (const auto* i = std::get_if<int64_t>(&value)) return *i;
  if (const auto* b = std::get_if<bool>(&value)) return *b ? 1 : 0;
  return fallback;
}

double asReal(const HostValue& value, double fallback) {
  if (const auto* d = std::get_if<double>(&value)) return *d;
  if (const auto* i = std::get_if<int64_t>(&value)) return static_cast<double>(*i);
  return fallback;
}

bool asBoolean(const HostValue& value, bool fallback) {
  if (const auto* b = std::get_if<bool>(&value)) return *b;
  if (const auto* i = std::get_if<int64_t>(&value)) return *i != 0;
  return fallback;
}

// The reference returned points into args or at one shared empty value, so it must not be used
// after args is gone.
const HostValue& argumentAt(const HostArgs& args, size_t index) {
  static const HostValue nothing;
  return index < args.size() ? args[index] : nothing;
}

std::string describe(const HostValue& value) {
  struct Visitor {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    std::string operator()(int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const {
      char buffer[32];
      // Six significant digits are kept: 1.5 prints as 1.5, but 2.0 prints as 2, just like an
      // integer.
      std::snprintf(buffer, sizeof buffer, "%g", d);
      return buffer;
    }
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(const Activity& a) const {
      return "<activity " + std::to_string(a.id) + ">";
    }
  };
  return std::visit(Visitor{}, value);
}

}  // namespace host
