#include "Board/GridSupport.h"

GridSupport* GridSupport::createWithView(AlphabetView* view) {
  auto* grid = new GridSupport();
  const bool ok = grid->init();
  grid->view_ = view;
  return stage::finishCreate(grid, ok);
}

std::vector<VectorLetterSprite*> GridSupport::getWords(WordBuildingMode) { return {}; }
