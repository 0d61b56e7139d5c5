#include "Quiz/QuizContainer.h"

#include "Quiz/QuizTextRules.h"
#include "platform/engine/base/Log.h"

bool quizListCanBeAdded(const QuizWordList* list, const char* where) {
  if (!list) return false;
  if (!list->hasWords()) {
    stage::log("\n## VQERROR::%s: the list %s has no words, not added", where,
               list->getName().c_str());
    return false;
  }
  return true;
}

QuizContainer* QuizContainer::create() {
  auto* container = new QuizContainer();
  return stage::finishCreate(container, container->init());
}

void QuizContainer::pushToContainer(QuizContainer* container) {
  if (container && container != this) containers_.pushBack(container);
}

bool QuizContainer::pushToWordLists(QuizWordList* list) {
  if (!quizListCanBeAdded(list, "QuizContainer::pushToWordLists")) return false;
  wordLists_.pushBack(list);
  return true;
}

bool QuizContainer::pushToWordListsStart(QuizWordList* list) {
  if (!quizListCanBeAdded(list, "QuizContainer::pushToWordListsStart")) return false;
  wordLists_.insert(0, list);
  return true;
}

void QuizContainer::eraseInWordList(int index) {
  if (index < 0 || static_cast<size_t>(index) >= wordLists_.size()) return;
  wordLists_.erase(static_cast<size_t>(index));
}

void QuizContainer::resetAllScore() {
  for (QuizWordList* list : wordLists_) {
    list->setCompletedNoHint(0);
    list->setCompletedWithHints(0);
  }
  for (QuizContainer* container : containers_) container->resetAllScore();
}

std::string QuizContainer::getXML() const {
  std::string xml = "<container name=\"" + QuizTextRules::escapeXml(name_) + "\">\n";
  for (const QuizContainer* container : containers_) xml += container->getXML() + "\n";
  for (const QuizWordList* list : wordLists_) {
    if (list->hasWords()) xml += list->getXML(false) + "\n";
  }
  xml += "</container>";
  return xml;
}

std::string QuizContainer::print() const {
  std::string text = " ->Container, " + name_ + " ";
  for (const QuizContainer* container : containers_) text += "\n" + container->print();
  for (const QuizWordList* list : wordLists_) text += "\n" + list->print();
  return text;
}
