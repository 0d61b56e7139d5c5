// The word-list screen tests: the panels' engine set-up, a small quiz list
// (two lists, a folder holding a list and an empty sub-folder), a recording
// host for exports, and a selector delegate that records its calls.
#pragma once

#include <string>
#include <vector>

#include "../panels/PanelsFixture.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizContainer.h"
#include "Quiz/QuizList.h"
#include "Quiz/QuizWordList.h"
#include "Screens/QuizSelectionProtocol.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/testing/RecordingHost.h"

namespace wordliststest {

// Gives a test a known quiz tree, a recording host and a delegate that writes the calls it
// receives as short strings, in order of arrival. The fixture's constructor prepares the host and
// the shared system context before it builds the tree, and its destructor lets go of the tree and
// resets that context. The tree is held by reference count, while the context and the model are
// singletons that outlast one fixture.
class RecordingSelection : public QuizSelectionProtocol {
 public:
  // A null list is recorded as "?", so the entry reads "play ? user" instead of crashing the test.
  void quizWordListSelectedAndIsBuiltInQuiz(QuizWordList* list, bool builtIn) override {
    calls.push_back("play " + (list ? list->getName() : std::string("?")) + (builtIn ? " built-in" : " user"));
  }
  void saveUserQuizList() override { calls.push_back("save"); }
  void userQuizListNameChangedAndNewName(QuizWordList*, const std::string& name) override {
    calls.push_back("rename " + name);
  }
  void quizSelectionClosed() override { calls.push_back("closed"); }
  // Answers with an empty string and adds nothing to `calls`.
  std::string exportUserQuiz(QuizWordList*) override { return ""; }
  std::vector<std::string> calls;
};

// The caller gets the list without an extra retain, so it should go straight into a container.
inline QuizWordList* wordList(const std::string& name, const std::string& words, int noHint = 0, int hints = 0,
                              bool editable = false) {
  QuizWordList* list = QuizWordList::create();
  list->setName(name);
  list->setWordsFromString(words);
  list->setCompletedNoHint(noHint);
  list->setCompletedWithHints(hints);
  list->setEditable(editable);
  return list;
}

class WordListsFixture : public panels::PanelsFixture {
 protected:
  WordListsFixture() {
    namespace m = host::methods;
    host.answer(m::kFileSep, std::string("/"));
    // Drops what an earlier test left in the singleton before this host's activity goes in.
    VQSystemContext::resetForTesting();
    VQSystemContext::getInstance()->setActivity(host.startActivity());
    quiz = QuizList::create();
    // Paired with the release in the destructor.
    quiz->retain();
    quiz->pushToWordLists(wordList("Short Vowels", "cat, dog, pig", 2, 3));
    quiz->pushToWordLists(wordList("Animals", "cow", 0, 0, true));
    QuizContainer* folder = QuizContainer::create();
    folder->setName("Sounds");
    folder->pushToWordLists(wordList("Long Vowels", "cake, bike", 1, 0));
    QuizContainer* empty = QuizContainer::create();
    empty->setName("Nothing yet");
    folder->pushToContainer(empty);
    quiz->pushToContainer(folder);
    TTSModel::getInstance()->showsUserLists = false;
  }
  ~WordListsFixture() override {
    quiz->release();
    VQSystemContext::resetForTesting();
  }

  host::testing::RecordingHost host;
  QuizList* quiz = nullptr;
  RecordingSelection selection;
};

}  // namespace wordliststest
