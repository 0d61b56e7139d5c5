/*
 * Holds the contents of a folder of word lists, and the shared operations through which both a
 * folder and the root of a file add, remove and reset lists. Resetting, XML output and the debug
 * text walk down the tree by recursion: resetScores calls resetAllScore on each sub-folder, which
 * calls resetScores for the level below.
 */
#include "Quiz/QuizContainer.h"

#include "Kestrova/Text/VQXMLHelp.h"
#include "platform/engine/base/Log.h"

namespace quiztree {

bool addWordList(stage::Vector<QuizWordList*>& lists, QuizWordList* list, bool atFront,
                 const char* where) {
  if (!list) return false;
  if (!list->hasWords()) {
    stage::log("\n## VQERROR::%s: the list %s has no words, not added", where,
               list->getName().c_str());
    return false;
  }
  if (atFront) {
    lists.insert(0, list);
  } else {
    lists.pushBack(list);
  }
  return true;
}

void eraseWordList(stage::Vector<QuizWordList*>& lists, int index) {
  if (index < 0 || static_cast<size_t>(index) >= lists.size()) return;
  lists.erase(static_cast<size_t>(index));
}

// The vectors are const but hold pointers, so the counters change in the tree's own lists.
void resetScores(const stage::Vector<QuizWordList*>& lists,
                 const stage::Vector<QuizContainer*>& containers) {
  for (QuizWordList* list : lists) {
    list->setCompletedNoHint(0);
    list->setCompletedWithHints(0);
  }
  for (QuizContainer* container : containers) container->resetAllScore();
}

}  // namespace quiztree

QuizContainer* QuizContainer::create() {
  auto* container = new QuizContainer();
  return stage::finishCreate(container, container->init());
}

void QuizContainer::pushToContainer(QuizContainer* container) {
  // A folder placed in itself would make resetAllScore, getXML and print recurse without end.
  if (container && container != this) containers_.pushBack(container);
}

bool QuizContainer::pushToWordLists(QuizWordList* list) {
  return quiztree::addWordList(wordLists_, list, false, "QuizContainer::pushToWordLists");
}

bool QuizContainer::pushToWordListsStart(QuizWordList* list) {
  return quiztree::addWordList(wordLists_, list, true, "QuizContainer::pushToWordListsStart");
}

void QuizContainer::eraseInWordList(int index) { quiztree::eraseWordList(wordLists_, index); }

void QuizContainer::resetAllScore() { quiztree::resetScores(wordLists_, containers_); }

std::string QuizContainer::getXML() const {
  // The name is escaped because a quote or "&" in it would break the attribute.
  std::string xml = "<container name=\"" + VQXMLHelp::escape(name_) + "\">\n";
  for (const QuizContainer* container : containers_) xml += container->getXML() + "\n";
  for (const QuizWordList* list : wordLists_) {
    // The check made on adding says nothing about the list's later state, so it is repeated before
    // writing.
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
