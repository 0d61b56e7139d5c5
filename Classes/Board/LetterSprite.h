// LetterSprite: one letter tile (or keyboard key) of the board. It shows its
// letter record's letter; the board highlights the tiles of the word being
// spoken. Drawing, colours and moves come with the board's tiles.
#pragma once

#include "Board/LetterBO.h"
#include "platform/engine/2d/Sprite.h"

class LetterSprite : public stage::Sprite {
 public:
  // A tile for the record (retained); null without a record.
  static LetterSprite* createWithLetterBO(LetterBO* record);
  ~LetterSprite() override;

  LetterBO* getLetterBO() const { return letterBO_; }

  // The word highlight of the speech and the board.
  void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
  bool isHighlighted() const { return highlighted_; }

 protected:
  LetterSprite() = default;

 private:
  LetterBO* letterBO_ = nullptr;
  bool highlighted_ = false;
};
