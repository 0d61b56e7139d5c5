// HostValue is one typed argument or result of a host method: nothing, text,
// integer, real, boolean, or the host activity handle.
#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace host {

// The host activity (or its context) that most host methods take first.
// Id 0 is the null activity (a host that announces no activity object).
struct Activity {
  int64_t id = 0;
  bool isNull() const { return id == 0; }
  bool operator==(const Activity& other) const { return id == other.id; }
};

using HostValue = std::variant<std::monostate, std::string, int64_t, double, bool, Activity>;
using HostArgs = std::vector<HostValue>;

// Readers that give the caller's fallback when the value holds another kind.
std::string asText(const HostValue& value, const std::string& fallback = "");
int64_t asInteger(const HostValue& value, int64_t fallback = 0);
double asReal(const HostValue& value, double fallback = 0.0);
bool asBoolean(const HostValue& value, bool fallback = false);

// The argument at index, or nothing when the call passed fewer; a host reads
// its arguments through it so a short call gets the readers' fallbacks.
const HostValue& argumentAt(const HostArgs& args, size_t index);

// For logs and recorded calls in tests: "text", 12, 1.5, true, <activity 1>, null.
std::string describe(const HostValue& value);

}  // namespace host
