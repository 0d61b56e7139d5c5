// AlphabetView: the outlines under the tiles and the spelling check with the
// host spell checker's answer cache.
#include "App/LocaleHelper.h"
#include "Board/AlphabetView.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Widgets/VQLayerColor.h"
#include "Model/TTSModel.h"
#include "platform/engine/base/Log.h"

namespace {
// Widens only the x scale of a two-letter tile's outline. At a _letterScale of 0.8 that outline is
// scaled 1.4 across and stays 0.8 high.
constexpr float kPairOutlineStretch = 1.75f;
}

void AlphabetView::addContourToLetter(LetterSprite* tile) {
  // A tile that already has an outline is passed over, so updateContour can call this for each
  // tile after each change without stacking outlines.
  if (forceToHideContour() || tile == nullptr || _contours.contains(tile) || _contoursLayer == nullptr) return;
  ContourSprite* outline = ContourSprite::createWithSpelling(true);
  if (outline == nullptr) return;
  outline->setAnimateWrong(TTSModel::getInstance()->getAnimateWrongContour());
  outline->setPosition(tile->getPosition());
  if (tile->isDigraph()) {
    outline->setScale(_letterScale * kPairOutlineStretch, _letterScale);
  } else {
    outline->setScale(_letterScale);
  }
  _contoursLayer->addChild(outline, 0);
  _contours.insert(tile, outline);
}

void AlphabetView::updateContour() {
  // The spelling check inside updateWords runs before the loop below, so an outline first made
  // here starts as right and gets its verdict at the next check.
  updateWords(_wordBuildingMode);
  const stage::Vector<VectorLetterSprite*> words = _currentWords;
  for (VectorLetterSprite* word : words) {
    for (LetterSprite* tile : word->_letters) addContourToLetter(tile);
  }
}

void AlphabetView::checkCurrentWordsSpelling() {
  // On this early return the outlines keep the verdict they last had.
  if (!LocaleHelper::spellCheckAvailable() || _currentWords.empty()) return;
  TTSModel* model = TTSModel::getInstance();
  const std::vector<std::string> oneLetterWords = model->getOneLetterSpellingOK();
  const bool checkerWorks = model->spellCheckerWorks == 1;
  const stage::Vector<VectorLetterSprite*> words = _currentWords;
  for (VectorLetterSprite* word : words) {
    const std::string text =
        getWordStringWithCaseAndForceLowerCase(word, LocaleHelper::forceLowerCaseToConvertToString());
    if (text.empty()) continue;
    bool right = false;
    // One-letter words never go to the host checker. They are compared exactly, case included,
    // with the model's list.
    if (VQHelp::numberOfLetter(text) == 1) {
      for (const std::string& accepted : oneLetterWords) right = right || accepted == text;
    } else if (checkerWorks) {
      // The lookup releases _spellCheckMutex before spellCheck is called, so an answer that
      // arrives during that call can still be stored by spellCheckerDid.
      const int answer = getStoredSpellCheckValue(text);
      // Unanswered: asked (again at each check) and wrong meanwhile.
      if (answer == kNoAnswer) VQSystemContext::getInstance()->spellCheck(text);
      right = answer == 1;
    }
    // With no working checker a longer word stays at false here, but ContourSprite::setSpellingOK
    // still draws it plain.
    for (LetterSprite* tile : word->_letters) {
      if (ContourSprite* outline = getContourForLetter(tile)) outline->setSpellingOK(right);
    }
  }
}

// Gives 1 for right, 0 for wrong and kNoAnswer for a text not yet answered. The lookup uses find
// because operator[] would add an entry that _spellCheckOrder lacks.
int AlphabetView::getStoredSpellCheckValue(const std::string& text) {
  std::lock_guard<std::mutex> lock(_spellCheckMutex);
  if (_spellCheckCache.empty() || text.empty()) return kNoAnswer;
  const auto found = _spellCheckCache.find(text);
  return found == _spellCheckCache.end() ? kNoAnswer : found->second;
}

// Adds at most one answer under the mutex, then trims the cache to its limit. With store false
// only the trimming can change anything.
void AlphabetView::spellCheckerDid(const std::string& word, bool correct, bool store) {
  std::lock_guard<std::mutex> lock(_spellCheckMutex);
  if (store && _spellCheckCache.find(word) == _spellCheckCache.end()) {
    // A text keeps its first answer.
    _spellCheckCache[word] = correct ? 1 : 0;
    _spellCheckOrder.push_back(word);
  }
  if (_spellCheckCache.size() <= kSpellCheckCacheSize) return;
  // The trimming below indexes _spellCheckOrder by the surplus in the map, so both must have the
  // same size. On a mismatch both are emptied, and the texts are asked again.
  if (_spellCheckOrder.size() != _spellCheckCache.size()) {
    stage::log("pool error, need to clear ");
    _spellCheckCache.clear();
    _spellCheckOrder.clear();
    return;
  }
  // The oldest answers go first. With a limit of 100 and 101 entries, extra is 1, and the text at
  // the front of the order leaves both containers.
  const size_t extra = _spellCheckCache.size() - kSpellCheckCacheSize;
  for (size_t i = 0; i < extra; ++i) _spellCheckCache.erase(_spellCheckOrder[i]);
  _spellCheckOrder.erase(_spellCheckOrder.begin(), _spellCheckOrder.begin() + static_cast<long>(extra));
}

size_t AlphabetView::spellCheckCacheSize() {
  std::lock_guard<std::mutex> lock(_spellCheckMutex);
  return _spellCheckCache.size();
}

void AlphabetView::askSpellCheck(const std::string& text) { VQSystemContext::getInstance()->spellCheck(text); }

void AlphabetView::removeContours() {
  for (const auto& entry : _contours) {
    entry.second->stopAllActions();
    entry.second->removeFromParent();
  }
  _contours.clear();
  // A next-place flash and the like go too.
  if (_contoursLayer != nullptr) _contoursLayer->removeAllChildren();
}

void AlphabetView::setContourSpellOK(LetterSprite* tile, bool ok) {
  if (ContourSprite* outline = getContourForLetter(tile)) outline->setSpellingOK(ok);
}

// A null tile or one without an outline gives nullptr, so callers test the result before using it.
ContourSprite* AlphabetView::getContourForLetter(LetterSprite* tile) const {
  return tile != nullptr && _contours.contains(tile) ? _contours.at(tile) : nullptr;
}

// Brings existing outlines in line with a changed setting; new ones read it in addContourToLetter.
void AlphabetView::updateWrongAnimatedContour() {
  const bool animate = TTSModel::getInstance()->getAnimateWrongContour();
  for (const auto& entry : _contours) entry.second->setAnimateWrong(animate);
}
