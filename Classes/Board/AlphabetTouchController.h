// AlphabetTouchController turns the raw touches of a board view into tile
// drags. The view makes one, keeps it, and hands it every batch of its
// all-at-once touch listener (began, moved, ended; cancelled goes to ended).
//
// A finger on a key copies the key onto the board as a new tile and drags
// it; a finger on a board tile drags that tile; a second finger on any tile
// of the word whose tile the first finger holds carries the whole word with
// the first finger (not in the scrambled view). On release the tile is
// placed automatically (a key tapped with automatic placement and the grid
// on), sent back to its key (dropped below the keyboard line) or dropped
// where it is. Every decision ends in one of the view's three virtuals
// letterHasBeenTouched, letterHasMovedAndBatchFinishAndMovingFast and
// letterHasEndedMoving, which snap, build words and speak.
//
//   _touchController = AlphabetTouchController::create(this);
//   _touchController->retain();
//   ...
//   _touchController->ccTouchesBegan(touches, event);
//
// Points are design points of the window (y up), as the touches give them;
// a tile's position is in the letters layer, which lies at (0, 0).
//
// Lifetime: the controller keeps every touch and tile it tracks retained,
// so a finger's end that comes after the board was cleared finds nothing to
// do. The view calls forgetLetter for every tile that leaves the board and
// resetAll when it is erased; once no finger is down every list is empty.
// The view is not retained (it owns the controller).
#pragma once

#include <map>
#include <vector>

#include "Board/LetterSprite.h"
#include "Board/VectorLetterSprite.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Types.h"
#include "platform/engine/base/Vector.h"
#include "platform/engine/events/Event.h"
#include "platform/engine/events/Touch.h"
#include "platform/engine/renderer/RefPtr.h"

class AlphabetView;

class AlphabetTouchController : public stage::Ref {
 public:
  static constexpr int kKeysZOrder = 1000;
  // Points per second above which a finger moves fast (no speech while
  // dragging).
  static constexpr float kFastMoveSpeed = 200.f;
  // A key released closer than this to where it was touched is a tap (the
  // automatic placement).
  static constexpr float kTapPlacementDistance = 40.f;
  // With speak-only-on-touch, a release at most this far from the touch
  // still speaks.
  static constexpr float kSpeakTapDistance = 20.f;

  // A controller serving the view; autoreleased.
  static AlphabetTouchController* create(AlphabetView* view);
  bool init(AlphabetView* view);
  ~AlphabetTouchController() override;

  // The three handlers of the view's touch listener.
  void ccTouchesBegan(const std::vector<stage::Touch*>& touches, stage::Event* event);
  void ccTouchesMoved(const std::vector<stage::Touch*>& touches, stage::Event* event);
  void ccTouchesEnded(const std::vector<stage::Touch*>& touches, stage::Event* event);

  // The key under the point (visible, opacity 250 or more, its box widened
  // 6 to the left and below, 1 to the right), else the board tile under it
  // (drawn on top wins), else null.
  LetterSprite* checkLetterUnderPoint(stage::Touch* touch);
  LetterSprite* checkLetterUnderPoint(const stage::Vec2& point);

  // On phones a tile just made from a key stops its lift and sits exactly
  // under the finger (its outline too); true then. False on tablets.
  bool checkToStopAnimationForIPhone(LetterSprite* tile, const stage::Vec2& point);

  // Forgets every finger, tile and carried word; the keys' z back to 1000.
  void resetAll();
  // Forgets one tile that leaves the board (held, new, timed, in a carried
  // word or its handle, or under a finger).
  void forgetLetter(LetterSprite* tile);

  // True when a word is being carried and the given one holds the same tiles
  // in the same order.
  bool isThisTheMovingWord(VectorLetterSprite* word) const;
  // Some finger holds a tile.
  bool isThereTouchActive() const { return !_touchedLetters.empty(); }
  // The tile belongs to a carried word.
  bool isWordAlreadyTracked(LetterSprite* tile) const;
  // Moves the tile by to - from (in 0.1 s when animated).
  void moveLetter(LetterSprite* tile, const stage::Vec2& from, const stage::Vec2& to, bool animated);
  // The view's drop without animation.
  void endRepositioniPhone(LetterSprite* tile);

  // ---- State, for the view and for checks ----
  int getKeysZOrder() const { return _keysZOrder; }
  size_t trackedTouchCount() const { return _touchedLetters.size(); }
  size_t heldLetterCount() const { return _heldLetters.size(); }
  size_t newLetterCount() const { return _newLetters.size(); }
  size_t movingWordCount() const { return _movingWords.size(); }
  size_t timedLetterCount() const { return _lastMoveTimes.size(); }
  // The tile a finger holds, or null.
  LetterSprite* letterForTouch(stage::Touch* touch) const;

 private:
  AlphabetTouchController() = default;

  struct TrackedTouch {
    stage::RefPtr<stage::Touch> touch;  // kept so its address is never reused while tracked
    stage::RefPtr<LetterSprite> tile;
    stage::Vec2 start;
  };
  struct MovingWord {
    stage::RefPtr<LetterSprite> handle;
    stage::RefPtr<VectorLetterSprite> word;
  };

  // Algorithm steps of a touch that begins; false stops the batch.
  bool beginTouch(stage::Touch* touch);
  void holdLetter(stage::Touch* touch, LetterSprite* tile);
  LetterSprite* takeKey(LetterSprite* key, stage::Touch* touch);
  void liftOnPhone(LetterSprite* tile, LetterSprite* key, stage::Touch* touch);
  void endTouch(stage::Touch* touch);
  // Sends back or pulls in the dropped tile (or carried word); false when
  // the speech is off because something went back.
  bool dropTilesBack(LetterSprite* tile, VectorLetterSprite* word, bool& removed);
  void pullIn(LetterSprite* tile) const;
  void forgetTouch(stage::Touch* touch);
  MovingWord* movingWordFor(LetterSprite* handle);
  void eraseMovingWord(LetterSprite* handle);
  static double now();

  int _keysZOrder = kKeysZOrder;
  float _fastMoveSpeed = kFastMoveSpeed;
  AlphabetView* _view = nullptr;
  // The tile each tracked finger holds and where that finger first touched.
  std::map<stage::Touch*, TrackedTouch> _touchedLetters;
  stage::Vector<LetterSprite*> _heldLetters;
  stage::Vector<LetterSprite*> _newLetters;
  std::vector<MovingWord> _movingWords;
  // Seconds of the monotonic clock of each held tile's last move (the held
  // tiles are retained by _heldLetters).
  std::map<LetterSprite*, double> _lastMoveTimes;
};
