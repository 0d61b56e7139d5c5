// VectorLetterSprite: one word of the board, its tiles in reading order.
// An entry may be absent (null); readers skip it. Tiles are retained.
#pragma once

#include <vector>

#include "Board/LetterSprite.h"
#include "platform/engine/base/Ref.h"

class VectorLetterSprite : public stage::Ref {
 public:
  static VectorLetterSprite* create();
  ~VectorLetterSprite() override;

  // Appends a tile (null allowed, kept as an absent entry).
  void addSprite(LetterSprite* tile);
  const std::vector<LetterSprite*>& getSprites() const { return sprites_; }
  size_t size() const { return sprites_.size(); }

 private:
  VectorLetterSprite() = default;
  std::vector<LetterSprite*> sprites_;
};
