// ContourSprite: the outline drawn under a board tile. It is plain while the
// tile's word is accepted (or can not be judged) and "wrong" when the spell
// checker does not recognise it; the wrong outline may pulse.
//
// The node itself is the clear frame "transparent2.png"; its two children,
// the frames "letter-contour.png" and "letter-contour-wrong.png", show one at
// a time. The pulse plays the 13 frames of "contour-wrong-animated.plist"
// forward at 0.1 s and back at 0.05 s (1.95 s a cycle), forever; the frame
// lists are built once for every outline.
//
//   ContourSprite* outline = ContourSprite::createWithSpelling(true);
//   outline->setAnimateWrong(true);
//   outline->setSpellingOK(false);   // the wrong outline, pulsing
//
// A wrong verdict shows the wrong outline only while the host spell checker
// works (the model's spellCheckerWorks is 1); otherwise it looks plain.
#pragma once

#include "platform/engine/2d/Sprite.h"
#include "platform/engine/2d/SpriteFrame.h"
#include "platform/engine/base/Vector.h"

class ContourSprite : public stage::Sprite {
 public:
  static constexpr int kChildZ = 2;
  static constexpr int kPulseFrames = 13;
  static constexpr float kForwardDelay = 0.1f;
  static constexpr float kBackwardDelay = 0.05f;

  // Null (freed) when the frame "transparent2.png" is missing.
  static ContourSprite* createWithSpelling(bool ok);
  // A bare outline without children (nothing in the app uses it).
  static ContourSprite* create();

  bool initWithSpelling(bool ok);
  // Records the verdict and shows the matching outline (nothing to show
  // when a child is missing).
  void setSpellingOK(bool ok);
  bool getSpellingOK() const { return _spellingOK; }
  void setAnimateWrong(bool on);
  bool getAnimateWrong() const { return _animateWrong; }
  // Restarts the pulse on the wrong outline (when the frames exist).
  void resetWrongAnimation();
  // Loads the pulse frames once for the process.
  static void setUpAnimateWrong();

  stage::Sprite* getPlainContour() const { return _plainContour; }
  stage::Sprite* getWrongContour() const { return _wrongContour; }
  // The pulse frames, forward; empty until set up (or when the sheet is missing).
  static const stage::Vector<stage::SpriteFrame*>& wrongFramesForward();
  // Forgets the frames (tests that change the sheets).
  static void resetWrongFrames();

 protected:
  ContourSprite() = default;

 private:
  bool _spellingOK = false;
  bool _animateWrong = false;
  stage::Sprite* _plainContour = nullptr;
  stage::Sprite* _wrongContour = nullptr;
};
