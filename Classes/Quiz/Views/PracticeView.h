// PracticeView: the practice mode of a word list. The asked word also stands
// on the grid as a row of fixed model tiles (popping in 1 s after it is
// asked); the child copies it below with the keys. Only the child's own
// tiles are checked; when the copy is right the model tiles leave and the
// quiz's celebration runs on the child's tiles. No hint button, no help
// overlay; the report lists the completed words under one sentence.
//
// Two settings, read at each use: "letterCaseInPractice" (how the model
// tiles show their letters, and whether the check compares case: only for
// 1) and "showOnlyNeededLettersInPractice" (1 fades the keys that are not in
// the word; it decides the keys' final state).
//
//   PracticeView* view = PracticeView::create();   // then as a QuizView
#pragma once

#include <string>

#include "Quiz/Views/QuizView.h"

class PracticeView : public QuizView {
 public:
  static PracticeView* create();
  // The quiz view's set-up, then ViewMode 3 and no help.
  bool initPracticeView();

  // "letterCaseInPractice" and "showOnlyNeededLettersInPractice" == 1.
  int getLetterTypeForModel() const;
  bool isShowingOnlyNeededLetters() const;
  // The case a model tile of the letter shows, by "letterCaseInPractice".
  int modelTileType(const std::string& letter) const;

  // Leaving: the reports saved, the board emptied, then the quiz's way home.
  void backHome() override;
  void modelChanged(const std::string& name) override;
  void showHelp() override {}
  void showHelpSprites() override {}
  // The board's word mode from the tile first: the child's tiles (1) or the
  // model's (2).
  void letterHasBeenTouched(LetterSprite* tile) override;
  void letterHasMovedAndBatchFinishAndMovingFast(LetterSprite* tile, bool batchFinished, bool fast) override;
  void letterHasEndedMoving(LetterSprite* tile, bool speak, bool removed, VectorLetterSprite* moved) override;
  // The keyboard slides in and the word's model tiles are laid on the grid.
  void showLetters(float delay) override;

  void prepareQuizForRestart() override;
  void startQuizNow() override;
  void stopWordCompletedSequence() override;
  bool isShowFinalReport2ndSentence() override { return false; }
  bool isShowFinalReport3rdSentence() override { return false; }
  std::string getFinalReport1stSentencePlural() override { return "Words Completed:"; }
  std::string getFinalReport1stSentenceSingular() override { return "Word Completed:"; }
  // The model tiles leave, then the quiz's celebration.
  void startWordCompletedSequence() override;
  bool shouldCheckCapitalization() override;
  void updateShowLetter() override;
  // The words of the child's tiles only.
  stage::Vector<VectorLetterSprite*> getWordsToCheck() override;

 protected:
  PracticeView() = default;

 private:
  void useModeOf(LetterSprite* tile);
  // Takes a tile off the grid and the board at once.
  void removeTile(LetterSprite* tile);
};
