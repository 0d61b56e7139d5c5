// QuizView: creation, entry, the run's start, asking, key fading, the check,
// hints, skipping, the help bubbles, model events and the touch routing.
#include "Quiz/Views/QuizView.h"

#include <algorithm>

#include "App/LocaleHelper.h"
#include "Board/Fireworks.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQFormat.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQButton.h"
#include "Kestrova/Widgets/VQHelpNode.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizPlayData.h"
#include "Speech/TTSInstance.h"
#include "Speech/VQTTSHelp.h"
#include "App/AppConstants.h"
#include "platform/engine/2d/Layer.h"
#include "platform/engine/base/Log.h"

namespace {
// The keys name the timers, so that a pending one can be cancelled before it is scheduled again.
constexpr const char* kStartQuizKey = "startQuizDelay";
constexpr const char* kAskKey = "askSpellingVoiceLaterCallBack";
constexpr const char* kStartParticleKey = "removeStartParticle";
constexpr const char* kWordCompletedStopKey = "wordCompletedStop";
// About 31% of the full opacity of 255.
constexpr uint8_t kFadedKey = 80;
constexpr int kHintLetterZ = 510;
}  // namespace

QuizView* QuizView::create() {
  auto* view = new QuizView();
  return stage::finishCreate(view, view->initQuizView());
}

// The base view must be set up first, as the grid, the fireworks and the menu bar are used here. A
// subclass that needs another view mode sets it after this call.
bool QuizView::initQuizView() {
  if (!initAlphabetView()) return false;
  _wordCompletedRunning = false;
  _fireworksRunning = false;
  _finalReportShown = false;
  _particleIndex = 0;
  _firstDisplay = TTSModel::getInstance()->firstQuizDisplay;
  _particleFiles = {"particle_wordcompleted9.plist", "particle_wordcompleted8.plist",
                    "particle_wordcompleted10.plist", "particle_wordcompleted7.plist",
                    "particle_wordcompleted4.plist", "particle_wordcompleted1.plist",
                    "particle_wordcompleted2.plist", "particle_wordcompleted3.plist",
                    "particle_wordcompleted6.plist", "particle_wordcompleted5.plist"};
  if (GridSupport* grid = getGridSupport()) {
    grid->setHideTopLeftCase(false);
    grid->setHideTopRightCase(false);
    grid->setCutWordOnEndOfLine(false);
  }
  if (Fireworks* fireworks = Fireworks::createWithView(this)) {
    _fireworks = fireworks;
    addChild(fireworks, kFireworksZ);
  }
  _viewMode = 1;
  showMenuBar(0.f);
  return true;
}

// Gives up the references this view holds on the run and on the sparkle.
QuizView::~QuizView() {
  stage::safeRelease(_quizPlayData);
  stage::safeRelease(_startParticle);
}

void QuizView::setQuizPlayData(QuizPlayData* run) { stage::safeAssign(_quizPlayData, run); }

Fireworks* QuizView::getFireworks() const { return static_cast<Fireworks*>(_fireworks); }

// ---- Entry and the run's start ----

void QuizView::onEnter() {
  // The run does not start here but in startQuizDelay, after kStartQuizDelay. Cancelling the timer
  // first keeps a second entry from starting the run twice.
  AbstractView::onEnter();
  addTouchesListener();
  resetDraw();
  unschedule(kStartQuizKey);
  scheduleOnce([this](float dt) { startQuizDelay(dt); }, kStartQuizDelay, kStartQuizKey);
}

// The three flags steer the touch routing, so clearing them gives touches back to the board. The
// bar and the keyboard are put at their hidden positions and made invisible, ready to be shown
// again when the run starts.
void QuizView::prepareQuizForRestart() {
  _wordCompletedRunning = false;
  _fireworksRunning = false;
  _finalReportShown = false;
  if (_menuBar != nullptr) {
    _menuBar->setPosition(barHiddenPosition());
    _menuBar->setVisible(false);
  }
  if (stage::Layer* board = getBoard()) {
    board->setPosition(lettersHiddenPosition());
    board->setVisible(false);
  }
  // A sparkle left from an earlier restart goes first, so there is at most one.
  removeStartParticle();
  stage::ParticleSystemQuad* sparkle = stage::ParticleSystemQuad::create(kStartParticleFile);
  if (sparkle == nullptr) {
    stage::log("\n## VQERROR::QuizView::prepareQuizForRestart: %s not found", kStartParticleFile);
  } else {
    // Off a tablet, the position and its spread are scaled per axis, while the radii take the
    // single letter scale; they are touched only when the emitter works in radius mode.
    if (!VQDevice::getInstance()->isTablet()) {
      const stage::Vec2 at = sparkle->getPosition();
      sparkle->setPosition(stage::Vec2(at.x * _myScaleX, at.y * _myScaleY));
      const stage::Vec2 spread = sparkle->getPosVar();
      sparkle->setPosVar(stage::Vec2(spread.x * _myScaleX, spread.y * _myScaleY));
      if (sparkle->getEmitterMode() == stage::ParticleSystemQuad::Mode::RADIUS) {
        sparkle->setStartRadius(sparkle->getStartRadius() * _letterScale);
        sparkle->setStartRadiusVar(sparkle->getStartRadiusVar() * _letterScale);
        sparkle->setEndRadius(sparkle->getEndRadius() * _letterScale);
      }
    }
    addChild(sparkle, kStartParticleZ);
    // Besides the parent's reference the view keeps its own, so the pointer stays valid until
    // removeStartParticle, called by the timer or by the next restart.
    stage::safeAssign(_startParticle, sparkle);
    unschedule(kStartParticleKey);
    scheduleOnce([this](float) { removeStartParticle(); }, kStartParticleSeconds, kStartParticleKey);
  }
  VQSound::getInstance()->playLong(kChime, 1.f, true, false);
}

void QuizView::removeStartParticle() {
  if (_startParticle == nullptr) return;
  _startParticle->removeFromParent();
  stage::safeRelease(_startParticle);
}

// While help is on screen the run waits, and hideHelp starts it instead.
void QuizView::startQuizDelay(float) {
  activated();
  showMenuBar(0.f);
  updateNumberOfWordText();
  if (!_helpShown) startQuizNow();
}

// Does nothing when no help is shown, so the hint, next and touch handlers can call it freely
// without restarting a run in progress.
void QuizView::hideHelp() {
  if (!_helpShown) return;
  TTSModel::getInstance()->firstQuizDisplay = false;
  AlphabetView::hideHelp();
  // The run starts once, whatever the board's help does with the flag.
  _helpShown = false;
  startQuizNow();
}

// Begins the current word on an empty board. Both timers are cancelled first, so that one left
// from before cannot fire into the new run. The keyboard comes in at once and the voice follows
// after kAskDelay, while the word's time counts from the end of this method.
void QuizView::startQuizNow() {
  if (_hintLayer != nullptr) _hintLayer->removeAllChildren();
  removeAllLetters(false);
  // Makes the next question use the longer "Spell." wording.
  _firstAsk = true;
  unschedule(kWordCompletedStopKey);
  unschedule(kAskKey);
  scheduleOnce([this](float dt) { askSpellingVoiceLaterCallBack(dt); }, kAskDelay, kAskKey);
  updateNumberOfWordText();
  setStartGridIfKeyboardEmulation();
  showLetters(0.f);
  updateShowLetter();
  if (_quizPlayData != nullptr) _quizPlayData->setCurrentWordStartTime();
}

// Applies only with automatic placement: a best line of 1 gives a next index of 3. It runs after
// the board is emptied and before the letters are shown.
void QuizView::setStartGridIfKeyboardEmulation() {
  if (!TTSModel::getInstance()->getAutoPlacement()) return;
  if (GridSupport* grid = getGridSupport()) grid->setNextIndexForAutoPlacement(grid->getBestLineForStartingQuiz() + 2);
}

// ---- Asking ----

void QuizView::askSpellingVoiceLaterCallBack(float) {
  unschedule(kAskKey);
  askSpellingVoice();
}

// Speaks the current word; without a run or a word it stays silent. The word is a local copy, so
// adapting it to the voice does not change what the child's answer is compared with.
void QuizView::askSpellingVoice() {
  std::string word = _quizPlayData != nullptr ? _quizPlayData->getCurrentWord() : "";
  if (word.empty()) return;
  TTSModel* model = TTSModel::getInstance();
  TTSInstance* speech = TTSInstance::getInstance();
  // An audio exception is spoken as it stands, without the "Spell." wording or the voice
  // adjustments below.
  if (model->isAudioException(word, false)) {
    speech->speakText(word);
    return;
  }
  if (model->getSpeaker() == 0) word = VQTTSHelp::handleHeatherExceptions(word);
  // The abbreviation setting belongs to the shared model, so it is turned on only around this one
  // question and then put back to the user's value.
  const bool abbreviations = model->getAbbreviations();
  if (model->isAnException(word)) model->setAbbreviations(true);
  const std::string text = getTextToAskToSpell(word);
  stage::log("QuizView: asking \"%s\"", text.c_str());
  speech->speakText(text);
  model->setAbbreviations(abbreviations);
  _firstAsk = false;
}

// With the English text, the first question for "cat" is "Spell. cat" and a repeat is just "cat".
std::string QuizView::getTextToAskToSpell(const std::string& word) const {
  if (!_firstAsk) return word;
  return VQFormat::fill(LocaleHelper::localizeSpokenString("Spell. %s"), {word});
}

// ---- Keys ----

void QuizView::updateShowLetter() {
  if (TTSModel::getInstance()->getShowOnlyLettersContainedInWord()) {
    showOnlyLettersInWord(true, false);
  } else {
    showAllLettersInWord();
  }
}

// Fades the keys whose letter is not in the current word and restores the others; only the opacity
// changes. With fromSettings the matchCase argument is replaced by the quiz setting. For "Cat", a
// key showing "c" stays at 255 when case is ignored and drops to 80 when it counts. Without a run
// the keys stay as they are.
void QuizView::showOnlyLettersInWord(bool fromSettings, bool matchCase) {
  if (fromSettings) matchCase = TTSModel::getInstance()->getCheckLetterCaseInQuiz();
  if (_quizPlayData == nullptr) {
    stage::log("Error _quizPlayData nullptr !!! ");
    return;
  }
  const std::vector<std::string> letters = VQHelp::lettersOfWord(_quizPlayData->getCurrentWord());
  for (LetterSprite* key : _keys) {
    bool inWord = false;
    const std::string shown = key->getLetterWithCase();
    for (const std::string& letter : letters) {
      inWord = inWord || (matchCase ? VQHelp::stringEquals(shown, letter) : VQHelp::stringEqualsIgnoreCase(shown, letter));
    }
    key->setOpacity(inWord ? 255 : kFadedKey);
  }
}

void QuizView::showAllLettersInWord() {
  for (LetterSprite* key : _keys) key->setOpacity(255);
}

// ---- Checking ----

void QuizView::letterHasEndedMoving(LetterSprite* tile, bool speak, bool removed, VectorLetterSprite* moved) {
  // The board handles the drop first, so the check reads the tiles where they ended up.
  AlphabetView::letterHasEndedMoving(tile, speak, removed, moved);
  if (isAsking()) checkIfWordIsCorrect();
}

// This and getWordsToCheck are the points where a mode changes the check; checkIfWordIsCorrect
// asks both each time.
bool QuizView::shouldCheckCapitalization() { return TTSModel::getInstance()->getCheckLetterCaseInQuiz(); }

stage::Vector<VectorLetterSprite*> QuizView::getWordsToCheck() { return getCurrentWords(); }

// Compares the whole text of the tiles to check with the whole word, so "cats" does not pass for
// "cat". When case is ignored the text is forced to lower case and compared without case, so "cat"
// answers "Cat". During a celebration or while leaving nothing is checked.
void QuizView::checkIfWordIsCorrect() {
  if (_quizPlayData == nullptr || !isAsking() || _leaving) return;
  const std::string word = _quizPlayData->getCurrentWord();
  // An empty board never answers a word (nor an empty entry).
  if (word.empty()) return;
  const bool matchCase = shouldCheckCapitalization();
  const std::string text = getWordsStringWithCaseAndForceLowerCase(getWordsToCheck(), !matchCase);
  const bool match = matchCase ? VQHelp::stringEquals(text, word) : VQHelp::stringEqualsIgnoreCase(text, word);
  if (match) startWordCompletedSequence();
}

// ---- Hints and skipping ----

void QuizView::hintCallback() {
  // Closing the help may start the run, so it comes before the test for an asked word.
  hideHelp();
  if (_quizPlayData == nullptr || !isAsking()) return;
  // The hint is counted before it is displayed, because displayHint and hasMoreHint both read the
  // run's state. Once no hint is left, the button is hidden and disabled.
  _quizPlayData->addHintForCurrentWord();
  displayHint();
  if (!_quizPlayData->hasMoreHint() && _menuBar != nullptr) {
    if (auto* hint = dynamic_cast<VQButton*>(_menuBar->getChildByTag(kHintButtonTag))) {
      hint->setVisible(false);
      hint->setEnabled(false);
    }
  }
}

// Rebuilds the hint row from scratch: scale and position are reset first, since a long hint before
// this one may have shrunk the layer.
void QuizView::displayHint() {
  if (_hintLayer == nullptr || _quizPlayData == nullptr) return;
  _hintLayer->removeAllChildren();
  _hintLayer->setScale(1.f);
  _hintLayer->setPosition(stage::Vec2(_hintStartX, 0.f));
  const std::string hint = _quizPlayData->getCurrentHint();
  const stage::Size win = VQDevice::getInstance()->getWinSize();
  const int userType = TTSModel::getInstance()->getLetterType();
  const bool cursive = userType == kLetterLowerCursive || userType == kLetterCapitalCursive;
  // x is the left edge of the next letter. With a padding of 10, a letter 30 wide and a letter
  // scale of 1, the letter is centred at 25 and the next one starts at 45.
  float x = VQDevice::getInstance()->getPadding();
  float letterHeight = 10.f;
  for (const std::string& letter : VQHelp::lettersOfWord(hint)) {
    if (letter == " ") {
      x += 20.f * _letterScale;
      continue;
    }
    LetterBO* record = getLetterBO(letter);
    // A letter without a record is left out of the row but is still part of the spoken hint.
    if (record == nullptr) continue;
    LetterSprite* shown = LetterSprite::createWithLetterWithoutBackground(record, _letterScale, _tileSize);
    if (shown == nullptr) continue;
    // The hint shows the word's own case; the user's letter type only decides between cursive and
    // plain.
    const bool upper = !VQHelp::isLower(letter);
    shown->setLetterType(upper ? (cursive ? kLetterCapitalCursive : kLetterCapital)
                               : (cursive ? kLetterLowerCursive : kLetterLowerCase));
    // The letter's own picture: the hint letter has no tile to measure.
    const float width = shown->getOnlyLetterWidth() * shown->getScaleX();
    letterHeight = shown->getOnlyLetterHeight() * shown->getScaleY();
    shown->setPosition(stage::Vec2(x + width / 2.f, win.height - 42.f * _letterScale));
    _hintLayer->addChild(shown, kHintLetterZ);
    x += width + 5.f * _letterScale;
  }
  const float room = win.width - _hintStartX;
  if (x > room && x > 0.f) {
    // Shrinks the row to fit beside _hintStartX. The shift makes up for scaling about the layer's
    // middle: with a window 1000 wide, a start of 200 and x at 1000, k is 0.8 and the layer moves
    // to 200 - 100 = 100, which keeps the row's left edge at 200.
    const float k = room / x;
    _hintLayer->setScale(k);
    _hintLayer->setPosition(stage::Vec2(_hintStartX - (win.width - k * win.width) / 2.f,
                                        (win.height - k * win.height) / 2.f -
                                            (letterHeight / 2.f - k * letterHeight / 2.f)));
  }
  TTSInstance::getInstance()->speakText(hint);
}

// The skip is recorded first. Starting the completed sequence and stopping it at once then takes a
// skipped word along the same path as a solved one, without letting the celebration play.
void QuizView::nextCallback() {
  hideHelp();
  if (!isAsking() || _leaving) return;
  if (_quizPlayData != nullptr) _quizPlayData->skipWord();
  startWordCompletedSequence();
  stopWordCompletedSequence();
}

// Only hides the tiles; whatever is removing them still has to finish.
void QuizView::hideLettersBeingRemovedImmediatly() {
  for (LetterSprite* tile : getLettersBeingRemoved()) tile->setVisible(false);
}

// ---- Help bubbles ----

void QuizView::showHelpSprites() {
  if (_helpLayer == nullptr || _menuBar == nullptr) return;
  VQDevice* device = VQDevice::getInstance();
  const float d = 1.7f * device->getPadding();
  const float height = device->sizeHeight();
  const stage::Vec2 origin = device->getOrigin();
  // Each bubble points at a spot 1.7 paddings under its button and sits a fraction of the screen
  // height below that: on a height of 800, 0.125 is 100 lower and 0.25 is 200 lower.
  auto bubble = [&](const char* key, int tag, float below) {
    const stage::Vec2 target = positionToShowButton(tag) - stage::Vec2(0.f, d) + origin;
    VQHelpNode* help =
        VQHelpNode::createWithArrow(VQLocalization::getString(key, ""), target - stage::Vec2(0.f, below * height), target);
    if (help == nullptr) return;
    _helpLayer->addChild(help, 10);
    help->showWithDelay(1.2f);
  };
  const bool next = _menuBar->getChildByTag(kNextButtonTag) != nullptr && TTSModel::getInstance()->getNextWord();
  if (next) bubble("Next Word", kNextButtonTag, 0.125f);
  // With the next-word bubble present this one goes to the lower row, so that the two do not share
  // a height.
  bubble("Settings, Help & more", kOptionsButtonTag, next ? 0.25f : 0.125f);
  bubble("Repeat", kSpeakButtonTag, 0.125f);
  bubble("Hint", kHintButtonTag, 0.25f);
}

// ---- Events ----

void QuizView::newNotification(const std::string& name) { AlphabetView::newNotification(name); }

// updateShowLetter and showLetters are virtual, so a mode's own versions answer these events. The
// menu is built here if it does not exist yet, and the next button is brought up to date after
// every event, whatever its name.
void QuizView::modelChanged(const std::string& name) {
  AlphabetView::modelChanged(name);
  using namespace AppConstants;
  if (name == TTSNOTIF_LETTERS_SHOWN) {
    updateShowLetter();
  } else if (name == TTSNOTIF_BACKGROUND) {
    showLetters(0.f);
  } else if (name == TTSNOTIF_LETTER_TYPE) {
    // The keys were re-cased: fade them again, or a capital could never be built.
    updateShowLetter();
  }
  if (_menuBar == nullptr) setUpMenu();
  addNextButton();
}

// ---- Touches ----

bool QuizView::onTouchesBegan(const std::vector<stage::Touch*>& touches, stage::Event* event) {
  // The touch that closes the help is not used up by it: it goes on to the routing below, with the
  // run already started.
  if (_helpShown) hideHelp();
  if (_fireworksRunning) {
    // While the word celebration or the final report is up, the start of a touch is ignored;
    // lifting the finger is what counts there.
    if (Fireworks* fireworks = getFireworks()) fireworks->onTouchesBegan(touches, event);
  } else if (!_wordCompletedRunning && !_finalReportShown) {
    AlphabetView::onTouchesBegan(touches, event);
  }
  return true;
}

void QuizView::onTouchesMoved(const std::vector<stage::Touch*>& touches, stage::Event* event) {
  if (_wordCompletedRunning || _finalReportShown) return;
  if (_fireworksRunning) {
    if (Fireworks* fireworks = getFireworks()) fireworks->onTouchesMoved(touches, event);
    return;
  }
  AlphabetView::onTouchesMoved(touches, event);
}

// Exactly one branch runs per event, so a touch that cuts the celebration short cannot also close
// the report that may follow it.
void QuizView::onTouchesEnded(const std::vector<stage::Touch*>& touches, stage::Event* event) {
  if (_wordCompletedRunning) {
    stopWordCompletedSequence();
  } else if (_finalReportShown) {
    if (_finalReportLayer != nullptr) _finalReportLayer->removeFromParent();
    // The pointer is cleared because taking the layer off its parent may free it. The flag is
    // cleared too before the fireworks start, or later touches would still be routed to the
    // report.
    _finalReportLayer = nullptr;
    _finalReportShown = false;
    startFinalFireworks();
  } else if (_fireworksRunning) {
    if (Fireworks* fireworks = getFireworks()) fireworks->onTouchesEnded(touches, event);
  } else {
    AlphabetView::onTouchesEnded(touches, event);
  }
}

// A cancelled touch counts as a lifted one, so a tile being dragged is still put down and a
// celebration still ends.
void QuizView::onTouchesCancelled(const std::vector<stage::Touch*>& touches, stage::Event* event) {
  onTouchesEnded(touches, event);
}
