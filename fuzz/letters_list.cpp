// Feeds arbitrary bytes to the letters-list reader as the edition's letters
// file. Nothing may crash; every letter it gives is a non-empty text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Board/XMLetterListParser.h"
#include "FuzzFolder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string& folder = fuzzing::scratchFolder("talkboard-fuzz-letters", true);
  stage::FileUtils::getInstance()->writeStringToFile(fuzzing::textOf(data, size), folder + "letters.xml");
  for (const std::string& letter : XMLetterListParser::parseXMLLetterList("letters.xml")) {
    if (letter.empty()) __builtin_trap();
  }
  return 0;
}
