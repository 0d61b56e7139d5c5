// Feeds arbitrary bytes to the plist reader and writes back what it read: the
// reader must never crash, and what it gives must serialise and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/engine/platform/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  bool ok = false;
  const stage::ValueMap map = stage::plist::parseDictionary(text, &ok);
  if (ok) {
    const std::string written = stage::plist::serialize(map);
    bool again = false;
    stage::plist::parseDictionary(written, &again);
    if (!again) __builtin_trap();
  }
  stage::plist::parseArray(text);
  return 0;
}
