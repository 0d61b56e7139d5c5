/*
 * Runs each word as a chain of delayed steps over one shared list of tiles, _lettersSpritesAdded.
 * showLetters clears the last word, builds blank tiles and starts a trigger action; the trigger
 * schedules doScramble, which starts the motion and schedules setScrambledLettersType. That last
 * step sets _scrambleDone, which the answer check waits for. A new layout and leaving the view
 * both go through cancelScramble first, so that no step of an abandoned word runs later.
 */
#include "Quiz/Views/ScrambledView.h"

#include <cmath>
#include <vector>

#include "App/AppConstants.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizPlayData.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/actions/ActionEase.h"
#include "platform/engine/actions/ActionGeometry.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/base/Random.h"

namespace {
constexpr const char* kDoScrambleKey = "doScramble";
constexpr const char* kLettersTypeKey = "setScrambledLettersType";
constexpr float kPopInSeconds = 0.2f;
constexpr float kShakeSeconds = 0.25f;
constexpr float kFlightSeconds = 0.4f;

float random01() { return static_cast<float>(stage::Random::get().nextDouble()); }
// A control point's shift: -200 to +200 design units.
float controlShift() { return (random01() * 4000.f - 2000.f) / 10.f; }
}  // namespace

ScrambledView* ScrambledView::create() {
  auto* view = new ScrambledView();
  return stage::finishCreate(view, view->initScrambledView());
}

bool ScrambledView::initScrambledView() {
  if (!initQuizView()) return false;
  _scrambleDone = false;
  _showAlphabet = false;
  _allowToRemoveLetters = false;
  _viewMode = 2;
  return true;
}

// The pending step is the tagged action, the scheduled scramble or the scheduled letters,
// depending on how far the word has got, so all three are stopped. Actions running on the tiles
// themselves are not touched here; showLetters stops those tile by tile.
void ScrambledView::cancelScramble() {
  stopActionByTag(kScrambleActionTag);
  unschedule(kDoScrambleKey);
  unschedule(kLettersTypeKey);
}

// ---- Laying out ----

void ScrambledView::showLetters(float) {
  if (!isAsking()) {
    keepHiddenOutsideAsking();
    return;
  }
  // A new layout cancels everything of the last one still pending, so no
  // earlier scramble shows this word's letters before its own.
  cancelScramble();
  _scrambling = true;
  GridSupport* grid = getGridSupport();
  const stage::Vector<LetterSprite*> old = _lettersSpritesAdded;
  for (LetterSprite* tile : old) {
    // Out of its cell first: the grid does not own its tiles.
    if (grid != nullptr) grid->removeLetter(tile);
    tile->stopAllActions();
    tile->removeFromParent();
  }
  _lettersSpritesAdded.clear();
  _currentWords.clear();
  _previousWords.clear();
  stage::Layer* board = getBoard();
  if (board == nullptr) {
    stage::log("  > aborted: no board.");
    return;
  }
  board->setVisible(true);
  _scrambleDone = false;
  if (_quizPlayData == nullptr || grid == nullptr || _lettersLayer == nullptr) return;
  const std::vector<std::string> letters = VQHelp::lettersOfWord(_quizPlayData->getCurrentWord());
  if (letters.empty()) return;
  stage::Vector<VectorLetterSprite*> groups;
  stage::Vector<LetterSprite*> group;
  for (size_t i = 0; i < letters.size(); ++i) {
    const std::string& letter = letters[i];
    const bool last = i + 1 == letters.size();
    if (!letter.empty() && letter != " ") {
      LetterBO* record = getLetterBO(letter);
      if (record == nullptr) stage::log("\n## VQERROR::ScrambledView::showLetters: no letter record for %s", letter.c_str());
      LetterSprite* tile = LetterSprite::createWithLetterBGSwitch(record, _letterScale, _tileSize, true);
      if (tile != nullptr) {
        tile->setScale(_letterScale);
        tile->setLetterType(kLetterNone);
        _lettersLayer->addChild(tile, _letterZOrder++);
        _lettersSpritesAdded.pushBack(tile);
        tile->setVisible(false);
        group.pushBack(tile);
      }
    }
    // A space or the end of the word closes a group: "ab cd" gives {a, b} at the space and {c, d}
    // at the last letter. The tile is added above first, so that the last letter is still in its
    // group.
    if (letter == " " || last) {
      if (VectorLetterSprite* closed = VectorLetterSprite::createVector(group)) groups.pushBack(closed);
      group.clear();
    }
  }
  grid->removeHiddenCases();
  grid->stopAllActions();
  grid->unscheduleAllCallbacks();
  grid->addToCenterAndHideCaseOnSameLine(groups, false, false);
  for (LetterSprite* tile : _lettersSpritesAdded) {
    // Read after the grid has placed the tiles, so the pop-in ends at the scale they have then.
    const float scale = tile->getScale();
    tile->setScale(0.f);
    tile->setVisible(true);
    tile->runAction(stage::Sequence::create(stage::DelayTime::create(kPopInDelay),
                                            stage::EaseOut::create(stage::ScaleTo::create(kPopInSeconds, scale), 0.2f)));
  }
  stage::Action* trigger = stage::Sequence::create(stage::DelayTime::create(kTriggerDelay), stage::CallFunc::create([this] {
    unschedule(kDoScrambleKey);
    scheduleOnce([this](float dt) { doScramble(dt); }, kScrambleDelay, kDoScrambleKey);
  }));
  trigger->setTag(kScrambleActionTag);
  runAction(trigger);
}

// ---- Scrambling ----

void ScrambledView::doScramble(float) { scrambledLetters(); }

void ScrambledView::scrambledLetters() {
  // Only one reveal may be pending. The motion below lasts 0.25 + 0.25 + 0.4 = 0.9 s, so the 0.95
  // s delay lets the tiles land first; a longer phase needs a longer kLettersDelay.
  unschedule(kLettersTypeKey);
  scheduleOnce([this](float dt) { setScrambledLettersType(dt); }, kLettersDelay, kLettersTypeKey);
  GridSupport* grid = getGridSupport();
  const float width = VQDevice::getInstance()->sizeWidth();
  // Shakes reach from a sixth to a quarter of the width: at 1024 units a is 170 and b is 256, and
  // a random value of 0.5 gives trunc(0.5 * 86 + 170) = 213.
  const float a = std::trunc(width / 6.f);
  const float b = std::trunc(width / 4.f);
  // Shakes alternate sides from tile to tile, the first to the right.
  float side = 1.f;
  auto shake = [&](const stage::Vec2& from) {
    const float d = side * std::trunc(random01() * (b - a) + a);
    return stage::EaseInOut::create(stage::MoveTo::create(kShakeSeconds, stage::Vec2(from.x + d, from.y)), 3.f);
  };
  for (LetterSprite* tile : _lettersSpritesAdded) {
    const stage::Vec2 p0 = tile->getPosition();
    // The grid moves the tile to its new cell at once; that position is read as the goal and the
    // old one restored, so that the animation starts from there. Without a grid p1 equals p0 and
    // the tile flies back to where it began.
    if (grid != nullptr) grid->addToRandomLocation(tile);
    const stage::Vec2 p1 = tile->getPosition();
    tile->setPosition(p0);
    stage::FiniteTimeAction* first = shake(p0);
    // Also measured from p0 and on the same side, since side flips only after the tile is done: a
    // second distance, not a swing back.
    stage::FiniteTimeAction* second = shake(p0);
    stage::BezierConfig flight;
    flight.controlPoint_1 = stage::Vec2(p0.x + controlShift(), p0.y + controlShift());
    flight.controlPoint_2 = stage::Vec2(p1.x + controlShift(), p1.y + controlShift());
    flight.endPosition = p1;
    tile->runAction(stage::Sequence::create(
        first, second, stage::CallFunc::create([] { VQSound::getInstance()->playLong(kWhoosh, 0.2f, true, false); }),
        stage::Spawn::create(stage::BezierTo::create(kFlightSeconds, flight),
                             stage::EaseOut::create(stage::RotateBy::create(kFlightSeconds, 360.f), 0.4f)),
        stage::CallFunc::create([tile] { tile->setRotation(0.f); })));
    side = -side;
  }
}

void ScrambledView::setScrambledLettersType(float) {
  _scrambling = false;
  _scrambleDone = true;
  TTSModel* model = TTSModel::getInstance();
  const int user = model->getLetterType();
  GridSupport* grid = getGridSupport();
  // With case checking off all tiles take the user's type, and a tile with a place on the grid is
  // set exactly on it; one with a negative place stays where it is.
  if (!model->getCheckLetterCaseInQuiz()) {
    const stage::Vec2 origin = VQDevice::getInstance()->getOrigin();
    for (LetterSprite* tile : _lettersSpritesAdded) {
      if (grid != nullptr && grid->currentPlace(tile) >= 0) {
        tile->setPosition(origin + grid->getPointForIndex(grid->currentPlace(tile)));
      }
      tile->setRotation(0.f);
      tile->setLetterType(user);
    }
    return;
  }
  const bool cursive = user == kLetterLowerCursive || user == kLetterCapitalCursive;
  // Tiles already matched, so that a repeated letter goes on to the next tile: in "Anna" the A
  // takes the first tile, and the final a, which matches that one too when case is ignored, takes
  // the fourth.
  std::vector<LetterSprite*> given;
  const std::string word = _quizPlayData != nullptr ? _quizPlayData->getCurrentWord() : "";
  for (const std::string& letter : VQHelp::lettersOfWord(word)) {
    if (letter == " ") continue;
    for (LetterSprite* tile : _lettersSpritesAdded) {
      if (std::find(given.begin(), given.end(), tile) != given.end()) continue;
      if (tile->getLetterBO() == nullptr || !VQHelp::stringEqualsIgnoreCase(tile->getLetterBO()->_letter, letter)) continue;
      // The word's letter decides between capital and lower case; the user's type only decides
      // between cursive and print.
      const bool upper = !VQHelp::isLower(letter);
      tile->setLetterType(upper ? (cursive ? kLetterCapitalCursive : kLetterCapital)
                                : (cursive ? kLetterLowerCursive : kLetterLowerCase));
      given.push_back(tile);
      break;
    }
  }
}

// ---- Checking, events, leaving ----

void ScrambledView::checkIfWordIsCorrect() {
  if (!_scrambleDone) return;
  QuizView::checkIfWordIsCorrect();
}

void ScrambledView::modelChanged(const std::string& name) {
  QuizView::modelChanged(name);
  using namespace AppConstants;
  // A new size lays the word out again and restarts its whole timeline; a new type only changes
  // the letters on the present tiles.
  if (name == TTSNOTIF_LETTER_SIZE) {
    showLetters(0.f);
  } else if (name == TTSNOTIF_LETTER_TYPE) {
    setScrambledLettersType(0.f);
  }
}

void ScrambledView::backHome() {
  if (_leaving) return;
  if (_quizPlayData != nullptr) _quizPlayData->willExitFromQuiz();
  // Cancelled before the tiles go, so that no pending step runs on a board being cleared.
  cancelScramble();
  // The scramble is over: the board gives its tiles up.
  _scrambling = false;
  removeAllLetters(false);
  hideLettersBeingRemovedImmediatly();
  QuizView::backHome();
}
