// QuizSelectionProtocol: what the word-list selector asks of its owner (the
// home screen) while a parent or a child picks a list to play. The selector
// relays the requests of its browsers and list editor here; it never owns
// its delegate.
//
//   selector->setQuizSelectionDelegate(homeLayer);
//   // a list with words was picked on the built-in tab:
//   delegate->saveUserQuizList();
//   delegate->quizWordListSelectedAndIsBuiltInQuiz(list, true);
//   delegate->quizSelectionClosed();
#pragma once

#include <string>

class QuizWordList;

class QuizSelectionProtocol {
 public:
  virtual ~QuizSelectionProtocol() = default;

  // Starts a run over the list; `isBuiltInQuiz` chooses which quiz-list file
  // the run's final report saves.
  virtual void quizWordListSelectedAndIsBuiltInQuiz(QuizWordList* list, bool isBuiltInQuiz) = 0;
  // Writes the user's quiz-list file.
  virtual void saveUserQuizList() = 0;
  // A user list is about to take a new name: stored results follow it.
  virtual void userQuizListNameChangedAndNewName(QuizWordList* list, const std::string& newName) = 0;
  // The selector has handed over its list and is going away.
  virtual void quizSelectionClosed() = 0;
  // Exports one list; the path of the written file.
  virtual std::string exportUserQuiz(QuizWordList* list) = 0;
};
