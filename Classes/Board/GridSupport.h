// GridSupport: the board's grid of cells above the keyboard. It knows which
// tile holds which cell and turns the board into words by its word rule.
// The cell layout, snapping and placement come with the board.
#pragma once

#include <vector>

#include "Board/VectorLetterSprite.h"
#include "platform/engine/2d/Node.h"

class AlphabetView;

// Which tiles take part in the words getWords() gives.
enum class WordBuildingMode {
  AllTiles,  // every tile on the grid
};

class GridSupport : public stage::Node {
 public:
  // A grid owned by the view (not retained).
  static GridSupport* createWithView(AlphabetView* view);

  // The words on the grid in reading order (top line first, left to right);
  // each entry is retained for the caller, who releases it.
  virtual std::vector<VectorLetterSprite*> getWords(WordBuildingMode mode);

 protected:
  GridSupport() = default;
  AlphabetView* view_ = nullptr;
};
