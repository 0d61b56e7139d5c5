/*
 * Turns touches into letter tiles that are picked up, dragged and dropped on the view. A touch
 * that begins on a key makes a new tile, one on a placed tile takes hold of it; moves and the end
 * of the touch then find the tile through _touchedLetters. One finger holds a tile at a time, and
 * a second finger on the same word makes the whole word travel with the first. At the end the tile
 * is placed on the grid, pulled back into view or removed. The lists of touched, held, new and
 * carried tiles and the move times must be kept in step.
 */
#include "Board/AlphabetTouchController.h"

#include <algorithm>
#include <climits>

#include "Board/AlphabetView.h"
#include "Board/ContourSprite.h"
#include "Board/GridSupport.h"
#include "Kestrova/Actions/VQMoveByInc.h"
#include "Kestrova/Device/VQDevice.h"
#include "Model/TTSModel.h"
#include "platform/engine/actions/ActionEase.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Clock.h"

namespace {
// Keys are hit a little beyond their face: 6 to the left and below, 1 to the
// right, not above.
constexpr float kKeyMarginLeft = 6.f;
constexpr float kKeyMarginBelow = 6.f;
// The extra width is the 6 on the left plus 1 on the right, and the extra height is the 6 below,
// so a changed margin needs its partner here changed too.
constexpr float kKeyExtraWidth = 7.f;
constexpr float kKeyExtraHeight = 6.f;
// A key less opaque than this cannot be picked, which also covers a key in the middle of a fade.
constexpr uint8_t kDimmedBelow = 250;
// Lift of a new tile on phones (tablets leave it where it was made): the
// time to go up and down, the pause above the finger, and the room above it.
constexpr float kPhoneLift = 0.1f;
constexpr float kLiftPause = 0.2f;
constexpr float kLiftRoom = 10.f;
constexpr float kCursiveLiftFactor = 0.4f;
constexpr float kMoveLetterTime = 0.1f;
// When the grid answers with this point there is no automatic placement, and the tile is dropped
// like any other.
const stage::Vec2 kNowhere(-1.f, -1.f);

float distance(const stage::Vec2& a, const stage::Vec2& b) { return (a - b).length(); }
}  // namespace

// The controller is returned autoreleased: a caller that wants to keep it has to retain it.
AlphabetTouchController* AlphabetTouchController::create(AlphabetView* view) {
  auto* controller = new AlphabetTouchController();
  if (!controller->init(view)) {
    delete controller;
    return nullptr;
  }
  controller->autorelease();
  return controller;
}

// A null view is accepted here; the touch handlers then return at once.
bool AlphabetTouchController::init(AlphabetView* view) {
  _view = view;
  return true;
}

AlphabetTouchController::~AlphabetTouchController() = default;

// Monotonic time, so a change of the system clock cannot upset the speed measured between two
// moves.
double AlphabetTouchController::now() { return stage::Clock::get().monotonicSeconds(); }

// ---- Picking ----

LetterSprite* AlphabetTouchController::checkLetterUnderPoint(stage::Touch* touch) {
  return touch != nullptr ? checkLetterUnderPoint(touch->getLocation()) : nullptr;
}

// Keys are tried first and tiles only if no key was hit, so a key wins over a tile lying on it.
LetterSprite* AlphabetTouchController::checkLetterUnderPoint(const stage::Vec2& point) {
  if (_view == nullptr) return nullptr;
  const stage::Vec2 origin = VQDevice::getInstance()->getOrigin();
  LetterSprite* best = nullptr;
  int bestZ = -100000;
  for (LetterSprite* key : _view->getLetterSprites()) {
    if (!key->isVisible() || key->getOpacity() < kDimmedBelow) continue;
    // Key positions do not include the origin, touch points do; tile positions further down are
    // compared as they are.
    const stage::Vec2 at = key->getPosition() + origin;
    const float w = key->getLetterWidth();
    const float h = key->getLetterHeight();
    // A key 50 wide at x 100 has its face from 75 to 125 and is hit from 69 to 126.
    const stage::Rect box(at.x - w / 2 - kKeyMarginLeft, at.y - h / 2 - kKeyMarginBelow, w + kKeyExtraWidth,
                          h + kKeyExtraHeight);
    if (!box.containsPoint(point)) continue;
    // The first of equal z orders wins.
    const int z = static_cast<int>(key->getGlobalZOrder());
    if (best == nullptr || z > bestZ) {
      best = key;
      bestZ = z;
    }
  }
  if (best != nullptr) return best;
  // Tiles: the one drawn on top (highest z in the letters layer, the later
  // of equal ones).
  int topZ = INT_MIN;
  unsigned int topArrival = 0;
  for (LetterSprite* tile : _view->getLettersSpritesAdded()) {
    const stage::Vec2 at = tile->getPosition();
    const float w = tile->getLetterWidth();
    const float h = tile->getLetterHeight();
    const stage::Rect box(at.x - w / 2, at.y - h / 2, w + 1, h);
    if (!box.containsPoint(point)) continue;
    const int z = tile->getLocalZOrder();
    const unsigned int arrival = tile->getOrderOfArrival();
    // Among tiles with the same z order the later arrival is drawn over the earlier one, so it is
    // the one the finger sees.
    if (best == nullptr || z > topZ || (z == topZ && arrival > topArrival)) {
      best = tile;
      topZ = z;
      topArrival = arrival;
    }
  }
  return best;
}

// ---- Began ----

void AlphabetTouchController::ccTouchesBegan(const std::vector<stage::Touch*>& touches, stage::Event*) {
  if (_view == nullptr) return;
  // The calls into the view may release the controller or the view; these references keep both
  // alive until the loop is done.
  stage::RefPtr<AlphabetTouchController> self(this);
  stage::RefPtr<AlphabetView> keep(_view);
  for (stage::Touch* touch : touches) {
    if (_touchedLetters.size() >= 2) return;
    if (!beginTouch(touch)) return;
  }
}

// Returns true when the next touch of the batch may be tried and false when the rest is to be
// dropped.
bool AlphabetTouchController::beginTouch(stage::Touch* touch) {
  if (touch == nullptr || _touchedLetters.count(touch) > 0) return true;
  LetterSprite* picked = checkLetterUnderPoint(touch);
  if (picked == nullptr) return true;
  const bool onBoard = _view->isLetterOnBoard(picked);
  // A key that is still animating is left alone until it has come to rest.
  if (!onBoard && picked->getNumberOfRunningActions() > 0) return true;
  // A tile already under one finger cannot be held by a second.
  if (_heldLetters.contains(picked)) return true;
  const size_t tracked = _touchedLetters.size();
  _view->updateAlphabetLetterZ(_keysZOrder + 1);
  if (!onBoard) {
    if (tracked > 0) return false;
    LetterSprite* tile = takeKey(picked, touch);
    if (tile != nullptr) holdLetter(touch, tile);
    return true;
  }
  // Held on to because the calls below can take the tile off the board while it is still needed.
  stage::RefPtr<LetterSprite> tile(picked);
  const stage::Vector<VectorLetterSprite*> words = _view->getCurrentWordsWithUpdate();
  VectorLetterSprite* word = nullptr;
  for (VectorLetterSprite* candidate : words) {
    if (candidate->_letters.contains(picked)) {
      word = candidate;
      break;
    }
  }
  LetterSprite* handle = nullptr;
  // Looks for a tile of the same word that the first finger holds; that tile becomes the handle
  // the word is carried by.
  if (word != nullptr) {
    for (LetterSprite* t : word->_letters) {
      if (_heldLetters.contains(t)) {
        handle = t;
        break;
      }
    }
  }
  if (handle != nullptr && !_view->isScrambling()) {
    // The second finger carries the word with the first; it is not tracked.
    if (!isWordAlreadyTracked(picked)) {
      // The handle may have an entry from an earlier state of the word. It goes first, so that
      // movingWordFor finds just the new one.
      eraseMovingWord(handle);
      _movingWords.push_back({stage::RefPtr<LetterSprite>(handle),
                              stage::RefPtr<VectorLetterSprite>(VectorLetterSprite::createVector(word->_letters))});
      _view->beginMovingWord(_movingWords.back().word.get());
    }
    // This touch is not entered in _touchedLetters, so its moves and its end are ignored and the
    // word follows the first finger alone.
    return false;
  }
  if (tracked > 0) return false;
  _view->letterHasBeenTouched(picked);
  // The pick-up may have taken the tile off the board (a view's override).
  if (_view->isLetterOnBoard(picked)) holdLetter(touch, picked);
  return true;
}

// Makes a tile from a key. It returns nullptr if the view adds none or takes it off again during
// the callback, and the caller then holds nothing.
LetterSprite* AlphabetTouchController::takeKey(LetterSprite* key, stage::Touch* touch) {
  const stage::Vec2 at = key->getPosition() + VQDevice::getInstance()->getOrigin();
  LetterSprite* tile = _view->addLetter(key, at, false);
  if (tile == nullptr) return nullptr;
  stage::RefPtr<LetterSprite> keep(tile);
  if (!VQDevice::getInstance()->isTablet()) liftOnPhone(tile, key, touch);
  _view->newletterHasBeenTouched(tile);
  if (!_view->isLetterOnBoard(tile)) return nullptr;
  // Membership here marks the tile as fresh from a key until its touch ends; automatic placement
  // and the snap to the finger on phones depend on it.
  _newLetters.pushBack(tile);
  return tile;
}

void AlphabetTouchController::liftOnPhone(LetterSprite* tile, LetterSprite* key, stage::Touch* touch) {
  const float d = kPhoneLift;
  const float f = key->getCurrentLetterType() == kLetterLowerCursive ? kCursiveLiftFactor : 1.f;
  // Brings the tile above the finger. Touch at y 200, tile at 190 and a scaled key height of 60
  // give 10 + 60 + 10 = 80; for lower cursive the 60 counts as 24 and the lift is 44.
  const float lift = (touch->getLocation().y - tile->getPosition().y) +
                     key->getContentSize().height * key->getScaleY() * f + kLiftRoom;
  auto* up = stage::Spawn::create(stage::ScaleTo::create(d, key->getScaleX() * _view->getTouchScaleFactor()),
                                  VQMoveByInc::create(d, stage::Vec2(0, lift)));
  // The way down takes back the movement but not the scale. Up, pause and down last 0.1 + 0.2 +
  // 0.1 = 0.4 seconds.
  auto* down = stage::EaseOut::create(VQMoveByInc::create(d, stage::Vec2(0, -lift)), d);
  if (up != nullptr && down != nullptr) tile->runAction(stage::Sequence::create(up, stage::DelayTime::create(kLiftPause), down));
}

void AlphabetTouchController::holdLetter(stage::Touch* touch, LetterSprite* tile) {
  _heldLetters.pushBack(tile);
  // The starting point is stored for the end of the touch, where the distance from it tells a tap
  // from a drag.
  _touchedLetters[touch] = TrackedTouch{stage::RefPtr<stage::Touch>(touch), stage::RefPtr<LetterSprite>(tile),
                                        touch->getLocation()};
  // Gives the first move a time to measure its speed from.
  _lastMoveTimes[tile] = now();
}

// ---- Moved ----

void AlphabetTouchController::ccTouchesMoved(const std::vector<stage::Touch*>& touches, stage::Event*) {
  if (_view == nullptr || _touchedLetters.empty()) return;
  stage::RefPtr<AlphabetTouchController> self(this);
  stage::RefPtr<AlphabetView> keep(_view);
  for (stage::Touch* touch : touches) {
    const auto found = _touchedLetters.find(touch);
    if (found == _touchedLetters.end()) continue;
    // A reference of its own, since a callback into the view may erase the entry that was found.
    stage::RefPtr<LetterSprite> tile = found->second.tile;
    if (!tile->getCanBeMoved()) continue;
    const stage::Vec2 p = touch->getLocation();
    const stage::Vec2 q = touch->getPreviousLocation();
    // A snapped tile already stands at the finger, so the single-tile branch below must not add
    // the movement again.
    const bool snapped = checkToStopAnimationForIPhone(tile.get(), p);
    bool fast = false;
    const double t = now();
    const auto last = _lastMoveTimes.find(tile.get());
    if (last != _lastMoveTimes.end()) {
      // Speed is in units per second: 12 units in 0.016 seconds make 750. The floor of a
      // millisecond avoids a division by zero when two moves come at the same instant.
      const double speed = static_cast<double>(distance(p, q)) / std::max(t - last->second, 0.001);
      fast = speed > static_cast<double>(_fastMoveSpeed);
      last->second = t;
    }
    tile->setRotation(0);
    if (MovingWord* carried = movingWordFor(tile.get())) {
      stage::RefPtr<VectorLetterSprite> word = carried->word;
      // The loop runs over a copy because forgetLetter, if called during a callback, erases from
      // the word's own list. The board check then skips tiles that have gone.
      const stage::Vector<LetterSprite*> letters = word->_letters;
      for (size_t i = 0; i < letters.size(); ++i) {
        LetterSprite* moved = letters.at(i);
        if (!_view->isLetterOnBoard(moved)) continue;
        moved->setPosition(moved->getPosition() + (p - q));
        _view->letterHasMovedAndBatchFinishAndMovingFast(moved, i + 1 == letters.size(), fast);
      }
    } else {
      if (!snapped) tile->setPosition(tile->getPosition() + (p - q));
      _view->letterHasMovedAndBatchFinishAndMovingFast(tile.get(), true, fast);
    }
  }
}

// ---- Ended ----

void AlphabetTouchController::ccTouchesEnded(const std::vector<stage::Touch*>& touches, stage::Event*) {
  if (_view == nullptr) return;
  stage::RefPtr<AlphabetTouchController> self(this);
  stage::RefPtr<AlphabetView> keep(_view);
  for (stage::Touch* touch : touches) {
    // Checked for each touch, because ending an earlier one may have dropped this entry, and
    // endTouch reads it with at().
    if (_touchedLetters.count(touch) > 0) endTouch(touch);
  }
}

void AlphabetTouchController::endTouch(stage::Touch* touch) {
  // A copy, so the tile and the starting point survive forgetTouch.
  const TrackedTouch entry = _touchedLetters.at(touch);
  LetterSprite* tile = entry.tile.get();
  const stage::Vec2 p = touch->getLocation();
  // The straight distance from the start, not the path: a drag that comes back to where it began
  // counts as a tap.
  const float moved = distance(p, entry.start);
  checkToStopAnimationForIPhone(tile, p);
  TTSModel* model = TTSModel::getInstance();
  GridSupport* grid = _view->getGridSupport();
  if (model->getAutoPlacement() && model->getUseGrid() && grid != nullptr && _newLetters.contains(tile) &&
      moved < kTapPlacementDistance) {
    const stage::Vec2 place = grid->getNextPositionForAutoPlacement();
    if (place != kNowhere) {
      _view->setContourSpellOK(tile, true);
      // The rest of the lift would otherwise go on moving the tile away from its place.
      tile->stopAllActions();
      tile->setPosition(place);
      tile->setScale(_view->getLetterScale());
      // The outline shows under the placed tile as under a moved one.
      if (ContourSprite* outline = _view->getContourForLetter(tile)) {
        outline->setPosition(place);
        outline->setVisible(true);
      }
      eraseMovingWord(tile);
      _view->letterHasEndedMoving(tile, !model->getSpeakOnlyOnTouch(), false, nullptr);
      forgetTouch(touch);
      return;
    }
  }
  // The tile may have left the board while it was held; then only the bookkeeping is cleared and
  // the view is not told of a drop.
  if (!_view->isLetterOnBoard(tile)) {
    forgetTouch(touch);
    return;
  }
  stage::RefPtr<VectorLetterSprite> word;
  if (MovingWord* carried = movingWordFor(tile)) word = carried->word;
  bool removed = false;
  bool speak = dropTilesBack(tile, word.get(), removed);
  // With this setting a drag stays silent and only a touch that ended near its start speaks.
  if (model->getSpeakOnlyOnTouch()) speak = speak && moved <= kSpeakTapDistance;
  // The view is told before the records are cleared, so during this call the word still counts as
  // the moving one.
  _view->letterHasEndedMoving(tile, speak, removed, word.get());
  eraseMovingWord(tile);
  forgetTouch(touch);
}

// Returns whether the drop may be spoken, which is the case when nothing was removed. The flag
// removed has to be false on entry, since the word branch also reads it.
bool AlphabetTouchController::dropTilesBack(LetterSprite* tile, VectorLetterSprite* word, bool& removed) {
  const stage::Vec2 o = VQDevice::getInstance()->getOrigin();
  const float width = VQDevice::getInstance()->sizeWidth();
  const float minY = static_cast<float>(_view->getMinYForLetters());
  // A separate list, so that removing a tile cannot disturb the loops over it.
  const stage::Vector<LetterSprite*> tiles = word != nullptr ? word->_letters : stage::Vector<LetterSprite*>({tile});
  if (!_view->getAllowToRemoveLetters()) {
    for (LetterSprite* t : tiles) pullIn(t);
    return true;
  }
  if (word != nullptr) {
    // One tile below the limit takes the whole word away. Past the sides each tile is judged
    // alone: with the origin at 0 and a width of 1000, a tile at 1010 goes and one at 950 stays.
    const bool belowKeyboard =
        std::any_of(tiles.begin(), tiles.end(), [&](LetterSprite* t) { return t->getPosition().y - o.y < minY; });
    for (LetterSprite* t : tiles) {
      const float x = t->getPosition().x;
      if (belowKeyboard || x < o.x || x > o.x + width) {
        _view->removeLetterAndMoveBack(t, true);
        removed = true;
      }
    }
    if (!removed) {
      for (LetterSprite* t : tiles) pullIn(t);
    }
    return !removed;
  }
  // A single tile is removed only for being too low; beyond a side it is pulled back in.
  if (tile->getPosition().y - o.y < minY) {
    _view->removeLetterAndMoveBack(tile, true);
    removed = true;
    return false;
  }
  pullIn(tile);
  return true;
}

void AlphabetTouchController::pullIn(LetterSprite* tile) const {
  // Back inside the visible area: below its top, between its sides.
  const stage::Vec2 o = VQDevice::getInstance()->getOrigin();
  const stage::Size size = VQDevice::getInstance()->getWinSize();
  stage::Vec2 at = tile->getPosition();
  if (at.y - o.y > size.height) at.y = o.y + size.height;
  // The limits apply to the centre, so half a tile may still stand over the edge. The lower edge
  // is not limited here.
  at.x = std::clamp(at.x, o.x, o.x + size.width);
  if (at != tile->getPosition()) tile->setPosition(at);
}

// Ends the lift of a new tile on phones and puts it, with its outline, at the finger. True means
// the tile has been positioned; tablets and tiles that are not new give false and stay untouched.
bool AlphabetTouchController::checkToStopAnimationForIPhone(LetterSprite* tile, const stage::Vec2& point) {
  if (tile == nullptr || VQDevice::getInstance()->isTablet() || !_newLetters.contains(tile)) return false;
  tile->stopAllActions();
  tile->setScale(_view != nullptr ? _view->getTouchScaleFactor() : 1.f);
  tile->setPosition(point);
  if (ContourSprite* outline = _view != nullptr ? _view->getContourForLetter(tile) : nullptr) {
    outline->stopAllActions();
    outline->setPosition(point);
  }
  return true;
}

// ---- Bookkeeping ----

void AlphabetTouchController::forgetTouch(stage::Touch* touch) {
  // Carried words are not cleared here, so endTouch calls eraseMovingWord itself.
  const auto found = _touchedLetters.find(touch);
  if (found == _touchedLetters.end()) return;
  const TrackedTouch entry = found->second;
  _touchedLetters.erase(found);
  LetterSprite* tile = entry.tile.get();
  _lastMoveTimes.erase(tile);
  _newLetters.eraseObject(tile);
  _heldLetters.eraseObject(tile);
}

// Drops a tile from all the records, whichever touch holds it. The local reference keeps it alive,
// as the records may hold the last ones.
void AlphabetTouchController::forgetLetter(LetterSprite* tile) {
  if (tile == nullptr) return;
  stage::RefPtr<LetterSprite> keep(tile);
  for (auto it = _touchedLetters.begin(); it != _touchedLetters.end();) {
    it = it->second.tile == tile ? _touchedLetters.erase(it) : std::next(it);
  }
  eraseMovingWord(tile);
  // In a word carried by another tile only this letter is taken out, and the rest travels on.
  for (MovingWord& carried : _movingWords) carried.word->_letters.eraseObject(tile);
  _lastMoveTimes.erase(tile);
  _newLetters.eraseObject(tile);
  _heldLetters.eraseObject(tile);
}

void AlphabetTouchController::resetAll() {
  _touchedLetters.clear();
  _movingWords.clear();
  _lastMoveTimes.clear();
  _newLetters.clear();
  _heldLetters.clear();
  _keysZOrder = kKeysZOrder;
}

// The pointer leads into _movingWords and is good only until that list changes.
AlphabetTouchController::MovingWord* AlphabetTouchController::movingWordFor(LetterSprite* handle) {
  for (MovingWord& carried : _movingWords) {
    if (carried.handle == handle) return &carried;
  }
  return nullptr;
}

void AlphabetTouchController::eraseMovingWord(LetterSprite* handle) {
  _movingWords.erase(std::remove_if(_movingWords.begin(), _movingWords.end(),
                                    [handle](const MovingWord& carried) { return carried.handle == handle; }),
                     _movingWords.end());
}

// The second finger on a carried word has no entry and gets nullptr, like any unknown touch.
LetterSprite* AlphabetTouchController::letterForTouch(stage::Touch* touch) const {
  const auto found = _touchedLetters.find(touch);
  return found == _touchedLetters.end() ? nullptr : found->second.tile.get();
}

bool AlphabetTouchController::isThisTheMovingWord(VectorLetterSprite* word) const {
  // At most one word is carried at a time (only the first finger holds).
  if (word == nullptr || _movingWords.empty()) return false;
  // Compared tile by tile and in order, so another list object with the same tiles matches, while
  // the same tiles in a different order do not.
  const stage::Vector<LetterSprite*>& carried = _movingWords.front().word->_letters;
  if (carried.size() != word->_letters.size()) return false;
  for (size_t i = 0; i < carried.size(); ++i) {
    if (carried.at(i) != word->_letters.at(i)) return false;
  }
  return true;
}

// Searches every letter of the carried words, whereas movingWordFor matches the handle alone.
bool AlphabetTouchController::isWordAlreadyTracked(LetterSprite* tile) const {
  return std::any_of(_movingWords.begin(), _movingWords.end(),
                     [tile](const MovingWord& carried) { return carried.word->_letters.contains(tile); });
}

// Only the difference between the points counts, so from need not be where the tile stands: (10,
// 10) to (30, 10) shifts it 20 to the right. When animated, the tile has not yet arrived on
// return.
void AlphabetTouchController::moveLetter(LetterSprite* tile, const stage::Vec2& from, const stage::Vec2& to,
                                         bool animated) {
  if (tile == nullptr) return;
  if (animated) {
    tile->runAction(stage::MoveBy::create(kMoveLetterTime, to - from));
  } else {
    tile->setPosition(tile->getPosition() + (to - from));
  }
}

void AlphabetTouchController::endRepositioniPhone(LetterSprite* tile) {
  if (_view != nullptr) _view->endRepositioniPhone(tile);
}
