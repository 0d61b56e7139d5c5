// AlphabetView: the free movable-alphabet board and the base of the quiz
// views. The speech pipeline keeps the attached view and drives its spoken
// highlight through the operations below: the tiles being spoken, the
// delayed end of a speech, the delayed end of a word highlight and the voice
// rate after a text spoken outside the board.
//
// A speak-finish removes the spoken highlight and then asks the pipeline for
// the next waiting text (TTSInstance::speakNextIfWaiting).
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "Board/AbstractView.h"
#include "Board/ContourSprite.h"
#include "Board/GridSupport.h"
#include "Board/LetterSprite.h"
#include "Board/VectorLetterSprite.h"
#include "Board/WordBuildingMode.h"
#include "platform/engine/base/Map.h"
#include "platform/engine/base/Vector.h"
#include "platform/engine/events/Event.h"
#include "platform/engine/events/EventListener.h"
#include "platform/engine/events/Touch.h"

class VQLayerColor;

class AlphabetView : public AbstractView {
 public:
  static constexpr int kGridTag = 18800001;
  static constexpr int kGridZ = 460;
  static constexpr int kContoursLayerTag = 18900002;
  static constexpr int kContoursLayerZ = 501;
  static constexpr int kLettersLayerTag = 18900003;
  static constexpr int kLettersLayerZ = 502;
  static constexpr int kOptionsPaneTag = 18900005;
  static constexpr size_t kSpellCheckCacheSize = 20;
  // Answer of the spell-check cache for a text it does not hold.
  static constexpr int kNoAnswer = -2;

  static AlphabetView* create();
  bool initAlphabetView();
  ~AlphabetView() override;

  // Attaches the view to the speech pipeline (the home screen calls it after
  // the reset event).
  void willBeActivated();
  // Scene entry: the touch listener, a redraw, then activated().
  void onEnter() override;
  void addTouchesListener();
  void removeTouchesListener();

  // ---- Overridable steps, in the order the views share ----
  void activated() override;
  void spaceCallback() override {}
  void newNotification(const std::string& name) override;
  void modelChanged(const std::string& name) override;
  void hideHelp() override {}
  float gridHeight() override { return _grid != nullptr ? _grid->getGridHeight() : 0.f; }
  virtual void dismissByViewNode(stage::Node*) {}
  // True where outlines are never shown (the quiz views).
  virtual bool forceToHideContour() { return false; }
  virtual void setUpMenu() {}
  virtual void showHelp() {}
  virtual void showHelpSprites() {}
  virtual void introductionVoice() {}
  virtual void letterHasEndedMoving(LetterSprite*, bool /*speak*/, bool /*removed*/, VectorLetterSprite* /*moved*/) {}
  virtual void letterHasBeenTouched(LetterSprite*) {}
  virtual void letterHasMovedAndBatchFinishAndMovingFast(LetterSprite*, bool /*batchFinished*/, bool /*fast*/) {}
  virtual bool onTouchesBegan(const std::vector<stage::Touch*>&, stage::Event*) { return true; }
  virtual void onTouchesCancelled(const std::vector<stage::Touch*>& touches, stage::Event* event) {
    onTouchesEnded(touches, event);
  }
  virtual void onTouchesEnded(const std::vector<stage::Touch*>&, stage::Event*) {}
  virtual void onTouchesMoved(const std::vector<stage::Touch*>&, stage::Event*) {}
  // The redraw: step two (sheets) 0.015 s later, step three (layout) 0.008 s
  // after that; asking again cancels a pending step.
  virtual void resetDraw();
  virtual void addBackButton() {}
  virtual void showMenuBar(float) {}
  virtual void showLetters(float) {}

  void resetDrawStepTwo(float dt);
  void resetDrawStepThree(float dt);
  // The tile scale and grid paddings for the model's letter size (the board
  // is emptied first).
  void resetLetterSize();
  struct TileSize {
    float scale;
    bool paddings;  // false: the grid's paddings are left as they are
    float bottom, top, between;
  };
  static TileSize tileSizeFor(int letterSize, bool tablet);
  // Every tile off the board (the flags ask for the spin back to the keys).
  void removeAllLettersAndMoveback(bool moveBack, bool animated);
  // Dims to 50 the keys whose letters are not all among the selection (the
  // argument, else the "selectedLettersToShow" setting); empty: all at 255.
  void showSelectedLetters(const std::string& letters);
  void enableAllLetters();
  // The high-contrast mode on every key, tile and the background.
  void updateLettersColors();
  void testLoop(float dt);
  virtual void optionsCallback(bool) {}
  // The back button's way out (also the quiz bar's).
  void addConfirmExitButton();
  void openOptionWithDelay();
  float getHighlightScale() const { return _highlightScale; }
  int getViewMode() const { return _viewMode; }

  // Cancels a pending speak-finish and schedules one, once, after the delay.
  virtual void performSpeakFinishWithDelay(float seconds);
  // Ends the current spoken highlight (a word lit for less than 0.2 s goes
  // dark when 0.2 s have passed) and highlights the given tiles (absent
  // entries skipped), keeping them retained as the tiles being spoken.
  virtual void spritesWillSpeak(const std::vector<LetterSprite*>& tiles);
  // After the delay, removes the word highlight from the highlighted tiles.
  virtual void unhiglightWordWithDelay(float seconds);
  // Gives the pipeline the model's voice rate again.
  virtual void resetVoiceRate();
  // The view's grid (child 18800001 at z 460), made when missing.
  virtual GridSupport* getGridSupport();

  // What the grid reads of its view: the keyboard line (tiles stand above
  // it), the block of menu buttons at the top left, and whether the view has
  // a keyboard (all but the scrambled-letters view).
  virtual int getMinYForLetters() const { return _minYForLetters; }
  virtual stage::Size menuLeftSize() const { return _menuLeftSize; }
  virtual bool isKeyboardAlphabetView() const { return true; }

  // ---- Words ----
  // Recomputes the words from the grid (not while a recomputation runs),
  // keeping the previous ones, then checks their spelling.
  void updateWords(int mode);
  void updateWords() { updateWords(_wordBuildingMode); }
  // The current words (computed first when there are none yet).
  stage::Vector<VectorLetterSprite*> getCurrentWords();
  stage::Vector<VectorLetterSprite*> getCurrentWordsWithUpdate();
  // The grid's words of movable tiles only.
  stage::Vector<VectorLetterSprite*> getCurrentWordsWithoutNotMovableLetters();
  // The current word holding the tile, or null.
  VectorLetterSprite* findWordForSprite(LetterSprite* tile);
  // A word's text: its tiles' letters (lower-cased with the flag), joined.
  static std::string getWordStringWithCaseAndForceLowerCase(VectorLetterSprite* word, bool lowerCase);
  // The texts of the words that have tiles, one space between them.
  static std::string getWordsStringWithCaseAndForceLowerCase(const stage::Vector<VectorLetterSprite*>& words,
                                                             bool lowerCase);
  const stage::Vector<VectorLetterSprite*>& getPreviousWords() const { return _previousWords; }

  // ---- Outlines and spelling ----
  // Gives a tile its outline (right, under the tile, scaled with it).
  void addContourToLetter(LetterSprite* tile);
  // Recomputes the words and gives every tile of every word its outline.
  void updateContour();
  // Judges every current word: one letter against the accepted one-letter
  // words, longer ones by the host spell checker's cached answer (asked and
  // counted wrong until it comes).
  void checkCurrentWordsSpelling();
  // The cached answer for a text: 1 right, 0 wrong, kNoAnswer.
  int getStoredSpellCheckValue(const std::string& text);
  // The host's answer; with `store` a new text is cached with its first
  // answer (the oldest dropped beyond 20). May run on another thread.
  void spellCheckerDid(const std::string& word, bool correct, bool store);
  void askSpellCheck(const std::string& text);
  void removeContours();
  void setContourSpellOK(LetterSprite* tile, bool ok);
  ContourSprite* getContourForLetter(LetterSprite* tile) const;
  void updateWrongAnimatedContour();
  size_t spellCheckCacheSize();

  VQLayerColor* getLettersLayer() const { return _lettersLayer; }
  VQLayerColor* getContoursLayer() const { return _contoursLayer; }

 protected:
  AlphabetView() = default;
  void fetchGrid();
  // Removes the spoken highlight, then lets the pipeline speak what waits.
  void speakFinish();
  // Ends the spoken highlight, keeping a word lit at least 0.2 s.
  void stopSpokenHighlight();
  void unhighlightSpokenTiles();

  std::vector<LetterSprite*> spokenTiles_;
  double speakStartTime_ = 0;
  stage::Size _menuLeftSize;
  float _touchScaleFactor = 1.f;
  bool _firstDisplay = true;
  bool _allowToRemoveLetters = true;
  int _letterZOrder = 1;
  bool _exitQuestionShown = false;
  int _viewMode = 0;
  VQLayerColor* _helpLayer = nullptr;  // borrowed
  stage::EventListenerTouchAllAtOnce* _touchListener = nullptr;
  stage::Node* _fireworks = nullptr;  // borrowed
  stage::Node* _menuBar = nullptr;    // borrowed
  stage::Node* _hintLayer = nullptr;  // borrowed
  bool _scrambling = false;
  bool _clearHighlightOnSpeechEnd = true;
  float _movingRepeatWindow = 2.f;
  float _dropRepeatWindow = 1.f;
  int _wordBuildingMode = kWordBuildingAllTiles;
  float _highlightScale = 1.f;
  bool _updatingWords = false;
  GridSupport* _grid = nullptr;  // borrowed: the child 18800001
  VQLayerColor* _lettersLayer = nullptr;   // borrowed
  VQLayerColor* _contoursLayer = nullptr;  // borrowed
  stage::Vector<LetterSprite*> _lettersSpritesAdded;
  stage::Vector<VectorLetterSprite*> _currentWords;
  stage::Vector<VectorLetterSprite*> _previousWords;
  stage::Map<LetterSprite*, ContourSprite*> _contours;
  std::map<std::string, int> _spellCheckCache;
  std::vector<std::string> _spellCheckOrder;
  std::mutex _spellCheckMutex;
};
