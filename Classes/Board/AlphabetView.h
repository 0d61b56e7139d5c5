// AlphabetView: the free movable-alphabet board and the base of the quiz
// views. The speech pipeline keeps the attached view and drives its spoken
// highlight through the operations below: the tiles being spoken, the
// delayed end of a speech, the delayed end of a word highlight and the voice
// rate after a text spoken outside the board.
//
// A speak-finish removes the spoken highlight and then asks the pipeline for
// the next waiting text (TTSInstance::speakNextIfWaiting).
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "Board/AbstractView.h"
#include "Board/GridSupport.h"
#include "Board/LetterSprite.h"

class AlphabetView : public AbstractView {
 public:
  static AlphabetView* create();
  bool initAlphabetView();
  ~AlphabetView() override;

  // Cancels a pending speak-finish and schedules one, once, after the delay.
  virtual void performSpeakFinishWithDelay(float seconds);
  // Ends the current spoken highlight (a word lit for less than 0.2 s goes
  // dark when 0.2 s have passed) and highlights the given tiles (absent
  // entries skipped), keeping them retained as the tiles being spoken.
  virtual void spritesWillSpeak(const std::vector<LetterSprite*>& tiles);
  // After the delay, removes the word highlight from the highlighted tiles.
  virtual void unhiglightWordWithDelay(float seconds);
  // Gives the pipeline the model's voice rate again.
  virtual void resetVoiceRate();
  // The view's grid, created when missing.
  virtual GridSupport* getGridSupport();

  // What the grid reads of its view: the keyboard line (tiles stand above
  // it), the block of menu buttons at the top left, and whether the view has
  // a keyboard (all but the scrambled-letters view).
  virtual int getMinYForLetters() const { return _minYForLetters; }
  virtual stage::Size menuLeftSize() const { return _menuLeftSize; }
  virtual bool isKeyboardAlphabetView() const { return true; }

  // The host's spell-check answer for a word (kept for the next outlines).
  void spellCheckerDid(const std::string& word, bool correct, bool store);

  void modelChanged(const std::string& name) override;

 protected:
  AlphabetView() = default;
  // Removes the spoken highlight, then lets the pipeline speak what waits.
  void speakFinish();
  // Ends the spoken highlight, keeping a word lit at least 0.2 s.
  void stopSpokenHighlight();
  void unhighlightSpokenTiles();

  std::vector<LetterSprite*> spokenTiles_;
  double speakStartTime_ = 0;
  GridSupport* grid_ = nullptr;
  stage::Size _menuLeftSize;
  std::mutex spellCheckMutex_;
  std::vector<std::pair<std::string, bool>> spellCheckAnswers_;
};
