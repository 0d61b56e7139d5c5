#include "Quiz/QuizList.h"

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
  if (!quizListCanBeAdded(list, "QuizList::pushToWordLists")) return false;
  wordLists_.pushBack(list);
  return true;
}

bool QuizList::pushToWordListsStart(QuizWordList* list) {
  if (!quizListCanBeAdded(list, "QuizList::pushToWordListsStart")) return false;
  wordLists_.insert(0, list);
  return true;
}

void QuizList::eraseInWordList(int index) {
  if (index < 0 || static_cast<size_t>(index) >= wordLists_.size()) return;
  wordLists_.erase(static_cast<size_t>(index));
}

void QuizList::resetAllScore() {
  for (QuizWordList* list : wordLists_) {
    list->setCompletedNoHint(0);
    list->setCompletedWithHints(0);
  }
  for (QuizContainer* container : containers_) container->resetAllScore();
}

void QuizList::addQuizAsContainerAndNameAndFilepath(const QuizList* other,
                                                    const std::string& name,
                                                    const std::string& path) {
  QuizContainer* container = QuizContainer::create();
  container->setName(name);
  container->setFilepathName(path);
  if (other) {
    for (QuizWordList* list : other->wordLists_) container->pushToWordLists(list);
  }
  containers_.pushBack(container);
}

std::string QuizList::print() const {
  std::string text = "---QuizList---";
  for (const QuizContainer* container : containers_) text += "\n" + container->print();
  for (const QuizWordList* list : wordLists_) text += "\n" + list->print();
  return text;
}
