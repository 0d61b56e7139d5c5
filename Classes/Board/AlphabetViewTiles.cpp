// AlphabetView: tiles made from keys and letters, picked up, carried, dropped
// into the grid, sent back to their cell or key, erased, and the profane
// word replaced.
#include "App/LocaleHelper.h"
#include "Board/AlphabetTouchController.h"
#include "Board/AlphabetView.h"
#include "Kestrova/Actions/VQValueRef.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Model/TTSModel.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/actions/ActionColor.h"
#include "platform/engine/actions/ActionEase.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Random.h"

namespace {
// Its x equals the -1 that findPlaceForLetter gives when there is no place, so one test on x
// covers both.
const stage::Vec2 kNowhere(-1.f, -1.f);
constexpr float kDropTime = 0.1f;
constexpr float kDropEase = 0.1f;
constexpr float kBackToCellTime = 0.5f;
constexpr float kBackToCellEase = 3.f;
constexpr float kSpinTime = 0.8f;
constexpr float kToKeyTime = 0.3f;
constexpr float kShrinkTime = 0.3f;
constexpr float kRemoveEase = 3.f;
constexpr float kGrowTime = 0.1f;
constexpr float kGrowFactor = 1.1f;
constexpr float kFadeTime = 0.6f;
constexpr float kNextPlaceScale = 0.9f;
constexpr float kNextPlaceShown = 0.3f;
constexpr float kJiggleStep = 0.1f;
constexpr float kJiggleRange = 5.f;
// removeProfanity puts one entry on each of the first four tile positions, so the length here and
// the 4 used there must change together.
const char* const kProfanityReplacement[] = {"o", "o", "p", "s"};

// Added to points from getPointForIndex and to key positions. Places from findPlaceForLetter and
// getNextPositionForAutoPlacement are used as they come.
stage::Vec2 origin() { return VQDevice::getInstance()->getOrigin(); }

// The spin of a tile going back to its cell (the outline spins with it).
stage::FiniteTimeAction* spinTo(const stage::Vec2& point) {
  // Move and turn run side by side for half a second, and the full 360 degrees leave the rotation
  // as it began. Tile and outline each need a call of their own, since an action runs on one node.
  return stage::Spawn::create(stage::EaseIn::create(stage::MoveTo::create(kBackToCellTime, point), kBackToCellEase),
                              stage::EaseIn::create(stage::RotateBy::create(kBackToCellTime, 360.f), kBackToCellEase));
}
}  // namespace

// ---- New tiles ----

LetterSprite* AlphabetView::addLetter(LetterSprite* key, const stage::Vec2& position, bool /*flag*/) {
  if (key == nullptr) {
    stage::log("AlphabetView::addLetter > addLetter nullptr");
    return nullptr;
  }
  if (key->getLetterBO() == nullptr) {
    stage::log("AlphabetView::addLetter > p_letterSprite->getLetterBO() nullptr");
    return nullptr;
  }
  // The new tile shares the key's letter record, while the key itself stays where it is. Callers
  // must expect nullptr when the tile or its layer is missing.
  LetterSprite* tile = LetterSprite::createWithLetterBGSwitch(key->getLetterBO(), _ratio, _tileSize, true);
  if (tile == nullptr || _lettersLayer == nullptr) return nullptr;
  tile->setLetterType(TTSModel::getInstance()->getLetterType());
  tile->setPosition(position);
  // Taking the counter and then raising it puts each new tile above the earlier ones.
  _lettersLayer->addChild(tile, _letterZOrder++);
  _lettersSpritesAdded.pushBack(tile);
  addContourToLetter(tile);
  // The outline shows once the tile first moves.
  if (ContourSprite* outline = getContourForLetter(tile)) outline->setVisible(false);
  highlightLetterAndFast(tile, false);
  return tile;
}

LetterSprite* AlphabetView::addLetterFromStringAndAt(const std::string& letter, const stage::Vec2& position) {
  LetterBO* record = nullptr;
  // Takes the first record that matches without regard to case. A text without a record gives
  // nullptr, and nothing is added.
  for (LetterBO* candidate : _letterRecords) {
    if (VQHelp::stringEqualsIgnoreCase(candidate->_letter, letter)) {
      record = candidate;
      break;
    }
  }
  if (record == nullptr || _lettersLayer == nullptr) return nullptr;
  LetterSprite* tile = LetterSprite::createWithLetterBGSwitch(record, _ratio, _tileSize, true);
  if (tile == nullptr) return nullptr;
  tile->setLetterType(TTSModel::getInstance()->getLetterType());
  tile->setPosition(position);
  _lettersLayer->addChild(tile, _letterZOrder++);
  _lettersSpritesAdded.pushBack(tile);
  // Unlike addLetter, this sets the board scale at once and leaves the outline visible, so the
  // tile looks settled without having been moved.
  tile->setScale(_letterScale);
  addContourToLetter(tile);
  return tile;
}

// ---- Pick-up and moves ----

void AlphabetView::letterHasBeenTouched(LetterSprite* tile) {
  if (tile == nullptr) return;
  // The tile gets the current top order and the counter then rises, so the tile touched last is
  // drawn above the others.
  if (tile->getParent() != nullptr) tile->getParent()->reorderChild(tile, _letterZOrder);
  ++_letterZOrder;
  GridSupport* grid = getGridSupport();
  // Words are read from the grid, so the grid hears of the lifted tile before updateWords runs.
  if (grid != nullptr) grid->findPlaceForMovingLetter(tile);
  updateWords();
  if (VectorLetterSprite* word = findWordForSprite(tile)) {
    const stage::Vector<LetterSprite*> tiles = word->_letters;
    for (LetterSprite* t : tiles) highlightLetterAndFast(t, false);
  }
  updateContour();
  // Remembers the cell for this carry; moveBackOnGridOrRemoveLetter tries it again when the drop
  // finds no place. A negative cell is refused there, and the tile then goes to its key.
  if (grid != nullptr && TTSModel::getInstance()->getUseGrid()) {
    _letterPlaces.insert(tile, VQValueRef::createWithInt(grid->currentPlace(tile)));
  }
}

void AlphabetView::newletterHasBeenTouched(LetterSprite* tile) {
  if (tile == nullptr) {
    stage::log("AlphabetView::newletterHasBeenTouched > p_letter nullptr");
    return;
  }
  // Holds the tile through the word and grid updates, because speakNewLetter still needs it
  // afterwards.
  stage::RefPtr<LetterSprite> keep(tile);
  letterHasBeenTouched(tile);
  speakNewLetter(tile);
}

void AlphabetView::beginMovingWord(VectorLetterSprite* word) {
  if (word == nullptr) return;
  GridSupport* grid = getGridSupport();
  const bool useGrid = grid != nullptr && TTSModel::getInstance()->getUseGrid();
  // Tiles get rising orders in word order, so the whole word lies above the other tiles and keeps
  // its own overlap.
  for (LetterSprite* tile : word->_letters) {
    if (tile->getParent() != nullptr) tile->getParent()->reorderChild(tile, _letterZOrder);
    ++_letterZOrder;
    // A cell already noted by letterHasBeenTouched must not be overwritten by a later one.
    if (useGrid && !_letterPlaces.contains(tile)) {
      _letterPlaces.insert(tile, VQValueRef::createWithInt(grid->currentPlace(tile)));
    }
  }
}

void AlphabetView::letterHasMovedAndBatchFinishAndMovingFast(LetterSprite* tile, bool batchFinished, bool fast) {
  if (tile == nullptr) return;
  // The outline is a child of another layer and does not follow by itself. Showing it here also
  // ends the hidden state that addLetter gave it.
  if (ContourSprite* outline = getContourForLetter(tile)) {
    outline->setPosition(tile->getPosition());
    outline->setVisible(true);
  }
  if (GridSupport* grid = getGridSupport()) grid->findPlaceForMovingLetter(tile);
  // When several tiles move together, the words are read again and compared only at the call that
  // closes the batch, not for each tile.
  if (batchFinished) {
    updateWords();
    compareWithPreviousWordsAndSpeak(tile, !fast);
  }
}

void AlphabetView::updateAlphabetLetterZ(int z) {
  for (LetterSprite* key : _keys) {
    if (key->getParent() != nullptr) key->getParent()->reorderChild(key, z);
  }
}

// ---- Drop ----

void AlphabetView::letterHasEndedMoving(LetterSprite* tile, bool speak, bool removed, VectorLetterSprite* moved) {
  // Sending a tile back can take it out of the lists that hold it. These references keep tile and
  // word valid to the end of the method.
  stage::RefPtr<LetterSprite> keepTile(tile);
  stage::RefPtr<VectorLetterSprite> keepWord(moved);
  GridSupport* grid = getGridSupport();
  TTSModel* model = TTSModel::getInstance();
  if (grid != nullptr && model->getUseGrid()) {
    if (moved != nullptr && !moved->_letters.empty()) {
      bool placed = false;
      // Works on a copy, because sending a tile back updates grid and words while the loop is
      // running.
      const stage::Vector<LetterSprite*> tiles = moved->_letters;
      for (LetterSprite* t : tiles) {
        // A tile that is already leaving must not claim a cell again.
        if (_lettersBeingRemoved.contains(t) || !isLetterOnBoard(t)) continue;
        const stage::Vec2 place = grid->findPlaceForLetter(t);
        // An x of -1 means the grid found no place. The tile then returns to its remembered cell
        // or, failing that, to its key.
        if (place.x == -1.f) {
          moveBackOnGridOrRemoveLetter(t);
          continue;
        }
        placed = true;
        t->runAction(stage::EaseOut::create(stage::MoveTo::create(kDropTime, place), kDropEase));
        if (ContourSprite* outline = getContourForLetter(t)) {
          outline->runAction(stage::EaseOut::create(stage::MoveTo::create(kDropTime, place), kDropEase));
        }
      }
      // One placed tile is enough to keep speech on: if two of three tiles are sent back, the drop
      // is still spoken when the caller asked for it.
      speak = speak && placed;
    } else if (tile != nullptr && !removed && isLetterOnBoard(tile)) {
      const stage::Vec2 place = grid->findPlaceForLetter(tile);
      if (place.x == -1.f) {
        moveBackOnGridOrRemoveLetter(tile);
        speak = false;
      } else {
        tile->runAction(stage::Sequence::create(stage::MoveTo::create(kDropTime, place),
                                                stage::CallFunc::create([this, tile]() {
                                                  if (!tile->getHighLight()) unhiglightLetterAndFast(tile, false);
                                                })));
        if (ContourSprite* outline = getContourForLetter(tile)) {
          outline->runAction(stage::EaseOut::create(stage::MoveTo::create(kDropTime, place), kDropEase));
        }
      }
    }
  }
  // The words must be read after the cells are assigned, since the speech and the profanity check
  // below look up the tile's word in them.
  updateWords();
  if (tile != nullptr) {
    speakAndHighlightDroppedWord(tile, speak);
    if (!model->getAlwaysContour() || forceToHideContour()) removeContours();
    if (removed) unhiglightWordAndDoNotTouchCurrentWord(nullptr, false);
    VectorLetterSprite* word = findWordForSprite(tile);
    // Runs after the dropped word has been handed to speech, because removeProfanity takes away
    // the tiles that word is made of.
    if (word != nullptr && model->getProfanityRemover() &&
        model->checkForProfanity(
            getWordStringWithCaseAndForceLowerCase(word, LocaleHelper::forceLowerCaseToConvertToString()))) {
      removeProfanity(word);
    }
  }
  // A remembered cell is valid for one carry only. Left in place, it would stop beginMovingWord
  // from noting the tile's newer cell.
  if (moved != nullptr) {
    for (LetterSprite* t : moved->_letters) _letterPlaces.erase(t);
  } else {
    _letterPlaces.erase(tile);
  }
}

// Gives -1 when nothing is remembered, which claimRememberedPlace refuses as an index.
int AlphabetView::rememberedPlaceOf(LetterSprite* tile) const {
  VQValueRef* place = tile != nullptr ? _letterPlaces.at(tile) : nullptr;
  return place != nullptr ? place->intValue : -1;
}

// Assigns the cell to the tile and writes its centre to point. On false nothing is assigned, and
// point must not be used.
bool AlphabetView::claimRememberedPlace(LetterSprite* tile, int index, stage::Vec2& point) {
  GridSupport* grid = getGridSupport();
  if (grid == nullptr || index < 0) return false;
  // A cell the tile itself still holds counts as free, so it can return to where it already is.
  auto freeFor = [grid, tile](int i) { return grid->isPlaceEmpty(i) || grid->getLetterAtIndex(i) == tile; };
  if (!freeFor(index)) return false;
  point = grid->getPointForIndex(index) + origin();
  if (!tile->isDigraph()) {
    grid->assignLetterToIndex(tile, index);
    return true;
  }
  // A two-letter tile needs both cells of its pair, on one line.
  if (grid->isIndexEndOfLine(index) || !freeFor(index + 1)) return false;
  // Centres the tile between its two cells. With cell points at x 100 and 160 and an origin of 10,
  // point.x is 110 and becomes (110 + 160 + 10) / 2 = 140.
  point.x = (point.x + grid->getPointForIndex(index + 1).x + origin().x) / 2.f;
  grid->assignPairToIndex(tile, index);
  return true;
}

void AlphabetView::moveBackOnGridOrRemoveLetter(LetterSprite* tile) {
  if (tile == nullptr) return;
  GridSupport* grid = getGridSupport();
  // While scrambling, a tile is set straight onto its current cell, with neither spin nor removal.
  if (_scrambling) {
    const int place = grid != nullptr ? grid->currentPlace(tile) : -1;
    if (place >= 0) tile->setPosition(grid->getPointForIndex(place) + origin());
    tile->setRotation(0);
    return;
  }
  stage::Vec2 point;
  // The cell is claimed before the spin starts, so no other tile can be given it during the half
  // second of travel.
  if (claimRememberedPlace(tile, rememberedPlaceOf(tile), point)) {
    unhiglightLetterAndFast(tile, false);
    tile->runAction(stage::Sequence::create(spinTo(point), stage::CallFunc::create([this]() { updateWords(); })));
    if (ContourSprite* outline = getContourForLetter(tile)) outline->runAction(spinTo(point));
    return;
  }
  // Reached when no cell was remembered, when it has been taken meanwhile, or when there is no
  // grid.
  removeLetterAndMoveBack(tile, true);
}

// ---- Removal ----

void AlphabetView::removeLetterAndMoveBack(LetterSprite* tile, bool animate) {
  if (tile == nullptr) return;
  // The erasures below may drop the references that keep the tile alive, yet it is used up to the
  // last line.
  stage::RefPtr<LetterSprite> keep(tile);
  GridSupport* grid = getGridSupport();
  // In this mode a scramble only straightens the tile; it keeps its cell and its place in the
  // lists.
  if (_viewMode == 2 && grid != nullptr) {
    tile->setRotation(0);
    if (_scrambling) return;
  }
  // Marks the tile as leaving until finishEraseLetter, so that letterHasEndedMoving skips it. The
  // test keeps a second call from listing it twice.
  if (!_lettersBeingRemoved.contains(tile)) _lettersBeingRemoved.pushBack(tile);
  // Frees the cell at the start of the animation, so another tile can land there while this one is
  // still visible.
  if (grid != nullptr) grid->removeLetter(tile);
  // Ends a drop or spin still under way, which would otherwise compete with the leaving animation
  // for the tile's position.
  tile->stopAllActions();
  stage::FiniteTimeAction* leave = nullptr;
  // The flight to the key takes 0.3 s within a 0.8 s spin, and the shrinking follows for 0.3 s,
  // 1.1 s in all.
  if (animate) {
    const stage::Vec2 key = letterPositionInAlphabet(tile) + origin();
    leave = stage::Sequence::create(
        stage::Spawn::create(stage::EaseIn::create(stage::RotateBy::create(kSpinTime, 360.f), kRemoveEase),
                             stage::MoveTo::create(kToKeyTime, key)),
        stage::EaseIn::create(stage::ScaleTo::create(kShrinkTime, 0.f), kRemoveEase));
  } else {
    // The tile swells by a tenth, then fades and shrinks where it stands, 0.7 s in all. A scale of
    // 0.8 goes to 0.88 and then to 0.
    leave = stage::Sequence::create(
        stage::EaseOut::create(stage::ScaleTo::create(kGrowTime, tile->getScale() * kGrowFactor), kDropEase),
        stage::Spawn::create(stage::FadeOut::create(kFadeTime),
                             stage::EaseIn::create(stage::ScaleTo::create(kFadeTime, 0.f), kFadeTime)));
  }
  if (leave != nullptr) {
    tile->runAction(stage::Sequence::create(leave, stage::CallFunc::create([this, tile]() { finishEraseLetter(tile); })));
  }
  // The outline does not take part in the animation and goes at once.
  if (ContourSprite* outline = getContourForLetter(tile)) {
    outline->stopAllActions();
    outline->removeFromParent();
    _contours.erase(tile);
  }
  _lettersSpritesAdded.eraseObject(tile);
  _letterPlaces.erase(tile);
  // Otherwise the controller could go on handling a tile that is on its way out.
  if (_touchController != nullptr) _touchController->forgetLetter(tile);
  updateWords();
  // Comes after the grid has let go of the tile; were it still in a word, it would be given a new
  // outline here.
  updateContour();
  // Without an animation to end it, the tile leaves now.
  if (leave == nullptr) finishEraseLetter(tile);
}

// Last step of a removal, normally run by the tile's own action. The reference keeps the tile
// alive while the lists and the parent let go of it.
void AlphabetView::finishEraseLetter(LetterSprite* tile) {
  if (tile == nullptr) return;
  stage::RefPtr<LetterSprite> keep(tile);
  updateContour();
  _lettersBeingRemoved.eraseObject(tile);
  _highlightedLetters.eraseObject(tile);
  tile->stopAllActions();
  tile->removeFromParent();
}

void AlphabetView::removeAllLettersAndMoveback(bool resetSpeech, bool animated) {
  if (_touchController != nullptr) _touchController->resetAll();
  // A copy is needed because each removal erases its tile from _lettersSpritesAdded.
  const stage::Vector<LetterSprite*> tiles = _lettersSpritesAdded;
  for (LetterSprite* tile : tiles) removeLetterAndMoveBack(tile, animated);
  if (resetSpeech) TTSInstance::getInstance()->resetSpeakingControl();
  // Must follow the loop, since each removal calls updateContour, which can outline the words
  // still left.
  removeContours();
  // Replaces an index chosen by an earlier touch with -1, the value findFreePlace also uses for no
  // cell.
  if (GridSupport* grid = getGridSupport()) grid->setNextIndexForAutoPlacement(-1);
}

void AlphabetView::eraseCallback() {
  if (_helpShown) hideHelp();
  removeAllLettersAndMoveback(true, true);
}

void AlphabetView::removeSpriteCallback(stage::Node* sprite) {
  if (sprite != nullptr) sprite->removeFromParent();
}

void AlphabetView::finishMoveBackLetter() { updateWords(); }

void AlphabetView::removeProfanity(VectorLetterSprite* word) {
  // Words of fewer than four tiles are left alone, as the replacement needs four positions.
  if (word == nullptr || word->_letters.size() < 4) return;
  stage::RefPtr<VectorLetterSprite> keep(word);
  const stage::Vector<LetterSprite*> tiles = word->_letters;
  std::vector<stage::Vec2> places;
  // Positions are noted before the tiles go. Of a six-tile word the first four are reused and the
  // last two stay empty.
  for (size_t i = 0; i < 4; ++i) places.push_back(tiles.at(i)->getPosition());
  // Removal frees the cells at once, although the tiles are still fading, so the replacements can
  // claim them right away.
  for (LetterSprite* tile : tiles) removeLetterAndMoveBack(tile, false);
  GridSupport* grid = getGridSupport();
  const bool useGrid = grid != nullptr && TTSModel::getInstance()->getUseGrid();
  for (size_t i = 0; i < places.size(); ++i) {
    LetterSprite* tile = addLetterFromStringAndAt(kProfanityReplacement[i], places[i]);
    // Without a grid the replacement stays exactly on the old position.
    if (tile == nullptr || !useGrid) continue;
    // The grid has the last word on the cell; a replacement it cannot place is removed again.
    const stage::Vec2 place = grid->findPlaceForLetter(tile);
    if (place.x == -1.f) {
      removeLetterAndMoveBack(tile, false);
      continue;
    }
    tile->setPosition(place);
    if (ContourSprite* outline = getContourForLetter(tile)) outline->setPosition(place);
  }
}

// ---- Next automatic place ----

void AlphabetView::flashNextPlace(const stage::Vec2& at) {
  if (_contoursLayer == nullptr || at == kNowhere) return;
  ContourSprite* flash = ContourSprite::createWithSpelling(true);
  if (flash == nullptr) return;
  flash->setScale(_letterScale * kNextPlaceScale);
  flash->setPosition(at);
  // The flash is not entered in _contours, so it belongs to no tile. It removes itself after 0.3
  // s, or goes earlier when removeContours empties the layer.
  _contoursLayer->addChild(flash, 0);
  flash->runAction(stage::Sequence::create(stage::DelayTime::create(kNextPlaceShown), stage::RemoveSelf::create()));
}

void AlphabetView::maybeSetNextLetterPlacement(stage::Touch* touch) {
  if (touch == nullptr || !TTSModel::getInstance()->getAutoPlacement()) return;
  GridSupport* grid = getGridSupport();
  if (grid == nullptr) return;
  const int index = grid->findFreePlace(touch->getLocation());
  // A touch with no free cell leaves the previously chosen index in force.
  if (index == -1) return;
  grid->setNextIndexForAutoPlacement(index);
  flashNextPlace(grid->getPointForIndex(index) + origin());
}

void AlphabetView::spaceCallback() {
  AbstractView::spaceCallback();
  GridSupport* grid = getGridSupport();
  if (grid == nullptr) return;
  // Set before the position is asked for, so that the flash can take the space into account.
  grid->setAddSpaceForNextAutoPlacement(true);
  flashNextPlace(grid->getNextPositionForAutoPlacement());
}

// ---- Without callers in the app ----

void AlphabetView::endRepositioniPhone(LetterSprite* tile) {
  if (tile == nullptr) return;
  stage::RefPtr<LetterSprite> keep(tile);
  GridSupport* grid = getGridSupport();
  // Without a grid this takes the same path as a full one, and the tile ends up at its key.
  const stage::Vec2 place = grid != nullptr ? grid->findPlaceForLetter(tile) : kNowhere;
  if (place.x == -1.f) {
    moveBackOnGridOrRemoveLetter(tile);
  } else {
    tile->setPosition(place);
    if (ContourSprite* outline = getContourForLetter(tile)) outline->setPosition(place);
  }
  updateWords();
  if (VectorLetterSprite* word = findWordForSprite(tile)) {
    const std::string text =
        getWordStringWithCaseAndForceLowerCase(word, LocaleHelper::forceLowerCaseToConvertToString());
    // This check governs both highlight and speech, so a text it reports as already spoken gets
    // neither.
    if (!checkIfWordSpokenBeforeAndDoNotSaveResultAndMinTime(text, false, _movingRepeatWindow)) {
      const stage::Vector<LetterSprite*> tiles = word->_letters;
      for (LetterSprite* t : tiles) highlightLetterAndFast(t, false);
      if (!text.empty()) TTSInstance::getInstance()->speakText(text);
    }
  }
  if (!TTSModel::getInstance()->getAlwaysContour() || forceToHideContour()) removeContours();
}

void AlphabetView::showLetterSelectedBackground(LetterSprite* tile) {
  if (tile != nullptr) tile->showSelectedBackground(true);
}

void AlphabetView::hideLetterSelectedBackground(LetterSprite* tile) {
  if (tile != nullptr) tile->showSelectedBackground(false);
}

bool AlphabetView::isLetterSelectedBackground(LetterSprite* tile) const {
  return tile != nullptr && tile->isSelectedBackgroundVisible();
}

void AlphabetView::jiggleWordAndExclude(const stage::Vector<VectorLetterSprite*>& words, LetterSprite* tile) {
  for (VectorLetterSprite* word : words) {
    for (LetterSprite* t : word->_letters) {
      // The excluded tile is matched by pointer, so nullptr excludes none. The range grows with
      // the screen ratio: at 2 it is 10.
      if (t != tile) jiggle(t, kJiggleStep, kJiggleRange * _ratio);
    }
  }
}
