// QuizXMLHelper reads and writes word-list files and imports outside word
// files.
//
// A word-list file (UTF-8) is:
//
//   <?xml version="1.0" encoding="UTF-8"?> \n <quizlist> \n
//   \n<container name="Animals">\n<words name="Pets">\n<word name="cat"/>\n
//   <completed noHint="1" withHints="0" />\n</words>\n</container>\n
//   \n<words name="Colours">\n...</words>\n
//   </quizlist>\n
//
// Names and words are written with the five XML entities escaped, and read
// with entities decoded; the root element may have any name. A list without
// words and a folder without content are dropped when read and never written.
//
// Loading never fails: a missing file gives an empty tree; a file that does
// not parse is backed up ("<path>.<seconds since 1970>"), repaired once in
// place (list-name lines rebuilt) and read again; when that fails too the
// tree is empty and marked loadFailed, and no save writes such a tree.
//
// Outside files (importWordList) are XML word-list files or plain texts of
// comma-separated words, read only when within
// VQFileHelper::kMaxOutsideFileBytes; the outside file is never changed, and
// imported titles and words pass the title and word rules of QuizTextRules.
//
// Every write replaces the whole file or leaves it as it was, and answers
// whether it happened.
#pragma once

#include <set>
#include <string>

#include "Quiz/QuizContainer.h"
#include "Quiz/QuizList.h"
#include "Quiz/QuizWordList.h"
#include "platform/engine/base/Vector.h"

namespace tinyxml2 {
class XMLElement;
}

class QuizXMLHelper {
 public:
  QuizXMLHelper() = delete;

  // ---- Word-list files ----

  // The tree of the file at the path (autoreleased, never null); its lists
  // get the editable flag.
  static QuizList* loadQuizList(const std::string& path, bool editable);
  // The tree of a word-list text, or null when the text does not parse.
  static QuizList* quizListFromText(const std::string& text, bool editable);

  // A folder element; null when it holds no list and no folder.
  static QuizContainer* parseContainer(const tinyxml2::XMLElement* element, bool editable);
  // A list element; null when it holds no word.
  static QuizWordList* parseWordsList(const tinyxml2::XMLElement* element, bool editable);

  // Copies the file to "<path>.<seconds since 1970>" when it exists; the
  // backup path, or "" when nothing was copied.
  static std::string createBackup(const std::string& path);
  // Rewrites the file with each line holding "<words name=" rebuilt as a
  // well-formed start tag (quotes, apostrophes, &, < and > in it become
  // spaces); blank lines are dropped. False when the file was not written.
  static bool tryToFixXMLFile(const std::string& path);

  // The whole tree: folders first, then the top-level lists.
  static bool saveBuiltInQuiz(const QuizList* list, const std::string& path);
  // Only the top-level lists of the tree.
  static bool saveQuizListOnlyWordsAndFilePath(const QuizList* list, const std::string& path);
  // The top-level lists to the path, then the lists of each top-level folder
  // that has a file path of its own to that file; false at the first failure.
  static bool saveUserQuizzesListAndFilePath(const QuizList* list, const std::string& path);

  // One list for sharing, both counters written as 0; false for a list
  // without words.
  static bool exportUserQuizAndFilePath(const QuizWordList* list, const std::string& path);
  // The file name of an exported list, "<name>.<extension>.xml" with "/",
  // "?", "*" and the folder separator turned into "_". With `taken`, names
  // already in it (compared ignoring case) get " 2", " 3" ... added to the
  // list name, and the name given is added to it, so every list of one export
  // gets its own file.
  static std::string exportFileName(const std::string& listName,
                                    std::set<std::string>* taken = nullptr);

  // ---- Outside word files ----

  // The lists of an XML word-list file (those of its top-level folders, then
  // its top-level lists) or of a plain text; editable, each with words. Empty
  // when nothing could be read or the file is over the size limit.
  static stage::Vector<QuizWordList*> importWordList(const std::string& path);
  // A plain text: lines of comma-separated words, 10 words a list, named
  // "New List", "New List 1", ... (localized). Reading stops at the first
  // word that takes the count above kMaxImportedWords.
  static stage::Vector<QuizWordList*> importTextWordList(const std::string& path);
  static stage::Vector<QuizWordList*> importTextWordListFromText(const std::string& text);

  // ---- Title rules ----

  // False when the text holds a double quote, apostrophe, "&", "<" or ">".
  static bool validateTitleCharacters(const std::string& text);
  // The text without those five characters.
  static std::string cleanTitle(const std::string& text);

  // Words a plain-text import may take before it stops.
  static constexpr int kMaxImportedWords = 300;
  // Words of one list of a plain-text import.
  static constexpr size_t kWordsPerImportedList = 10;
};
