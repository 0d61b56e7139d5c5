// GridSupport: the board's cells, laid out in lines above the keyboard. It
// knows which tile holds which cell, snaps a dropped tile to its nearest cell
// (a two-letter tile to a free pair of one line), lets a moving tile claim
// cells and highlights them, and reads the board as words.
//
// The view owns one grid placed at the visible origin, so grid coordinates
// are window coordinates minus the visible origin. Cells ("cases") are
// numbered 0, 1, ... in reading order: top line first, left to right; cells
// hidden under the menus at the top corners get no number, so the numbers
// that exist are consecutive and each entry of getEndOfLineIndexes() is the
// last number of its line (-1 for a line before any cell).
//
//   GridSupport* grid = GridSupport::create(view);
//   grid->initGrid();                         // layer of the window's size, cells
//   Vec2 at = grid->findPlaceForLetter(tile); // (-1, -1): not placed
//   stage::Vector<VectorLetterSprite*> words = grid->getWords(kWordBuildingAllTiles);
//
// `_caseLetters` does not retain: a tile must leave the grid (removeLetter)
// before it is freed. Every accessor taking a cell number checks it.
//
// The automatic placements (next free cell, a random free cell, centred word
// groups with filler cells) are here too; randomness comes from the engine's
// seedable source.
#pragma once

#include <string>
#include <vector>

#include "Board/LetterBO.h"
#include "Board/LetterSprite.h"
#include "Board/VectorLetterSprite.h"
#include "Board/WordBuildingMode.h"
#include "Kestrova/Actions/VQVectorSprite.h"
#include "platform/engine/2d/Node.h"
#include "platform/engine/2d/Sprite.h"
#include "platform/engine/base/Map.h"
#include "platform/engine/base/Vector.h"

class AlphabetView;
class VQLayerColor;

class GridSupport : public stage::Node {
 public:
  static constexpr int kGridLayerTag = 82400002;
  static constexpr int kGridLayerZ = 499;
  static constexpr int kOccupiedCaseZ = 20;
  static constexpr const char* kCasePicture = "case/case.png";
  static constexpr const char* kCaseHighlightPicture = "case/case-highlight.png";

  // A grid bound to the view (not retained), no cells yet; autoreleased.
  static GridSupport* create(AlphabetView* view);
  bool initNode(AlphabetView* view);
  ~GridSupport() override;

  // ---- Layout ----
  // A new grid layer of the window's size, then the cells.
  void initGrid();
  // The cells laid out again, all empty.
  void reset();
  void createGrid();
  bool isAlreadyInitForThisSize() const;
  // The band the lines may fill: layer height minus the keyboard line, both
  // top margins and the bottom margin.
  float getGridHeight() const;
  void showGrid(bool shown);
  // Brings the cell sprites of occupied cells up to z 20.
  void updateZOrders();

  void setPaddingBottom(float padding) { _paddingBottom = padding; }
  void setPaddingTop(float padding) { _paddingTop = padding; }
  void setPaddingTop2(float padding) { _paddingTop2 = padding; }
  void setPaddingBetweenWidth(float padding) { _paddingBetweenWidth = padding; }
  void setHideTopLeftCase(bool hide) { _hideTopLeftCase = hide; }
  void setHideTopRightCase(bool hide) { _hideTopRightCase = hide; }
  // A word ends at a line's end (default); every board view turns it off.
  void setCutWordOnEndOfLine(bool cut) { _cutWordOnEndOfLine = cut; }
  float getCaseWidth() const { return _caseWidth; }

  // ---- Cells and tiles ----
  // The nearest cell to a window point (the later of equal ones), or -1:
  // no view, no cells, or below the keyboard line on a keyboard view.
  int findBestIndex(const stage::Vec2& point) const;
  // The first cell of the nearest pair, on one line, whose cells are empty
  // or hold the tile (the earlier of equal ones), or -1.
  int findBestIndexForDigraph(LetterSprite* tile) const;
  int findBestIndexForLetter(LetterSprite* tile) const;
  // findBestIndex, or -1 when that cell is occupied.
  int findFreePlace(const stage::Vec2& point) const;
  // Snaps a dropped tile: its window position, or (-1, -1) when it is not
  // placed (a tile whose nearest cell is taken is not moved elsewhere).
  stage::Vec2 findPlaceForLetter(LetterSprite* tile);
  // Claims the best cells for a moving tile, highlighted; true while the
  // tile holds them.
  bool findPlaceForMovingLetter(LetterSprite* tile);
  void removeHighlight(LetterSprite* tile);
  // Drops the tile's highlights and takes it out of every cell.
  void removeLetter(LetterSprite* tile);
  int currentPlace(LetterSprite* tile) const;
  // False for a number that is not a cell.
  bool isPlaceEmpty(int index) const;
  // The cell's centre in grid coordinates; (-1, -1) for a number that is
  // not a cell.
  stage::Vec2 getPointForIndex(int index) const;
  void assignLetterToIndex(LetterSprite* tile, int index);
  // A two-letter tile into the cell and the next one.
  void assignPairToIndex(LetterSprite* tile, int index);
  bool isIndexEndOfLine(int index) const;

  // ---- Words ----
  // The words on the grid in cell order (a two-letter tile once); mode 1
  // keeps movable tiles only, 2 fixed ones only; the filler tile never
  // counts. Called from inside a computation, the last words.
  // (Virtual so that tests of the speech can script the words.)
  virtual stage::Vector<VectorLetterSprite*> getWords(int mode);
  // The hidden key-sized tile of "a" that fills cells which must stay
  // empty; made on first use (null when it can not be made).
  LetterSprite* getFakeLetter();

  // ---- Automatic placement ----
  // Where the next automatically placed tile goes (window coordinates), or
  // (-1, -1) when no cell follows the last occupied one.
  stage::Vec2 getNextPositionForAutoPlacement();
  void setNextIndexForAutoPlacement(int index) { _nextIndexForAutoPlacement = index; }
  // The next position leaves one empty cell (a space between words).
  void setAddSpaceForNextAutoPlacement(bool add) { _addSpaceForNextAutoPlacement = add; }
  // The first cell of the second line on grids of three lines or more, else 0.
  int getBestLineForStartingQuiz() const;
  // Puts the tile in a random empty cell, moved there at once; false when
  // no cell is empty.
  bool addToRandomLocation(LetterSprite* tile);
  // Places the groups' tiles in consecutive cells of one line, centred, one
  // empty cell between groups (a blank tile takes no cell); `fill` hides the
  // rest of that area behind the filler tile; `firstLine` counts from cell 0.
  void addToCenterAndHideCaseOnSameLine(const stage::Vector<VectorLetterSprite*>& groups, bool fill,
                                        bool firstLine);
  // Empties the filler cells and shows their cell sprites again.
  void removeHiddenCases();

  // ---- State, for the views and checks ----
  int getNbCases() const { return _nbCases; }
  const std::vector<int>& getEndOfLineIndexes() const { return _endOfLineIndexes; }
  // The tile in a cell, null when empty or not a cell.
  LetterSprite* getLetterAtIndex(int index) const;
  // The cell's sprite on the grid layer, null for a number that is not a cell.
  stage::Sprite* getCaseSprite(int index) const;
  VQLayerColor* getGridLayer() const { return _gridLayer; }
  const stage::Vector<VectorLetterSprite*>& getLastWords() const { return _words; }
  bool hasHighlight(LetterSprite* tile) const { return _highlights.contains(tile); }
  int getNextIndexForAutoPlacement() const { return _nextIndexForAutoPlacement; }
  bool getAddSpaceForNextAutoPlacement() const { return _addSpaceForNextAutoPlacement; }

 protected:
  GridSupport() = default;

 private:
  bool validIndex(int index) const { return index >= 0 && index < _nbCases; }
  // The tile's cell (or the first of its pair) by its kind, without log.
  int bestIndexFor(LetterSprite* tile) const;
  bool holdsOrEmpty(int index, LetterSprite* tile) const;
  void takeOutOfEveryCell(LetterSprite* tile);
  void putInto(LetterSprite* tile, int index);
  void hideBehindFiller(int from, int to);
  stage::Vec2 origin() const;

  bool _addSpaceForNextAutoPlacement = false;
  bool _cutWordOnEndOfLine = true;
  bool _hideTopLeftCase = true;
  bool _hideTopRightCase = true;
  bool _isComputingWords = false;
  bool _isGridBuilt = false;
  stage::Size _gridSize;
  int _nbCases = 0;
  int _nextIndexForAutoPlacement = -1;
  float _caseWidth = 0.f;
  float _paddingBetweenWidth = 0.f;
  float _paddingBottom = 0.f;
  float _paddingTop = 0.f;
  float _paddingTop2 = 0.f;
  AlphabetView* _view = nullptr;
  LetterSprite* _fakeLetter = nullptr;
  LetterBO* _fakeLetterBO = nullptr;
  std::vector<stage::Vec2> _casePositions;
  std::vector<LetterSprite*> _caseLetters;
  std::vector<int> _endOfLineIndexes;
  stage::Map<LetterSprite*, VQVectorSprite*> _highlights;
  stage::Vector<VectorLetterSprite*> _words;
  VQLayerColor* _gridLayer = nullptr;
  // The cell sprites by number (a z reorder changes the layer's child order).
  stage::Vector<stage::Sprite*> _caseSprites;
};
