// Feeds arbitrary bytes to the word-list reader, as the model's own file and
// as an outside file to import. Reading must never crash; a tree that was read
// must write a file that reads back to the same lists; imported lists must
// hold only words and titles that pass the rules.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "Quiz/QuizXMLHelper.h"
#include "platform/engine/base/AutoreleasePool.h"

namespace {

size_t countLists(const QuizList* tree) {
  size_t count = tree->getWordLists().size();
  for (const QuizContainer* folder : tree->getContainers()) count += folder->getWordLists().size();
  return count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string& folder = fuzzing::scratchFolder("fuzz-wordlist-xml");
  const std::string saved = folder + "saved.xml";
  const std::string outside = folder + "outside.xml";

  if (const QuizList* tree = QuizXMLHelper::quizListFromText(text, true)) {
    if (!QuizXMLHelper::saveBuiltInQuiz(tree, saved)) __builtin_trap();
    const QuizList* again = QuizXMLHelper::loadQuizList(saved, true);
    if (again->getLoadFailed() || countLists(again) != countLists(tree)) __builtin_trap();
  }

  stage::FileUtils::getInstance()->writeStringToFile(text, outside);
  for (const QuizWordList* list : QuizXMLHelper::importWordList(outside)) {
    if (!list->hasWords() || !QuizXMLHelper::validateTitleCharacters(list->getName())) {
      __builtin_trap();
    }
    for (const std::string& word : list->getWords()) {
      if (word.empty() || !QuizWordList::validateWordsList(word)) __builtin_trap();
    }
  }
  if (stage::FileUtils::getInstance()->getStringFromFile(outside) != text) __builtin_trap();

  stage::AutoreleasePool::getInstance().clear();
  return 0;
}
