// QuizWordList is one word list of a quiz: its name, its words in asking
// order, whether the user may edit it, and how often it was completed with and
// without hints.
//
// It also carries the text rules of the word-list editor: which characters a
// word may hold, and the editor's comma text ("  cat, dog" style: each word
// preceded by one space and followed by a comma, except the last).
//
//   auto* list = QuizWordList::create();
//   list->setName("Animals");
//   list->setWordsFromString("cat, dog");      // words: cat, dog
//   list->getStringFromWords();                // " cat, dog"
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/engine/base/Ref.h"

class QuizWordList : public stage::Ref {
 public:
  // An autoreleased empty list: not editable, both counters 0.
  static QuizWordList* create();
  bool init() { return true; }

  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }

  // A copy of the words, in order.
  std::vector<std::string> getWords() const { return words_; }
  size_t wordCount() const { return words_.size(); }
  bool hasWords() const { return !words_.empty(); }
  // Appends one word unchanged.
  void addWord(const std::string& word) { words_.push_back(word); }
  void addWord(std::string&& word) { words_.push_back(std::move(word)); }
  // Room for `count` words, for a reader that knows how many follow.
  void reserveWords(size_t count) { words_.reserve(count); }

  int32_t getCompletedNoHint() const { return completedNoHint_; }
  void setCompletedNoHint(int32_t count) { completedNoHint_ = count; }
  int32_t getCompletedWithHints() const { return completedWithHints_; }
  void setCompletedWithHints(int32_t count) { completedWithHints_ = count; }

  bool getEditable() const { return editable_; }
  void setEditable(bool editable) { editable_ = editable; }

  // The list's element of a word-list file:
  //   <words name="...">\n<word name="..."/>\n...<completed noHint="%i"
  //   withHints="%i" />\n</words>
  // with no line end after the end tag. Names and words are escaped with the
  // five XML entities. For an export both counters are written as 0.
  std::string getXML(bool forExport) const;

  // A debug text: "Words for <name>:" then each word followed by a comma.
  std::string print() const;

  // ---- Editor text rules ----

  // True when every character of the text equals one of the edition's
  // authorized letters, ignoring case; true for the empty text.
  static bool validateWordsList(const std::string& text);

  // The editor text cleaned: split at commas, empty pieces dropped, each piece
  // trimmed and reduced to its characters that are exactly an authorized
  // letter (a piece left empty stays as an empty word), joined again with
  // getStringFromWordsArray().
  static std::string cleanWordListString(const std::string& text);

  // Replaces the words by the non-empty trimmed pieces of the cleaned text.
  void setWordsFromString(const std::string& text);

  // For each word: one space, the word, and a comma unless it is the last.
  static std::string getStringFromWordsArray(const std::vector<std::string>& words);
  std::string getStringFromWords() const { return getStringFromWordsArray(words_); }

 private:
  QuizWordList() = default;

  bool editable_ = false;
  int32_t completedNoHint_ = 0;
  int32_t completedWithHints_ = 0;
  std::vector<std::string> words_;
  std::string name_;
};
