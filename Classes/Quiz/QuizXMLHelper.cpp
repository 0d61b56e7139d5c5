/*
 * Reads word-list files into a tree of containers and lists, and writes such trees back. Loading
 * parses the text; when that fails it backs the file up, repairs it in place and parses once more.
 * If the second parse fails too, the caller gets an empty tree, marked as failed when the file
 * still holds text, and the tree savers refuse a marked tree so that it cannot replace the user's
 * file. Each saver builds a file's whole text in memory before writing it.
 */
#include "Quiz/QuizXMLHelper.h"

#include <tinyxml2.h>

#include "App/LocaleHelper.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Text/FromString.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Text/VQXMLAttributes.h"
#include "Kestrova/Text/VQXMLHelp.h"
#include "Quiz/QuizTextRules.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

// The export header differs from this one only in its spaces, which make no difference to loading,
// since the loader looks at elements and not at the text between them.
const char* const kFileHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <quizlist> \n";
const char* const kFileFooter = "</quizlist>\n";
const char* const kExportHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quizlist>\n";

// Used for log messages. The printer owns the buffer behind CStr(), so the text is copied into the
// returned string before the printer goes away.
std::string elementText(const tinyxml2::XMLElement* element) {
  tinyxml2::XMLPrinter printer;
  element->Accept(&printer);
  return printer.CStr();
}

// Parses with entities decoded and whitespace kept; false when the parser
// reports an error.
bool parseDocument(tinyxml2::XMLDocument& document, const std::string& text) {
  // tinyxml2 reports an empty or blank text as an error, so an empty file also takes the backup
  // and repair path in loadQuizList.
  return document.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS;
}

void appendTopLevelLists(std::string& text, const stage::Vector<QuizWordList*>& lists) {
  for (const QuizWordList* list : lists) {
    // parseWordsList drops a list without words when reading, so none is written. A list whose
    // words were all removed therefore disappears from the file at the next save.
    if (!list->hasWords()) continue;
    text += "\n";
    text += list->getXML(false);
    text += "\n";
  }
}

// A file of word lists only: the header, the lists, the footer.
std::string listsFileText(const stage::Vector<QuizWordList*>& lists) {
  std::string text = kFileHeader;
  appendTopLevelLists(text, lists);
  text += kFileFooter;
  return text;
}

// True means the caller must stop without writing: the tree stands for a file that could not be
// read, and saving it would replace that file's contents.
bool refuseFailedTree(const QuizList* list, const char* operation, const std::string& path) {
  if (!list->getLoadFailed()) return false;
  stage::log("\n## VQERROR::QuizXMLHelper::%s: the lists could not be read, not saved over %s",
             operation, path.c_str());
  return true;
}

// The "name" attribute of a folder or list element; the fallback, logged,
// without one, and a logged empty text for an empty one.
std::string nameAttribute(const tinyxml2::XMLElement* element, const char* fallback,
                          const char* missingLog, const char* emptyLog) {
  const char* name = VQXMLAttributes::value(element, "name");
  if (!name) {
    stage::log("%s", missingLog);
    return fallback;
  }
  if (*name == '\0') stage::log("%s", emptyLog);
  return name;
}

bool isBlank(const std::string& text) {
  return text.find_first_not_of(" \t\r\n") == std::string::npos;
}

}  // namespace

// ---- Word-list files ----

QuizList* QuizXMLHelper::loadQuizList(const std::string& path, bool editable) {
  QuizList* empty = QuizList::create();
  if (!VQFileHelper::fileExistAtPath(path)) return empty;

  std::string text = VQFileHelper::readStringFile(path);
  // Null means a parse error and nothing else. A well-formed file without lists gives an empty
  // tree, which is returned here and starts no repair.
  if (QuizList* tree = quizListFromText(text, editable)) return tree;

  stage::log("loadQuizList xml parser returned , backup the list and try to fix the XML");
  // The backup has to come first, because the repair rewrites the file at the same path. The text
  // is then read again, since the first copy still holds the broken XML.
  createBackup(path);
  tryToFixXMLFile(path);
  text = VQFileHelper::readStringFile(path);
  if (QuizList* tree = quizListFromText(text, editable)) {
    stage::log("loadQuizList xml : FIX SUCCESSFUL !");
    return tree;
  }
  stage::log("loadQuizList xml : fix did not work returning empty list");
  // An empty file holds nothing to protect; anything else must not be
  // overwritten by the empty tree.
  empty->setLoadFailed(!isBlank(text));
  return empty;
}

QuizList* QuizXMLHelper::quizListFromText(const std::string& text, bool editable) {
  tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
  if (!parseDocument(document, text)) return nullptr;

  QuizList* tree = QuizList::create();
  const tinyxml2::XMLElement* root = document.FirstChildElement();
  // A document with no root element, such as a lone XML declaration, is still a successful parse,
  // so the result is an empty tree and not null.
  if (!root) return tree;

  // The children are walked in place (VQXMLHelp::elementsForName's order):
  // a large file holds thousands of lists.
  for (const tinyxml2::XMLElement* element = root->FirstChildElement("container"); element;
       element = element->NextSiblingElement("container")) {
    if (QuizContainer* container = parseContainer(element, editable)) {
      tree->pushToContainer(container);
    } else {
      stage::log("ERROR::QuizXMLHelper::loadQuizList Impossible to parse container ");
    }
  }
  // Containers and top-level lists are collected in two passes, so each kind keeps its own file
  // order, but how the two were interleaved is not kept.
  for (const tinyxml2::XMLElement* element = root->FirstChildElement("words"); element;
       element = element->NextSiblingElement("words")) {
    if (QuizWordList* list = parseWordsList(element, editable)) tree->pushToWordLists(list);
  }
  return tree;
}

// Calls itself for nested containers, so the inner ones are complete before the outer one is
// judged. Children that come back null are logged and left out, which is why the emptiness test
// has to stand after both loops.
QuizContainer* QuizXMLHelper::parseContainer(const tinyxml2::XMLElement* element,
                                             bool editable) {
  if (!element) return nullptr;
  QuizContainer* container = QuizContainer::create();
  container->setName(nameAttribute(element, "Error",
                                   "QuizXMLHelper::parseContainer::Error no name found",
                                   "QuizXMLHelper::parseContainer::Error name empty"));

  for (const tinyxml2::XMLElement* child = element->FirstChildElement("container"); child;
       child = child->NextSiblingElement("container")) {
    if (QuizContainer* sub = parseContainer(child, editable)) {
      container->pushToContainer(sub);
    } else {
      stage::log("ERROR: Impossible to parse container %s", elementText(child).c_str());
    }
  }
  for (const tinyxml2::XMLElement* child = element->FirstChildElement("words"); child;
       child = child->NextSiblingElement("words")) {
    if (QuizWordList* list = parseWordsList(child, editable)) {
      container->pushToWordLists(list);
    } else {
      stage::log("ERROR: Impossible to parse wordlist %s", elementText(child).c_str());
    }
  }
  return container->isEmpty() ? nullptr : container;
}

// Returns null for an element without words, even when it has completion counts; callers then
// leave the list out.
QuizWordList* QuizXMLHelper::parseWordsList(const tinyxml2::XMLElement* element,
                                            bool editable) {
  if (!element) return nullptr;
  QuizWordList* list = QuizWordList::create();
  list->setName(nameAttribute(element, "List",
                              "##Error QuizXMLHelper::parseWordsList::Error no NAME found",
                              "##Error QuizXMLHelper::parseWordsList::Error name empty"));

  // Room for every child: nearly all of them are words.
  list->reserveWords(VQXMLAttributes::childCount(element));
  // One walk, each child's name compared once: the words in order and the
  // first "completed".
  const tinyxml2::XMLElement* completed = nullptr;
  for (auto* child = VQXMLAttributes::firstChildElement(element); child;
       child = VQXMLAttributes::nextSiblingElement(child)) {
    const char* name = child->Name();
    if (VQXMLAttributes::isNamed(name, "word")) {
      // A word element without a name attribute is skipped. The text belongs to the XML document,
      // so the list gets its own copy, which outlives the document.
      if (const char* word = VQXMLAttributes::value(child, "name")) {
        list->addWord(std::string(word));
      }
    } else if (!completed && VQXMLAttributes::isNamed(name, "completed")) {
      completed = child;
    }
  }
  if (completed) {
    static constexpr const char* kCounts[] = {"noHint", "withHints"};
    const char* counts[2];
    VQXMLAttributes::read(completed, kCounts, counts);
    const auto& [noHint, withHints] = counts;
    // noHint decides whether either count is read: noHint 2 alone gives 2 and 0, while withHints 3
    // alone leaves both counters at their initial 0.
    if (noHint) {
      list->setCompletedNoHint(FromString<int>(noHint));
      list->setCompletedWithHints(withHints ? FromString<int>(withHints) : 0);
    }
  }
  list->setEditable(editable);
  return list->hasWords() ? list : nullptr;
}

// Copies the file beside itself, adding a dot and the current time value to its name, and returns
// the new path. An empty result means there was no file or the copy failed.
std::string QuizXMLHelper::createBackup(const std::string& path) {
  if (!VQFileHelper::fileExistAtPath(path)) return "";
  const std::string backup = path + "." + std::to_string(VQHelp::timeSinceZero());
  return VQFileHelper::copyFileAsDataFromFullPath(path, backup) ? backup : "";
}

// Works line by line and rebuilds only the lines that open a word list; the others are copied as
// they are. It counts on the start tag having a line to itself, which is how QuizWordList::getXML
// writes it. The result replaces the file at the same path.
bool QuizXMLHelper::tryToFixXMLFile(const std::string& path) {
  // Nothing to repair, and no empty file made in its place.
  if (!VQFileHelper::fileExistAtPath(path)) return false;
  std::string text;
  for (const std::string& line : VQFileHelper::getFileLinesAsArray(path)) {
    if (!VQHelp::contains(line, "<words name=")) {
      text += line + "\n";
      continue;
    }
    std::string name = VQHelp::replace(line, "<words name=", " ");
    // Replacing these characters also strips the tag's own quotes and closing bracket, which are
    // written afresh below. Spaces take their place so that neighbouring words stay apart: a list
    // named A<B comes out as A B.
    for (const char* forbidden : {"\"", "'", "&", "<", ">"}) {
      name = VQHelp::replace(name, forbidden, " ");
    }
    text += "<words name=\"" + VQHelp::trim(name) + "\">\n";
  }
  return stage::FileUtils::getInstance()->writeStringToFile(text, path);
}

bool QuizXMLHelper::saveBuiltInQuiz(const QuizList* list, const std::string& path) {
  if (!list || refuseFailedTree(list, "saveBuiltInQuiz", path)) return false;
  std::string text = kFileHeader;
  // Containers are written inside this one file, unlike in saveUserQuizzesListAndFilePath, where
  // they go to files of their own.
  for (const QuizContainer* container : list->getContainers()) {
    text += "\n";
    text += container->getXML();
    text += "\n";
  }
  appendTopLevelLists(text, list->getWordLists());
  text += kFileFooter;
  return VQFileHelper::saveStringFile(path, text);
}

// Writes just the top-level lists; the tree's containers are not part of this file.
bool QuizXMLHelper::saveQuizListOnlyWordsAndFilePath(const QuizList* list,
                                                     const std::string& path) {
  if (!list || refuseFailedTree(list, "saveQuizListOnlyWordsAndFilePath", path)) return false;
  return VQFileHelper::saveStringFile(path, listsFileText(list->getWordLists()));
}

bool QuizXMLHelper::saveUserQuizzesListAndFilePath(const QuizList* list,
                                                   const std::string& path) {
  // The main file goes first, and its check for a failed load also guards the container files:
  // when it refuses, none of them is touched.
  if (!saveQuizListOnlyWordsAndFilePath(list, path)) return false;
  for (const QuizContainer* container : list->getContainers()) {
    // A container without a file path has nowhere to be saved and is passed over. The first failed
    // write ends the loop with false, and files written before it keep their new contents.
    if (container->getFilepathName().empty()) continue;
    if (!VQFileHelper::saveStringFile(container->getFilepathName(),
                                      listsFileText(container->getWordLists()))) {
      return false;
    }
  }
  return true;
}

bool QuizXMLHelper::exportUserQuizAndFilePath(const QuizWordList* list,
                                              const std::string& path) {
  if (!list || !list->hasWords()) return false;
  // The true argument writes both completion counters as 0, so the user's progress stays out of
  // the export. getXML ends without a line end, hence the one added before the footer.
  const std::string text =
      std::string(kExportHeader) + list->getXML(true) + "\n" + kFileFooter;
  return VQFileHelper::saveStringFile(path, text);
}

// Names are made unique within the set the caller passes, so one set has to serve a whole batch;
// with a null set no such check is made. The set holds lower-cased names including the suffix. For
// lists Cats, cats and CATS, the bases become "Cats", "cats 2" and "CATS 3".
std::string QuizXMLHelper::exportFileName(const std::string& listName,
                                          std::set<std::string>* taken) {
  const std::string base = VQFileHelper::cleanPathElementName(listName);
  const std::string suffix = "." + LocaleHelper::getUserQuizFileExtension() + ".xml";
  std::string name = base + suffix;
  if (!taken) return name;
  // Exported files may land on a file system that ignores case.
  for (int copy = 2; taken->count(VQHelp::toLower(name)) != 0; ++copy) {
    name = base + " " + std::to_string(copy) + suffix;
  }
  taken->insert(VQHelp::toLower(name));
  return name;
}
