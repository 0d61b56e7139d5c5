// AlphabetView: the words on the board and their texts.
#include "App/LocaleHelper.h"
#include "Board/AlphabetView.h"

void AlphabetView::updateWords(int mode) {
  // Stops a nested call, for instance from a lookup that finds no words while the update is
  // running. It is a plain flag and does not guard against other threads.
  if (_updatingWords) return;
  _updatingWords = true;
  // Each completed call shifts the lists, so a second call without a change on the board makes
  // previous and current words alike.
  _previousWords = _currentWords;
  GridSupport* grid = getGridSupport();
  _currentWords = grid != nullptr ? grid->getWords(mode) : stage::Vector<VectorLetterSprite*>();
  // Must follow the assignment, because the check reads _currentWords.
  checkCurrentWordsSpelling();
  _updatingWords = false;
}

stage::Vector<VectorLetterSprite*> AlphabetView::getCurrentWords() {
  // Refreshes only an empty list; a caller that needs the present state uses
  // getCurrentWordsWithUpdate.
  if (_currentWords.empty()) updateWords();
  return _currentWords;
}

stage::Vector<VectorLetterSprite*> AlphabetView::getCurrentWordsWithUpdate() {
  updateWords();
  return _currentWords;
}

stage::Vector<VectorLetterSprite*> AlphabetView::getCurrentWordsWithoutNotMovableLetters() {
  GridSupport* grid = getGridSupport();
  // Asks the grid directly and leaves the current and previous words as they are.
  return grid != nullptr ? grid->getWords(kWordBuildingMovableTiles) : stage::Vector<VectorLetterSprite*>();
}

VectorLetterSprite* AlphabetView::findWordForSprite(LetterSprite* tile) {
  if (tile == nullptr) return nullptr;
  for (VectorLetterSprite* word : getCurrentWords()) {
    // The word belongs to the word lists, so a caller that triggers further updates must hold its
    // own reference, as removeProfanity does.
    if (word->_letters.contains(tile)) return word;
  }
  return nullptr;
}

std::string AlphabetView::getWordStringWithCaseAndForceLowerCase(VectorLetterSprite* word, bool lowerCase) {
  std::string text;
  if (word == nullptr) return text;
  for (LetterSprite* tile : word->_letters) text += tile->getLetter(lowerCase);
  return text;
}

std::string AlphabetView::getWordsStringWithCaseAndForceLowerCase(const stage::Vector<VectorLetterSprite*>& words,
                                                                  bool lowerCase) {
  std::string text;
  for (size_t i = 0; i < words.size(); ++i) {
    VectorLetterSprite* word = words.at(i);
    if (word->_letters.empty()) continue;
    text += getWordStringWithCaseAndForceLowerCase(word, lowerCase);
    // Joins two words "cat" and "dog" as "cat dog", with no space after the last index.
    if (!text.empty() && i + 1 < words.size()) text += " ";
  }
  return text;
}
