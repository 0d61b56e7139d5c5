/*
 * Puts the asked word on the quiz board as fixed tiles and fits the inherited quiz flow around
 * them. Both kinds of tile share _lettersSpritesAdded, and getCanBeMoved() tells them apart: false
 * for a model tile, true for one the child placed. The display and restart overrides run the
 * QuizView version first and then adjust its result, while the tile events and the word-completed
 * step do their own part first, because the QuizView code they call goes on to check or celebrate.
 * The practice settings are fetched from TTSModel on each call, so no copy here can go stale.
 */
#include "Quiz/Views/PracticeView.h"

#include <vector>

#include "App/AppConstants.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizPlayData.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/actions/ActionEase.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Log.h"

namespace {
constexpr float kPopInDelay = 1.f;
constexpr float kPopInSeconds = 0.2f;
}  // namespace

PracticeView* PracticeView::create() {
  auto* view = new PracticeView();
  return stage::finishCreate(view, view->initPracticeView());
}

// initQuizView sets the view mode to 1, so the value 3 must come after it. With _helpShown false,
// startQuizDelay starts the run directly instead of waiting for hideHelp.
bool PracticeView::initPracticeView() {
  if (!initQuizView()) return false;
  _viewMode = 3;
  _helpShown = false;
  return true;
}

int PracticeView::getLetterTypeForModel() const {
  return TTSModel::getInstance()->getHeavyProcessIntVQSetting("letterCaseInPractice");
}

bool PracticeView::isShowingOnlyNeededLetters() const {
  return TTSModel::getInstance()->getHeavyProcessIntVQSetting("showOnlyNeededLettersInPractice") == 1;
}

// Setting 1 keeps the letter's own case and takes only the style from the user's type: with a
// cursive user type "A" gives kLetterCapitalCursive, and with a plain one kLetterCapital. Settings
// 2 to 5 force one type whatever the letter is, and other values, 0 included, follow the user.
int PracticeView::modelTileType(const std::string& letter) const {
  const int user = TTSModel::getInstance()->getLetterType();
  switch (getLetterTypeForModel()) {
    case 1: {
      const bool cursive = user == kLetterLowerCursive || user == kLetterCapitalCursive;
      if (!VQHelp::isLower(letter)) return cursive ? kLetterCapitalCursive : kLetterCapital;
      return cursive ? kLetterLowerCursive : kLetterLowerCase;
    }
    case 2: return kLetterCapital;
    case 3: return kLetterLowerCase;
    case 4: return kLetterCapitalCursive;
    case 5: return kLetterLowerCursive;
    default: return user;
  }
}

// ---- The word's model tiles ----

void PracticeView::showLetters(float delay) {
  QuizView::showLetters(delay);
  if (!isAsking()) return;
  GridSupport* grid = getGridSupport();
  if (grid != nullptr) grid->removeHiddenCases();
  if (stage::Layer* board = getBoard()) board->setVisible(true);
  if (_quizPlayData == nullptr) return;
  const std::string word = _quizPlayData->getCurrentWord();
  if (word.empty() || grid == nullptr || _lettersLayer == nullptr) return;
  // A word shown again (a redraw, a letter size) replaces its model tiles.
  const stage::Vector<LetterSprite*> before = _lettersSpritesAdded;
  // Walks a copy because removeTile erases from _lettersSpritesAdded; movable tiles stay on the
  // board.
  for (LetterSprite* tile : before) {
    if (!tile->getCanBeMoved()) removeTile(tile);
  }
  stage::Vector<VectorLetterSprite*> groups;
  stage::Vector<LetterSprite*> group;
  stage::Vector<LetterSprite*> shown;
  const std::vector<std::string> letters = VQHelp::lettersOfWord(word);
  for (size_t i = 0; i < letters.size(); ++i) {
    const std::string& letter = letters[i];
    const bool last = i + 1 == letters.size();
    if (letter != " ") {
      LetterBO* record = getLetterBO(letter);
      if (record == nullptr) stage::log("\n## VQERROR::PracticeView::showLetters: no letter record for %s", letter.c_str());
      LetterSprite* tile = LetterSprite::createWithLetterBGSwitch(record, _letterScale, _tileSize, true);
      if (tile != nullptr) {
        tile->setLetterType(modelTileType(letter));
        tile->setScale(_letterScale);
        _lettersLayer->addChild(tile, _letterZOrder++);
        _lettersSpritesAdded.pushBack(tile);
        tile->setVisible(false);
        tile->setCanBeMoved(false);
        group.pushBack(tile);
        shown.pushBack(tile);
      }
    }
    // A space or the last letter closes a group, so "ice cream" gives one group of 3 tiles and one
    // of 5. The space itself gets no tile.
    if (letter == " " || last) {
      if (VectorLetterSprite* closed = VectorLetterSprite::createVector(group)) groups.pushBack(closed);
      group.clear();
    }
  }
  grid->addToCenterAndHideCaseOnSameLine(groups, true, true);
  for (LetterSprite* tile : shown) {
    // The scale is read after the grid has placed the tile, so the pop-in ends at the size the
    // tile has then. The whole appearance takes 1.2 s.
    const float scale = tile->getScale();
    tile->setScale(0.f);
    tile->setVisible(true);
    tile->runAction(stage::Sequence::create(stage::DelayTime::create(kPopInDelay),
                                            stage::EaseOut::create(stage::ScaleTo::create(kPopInSeconds, scale), 0.2f)));
  }
}

// The extra retain keeps the tile alive while the grid, the list and the parent let go of it;
// without it, the calls after the last release would use a freed object.
void PracticeView::removeTile(LetterSprite* tile) {
  if (tile == nullptr) return;
  tile->retain();
  if (_grid != nullptr) _grid->removeLetter(tile);
  _lettersSpritesAdded.eraseObject(tile);
  tile->stopAllActions();
  tile->removeFromParent();
  tile->release();
}

// ---- Keys and checking ----

void PracticeView::updateShowLetter() {
  // The quiz's own rule may fade keys first. Passing false for fromSettings makes
  // showOnlyLettersInWord use the case rule given here instead of the quiz setting.
  QuizView::updateShowLetter();
  if (isShowingOnlyNeededLetters()) {
    showOnlyLettersInWord(false, getLetterTypeForModel() == 1);
  } else {
    showAllLettersInWord();
  }
}

bool PracticeView::shouldCheckCapitalization() { return getLetterTypeForModel() == 1; }

// If the fixed tiles were counted, the model would be read as part of the child's answer.
stage::Vector<VectorLetterSprite*> PracticeView::getWordsToCheck() { return getCurrentWordsWithoutNotMovableLetters(); }

// A null tile leaves the mode as it was.
void PracticeView::useModeOf(LetterSprite* tile) {
  if (tile == nullptr) return;
  _wordBuildingMode = tile->getCanBeMoved() ? kWordBuildingMovableTiles : kWordBuildingFixedTiles;
}

void PracticeView::letterHasBeenTouched(LetterSprite* tile) {
  useModeOf(tile);
  QuizView::letterHasBeenTouched(tile);
}

void PracticeView::letterHasMovedAndBatchFinishAndMovingFast(LetterSprite* tile, bool batchFinished, bool fast) {
  useModeOf(tile);
  QuizView::letterHasMovedAndBatchFinishAndMovingFast(tile, batchFinished, fast);
}

// The mode must be set before the call, since QuizView checks the word inside it.
void PracticeView::letterHasEndedMoving(LetterSprite* tile, bool speak, bool removed, VectorLetterSprite* moved) {
  useModeOf(tile);
  QuizView::letterHasEndedMoving(tile, speak, removed, moved);
}

// ---- The run ----

void PracticeView::prepareQuizForRestart() {
  QuizView::prepareQuizForRestart();
  updateShowLetter();
}

void PracticeView::startQuizNow() {
  QuizView::startQuizNow();
  updateShowLetter();
}

// Fades the keys for whatever word is current once the sequence has been stopped.
void PracticeView::stopWordCompletedSequence() {
  QuizView::stopWordCompletedSequence();
  updateShowLetter();
}

void PracticeView::startWordCompletedSequence() {
  if (!isAsking() || _leaving) return;
  // The copy keeps the loop valid if sending a tile back changes the list.
  const stage::Vector<LetterSprite*> tiles = _lettersSpritesAdded;
  for (LetterSprite* tile : tiles) {
    if (!tile->getCanBeMoved()) removeLetterAndMoveBack(tile, false);
  }
  QuizView::startWordCompletedSequence();
}

void PracticeView::modelChanged(const std::string& name) {
  QuizView::modelChanged(name);
  using namespace AppConstants;
  if (name == TTSNOTIF_LETTER_SIZE) {
    showLetters(0.f);
  } else if (name == TTSNOTIF_LETTER_TYPE) {
    updateShowLetter();
    // With setting 0 the model follows the user's type, so the tiles on the board are re-cased
    // too, the child's included.
    if (getLetterTypeForModel() == 0) {
      const int user = TTSModel::getInstance()->getLetterType();
      for (LetterSprite* tile : _lettersSpritesAdded) tile->setLetterType(user);
    }
  }
}

// The run is told of the exit before the board is emptied. Tiles still on their way out are then
// hidden, so none is seen during the change of screen.
void PracticeView::backHome() {
  if (_leaving) return;
  if (_quizPlayData != nullptr) _quizPlayData->willExitFromQuiz();
  removeAllLetters(false);
  hideLettersBeingRemovedImmediatly();
  QuizView::backHome();
}
