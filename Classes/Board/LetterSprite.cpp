#include "Board/LetterSprite.h"

LetterSprite* LetterSprite::createWithLetterBO(LetterBO* record) {
  if (record == nullptr) return nullptr;
  auto* tile = new LetterSprite();
  const bool ok = tile->init();
  if (ok) {
    record->retain();
    tile->letterBO_ = record;
  }
  return stage::finishCreate(tile, ok);
}

LetterSprite::~LetterSprite() { stage::safeRelease(letterBO_); }
