// Feeds arbitrary bytes to the language-table reader as one table file and
// looks up a few keys: the reader must never crash, whatever the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Kestrova/Localization/VQLocalization.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  VQLocalization table;
  int error = 0;
  table.addTableFromJson(text, &error);
  // A second file over the first: keys already there keep their text.
  table.addTableFromJson(text, &error);
  table.getStringForKey("Cancel", "");
  table.getStringForKey("", "Ok");
  table.getStringForKey(text.substr(0, 16), "");
  return 0;
}
