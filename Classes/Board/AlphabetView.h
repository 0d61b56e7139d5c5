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
#include "Kestrova/Actions/VQValueRef.h"
#include "Kestrova/Windows/VQViewNodeDelegate.h"
#include "platform/engine/base/Map.h"
#include "platform/engine/base/Vector.h"
#include "platform/engine/events/Event.h"
#include "platform/engine/events/EventListener.h"
#include "platform/engine/events/Touch.h"

class AlphabetTouchController;
class VQLayerColor;

class AlphabetView : public AbstractView, public VQViewNodeDelegate {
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
  // The next automatic placement leaves one empty cell (flashed).
  void spaceCallback() override;
  void newNotification(const std::string& name) override;
  void modelChanged(const std::string& name) override;
  void hideHelp() override;
  float gridHeight() override { return _grid != nullptr ? _grid->getGridHeight() : 0.f; }
  void dismissByViewNode(stage::Node* node) override;
  // True where outlines are never shown (the quiz views).
  virtual bool forceToHideContour() { return false; }
  virtual void setUpMenu();
  virtual void showHelp();
  virtual void showHelpSprites();
  virtual void introductionVoice();
  // A tile (or, with `moved`, a carried word) is released: snapped into the
  // grid or sent back, the words recomputed, spoken and highlighted by the
  // drop rule. `removed`: the controller already sent the tile back.
  virtual void letterHasEndedMoving(LetterSprite* tile, bool speak, bool removed, VectorLetterSprite* moved);
  // A board tile is picked up: on top, its cells claimed, its word lit, its
  // cell remembered.
  virtual void letterHasBeenTouched(LetterSprite* tile);
  // A tile moved: its outline follows, it claims cells; at the end of a
  // batch the words are recomputed and the moving rule runs (speech only
  // when not fast).
  virtual void letterHasMovedAndBatchFinishAndMovingFast(LetterSprite* tile, bool batchFinished, bool fast);
  // Closes the help (or the exit question, for a touch outside its button),
  // presets the next automatic place, then hands the touches on.
  virtual bool onTouchesBegan(const std::vector<stage::Touch*>& touches, stage::Event* event);
  virtual void onTouchesCancelled(const std::vector<stage::Touch*>& touches, stage::Event* event) {
    onTouchesEnded(touches, event);
  }
  virtual void onTouchesEnded(const std::vector<stage::Touch*>& touches, stage::Event* event);
  virtual void onTouchesMoved(const std::vector<stage::Touch*>& touches, stage::Event* event);
  // The redraw: step two (sheets) 0.015 s later, step three (layout) 0.008 s
  // after that; asking again cancels a pending step.
  virtual void resetDraw();
  virtual void addBackButton();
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
  // Erases the board: fingers forgotten, every tile removed (spinning back
  // to its key when animated, else fading), speech stopped with
  // `resetSpeech`, outlines gone, the next automatic place after the last
  // occupied cell.
  void removeAllLettersAndMoveback(bool resetSpeech, bool animated);
  void removeAllLetters(bool resetSpeech) { removeAllLettersAndMoveback(resetSpeech, false); }
  // Dims to 50 the keys whose letters are not all among the selection (the
  // argument, else the "selectedLettersToShow" setting); empty: all at 255.
  void showSelectedLetters(const std::string& letters);
  void enableAllLetters();
  // The high-contrast mode on every key, tile and the background.
  void updateLettersColors();
  void testLoop(float dt);
  // The options button (fromDelay false): the microphone explained once,
  // then asked of the host, and only then the options pane; the reopening
  // after the host's answer (fromDelay true) opens the pane at once.
  virtual void optionsCallback(bool fromDelay);
  void openOptionWithDelay();

  // ---- Menu buttons, exit question, options pane and help ----
  // (AlphabetViewMenus.cpp, AlphabetViewHelp.cpp)
  static constexpr int kSpeakButtonTag = 18800002;
  static constexpr int kOptionsButtonTag = 18800003;
  static constexpr int kBackButtonTag = 18800004;
  static constexpr int kQuestionBackTag = 18800005;
  static constexpr int kExitDimTag = 18800006;
  static constexpr int kExitGateTag = 18800007;
  static constexpr int kEraseButtonTag = 18800008;
  static constexpr int kHelpLayerTag = 18800009;
  static constexpr int kRedrawTestTag = 18800010;
  static constexpr int kRecordAlertTag = 18800011;
  static constexpr int kMenuZ = 990;
  static constexpr int kExitZ = 1005;
  static constexpr int kHelpLayerZ = 995;
  static constexpr int kWindowZ = 6000;

  // Each replaces its button (a picture button acting when the touch ends)
  // and puts it at positionToShowButton; without its picture (logged) the
  // button shows its name instead.
  void addOptionButton();
  void addEraseButton();
  // Also measures the room of two stacked buttons (menuLeftSize).
  void addSpeakButton();
  void addRedrawTestButton();
  // A button's place: options and redraw test at the top right, back and
  // the question at the top left, a quarter padding past the edge; speak
  // under options and erase under back, (0, 0) when the one above is
  // missing; (0, 0) for any other tag or a missing button.
  stage::Vec2 positionToShowButton(int tag);
  stage::Vec2 positionToHideButton(int tag) { return positionToShowButton(tag); }
  // The back button's touch: the parental gate when "ExitParentalGate" is
  // on, else the dimmed exit question. A touch outside the question puts
  // the back button back.
  void addConfirmExitButton();
  // The exit question's button is up.
  bool isExitQuestionShown() const;
  void closeSettingsMenu();
  void askPermissionAudio();
  std::string getIntructionsMessage() const;
  // The first display: help and introduction, once.
  void isDisplayed();
  // Removes the help overlay at once.
  void removeHelpAfterFade();
  void closeeraseMenu() {}
  // The speak button: the whole board read aloud (the introduction on an
  // empty board).
  void speakCallback();
  // The options pane's voice test: the board's one word, "Hello", or the
  // whole board.
  void playTestVoice();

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

  // ---- Tiles ----
  // A new tile copied from a key at the position (window points), lit and
  // with a hidden outline; null without key, record or picture (logged).
  // The flag has no effect.
  LetterSprite* addLetter(LetterSprite* key, const stage::Vec2& position, bool flag);
  // A new tile of the first record equal to the letter ignoring case, at the
  // letter scale with its outline shown; null when there is none.
  LetterSprite* addLetterFromStringAndAt(const std::string& letter, const stage::Vec2& position);
  // A tile just made from a key counts as picked up; its letter may be
  // spoken.
  void newletterHasBeenTouched(LetterSprite* tile);
  // A second finger carries the word: its tiles on top, their cells
  // remembered.
  void beginMovingWord(VectorLetterSprite* word);
  // A dropped tile without a cell: back to the cell it was picked up from
  // when that is still free, else back to its key.
  void moveBackOnGridOrRemoveLetter(LetterSprite* tile);
  // Takes one tile off the board, spinning back to its key (animated) or
  // growing and fading; it leaves the node tree when the animation ends.
  void removeLetterAndMoveBack(LetterSprite* tile, bool animate);
  // A profane word of four tiles or more becomes "o", "o", "p", "s" at the
  // places of its first four tiles.
  void removeProfanity(VectorLetterSprite* word);
  // With automatic placement, a touch on a free cell makes it the next
  // automatic place (flashed).
  void maybeSetNextLetterPlacement(stage::Touch* touch);
  // A drop without animation, the word lit and spoken unless spoken within
  // the moving window.
  void endRepositioniPhone(LetterSprite* tile);
  void eraseCallback();
  void removeSpriteCallback(stage::Node* sprite);
  void finishMoveBackLetter();
  // The end of a tile's removal animation.
  void finishEraseLetter(LetterSprite* tile);
  void showLetterSelectedBackground(LetterSprite* tile);
  void hideLetterSelectedBackground(LetterSprite* tile);
  bool isLetterSelectedBackground(LetterSprite* tile) const;
  // Every tile of the words but `tile` shakes a little and comes back.
  void jiggleWordAndExclude(const stage::Vector<VectorLetterSprite*>& words, LetterSprite* tile);
  // Every key to that z in its parent.
  void updateAlphabetLetterZ(int z);

  stage::Vector<LetterSprite*> getLettersSpritesAdded() const { return _lettersSpritesAdded; }
  bool isLetterOnBoard(LetterSprite* tile) const { return tile != nullptr && _lettersSpritesAdded.contains(tile); }
  const stage::Vector<LetterSprite*>& getLettersBeingRemoved() const { return _lettersBeingRemoved; }
  bool getAllowToRemoveLetters() const { return _allowToRemoveLetters; }
  bool isScrambling() const { return _scrambling; }
  float getTouchScaleFactor() const { return _touchScaleFactor; }
  AlphabetTouchController* getTouchController() const { return _touchController; }
  // The cell remembered for a picked-up tile, -1 when none.
  int rememberedPlaceOf(LetterSprite* tile) const;

  // ---- Word highlight ----
  // Lights a tile: selected background, flag, the highlight scale (at once
  // when fast, else in 0.1 s), its outline with it.
  void highlightLetterAndFast(LetterSprite* tile, bool fast);
  // Back to the letter scale (0.05 s fast, 0.1 s else); tiles outside the
  // letters layer are left alone. The tile stays in the highlighted list.
  void unhiglightLetterAndFast(LetterSprite* tile, bool fast);
  // Un-lights every highlighted tile but `tile` (and its word with
  // `keepWord`); with no tile and no word, every word highlight goes.
  void unhiglightWordAndDoNotTouchCurrentWord(LetterSprite* tile, bool keepWord);
  const stage::Vector<LetterSprite*>& getHighlightedLetters() const { return _highlightedLetters; }

  // ---- Speech rules ----
  // The repeat test: true when the text was recorded as spoken within
  // `minTime` seconds; otherwise false, and the text is recorded unless
  // `doNotSave`. Empty texts give false and record nothing.
  bool checkIfWordSpokenBeforeAndDoNotSaveResultAndMinTime(const std::string& text, bool doNotSave, float minTime);
  // The moving rule, on the last tile of a touch batch.
  void compareWithPreviousWordsAndSpeak(LetterSprite* tile, bool speechAllowed);
  // The drop rule, for the released tile.
  void speakAndHighlightDroppedWord(LetterSprite* tile, bool speak);
  const std::string& getLastSpokenWord() const { return _lastSpokenWord; }
  // Ends the spoken-word highlight: a word lit for less than 0.2 s goes
  // dark (fast) once 0.2 s have passed, a longer one at once.
  void stopCurrentSpritesHiglighted();
  // The end of speech: every word highlight goes when a spoken tile word
  // asked for it, else the spoken-word highlight ends; then the pipeline
  // speaks what waited.
  void speakFinish();
  void speakFinishEvent(float dt) { (void)dt; speakFinish(); }
  const stage::Vector<LetterSprite*>& getSpokenLetters() const { return _spokenLetters; }
  bool getClearHighlightOnSpeechEnd() const { return _clearHighlightOnSpeechEnd; }

  // ---- Offered without a caller in the app ----
  std::string getWordString(VectorLetterSprite* word) const;
  std::string getWordsString(const stage::Vector<VectorLetterSprite*>& words) const;
  // Lights every tile of the tile's word.
  void higlightWord(LetterSprite* tile);
  void unhiglightWord(LetterSprite* tile) { unhiglightWordAndDoNotTouchCurrentWord(tile, false); }
  void unhighlightCCCallBack() { unhiglightWordAndDoNotTouchCurrentWord(nullptr, false); }
  void endUnhighlight(stage::Ref* ref) { (void)ref; updateWords(); }
  void endHighlight(stage::Ref* ref) { (void)ref; }
  // The first previous word that holds the tile, or null.
  VectorLetterSprite* findPreviousWordForSprite(LetterSprite* tile) const;
  // The same non-empty sequence of tiles.
  static bool wordEqualAndOther(VectorLetterSprite* a, VectorLetterSprite* b);
  // Un-lights the tiles fast and empties the list.
  void removeHiglightFor(stage::Vector<LetterSprite*>& tiles);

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
  // Leaves through backHome() once, whatever asks again.
  void leaveBoard();
  bool _leavingBoard = false;

  // Shows the next-place flash at a window point.
  void flashNextPlace(const stage::Vec2& at);
  // A word of the board to the speech pipeline.
  void speakBoardWord(const std::string& text);
  // The letter rule, for a tile just made from a key.
  void speakNewLetter(LetterSprite* tile);
  // The tile's window point of a cell (a pair's centre for a two-letter
  // tile); false when the cell (or pair) is taken by another tile.
  bool claimRememberedPlace(LetterSprite* tile, int index, stage::Vec2& point);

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
  stage::Vector<LetterSprite*> _lettersBeingRemoved;
  stage::Vector<LetterSprite*> _highlightedLetters;
  stage::Map<LetterSprite*, VQValueRef*> _letterPlaces;
  AlphabetTouchController* _touchController = nullptr;  // retained
  std::string _lastSpokenWord;
  double _lastSpokenTime = 0;
  double _speakStartTime = 0;
  stage::Vector<LetterSprite*> _spokenLetters;
  stage::Vector<VectorLetterSprite*> _currentWords;
  stage::Vector<VectorLetterSprite*> _previousWords;
  stage::Map<LetterSprite*, ContourSprite*> _contours;
  std::map<std::string, int> _spellCheckCache;
  std::vector<std::string> _spellCheckOrder;
  std::mutex _spellCheckMutex;
};
