#include "Board/VectorLetterSprite.h"

VectorLetterSprite* VectorLetterSprite::create() {
  return stage::finishCreate(new VectorLetterSprite(), true);
}

VectorLetterSprite::~VectorLetterSprite() {
  for (LetterSprite* tile : sprites_) {
    if (tile != nullptr) tile->release();
  }
}

void VectorLetterSprite::addSprite(LetterSprite* tile) {
  if (tile != nullptr) tile->retain();
  sprites_.push_back(tile);
}
