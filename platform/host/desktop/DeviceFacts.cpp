/*
 * Builds its texts from uname and the os-release file, reading them afresh on each call. When
 * uname fails, systemVersion returns "" and deviceDescription leaves the machine out.
 */
#include "platform/host/desktop/DeviceFacts.h"

#include <sys/utsname.h>

#include <fstream>

namespace host {
namespace {

// PRETTY_NAME of os-release, without its quotes; "" when there is none.
std::string distributionName() {
  // The second path is tried only when the first yields no PRETTY_NAME, whether it is absent or
  // lacks the key.
  for (const char* path : {"/etc/os-release", "/usr/lib/os-release"}) {
    std::ifstream file(path);
    std::string line;
    while (std::getline(file, line)) {
      const std::string key = "PRETTY_NAME=";
      if (line.rfind(key, 0) != 0) continue;
      std::string value = line.substr(key.size());
      if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
        value = value.substr(1, value.size() - 2);
      }
      return value;
    }
  }
  return "";
}

}  // namespace

std::string DeviceFacts::systemVersion() {
  struct utsname facts {};
  if (uname(&facts) != 0) return "";
  return std::string(facts.sysname) + " " + facts.release;
}

std::string DeviceFacts::deviceDescription() {
  struct utsname facts {};
  std::string machine = uname(&facts) == 0 ? facts.machine : "";
  std::string distribution = distributionName();
  // Without a distribution name the kernel's name stands in, for example "Linux x86_64 desktop".
  if (distribution.empty()) distribution = uname(&facts) == 0 ? facts.sysname : "desktop";
  std::string text = distribution;
  if (!machine.empty()) text += " " + machine;
  return text + " desktop";
}

}  // namespace host
