// AlphabetView: the word highlight of tiles (selected background, flag and
// scale, the outline scaled with the tile).
#include "Board/AlphabetView.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "platform/engine/actions/ActionGeometry.h"

namespace {
// Lights and unlights tiles, keeping background, flag, scale and outline in step. Timed scaling
// goes through scaleTo, and _highlightedLetters remembers the lit tiles so that the word-level
// method can put out all but those to keep.
constexpr float kHighlightTime = 0.1f;
constexpr float kUnhighlightFastTime = 0.05f;
constexpr float kPairOutlineStretch = 1.75f;
// One scale action at a time on a tile or outline, so a new highlight
// replaces one still running.
constexpr int kScaleActionTag = 7310;

// The running action is stopped in the immediate case too; its next step would otherwise overwrite
// the scale just set.
void scaleTo(stage::Node* node, float scale, float seconds, bool atOnce) {
  node->stopActionByTag(kScaleActionTag);
  if (atOnce) {
    node->setScale(scale);
    return;
  }
  stage::Action* action = stage::ScaleTo::create(seconds, scale);
  action->setTag(kScaleActionTag);
  node->runAction(action);
}
}  // namespace

void AlphabetView::highlightLetterAndFast(LetterSprite* tile, bool fast) {
  if (tile == nullptr) return;
  tile->showSelectedBackground(true);
  tile->setHighLight(true);
  if (tile->getScale() != _highlightScale) scaleTo(tile, _highlightScale, kHighlightTime, fast);
  if (!_highlightedLetters.contains(tile)) _highlightedLetters.pushBack(tile);
  if (ContourSprite* outline = getContourForLetter(tile)) {
    // A pair's outline needs different factors across and up, which scaleTo can't give, so it is
    // set at once: at 1.08 it becomes 1.89 wide and 1.08 high.
    if (tile->isDigraph()) {
      outline->stopActionByTag(kScaleActionTag);
      outline->setScale(_highlightScale * kPairOutlineStretch, _highlightScale);
    } else if (outline->getScale() != _highlightScale) {
      scaleTo(outline, _highlightScale, kHighlightTime, fast);
    }
  }
}

void AlphabetView::unhiglightLetterAndFast(LetterSprite* tile, bool fast) {
  // A tile that has left the letters layer keeps its look.
  if (tile == nullptr || _lettersLayer == nullptr || tile->getParent() != _lettersLayer) return;
  // Here fast means a shorter animation, 0.05 s, while in highlightLetterAndFast it means none.
  const float seconds = fast ? kUnhighlightFastTime : kHighlightTime;
  tile->showSelectedBackground(false);
  scaleTo(tile, _letterScale, seconds, false);
  tile->setHighLight(false);
  if (ContourSprite* outline = getContourForLetter(tile)) {
    if (tile->isDigraph()) {
      outline->stopActionByTag(kScaleActionTag);
      outline->setScale(_letterScale * kPairOutlineStretch, _letterScale);
    } else {
      scaleTo(outline, _letterScale, seconds, false);
    }
  }
}

// A null tile puts out everything. With C, A, T lit and tile A, keepWord false leaves A lit, and
// true leaves its whole word.
void AlphabetView::unhiglightWordAndDoNotTouchCurrentWord(LetterSprite* tile, bool keepWord) {
  stage::Vector<LetterSprite*> kept;
  if (tile != nullptr) kept.pushBack(tile);
  if (keepWord && tile != nullptr) {
    if (VectorLetterSprite* word = findWordForSprite(tile)) kept.pushBack(word->_letters);
  }
  const stage::Vector<LetterSprite*> lit = _highlightedLetters;
  stage::Vector<LetterSprite*> still;
  for (LetterSprite* t : lit) {
    if (kept.contains(t)) {
      // Tiles being removed are neither kept nor rescaled, so they just drop off the list.
      still.pushBack(t);
    } else if (!_lettersBeingRemoved.contains(t)) {
      unhiglightLetterAndFast(t, false);
    }
  }
  _highlightedLetters = still;
}
