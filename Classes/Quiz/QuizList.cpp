/*
 * Forms the root of a word-list tree, using the same quiztree operations as folders so that the
 * rules for adding and resetting are alike on every level. It can also take in the lists of a
 * second tree as one new folder, where the load state of that tree decides whether the folder
 * remembers its file.
 */
#include "Quiz/QuizList.h"

#include "platform/engine/base/Log.h"

QuizList* QuizList::create() {
  auto* list = new QuizList();
  return stage::finishCreate(list, list->init());
}

bool QuizList::init() {
  isBuiltInQuiz_ = false;
  return true;
}

void QuizList::pushToContainer(QuizContainer* container) {
  if (container) containers_.pushBack(container);
}

bool QuizList::pushToWordLists(QuizWordList* list) {
  return quiztree::addWordList(wordLists_, list, false, "QuizList::pushToWordLists");
}

bool QuizList::pushToWordListsStart(QuizWordList* list) {
  return quiztree::addWordList(wordLists_, list, true, "QuizList::pushToWordListsStart");
}

void QuizList::eraseInWordList(int index) { quiztree::eraseWordList(wordLists_, index); }

void QuizList::resetAllScore() { quiztree::resetScores(wordLists_, containers_); }

void QuizList::addQuizAsContainerAndNameAndFilepath(const QuizList* other,
                                                    const std::string& name,
                                                    const std::string& path) {
  QuizContainer* container = QuizContainer::create();
  container->setName(name);
  // A file whose lists could not be read keeps them: the folder gets no path
  // to be saved to.
  if (other && other->getLoadFailed()) {
    stage::log("\n## VQERROR::QuizList::addQuizAsContainerAndNameAndFilepath: %s not read, "
               "not kept as a file of its own",
               path.c_str());
  } else {
    container->setFilepathName(path);
  }
  if (other) {
    // The lists are shared with the other tree, not copied: a score changed through one is seen
    // through the other.
    for (QuizWordList* list : other->wordLists_) container->pushToWordLists(list);
  }
  // The folder is added even when the other tree is null or has no top-level lists; it is then an
  // empty folder with a name.
  containers_.pushBack(container);
}

std::string QuizList::print() const {
  std::string text = "---QuizList---";
  for (const QuizContainer* container : containers_) text += "\n" + container->print();
  for (const QuizWordList* list : wordLists_) text += "\n" + list->print();
  return text;
}
