// VectorLetterSprite: an ordered group of tiles, such as a word found on the
// grid, a row of keys or the tiles of a quiz word. `_letters` retains its
// tiles and refuses null, so a group never holds an absent entry; the board
// reads and changes it directly.
//
//   VectorLetterSprite* word = VectorLetterSprite::createVector(tiles);
//   for (LetterSprite* tile : word->_letters) ...
#pragma once

#include "Board/LetterSprite.h"
#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Vector.h"

class VectorLetterSprite : public stage::Ref {
 public:
  // Autoreleased groups, holding the given tiles in order, or none.
  static VectorLetterSprite* createVector(const stage::Vector<LetterSprite*>& tiles);
  static VectorLetterSprite* createVectorEmpty();

  // Holds the given tiles instead of the present ones (the given ones are
  // retained before the present ones go, so a group may be given its own).
  bool initVector(const stage::Vector<LetterSprite*>& tiles);
  // Lets every tile go.
  bool initEmpty();

  stage::Vector<LetterSprite*> _letters;

 private:
  VectorLetterSprite() = default;
};
