// The import half of QuizXMLHelper: outside word files and the title rules.
#include <tinyxml2.h>

#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQXMLHelp.h"
#include "Quiz/QuizTextRules.h"
#include "Quiz/QuizXMLHelper.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

// Outside lists keep only what the title and word rules allow; a list left
// without words is dropped.
void appendCleanedList(stage::Vector<QuizWordList*>& lists, const QuizWordList* imported) {
  QuizWordList* list = QuizWordList::create();
  list->setName(VQHelp::trim(QuizXMLHelper::cleanTitle(imported->getName())));
  list->setCompletedNoHint(imported->getCompletedNoHint());
  list->setCompletedWithHints(imported->getCompletedWithHints());
  list->setEditable(true);
  std::string word;
  for (const std::string& piece : imported->getWords()) {
    if (QuizTextRules::importedWord(piece, &word)) list->addWord(word);
  }
  if (list->hasWords()) lists.pushBack(list);
}

// The lists of a parsed document: each top-level folder's own lists, then the
// top-level lists.
stage::Vector<QuizWordList*> listsOfDocument(const tinyxml2::XMLDocument& document) {
  stage::Vector<QuizWordList*> lists;
  const tinyxml2::XMLElement* root = document.FirstChildElement();
  if (!root) return lists;
  for (const tinyxml2::XMLElement* element : VQXMLHelp::elementsForName(root, "container")) {
    if (QuizContainer* container = QuizXMLHelper::parseContainer(element, true)) {
      for (const QuizWordList* list : container->getWordLists()) appendCleanedList(lists, list);
    }
  }
  for (const tinyxml2::XMLElement* element : VQXMLHelp::elementsForName(root, "words")) {
    if (QuizWordList* list = QuizXMLHelper::parseWordsList(element, true)) {
      appendCleanedList(lists, list);
    }
  }
  return lists;
}

bool parseDocument(tinyxml2::XMLDocument& document, const std::string& text) {
  return document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
}

// Repairs a copy of the outside file in the user folder and reads it; the
// outside file itself is left as it is.
std::string repairedCopyText(const std::string& path) {
  const std::string copy = VQFileHelper::getWritablePath() + "import-repair.tmp.xml";
  std::string text;
  if (VQFileHelper::copyFileAsDataFromFullPath(path, copy) &&
      QuizXMLHelper::tryToFixXMLFile(copy)) {
    text = VQFileHelper::readStringFile(copy);
  }
  stage::FileUtils::getInstance()->removeFile(copy);
  return text;
}

}  // namespace

stage::Vector<QuizWordList*> QuizXMLHelper::importWordList(const std::string& path) {
  std::string text;
  if (!VQFileHelper::readStringFileWithin(path, &text)) return {};
  if (!VQHelp::contains(text, "<?xml")) return importTextWordListFromText(text);

  stage::Vector<QuizWordList*> lists;
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  if (!parseDocument(document, text)) {
    const std::string repaired = repairedCopyText(path);
    if (repaired.empty()) {
      stage::log("ERROR: importWordList xml parser returned ''");
      return lists;
    }
    document.Clear();
    if (parseDocument(document, repaired)) lists = listsOfDocument(document);
  } else {
    lists = listsOfDocument(document);
  }
  if (lists.empty()) {
    stage::log("WARNING- importWordList does not found 'words' or 'container' root node - return ");
  }
  return lists;
}

stage::Vector<QuizWordList*> QuizXMLHelper::importTextWordList(const std::string& path) {
  std::string text;
  if (!VQFileHelper::readStringFileWithin(path, &text)) return {};
  return importTextWordListFromText(text);
}

stage::Vector<QuizWordList*> QuizXMLHelper::importTextWordListFromText(const std::string& text) {
  const std::string title = VQLocalization::getString("New List", "");
  stage::Vector<QuizWordList*> lists;
  QuizWordList* current = nullptr;
  int wordCount = 0;
  std::string word;

  for (const std::string& line : VQHelp::split(text, "\n")) {
    for (const std::string& piece : VQHelp::split(line, ",")) {
      // A list is started before the piece is checked, so a rejected piece
      // can start one; one left without words is dropped at the end.
      if (!current || current->wordCount() >= kWordsPerImportedList) {
        if (current) lists.pushBack(current);
        current = QuizWordList::create();
        current->setEditable(true);
        current->setName(lists.empty() ? title : title + " " + std::to_string(lists.size()));
      }
      if (QuizTextRules::importedWord(piece, &word)) {
        current->addWord(word);
        ++wordCount;
      }
      // A huge file is not a word list: stop reading once past the limit.
      if (wordCount > kMaxImportedWords) {
        if (current->hasWords()) lists.pushBack(current);
        return lists;
      }
    }
  }
  if (current && current->hasWords()) lists.pushBack(current);
  return lists;
}

bool QuizXMLHelper::validateTitleCharacters(const std::string& text) {
  return QuizTextRules::isValidTitle(text);
}

std::string QuizXMLHelper::cleanTitle(const std::string& text) {
  return QuizTextRules::withoutForbiddenTitleCharacters(text);
}
