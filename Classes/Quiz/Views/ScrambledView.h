// ScrambledView: the scrambled-letters mode of a word list. There is no
// keyboard: for each word the view lays the word's own tiles on the grid in
// their right order but blank, shakes them and flies them into random cells,
// then shows their letters, and the child drags them back in order. Asking,
// hints, skipping, the celebration, the report and the fireworks are the
// quiz view's.
//
// Timeline of one word from its start (time 0): the blank tiles pop in at
// 3 s; the trigger (action tag 735) fires at 4.2 s and the scramble starts
// at 4.3 s (two shakes, a whoosh, the flight: every tile lands at 5.2 s); at
// 5.25 s the letters show and checking is allowed. Laying out a word again
// cancels whatever of this is pending. Every random number comes from the
// engine's one seedable source, so a seed fixes the cells and the shakes.
//
//   ScrambledView* view = ScrambledView::create();   // then as a QuizView
#pragma once

#include "Quiz/Views/QuizView.h"

class ScrambledView : public QuizView {
 public:
  static constexpr int kScrambleActionTag = 735;
  static constexpr float kPopInDelay = 3.f;
  static constexpr float kTriggerDelay = 4.2f;
  static constexpr float kScrambleDelay = 0.1f;
  static constexpr float kLettersDelay = 0.95f;
  static constexpr const char* kWhoosh = "sound/vetchfx-4";

  static ScrambledView* create();
  // The quiz view's set-up, then no keyboard, tiles never removed by a drop
  // on the keyboard area, ViewMode 2.
  bool initScrambledView();

  // The word's blank tiles in order on the grid, popping in, the scramble
  // pending (the delay is not used; there is no keyboard to move).
  void showLetters(float delay) override;
  // Each tile shakes and flies to a random free cell.
  void scrambledLetters();
  void doScramble(float dt);
  // The tiles' letters show (in the word's own case with case checking on,
  // else in the user's type) and checking is allowed.
  void setScrambledLettersType(float dt);
  // Nothing before the letters show.
  void checkIfWordIsCorrect() override;
  void modelChanged(const std::string& name) override;
  void backHome() override;
  bool isKeyboardAlphabetView() const override { return false; }

  bool isScrambleDone() const { return _scrambleDone; }

 protected:
  ScrambledView() = default;

 private:
  // The pending trigger, scramble and letters, cancelled.
  void cancelScramble();

  bool _scrambleDone = false;
};
