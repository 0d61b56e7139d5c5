// AlphabetView: when the board speaks. The repeat test keeps a word from
// being said twice in a row; the moving rule speaks a word formed while
// dragging, the drop rule the word a released tile belongs to, the letter
// rule the letter of a tile just taken from a key.
#include "App/LocaleHelper.h"
#include "Board/AlphabetTouchController.h"
#include "Board/AlphabetView.h"
#include "Kestrova/Text/VQHelp.h"
#include "Model/TTSModel.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/base/Clock.h"

namespace {
double now() { return stage::Clock::get().monotonicSeconds(); }

bool sameTiles(VectorLetterSprite* a, VectorLetterSprite* b) {
  if (a == nullptr || b == nullptr || a->_letters.size() != b->_letters.size()) return false;
  for (size_t i = 0; i < a->_letters.size(); ++i) {
    if (a->_letters.at(i) != b->_letters.at(i)) return false;
  }
  return true;
}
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
    VectorLetterSprite* previous = nullptr;
    for (VectorLetterSprite* candidate : _previousWords) {
      if (candidate->_letters.contains(tile)) {
        previous = candidate;
        break;
      }
    }
    // The same word, unchanged and just spoken: nothing changes.
    if (checkIfWordSpokenBeforeAndDoNotSaveResultAndMinTime(text, true, _movingRepeatWindow) &&
        sameTiles(previous, word)) {
      return;
    }
    TTSModel* model = TTSModel::getInstance();
    if (speechAllowed && model->getSpeakOnMoving() && !model->getSpeakOnlyOnTouch() && word->_letters.size() >= 2 &&
        (_touchController == nullptr || !_touchController->isThisTheMovingWord(word)) &&
        !checkIfWordSpokenBeforeAndDoNotSaveResultAndMinTime(text, false, _movingRepeatWindow)) {
      TTSInstance::getInstance()->speakText(text);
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
    TTSInstance::getInstance()->speakText(text);
  }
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
