/*
 * Lays out numbered cells for letter tiles, records which tile holds which cell, and reads words
 * back from that record. createGrid fills parallel lists for cell centres, cell sprites and held
 * tiles, so one index addresses all three, running left to right and top to bottom. Placement
 * methods find the nearest cell, take the tile out of its former cells and write it into the new
 * ones. Cell centres are relative to the grid layer, while tile positions also include the device
 * origin, which is subtracted on the way in and added on the way out. initGrid must run before
 * cells exist; until then searches report -1 or (-1, -1).
 */
#include "Board/GridSupport.h"

#include <algorithm>
#include <cmath>

#include "Board/AlphabetView.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Random.h"

namespace {

constexpr float kFarAway = 1e8f;
// The answer of methods that return a position but found no cell; callers must test for it before
// moving a tile there.
const stage::Vec2 kNowhere(-1.f, -1.f);

double squaredDistance(const stage::Vec2& a, const stage::Vec2& b) {
  const double dx = static_cast<double>(a.x) - static_cast<double>(b.x);
  const double dy = static_cast<double>(a.y) - static_cast<double>(b.y);
  return dx * dx + dy * dy;
}

const std::string& letterOf(const LetterSprite* tile) {
  // A static string lets the function return a reference even when there is no tile or no letter
  // record.
  static const std::string none;
  return tile != nullptr && tile->getLetterBO() != nullptr ? tile->getLetterBO()->_letter : none;
}

void logNoRecord() { stage::log("GridSupport::findBestIndexForLetter > p_letterSprite nullptr"); }

}  // namespace

GridSupport* GridSupport::create(AlphabetView* view) {
  auto* grid = new GridSupport();
  return stage::finishCreate(grid, grid->initNode(view));
}

bool GridSupport::initNode(AlphabetView* view) {
  if (!init()) return false;
  _view = view;
  _gridSize = stage::Size(0.f, 0.f);
  return true;
}

GridSupport::~GridSupport() {
  stage::safeRelease(_fakeLetter);
  stage::safeRelease(_fakeLetterBO);
  stage::safeRelease(_gridLayer);
}

stage::Vec2 GridSupport::origin() const { return VQDevice::getInstance()->getOrigin(); }

// ---- Layout ----

void GridSupport::initGrid() {
  // The old layer loses both its parent's reference and the one retained here before a new layer,
  // sized to the current window, takes its place.
  if (_gridLayer != nullptr) {
    _gridLayer->removeFromParent();
    stage::safeRelease(_gridLayer);
  }
  const stage::Size win = VQDevice::getInstance()->getWinSize();
  _gridLayer = VQLayerColor::create(stage::Color4B(255, 0, 0, 0), win.width, win.height);
  if (_gridLayer != nullptr) {
    _gridLayer->retain();
    addChild(_gridLayer, kGridLayerZ, kGridLayerTag);
  }
  _gridSize = win;
  createGrid();
}

void GridSupport::reset() { createGrid(); }

void GridSupport::createGrid() {
  // A rebuild forgets every placement: the tiles themselves are not touched, but none of them
  // holds a cell afterwards and must be placed again.
  _casePositions.clear();
  _caseLetters.clear();
  _endOfLineIndexes.clear();
  _caseSprites.clear();
  _highlights.clear();
  _nbCases = 0;
  _nextIndexForAutoPlacement = -1;
  if (_gridLayer != nullptr) {
    // The layer's own rectangle goes too: the grid draws only its cells.
    for (stage::Node* child : _gridLayer->getChildren()) child->stopAllActions();
    _gridLayer->removeAllChildren();
  }
  _isGridBuilt = true;
  if (_view == nullptr || _gridLayer == nullptr) return;

  const float K = static_cast<float>(_view->getMinYForLetters());
  const float scale = _view->getLetterScale();
  stage::Sprite* probe = stage::Sprite::create(kCasePicture);
  if (probe == nullptr) {
    stage::log("GridSupport::createGrid: no cell picture %s", kCasePicture);
    return;
  }
  const float c = probe->getContentSize().width * scale;
  const float d = probe->getContentSize().height * scale;
  _caseWidth = c;
  const float W = _gridLayer->getContentSize().width;
  const float Hl = _gridLayer->getContentSize().height;
  const float e = _paddingBetweenWidth;
  const float A = _paddingTop + _paddingTop2;
  if (c + e <= 0.f || d <= 0.f) return;

  // As many columns as fit with the minimum gap e; the width left over may widen the gap. With W
  // 280, c 90 and e 5, n is 2, the remaining 90 is split into 3 parts, m becomes 30 and the step o
  // is 120.
  const int n = std::max(0, static_cast<int>(W / (c + e)));
  const float m = std::max((W - (c + e) * static_cast<float>(n)) / static_cast<float>(n + 1), e);
  const float o = c + m;
  const float H = Hl - K - A - _paddingBottom;
  // Whole lines only, with the remaining height shared above, between and below them. With H 480
  // and d 90, L is 5 and h is 30 / 6 = 5.
  const int L = std::max(0, static_cast<int>(std::floor(H / d)));
  const float h = (H - d * static_cast<float>(L)) / static_cast<float>(L + 1);

  // Cells under the top menus: t on the first line, and on the second line
  // too when the left menu reaches below the first line. One number t for
  // skipping, counting and numbering keeps the numbers consecutive.
  int t = 1;
  bool secondLineAffected = false;
  if (_hideTopLeftCase) {
    const stage::Size menu = _view->menuLeftSize();
    t = o < 0.85f * menu.width ? 2 : 1;
    // The right-hand side is the distance from the layer's top to the top edge of the second line.
    // With A 20, h 5 and d 90 it is 120, so a menu 120 high (129.6 after the factor) affects that
    // line.
    secondLineAffected = 1.08f * menu.height > A + h + d + h;
  }
  auto hidden = [&](int line, int column) {
    if (line != 0 && !(line == 1 && secondLineAffected)) return false;
    return (_hideTopLeftCase && column < t) || (_hideTopRightCase && column >= n - t);
  };

  int number = 0;
  for (int i = 0; i < L; ++i) {
    for (int j = 0; j < n; ++j) {
      if (hidden(i, j)) continue;
      const stage::Vec2 centre((W - o * static_cast<float>(n)) / 2.f + c / 2.f + m + o * static_cast<float>(j),
                               Hl - d / 2.f - (d + h) * static_cast<float>(i) - h - A);
      // Position, sprite and child tag all receive the same number, and skipped cells receive
      // none, so the lists stay aligned.
      _casePositions.push_back(centre);
      stage::Sprite* cell = stage::Sprite::create(kCasePicture);
      cell->setScale(scale);
      cell->setPosition(centre);
      _gridLayer->addChild(cell, 0, number);
      _caseSprites.pushBack(cell);
      ++number;
    }
    // Holds the index of the line's last cell: three full lines of four cells give 3, 7 and 11.
    // Word cutting, pair placement and centring all derive line limits from this list.
    _endOfLineIndexes.push_back(number - 1);
  }
  _nbCases = number;
  _caseLetters.assign(static_cast<size_t>(_nbCases), nullptr);
}

bool GridSupport::isAlreadyInitForThisSize() const {
  const stage::Size win = VQDevice::getInstance()->getWinSize();
  return _isGridBuilt && win.width == _gridSize.width && win.height == _gridSize.height;
}

float GridSupport::getGridHeight() const {
  if (_gridLayer == nullptr) return 0.f;
  const float K = _view != nullptr ? static_cast<float>(_view->getMinYForLetters()) : 0.f;
  return _gridLayer->getContentSize().height - K - _paddingTop - _paddingTop2 - _paddingBottom;
}

void GridSupport::showGrid(bool shown) {
  if (_gridLayer != nullptr) _gridLayer->setVisible(shown);
}

void GridSupport::updateZOrders() {
  if (_gridLayer == nullptr) return;
  for (int i = 0; i < _nbCases; ++i) {
    stage::Sprite* cell = getCaseSprite(i);
    // Only visible cells that hold a tile are raised; cells hidden behind the filler keep their
    // order. Nothing is lowered again here.
    if (cell != nullptr && _caseLetters[static_cast<size_t>(i)] != nullptr && cell->isVisible()) {
      _gridLayer->reorderChild(cell, kOccupiedCaseZ);
    }
  }
}

// ---- Cells and tiles ----

int GridSupport::findBestIndex(const stage::Vec2& point) const {
  if (_view == nullptr) return -1;
  const stage::Vec2 q = point - origin();
  // Only in a keyboard alphabet view is a point below the letter area refused; in other views it
  // still gets its nearest cell. Occupied cells count too, so callers must check the result.
  if (q.y < static_cast<float>(_view->getMinYForLetters()) && _view->isKeyboardAlphabetView()) return -1;
  if (_nbCases <= 0) return -1;
  double best = static_cast<double>(kFarAway) * kFarAway;
  int index = -1;
  for (int i = 0; i < _nbCases; ++i) {
    const double distance = squaredDistance(q, _casePositions[static_cast<size_t>(i)]);
    if (distance <= best) {  // of equal distances the later cell wins
      best = distance;
      index = i;
    }
  }
  return index;
}

// Rates each pair of neighbouring cells by the point halfway between them: centres at x 95 and 215
// are compared at 155. A pair may not straddle two lines, and both cells must be empty or already
// held by this tile. The result is the left cell, or -1.
int GridSupport::findBestIndexForDigraph(LetterSprite* tile) const {
  if (tile == nullptr || _view == nullptr) return -1;
  const stage::Vec2 q = tile->getPosition() - origin();
  const int characters = VQHelp::numberOfLetter(letterOf(tile));
  if (q.y < static_cast<float>(_view->getMinYForLetters()) || _nbCases < characters) return -1;
  double best = static_cast<double>(kFarAway) * kFarAway;
  int index = -1;
  // The second bound keeps i + 1 inside the grid even when the letter counts as a single
  // character.
  for (int i = 0; i <= _nbCases - characters && i + 1 < _nbCases; ++i) {
    if (isIndexEndOfLine(i)) continue;
    const stage::Vec2& first = _casePositions[static_cast<size_t>(i)];
    const stage::Vec2& second = _casePositions[static_cast<size_t>(i + 1)];
    const stage::Vec2 pair(first.x + (second.x - first.x) * 0.5f, first.y);
    const double distance = squaredDistance(q, pair);
    if (distance < best && holdsOrEmpty(i, tile) && holdsOrEmpty(i + 1, tile)) {
      best = distance;
      index = i;
    }
  }
  return index;
}

int GridSupport::bestIndexFor(LetterSprite* tile) const {
  return tile->isDigraph() ? findBestIndexForDigraph(tile) : findBestIndex(tile->getPosition());
}

int GridSupport::findBestIndexForLetter(LetterSprite* tile) const {
  if (tile == nullptr || tile->getLetterBO() == nullptr) {
    logNoRecord();
    return -1;
  }
  return bestIndexFor(tile);
}

// Looks at the nearest cell only: when that one is taken the answer is -1, not the next free cell.
int GridSupport::findFreePlace(const stage::Vec2& point) const {
  const int index = findBestIndex(point);
  return isPlaceEmpty(index) ? index : -1;
}

stage::Vec2 GridSupport::findPlaceForLetter(LetterSprite* tile) {
  if (tile == nullptr) return kNowhere;
  if (tile->getLetterBO() == nullptr) {
    logNoRecord();
    return kNowhere;
  }
  const int a = bestIndexFor(tile);
  const bool pair = tile->isDigraph();
  // A refused tile keeps its present cells and highlight, because this test comes before anything
  // is changed. Cells the tile already holds count as free for it.
  if (!validIndex(a) || !holdsOrEmpty(a, tile) || (pair && (!validIndex(a + 1) || !holdsOrEmpty(a + 1, tile)))) {
    return kNowhere;
  }
  removeHighlight(tile);
  // Must come before putInto, since it clears each cell holding this tile and would wipe the new
  // entry as well.
  takeOutOfEveryCell(tile);
  putInto(tile, a);
  stage::Vec2 centre = _casePositions[static_cast<size_t>(a)];
  if (pair) {
    putInto(tile, a + 1);
    centre.x = (centre.x + _casePositions[static_cast<size_t>(a + 1)].x) / 2.f;
  }
  // Only the position is returned, the middle of both cells for a pair; moving the tile there is
  // left to the caller.
  return origin() + centre;
}

// Reserves and highlights the cell under a tile. Unlike findPlaceForLetter, a failure here also
// takes the tile out of its former cells and removes its marks.
bool GridSupport::findPlaceForMovingLetter(LetterSprite* tile) {
  if (tile == nullptr) return false;
  if (tile->getLetterBO() == nullptr) {
    logNoRecord();
    removeLetter(tile);
    return false;
  }
  const int a = bestIndexFor(tile);
  const bool pair = tile->isDigraph();
  if (!validIndex(a) || (pair && !validIndex(a + 1))) {
    removeLetter(tile);
    return false;
  }
  LetterSprite* held = _caseLetters[static_cast<size_t>(a)];
  if (held != nullptr) {
    // The tile already holds its place, so the existing marks stay and are not built again.
    if (held == tile && (!pair || _caseLetters[static_cast<size_t>(a + 1)] == tile)) return true;
    removeLetter(tile);
    return false;
  }
  removeLetter(tile);
  putInto(tile, a);
  // No check for another tile in a + 1 is needed: findBestIndexForDigraph offers only pairs whose
  // two cells are empty or held by this tile.
  if (pair) putInto(tile, a + 1);
  stage::Vector<stage::Sprite*> marks;
  for (int index : {a, pair ? a + 1 : -1}) {
    if (index < 0 || _gridLayer == nullptr) continue;
    stage::Sprite* mark = stage::Sprite::create(kCaseHighlightPicture);
    if (mark == nullptr) continue;
    mark->setScale(_view != nullptr ? _view->getLetterScale() : 1.f);
    mark->setPosition(_casePositions[static_cast<size_t>(index)]);
    _gridLayer->addChild(mark, 0);
    marks.pushBack(mark);
  }
  // The marks are kept under their tile so that removeHighlight can later take exactly these
  // sprites off the layer.
  if (VQVectorSprite* box = VQVectorSprite::create(marks)) _highlights.insert(tile, box);
  return true;
}

void GridSupport::removeHighlight(LetterSprite* tile) {
  if (tile == nullptr || !_highlights.contains(tile)) return;
  VQVectorSprite* box = _highlights.at(tile);
  // Erasing the map entry drops the map's reference, so the box is retained until its marks have
  // been removed.
  box->retain();
  _highlights.erase(tile);
  for (stage::Sprite* mark : box->sprites) {
    mark->stopAllActions();
    mark->removeFromParent();
  }
  box->release();
}

void GridSupport::removeLetter(LetterSprite* tile) {
  if (tile == nullptr) return;
  removeHighlight(tile);
  takeOutOfEveryCell(tile);
}

int GridSupport::currentPlace(LetterSprite* tile) const {
  if (tile == nullptr) return -1;
  for (int i = 0; i < _nbCases; ++i) {
    // For a pair this is the left cell, the first one met.
    if (_caseLetters[static_cast<size_t>(i)] == tile) return i;
  }
  return -1;
}

bool GridSupport::isPlaceEmpty(int index) const {
  return validIndex(index) && _caseLetters[static_cast<size_t>(index)] == nullptr;
}

stage::Vec2 GridSupport::getPointForIndex(int index) const {
  // Relative to the grid layer, without the device origin that findPlaceForLetter adds.
  return validIndex(index) ? _casePositions[static_cast<size_t>(index)] : kNowhere;
}

void GridSupport::assignLetterToIndex(LetterSprite* tile, int index) {
  if (tile == nullptr) return;
  // The tile leaves its old cells even when the index turns out to be invalid, and a tile already
  // in the target cell is replaced without notice. assignPairToIndex checks its indexes first and
  // then leaves the tile where it was.
  removeLetter(tile);
  putInto(tile, index);
}

void GridSupport::assignPairToIndex(LetterSprite* tile, int index) {
  if (tile == nullptr || !validIndex(index) || !validIndex(index + 1)) return;
  removeLetter(tile);
  putInto(tile, index);
  putInto(tile, index + 1);
}

bool GridSupport::isIndexEndOfLine(int index) const {
  return std::find(_endOfLineIndexes.begin(), _endOfLineIndexes.end(), index) != _endOfLineIndexes.end();
}

LetterSprite* GridSupport::getLetterAtIndex(int index) const {
  return validIndex(index) ? _caseLetters[static_cast<size_t>(index)] : nullptr;
}

stage::Sprite* GridSupport::getCaseSprite(int index) const {
  return index >= 0 && static_cast<size_t>(index) < _caseSprites.size() ? _caseSprites.at(static_cast<size_t>(index))
                                                                        : nullptr;
}

bool GridSupport::holdsOrEmpty(int index, LetterSprite* tile) const {
  if (!validIndex(index)) return false;
  LetterSprite* held = _caseLetters[static_cast<size_t>(index)];
  return held == nullptr || held == tile;
}

void GridSupport::takeOutOfEveryCell(LetterSprite* tile) {
  for (LetterSprite*& held : _caseLetters) {
    if (held == tile) held = nullptr;
  }
}

void GridSupport::putInto(LetterSprite* tile, int index) {
  // Stores a bare pointer without retaining the tile, so a tile must be taken out with
  // removeLetter before it is destroyed.
  if (validIndex(index)) _caseLetters[static_cast<size_t>(index)] = tile;
}

// ---- Words ----

stage::Vector<VectorLetterSprite*> GridSupport::getWords(int mode) {
  // A call made while words are being collected gets the last finished result instead of starting
  // a second pass.
  if (_isComputingWords) return _words;
  _isComputingWords = true;
  stage::Vector<VectorLetterSprite*> words;
  stage::Vector<LetterSprite*> word;
  bool inWord = false;
  auto endWord = [&]() {
    if (!inWord) return;
    words.pushBack(VectorLetterSprite::createVector(word));
    word.clear();
    inWord = false;
  };
  for (int i = 0; i < _nbCases; ++i) {
    LetterSprite* tile = _caseLetters[static_cast<size_t>(i)];
    if (tile == nullptr) {
      endWord();
      continue;
    }
    if ((mode == kWordBuildingMovableTiles && !tile->getCanBeMoved()) ||
        (mode == kWordBuildingFixedTiles && tile->getCanBeMoved()) || tile == _fakeLetter) {
      // A filtered tile is stepped over without ending the word, so the letters on either side of
      // it join; only an empty cell or a line's end separates words.
      continue;
    }
    inWord = true;
    if (word.empty() || word.back() != tile) word.pushBack(tile);  // a pair's second cell
    if (tile->getLetterBO() == nullptr) continue;
    if (!isIndexEndOfLine(i) || !_cutWordOnEndOfLine) continue;
    LetterSprite* next = getLetterAtIndex(i + 1);
    if (letterOf(tile) == "-" && next != nullptr && letterOf(next) == "-") {
      // A word broken with a hyphen at the line's end goes on, one hyphen kept.
      word.popBack();
      LetterSprite* before = getLetterAtIndex(i - 1);
      if (before != nullptr && letterOf(before) == "-" && !word.empty()) word.popBack();
    } else {
      endWord();
    }
  }
  endWord();
  _words = words;
  _isComputingWords = false;
  return words;
}

LetterSprite* GridSupport::getFakeLetter() {
  // Created on first use and then shared: the same sprite is entered in many cells, and other
  // methods recognise a filler cell by comparing with this pointer.
  if (_fakeLetter == nullptr) {
    if (_fakeLetterBO == nullptr) stage::safeAssign(_fakeLetterBO, LetterBO::create("a", ""));
    const int size = _view != nullptr ? _view->getAlphabetLetterSize() : 80;
    stage::safeAssign(_fakeLetter, LetterSprite::createWithLetter(_fakeLetterBO, 1.f, size));
  }
  return _fakeLetter;
}

// ---- Automatic placement ----

stage::Vec2 GridSupport::getNextPositionForAutoPlacement() {
  // The remembered cell is offered again as long as it is empty, so repeated calls without placing
  // a tile give the same position.
  if (isPlaceEmpty(_nextIndexForAutoPlacement)) {
    _addSpaceForNextAutoPlacement = false;
    return origin() + _casePositions[static_cast<size_t>(_nextIndexForAutoPlacement)];
  }
  int last = -1;
  for (int i = 0; i < _nbCases; ++i) {
    if (_caseLetters[static_cast<size_t>(i)] != nullptr) last = i;
  }
  // Counts from the last occupied cell, leaving one cell empty when a space is wanted: after cell
  // 4 the next is 5, or 6 with the space. On failure the request for a space stays set.
  const int k = _addSpaceForNextAutoPlacement ? last + 1 : last;
  if (k < _nbCases - 1) {
    _addSpaceForNextAutoPlacement = false;
    _nextIndexForAutoPlacement = k + 1;
    return origin() + _casePositions[static_cast<size_t>(k + 1)];
  }
  return kNowhere;
}

int GridSupport::getBestLineForStartingQuiz() const {
  if (_endOfLineIndexes.size() < 3) return 0;
  // The value is a cell index, not a line number: with line ends 3, 7 and 11 it is 4, the first
  // cell of the second line. Grids of fewer than three lines start at 0.
  return _endOfLineIndexes.front() + 1;
}

bool GridSupport::addToRandomLocation(LetterSprite* tile) {
  std::vector<int> empty;
  for (int i = 0; i < _nbCases; ++i) {
    if (_caseLetters[static_cast<size_t>(i)] == nullptr) empty.push_back(i);
  }
  // Runs after the empty cells were collected, so the tile's former cell is not among the choices.
  // A full grid still costs the tile its place.
  removeLetter(tile);
  if (empty.empty() || tile == nullptr) {
    if (empty.empty()) stage::log("ERROR - gridSupprot - addToRandomLocation - can't find a free location");
    return false;
  }
  // As rand() / 2^31 in single precision, over n - 1: the last empty cell is
  // taken only when it is the only one (or r rounds to 1).
  const float r = static_cast<float>(stage::Random::get().nextInt(0, 0x7fffffff)) * (1.f / 2147483648.f);
  const int n = static_cast<int>(empty.size());
  const int k = std::clamp(static_cast<int>(r * static_cast<float>(n - 1)), 0, n - 1);
  const int index = empty[static_cast<size_t>(k)];
  putInto(tile, index);
  tile->setPosition(origin() + _casePositions[static_cast<size_t>(index)]);
  return true;
}

void GridSupport::hideBehindFiller(int from, int to) {
  LetterSprite* filler = getFakeLetter();
  if (filler == nullptr) return;
  // Both ends are included. The filler makes the cells count as occupied, which keeps placement
  // out of them, and their pictures are hidden.
  for (int i = std::max(from, 0); i <= to && i < _nbCases; ++i) {
    putInto(filler, i);
    if (stage::Sprite* cell = getCaseSprite(i)) cell->setVisible(false);
  }
}

void GridSupport::addToCenterAndHideCaseOnSameLine(const stage::Vector<VectorLetterSprite*>& groups, bool fill,
                                                   bool firstLine) {
  if (_nbCases <= 0 || _endOfLineIndexes.empty()) {
    stage::log("error words to long to scramble it");
    return;
  }
  // One cell for each tile plus one empty cell between groups: groups of 3 and 2 tiles need 6.
  int need = static_cast<int>(groups.size()) - 1;
  for (VectorLetterSprite* group : groups) need += static_cast<int>(group->_letters.size());
  const std::vector<int>& E = _endOfLineIndexes;
  // The middle line, or higher when the cells from its start to the grid's
  // end are too few; a grid of one line uses that line.
  int k = std::max(static_cast<int>(E.size()) / 2, 1);
  // k counts lines from 1, so c is the first cell of line k and b, below, the first cell after it.
  // With line ends 4, 9, 14 and 19, k is 2, c is 5 and b is 10.
  int c = k >= 2 ? E[static_cast<size_t>(k - 2)] + 1 : 0;
  while (k >= 2 && _nbCases - c < need) {
    --k;
    c = k >= 2 ? E[static_cast<size_t>(k - 2)] + 1 : 0;
  }
  const int b = E[static_cast<size_t>(k - 1)] + 1;
  const int d = b - c;
  const int f = firstLine ? 0 : c;
  // Centres the groups when they fit on one line, else starts at its first cell and runs on. With
  // c 5, d 5 and need 3, s is 5 + 2 / 2 = 6, and the filler takes cell 5.
  int s = d >= need ? f + (d - need) / 2 : f;
  if (fill && f < s) hideBehindFiller(f, s - 1);
  for (VectorLetterSprite* group : groups) {
    for (LetterSprite* tile : group->_letters) {
      if (letterOf(tile) == " ") continue;
      if (s >= _nbCases) {
        stage::log("error words to long to scramble it");
        return;
      }
      tile->setPosition(origin() + _casePositions[static_cast<size_t>(s)]);
      // Does not clear a former cell of the tile, so the tiles should not be standing in the grid
      // already.
      putInto(tile, s);
      ++s;
      if (s >= _nbCases) {
        stage::log("error words to long to scramble it");
        return;
      }
    }
    ++s;
  }
  // s has also passed the gap after the last group, so s - 1 is the first cell behind the letters.
  // Letters in 6 to 8 leave s at 10, and with b 10 cell 9 is filled.
  if (fill && d >= need && s <= b) hideBehindFiller(s - 1, b - 1);
}

void GridSupport::removeHiddenCases() {
  // Reads the field instead of calling getFakeLetter, which would create a filler just to find
  // that no cell holds it.
  if (_fakeLetter == nullptr) return;
  for (int i = 0; i < _nbCases; ++i) {
    if (_caseLetters[static_cast<size_t>(i)] != _fakeLetter) continue;
    _caseLetters[static_cast<size_t>(i)] = nullptr;
    if (stage::Sprite* cell = getCaseSprite(i)) cell->setVisible(true);
  }
}
