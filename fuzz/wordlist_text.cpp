// Feeds arbitrary bytes to the plain-text word import and the editor's text
// rules. Nothing may crash; imported lists hold 1 to 10 words that pass the
// word rules, at most 301 words in all; the editor's cleaned text holds only
// authorized letters.
#include <cstddef>
#include <cstdint>
#include <string>

#include "Quiz/QuizWordList.h"
#include "Quiz/QuizXMLHelper.h"
#include "platform/engine/base/AutoreleasePool.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  size_t total = 0;
  for (const QuizWordList* list : QuizXMLHelper::importTextWordListFromText(text)) {
    const size_t count = list->wordCount();
    if (count == 0 || count > QuizXMLHelper::kWordsPerImportedList) __builtin_trap();
    total += count;
    for (const std::string& word : list->getWords()) {
      if (word.empty() || !QuizWordList::validateWordsList(word)) __builtin_trap();
    }
  }
  if (total > static_cast<size_t>(QuizXMLHelper::kMaxImportedWords) + 1) __builtin_trap();

  const std::string cleaned = QuizWordList::cleanWordListString(text);
  if (!QuizWordList::validateWordsList(cleaned)) __builtin_trap();
  QuizWordList* list = QuizWordList::create();
  list->setWordsFromString(text);
  for (const std::string& word : list->getWords()) {
    if (word.empty() || !QuizWordList::validateWordsList(word)) __builtin_trap();
  }
  if (!QuizXMLHelper::validateTitleCharacters(QuizXMLHelper::cleanTitle(text))) __builtin_trap();

  stage::AutoreleasePool::getInstance().clear();
  return 0;
}
