/*
 * Both factories hand a new group and its init result to finishCreate, and either init succeeds
 * whatever the list holds, even nothing.
 */
#include "Board/VectorLetterSprite.h"

VectorLetterSprite* VectorLetterSprite::createVector(const stage::Vector<LetterSprite*>& tiles) {
  auto* group = new VectorLetterSprite();
  return stage::finishCreate(group, group->initVector(tiles));
}

VectorLetterSprite* VectorLetterSprite::createVectorEmpty() {
  auto* group = new VectorLetterSprite();
  return stage::finishCreate(group, group->initEmpty());
}

bool VectorLetterSprite::initVector(const stage::Vector<LetterSprite*>& tiles) {
  // The copy retains every given tile before the held ones are released.
  stage::Vector<LetterSprite*> given(tiles);
  // After the swap `given` holds the former tiles and releases them when it leaves scope.
  _letters.swap(given);
  return true;
}

bool VectorLetterSprite::initEmpty() {
  _letters.clear();
  return true;
}
