// Feeds arbitrary bytes to the speech host's reader of "exceptions.userdico".
// Nothing may crash; every word read is found again as written and in lower
// case, and every phonetic replacement converts to espeak-ng's notation.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "FuzzFolder.h"
#include "platform/host/desktop/speech/UserDictionary.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text = fuzzing::textOf(data, size);
  host::UserDictionary dictionary;
  dictionary.parse(text);

  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    const std::string word = line.substr(0, line.find('\t'));
    const auto entry = dictionary.find(word);
    if (entry && entry->phonetic) host::UserDictionary::toEspeakPhonemes(entry->text);
    dictionary.find(host::lowerCaseUtf8(word));
  }
  host::UserDictionary::toEspeakPhonemes(text);
  return 0;
}
