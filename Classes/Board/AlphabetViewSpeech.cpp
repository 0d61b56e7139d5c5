// AlphabetView: when the board speaks. The repeat test keeps a word from
// being said twice in a row; the moving rule speaks a word formed while
// dragging, the drop rule the word a released tile belongs to, the letter
// rule the letter of a tile just taken from a key. The speech pipeline
// lights the word being read (spritesWillSpeak) and ends the speech
// (performSpeakFinishWithDelay).
#include "App/LocaleHelper.h"
#include "Board/AlphabetTouchController.h"
#include "Board/AlphabetView.h"
#include "Kestrova/Text/VQHelp.h"
#include "Model/TTSModel.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Clock.h"

namespace {
constexpr const char* kSpeakFinishKey = "speakFinishEvent";
// A spoken word stays lit at least this long, however fast the next comes.
constexpr double kMinimumSpokenHighlight = 0.2;

double now() { return stage::Clock::get().monotonicSeconds(); }

}  // namespace

bool AlphabetView::checkIfWordSpokenBeforeAndDoNotSaveResultAndMinTime(const std::string& text, bool doNotSave,
                                                                      float minTime) {
  if (text.empty()) return false;
  const double t = now();
  if (t - _lastSpokenTime <= static_cast<double>(minTime) && text == _lastSpokenWord) return true;
  if (!doNotSave) {
    _lastSpokenWord = text;
    _lastSpokenTime = t;
  }
  return false;
}

void AlphabetView::compareWithPreviousWordsAndSpeak(LetterSprite* tile, bool speechAllowed) {
  if (tile == nullptr) return;
  if (VectorLetterSprite* word = findWordForSprite(tile)) {
    stage::RefPtr<VectorLetterSprite> keep(word);
    const std::string text =
        getWordStringWithCaseAndForceLowerCase(word, LocaleHelper::forceLowerCaseToConvertToString());
    VectorLetterSprite* previous = findPreviousWordForSprite(tile);
    // The same word, unchanged and just spoken: nothing changes.
    if (checkIfWordSpokenBeforeAndDoNotSaveResultAndMinTime(text, true, _movingRepeatWindow) &&
        wordEqualAndOther(previous, word)) {
      return;
    }
    TTSModel* model = TTSModel::getInstance();
    if (speechAllowed && model->getSpeakOnMoving() && !model->getSpeakOnlyOnTouch() && word->_letters.size() >= 2 &&
        (_touchController == nullptr || !_touchController->isThisTheMovingWord(word)) &&
        !checkIfWordSpokenBeforeAndDoNotSaveResultAndMinTime(text, false, _movingRepeatWindow)) {
      speakBoardWord(text);
    }
  }
  unhiglightWordAndDoNotTouchCurrentWord(tile, true);
  if (VectorLetterSprite* word = findWordForSprite(tile)) {
    const stage::Vector<LetterSprite*> tiles = word->_letters;
    for (LetterSprite* t : tiles) highlightLetterAndFast(t, false);
  }
}

void AlphabetView::speakAndHighlightDroppedWord(LetterSprite* tile, bool speak) {
  VectorLetterSprite* word = findWordForSprite(tile);
  stage::RefPtr<VectorLetterSprite> keep(word);
  const std::string text =
      getWordStringWithCaseAndForceLowerCase(word, LocaleHelper::forceLowerCaseToConvertToString());
  if (!speak) {
    if (TTSModel::getInstance()->getSpeakOnlyOnTouch()) unhiglightWordAndDoNotTouchCurrentWord(nullptr, false);
    return;
  }
  if (checkIfWordSpokenBeforeAndDoNotSaveResultAndMinTime(text, false, _dropRepeatWindow)) {
    if (_clearHighlightOnSpeechEnd) {
      unhiglightWordAndDoNotTouchCurrentWord(nullptr, false);
    } else {
      _clearHighlightOnSpeechEnd = true;
    }
    return;
  }
  if (word != nullptr) {
    const stage::Vector<LetterSprite*> tiles = word->_letters;
    for (LetterSprite* t : tiles) highlightLetterAndFast(t, false);
  }
  if (VQHelp::numberOfLetter(text) > 0) {
    _clearHighlightOnSpeechEnd = true;
    speakBoardWord(text);
  }
}

void AlphabetView::speakBoardWord(const std::string& text) {
  // The end of the word said before, still pending, would take this word's
  // highlight away while it is heard: its own end will come instead.
  unschedule(kSpeakFinishKey);
  TTSInstance::getInstance()->speakText(text);
}

void AlphabetView::speakNewLetter(LetterSprite* tile) {
  TTSModel* model = TTSModel::getInstance();
  if (!model->getSpeakOnMoving() || model->getAutoPlacement() || model->getSpeakOnlyOnTouch()) return;
  if (tile == nullptr || tile->getLetterBO() == nullptr) return;
  const std::string letter = tile->getLetterBO()->_letter;
  if (model->getUsePhonics() && !isOneLetterNumber(letter)) {
    playPhonic(letter);
  } else {
    TTSInstance::getInstance()->speakAlphabetLetter(letter);
  }
}

// ---- The spoken-word highlight and the end of speech ----

void AlphabetView::spritesWillSpeak(const std::vector<LetterSprite*>& tiles) {
  stopCurrentSpritesHiglighted();
  for (LetterSprite* tile : tiles) {
    // A tile whose removal runs is not lit again.
    if (tile == nullptr || _lettersBeingRemoved.contains(tile)) continue;
    _spokenLetters.pushBack(tile);
    highlightLetterAndFast(tile, true);
  }
  _speakStartTime = now();
}

void AlphabetView::stopCurrentSpritesHiglighted() {
  if (_spokenLetters.empty()) return;
  const double shown = now() - _speakStartTime;
  const stage::Vector<LetterSprite*> spoken = _spokenLetters;
  _spokenLetters.clear();
  if (shown >= kMinimumSpokenHighlight) {
    for (LetterSprite* tile : spoken) unhiglightLetterAndFast(tile, false);
    return;
  }
  runAction(stage::Sequence::create(
      stage::DelayTime::create(static_cast<float>(kMinimumSpokenHighlight - shown)),
      stage::CallFunc::create([this, spoken]() {
        for (LetterSprite* tile : spoken) {
          // A tile spoken again in the meantime stays lit.
          if (!_spokenLetters.contains(tile)) unhiglightLetterAndFast(tile, true);
        }
      })));
}

void AlphabetView::performSpeakFinishWithDelay(float seconds) {
  unschedule(kSpeakFinishKey);
  scheduleOnce([this](float dt) { speakFinishEvent(dt); }, seconds, kSpeakFinishKey);
}

void AlphabetView::speakFinish() {
  TTSInstance* speech = TTSInstance::getInstance();
  // A word that waited for this end (the child dropped a tile meanwhile)
  // keeps its highlight while it is said; its own end takes it away.
  if (_clearHighlightOnSpeechEnd && speech->getIsWaiting()) {
    speech->speakNextIfWaiting();
    return;
  }
  if (_clearHighlightOnSpeechEnd) {
    _clearHighlightOnSpeechEnd = false;
    unhiglightWordAndDoNotTouchCurrentWord(nullptr, false);
  } else {
    stopCurrentSpritesHiglighted();
  }
  speech->speakNextIfWaiting();
}

void AlphabetView::unhiglightWordWithDelay(float seconds) {
  runAction(stage::Sequence::create(stage::DelayTime::create(seconds), stage::CallFunc::create([this]() {
                                      unhiglightWordAndDoNotTouchCurrentWord(nullptr, false);
                                    })));
}

// ---- Offered without a caller in the app ----

std::string AlphabetView::getWordString(VectorLetterSprite* word) const {
  return getWordStringWithCaseAndForceLowerCase(word, LocaleHelper::forceLowerCaseToConvertToString());
}

std::string AlphabetView::getWordsString(const stage::Vector<VectorLetterSprite*>& words) const {
  return getWordsStringWithCaseAndForceLowerCase(words, LocaleHelper::forceLowerCaseToConvertToString());
}

void AlphabetView::higlightWord(LetterSprite* tile) {
  if (VectorLetterSprite* word = findWordForSprite(tile)) {
    const stage::Vector<LetterSprite*> tiles = word->_letters;
    for (LetterSprite* t : tiles) highlightLetterAndFast(t, false);
  }
}

VectorLetterSprite* AlphabetView::findPreviousWordForSprite(LetterSprite* tile) const {
  if (tile == nullptr) return nullptr;
  for (VectorLetterSprite* word : _previousWords) {
    if (word->_letters.contains(tile)) return word;
  }
  return nullptr;
}

bool AlphabetView::wordEqualAndOther(VectorLetterSprite* a, VectorLetterSprite* b) {
  if (a == nullptr || b == nullptr || a->_letters.empty() || a->_letters.size() != b->_letters.size()) return false;
  for (size_t i = 0; i < a->_letters.size(); ++i) {
    if (a->_letters.at(i) != b->_letters.at(i)) return false;
  }
  return true;
}

void AlphabetView::removeHiglightFor(stage::Vector<LetterSprite*>& tiles) {
  const stage::Vector<LetterSprite*> lit = tiles;
  for (LetterSprite* tile : lit) unhiglightLetterAndFast(tile, true);
  tiles.clear();
}
