// QuizContainer is a folder of word lists: a name, sub-folders and word lists,
// in order, each retained while the folder holds it.
//
// A folder normally lives inside a word-list file. A folder that the model
// adds from a separate list file keeps that file's path (filepathName), and
// saving the user's lists writes its word lists back to it.
#pragma once

#include <string>

#include "Quiz/QuizWordList.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Vector.h"

class QuizContainer : public stage::Ref {
 public:
  static QuizContainer* create();
  bool init() { return true; }

  const std::string& getName() const { return name_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getFilepathName() const { return filepathName_; }
  void setFilepathName(const std::string& path) { filepathName_ = path; }

  // Copies: the caller's vector holds its own references.
  stage::Vector<QuizContainer*> getContainers() const { return containers_; }
  stage::Vector<QuizWordList*> getWordLists() const { return wordLists_; }
  bool isEmpty() const { return containers_.empty() && wordLists_.empty(); }

  void pushToContainer(QuizContainer* container);
  // A list without words is never added (false, logged); null neither.
  bool pushToWordLists(QuizWordList* list);
  bool pushToWordListsStart(QuizWordList* list);
  // Releases and removes the list at the index; an invalid index does nothing.
  void eraseInWordList(int index);

  // Sets both counters of every list to 0, in every sub-folder too.
  void resetAllScore();

  // The folder's element of a word-list file:
  //   <container name="...">\n, each sub-folder's XML and LF, each list's XML
  //   and LF, then </container> (no LF of its own). Lists without words are
  //   left out.
  std::string getXML() const;

  // A debug text: " ->Container, <name> " and each child's text on a line.
  std::string print() const;

 private:
  QuizContainer() = default;

  stage::Vector<QuizContainer*> containers_;
  stage::Vector<QuizWordList*> wordLists_;
  std::string name_;
  std::string filepathName_;
};

// The list operations that folders and the root of a file share.
namespace quiztree {
// Adds the list at the end or at the front; a list joins only with words
// (false, logged under `where`), null never.
bool addWordList(stage::Vector<QuizWordList*>& lists, QuizWordList* list, bool atFront,
                 const char* where);
// Removes the list at a valid index; any other index does nothing.
void eraseWordList(stage::Vector<QuizWordList*>& lists, int index);
// Both counters of every list to 0, in every folder below too.
void resetScores(const stage::Vector<QuizWordList*>& lists,
                 const stage::Vector<QuizContainer*>& containers);
}  // namespace quiztree
