// QuizList is the root of one word-list file: its top-level folders and its
// top-level word lists, in file order, each retained while the tree holds it.
//
// The model keeps two trees, the built-in lists and the user's own lists
// (QuizXMLHelper reads and writes them). A tree read from a file that could
// not be parsed even after repair is marked loadFailed: QuizXMLHelper will not
// save such a tree over a file, so the lists that are still in the file (and
// in its backup) are not lost.
#pragma once

#include <string>

#include "Quiz/QuizContainer.h"
#include "Quiz/QuizWordList.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Vector.h"

class QuizList : public stage::Ref {
 public:
  static QuizList* create();
  // Clears the built-in flag.
  bool init();

  bool getIsBuiltInQuiz() const { return isBuiltInQuiz_; }
  void setIsBuiltInQuiz(bool builtIn) { isBuiltInQuiz_ = builtIn; }

  bool getLoadFailed() const { return loadFailed_; }
  void setLoadFailed(bool failed) { loadFailed_ = failed; }

  // Copies: the caller's vector holds its own references.
  stage::Vector<QuizContainer*> getContainers() const { return containers_; }
  stage::Vector<QuizWordList*> getWordLists() const { return wordLists_; }

  void pushToContainer(QuizContainer* container);
  // A list without words is never added (false, logged); null neither.
  bool pushToWordLists(QuizWordList* list);
  bool pushToWordListsStart(QuizWordList* list);
  // Releases and removes the top-level list at the index; an invalid index
  // does nothing.
  void eraseInWordList(int index);

  // Sets both counters of every list of the tree to 0.
  void resetAllScore();

  // Appends a new folder with the given name and file path holding the other
  // tree's top-level word lists (not its folders). When the other tree could
  // not be read (loadFailed) the folder gets no file path, so saving the
  // user's lists never writes over that file.
  void addQuizAsContainerAndNameAndFilepath(const QuizList* other, const std::string& name,
                                            const std::string& path);

  // A debug text: "---QuizList---" and each child's text on a line.
  std::string print() const;

 private:
  QuizList() = default;

  bool isBuiltInQuiz_ = false;
  bool loadFailed_ = false;
  stage::Vector<QuizContainer*> containers_;
  stage::Vector<QuizWordList*> wordLists_;
};
