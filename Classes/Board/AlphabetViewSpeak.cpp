// AlphabetView: the speak button's reading of the board and the options
// pane's voice test.
#include "App/LocaleHelper.h"
#include "Board/AlphabetView.h"
#include "Model/TTSModel.h"
#include "Speech/TTSInstance.h"

namespace {

// Chooses what the Speak button and the voice test say: a fixed phrase when there are no words,
// otherwise what is on the board. tilesOf copies the tiles into the standard vector that
// speakFullTextOnBoard is given.
std::vector<LetterSprite*> tilesOf(const stage::Vector<LetterSprite*>& tiles) {
  return std::vector<LetterSprite*>(tiles.begin(), tiles.end());
}

}  // namespace

void AlphabetView::speakCallback() {
  if (_helpShown) hideHelp();
  updateWords();
  TTSInstance* speech = TTSInstance::getInstance();
  if (_currentWords.empty()) {
    speech->speakTextOutsideOfBoard(LocaleHelper::localizeSpokenString("Please drag some letters to the board"));
    return;
  }
  // Makes speakFinish put out only the tiles lit by the reading, not every highlight.
  _clearHighlightOnSpeechEnd = false;
  speech->speakFullTextOnBoard(tilesOf(_lettersSpritesAdded), TTSModel::getInstance()->getUseGrid());
}

// Asks the grid for the words afresh instead of using _currentWords. A missing grid counts as no
// words, so "Hello" is said.
void AlphabetView::playTestVoice() {
  GridSupport* grid = getGridSupport();
  const stage::Vector<VectorLetterSprite*> words =
      grid != nullptr ? grid->getWords(kWordBuildingAllTiles) : stage::Vector<VectorLetterSprite*>();
  TTSInstance* speech = TTSInstance::getInstance();
  if (words.size() == 1) {
    speech->speakText(getWordStringWithCaseAndForceLowerCase(words.at(0), LocaleHelper::forceLowerCaseToConvertToString()));
  } else if (words.empty()) {
    speech->speakText(LocaleHelper::localizeSpokenString("Hello"));
  } else {
    speech->speakFullTextOnBoard(tilesOf(_lettersSpritesAdded), TTSModel::getInstance()->getUseGrid());
  }
}
