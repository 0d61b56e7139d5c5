// QuizView: the spelling quiz. The alphabet board with a quiz bar across the
// top (back, repeat, hint, the word counter "n/m", next, options); it plays
// one run (QuizPlayData): each word is asked aloud ("Spell. cat"), the child
// builds it on the grid from the keys, and every drop compares the board with
// the word. A hint shows and speaks the word's beginning in the bar, repeat
// says the word alone, next skips it.
//
// The home screen opens it like this (the view must be the screen in front
// before the run is handed over):
//
//   QuizView* view = QuizView::create();
//   homeLayer->prepareView(view);          // listeners, "TTSNOTIF_RESET_GAME"
//   view->setQuizPlayData(run);
//   view->willBeActivated();
//   view->prepareQuizForRestart();
//   // ... the game scene with the view slides in
//
// States, by flag: asking (none); word-completed sequence
// (`_wordCompletedRunning`); final report (`_finalReportShown`); fireworks
// (`_fireworksRunning`). A second completion, a redraw or a letter-size
// change while one of the last three runs keeps that state; the view leaves
// (backHome) once.
//
// The virtual operations below, in their slot order, are the hooks through
// which the practice and scrambled-letters views change the run.
#pragma once

#include <string>
#include <vector>

#include "Board/AlphabetView.h"
#include "platform/engine/2d/ParticleSystemQuad.h"
#include "platform/engine/base/Vector.h"

class Fireworks;
class QuizPlayData;
class VQButton;

class QuizView : public AlphabetView {
 public:
  // Tags of the quiz views' block.
  static constexpr int kOptionsButtonTag = 18600001;
  static constexpr int kSpeakButtonTag = 18600002;
  static constexpr int kHintButtonTag = 18600003;
  static constexpr int kNextButtonTag = 18600004;
  static constexpr int kBackButtonTag = 18600005;
  static constexpr int kExitFireworksButtonTag = 18600006;
  static constexpr int kCounterTag = 18600007;
  static constexpr int kMenuBarTag = 18600008;
  // Z orders.
  static constexpr int kMenuBarZ = 510;
  static constexpr int kBarPictureZ = 509;
  static constexpr int kHintLayerZ = 510;
  static constexpr int kButtonZ = 1000;
  static constexpr int kHintButtonZ = 990;
  static constexpr int kCounterZ = 511;
  static constexpr int kFireworksZ = 10000;
  static constexpr int kStartParticleZ = 500;
  static constexpr int kWordParticleZ = 499;
  static constexpr int kReportZ = 510;
  // Delays and limits.
  static constexpr float kStartQuizDelay = 0.85f;
  static constexpr float kAskDelay = 0.8f;
  static constexpr float kStartParticleSeconds = 3.f;
  static constexpr float kAutoStopSeconds = 5.f;
  static constexpr size_t kMaxWordParticles = 10;

  static constexpr const char* kBarPicture = "ui/quiz-bar.png";
  static constexpr const char* kStartParticleFile = "particle-start.plist";
  static constexpr const char* kChime = "sound/chimes_word";
  static constexpr const char* kWordFinished = "sound/word_finished";

  static QuizView* create();
  // The board view's set-up, then the quiz's: the grid's every cell usable
  // and words running on across line ends, the fireworks, ViewMode 1 and
  // the bar. False when the board view fails.
  bool initQuizView();
  ~QuizView() override;

  // Keeps (retains) the run, releasing an earlier one.
  void setQuizPlayData(QuizPlayData* run);
  QuizPlayData* getQuizPlayData() const { return _quizPlayData; }

  // Scene entry: the touch listener, the board's redraw and, 0.85 s later,
  // startQuizDelay. The board view's own entry steps are not run.
  void onEnter() override;

  // ---- Board operations the quiz replaces ----
  // Keys back to full opacity, the user's reports saved, then home (once).
  void backHome() override;
  void newNotification(const std::string& name) override;
  void modelChanged(const std::string& name) override;
  // Only while the help is up: the quiz's first-display flag cleared, the
  // overlay fades, and the run starts.
  void hideHelp() override;
  bool forceToHideContour() override { return true; }
  // Rebuilds the bar (closing an open exit question): picture, buttons,
  // counter and hint layer, left hidden above the screen.
  void setUpMenu() override;
  void showHelpSprites() override;
  void introductionVoice() override {}
  // The board's drop handling, then the check (asking state only).
  void letterHasEndedMoving(LetterSprite* tile, bool speak, bool removed, VectorLetterSprite* moved) override;
  bool onTouchesBegan(const std::vector<stage::Touch*>& touches, stage::Event* event) override;
  void onTouchesCancelled(const std::vector<stage::Touch*>& touches, stage::Event* event) override;
  void onTouchesEnded(const std::vector<stage::Touch*>& touches, stage::Event* event) override;
  void onTouchesMoved(const std::vector<stage::Touch*>& touches, stage::Event* event) override;
  // The bar's back button (tag 18600005): the exit question or gate.
  void addBackButton() override;
  // Rebuilds the bar and brings it down (after the delay, in 0.3 s).
  void showMenuBar(float delay) override;
  // Brings the keyboard up (after the delay, in 0.5 s).
  void showLetters(float delay) override;

  // ---- The quiz's own steps, in slot order ----
  // Before the scene is shown: bar and keyboard out of sight, the start
  // sparkle (removed 3 s later) and the chime.
  virtual void prepareQuizForRestart();
  // Compares the board with the current word; a match completes it.
  virtual void checkIfWordIsCorrect();
  // The current word from the start: board emptied, asked 0.8 s later.
  virtual void startQuizNow();
  // Ends the celebration: the next word, or the final report after the last.
  virtual void stopWordCompletedSequence();
  virtual bool isShowFinalReport2ndSentence() { return true; }
  virtual bool isShowFinalReport3rdSentence() { return true; }
  virtual std::string getFinalReport1stSentencePlural() { return "Words Completed Without Hint: %i"; }
  virtual std::string getFinalReport1stSentenceSingular() { return "Word Completed Without Hint: %i"; }
  // Records the word's result in the run and celebrates it.
  virtual void startWordCompletedSequence();
  // Letter case counts in the check ("CheckLetterCaseInQuizKey").
  virtual bool shouldCheckCapitalization();
  // The keys' fading for the current word.
  virtual void updateShowLetter();
  // The board words compared with the current word.
  virtual stage::Vector<VectorLetterSprite*> getWordsToCheck();

  // ---- Bar and keyboard ----
  void hideMenuBar(float delay);
  void hideLetters(float delay);
  // An item's place in the bar (the fireworks' exit button in the view);
  // (0, 0) for an item that is not there.
  stage::Vec2 positionToShowButton(int tag);
  // The counter "done + 1 / count" ("1/?" without a run).
  void updateNumberOfWordText();
  // Rebuilds the next button (hidden when "nextWord" is off).
  void addNextButton();

  // ---- Asking ----
  void askSpellingVoice();
  // "Spell. <word>" for a word's first ask, else the word alone.
  std::string getTextToAskToSpell(const std::string& word) const;
  void askSpellingVoiceLaterCallBack(float dt);
  // After the entry delay: activation (help on the first display), the bar,
  // and the run unless the help is up.
  void startQuizDelay(float dt);
  // With "autoPlacement", the first tapped key lands on the third cell of
  // the quiz's start line.
  void setStartGridIfKeyboardEmulation();

  // ---- Keys ----
  // Fades (80) the keys whose letter is not in the current word; with
  // `fromSettings` the case rule is "CheckLetterCaseInQuizKey".
  void showOnlyLettersInWord(bool fromSettings, bool matchCase);
  void showAllLettersInWord();

  // ---- Hints and skipping ----
  void hintCallback();
  // The revealed beginning of the word in the bar, spoken.
  void displayHint();
  void nextCallback();
  // Hides every tile still on its way off the board.
  void hideLettersBeingRemovedImmediatly();

  // ---- The end of a word and of the run ----
  void startFinalReport();
  // The list's completion counter and the word lists when no word was
  // skipped; the user's reports file in every case.
  void updateQuizWithCompletionData();
  void showFinalReport();
  // The report's texts: the sentence of the count, formatted with it.
  static std::string reportSentence(const std::string& singular, const std::string& plural, int count);
  static std::string joinWords(const std::vector<std::string>& words);
  void startFinalFireworks();
  void addExitFireworkButton();

  // ---- State, for the derived views and checks ----
  bool isWordCompletedRunning() const { return _wordCompletedRunning; }
  bool isFinalReportShown() const { return _finalReportShown; }
  bool isFireworksRunning() const { return _fireworksRunning; }
  // None of the sequence, the report or the fireworks runs.
  bool isAsking() const { return !_wordCompletedRunning && !_finalReportShown && !_fireworksRunning; }
  bool isFirstAsk() const { return _firstAsk; }
  bool isHelpShown() const { return _helpShown; }
  int getParticleIndex() const { return _particleIndex; }
  const std::vector<std::string>& getParticleFiles() const { return _particleFiles; }
  const stage::Vector<stage::ParticleSystemQuad*>& getWordParticles() const { return _wordParticles; }
  stage::Node* getMenuBar() const { return _menuBar; }
  stage::Node* getHintLayer() const { return _hintLayer; }
  stage::Node* getFinalReportLayer() const { return _finalReportLayer; }
  Fireworks* getFireworks() const;
  float getHintStartX() const { return _hintStartX; }
  float getBarFontSize() const { return _barFontSize; }

 protected:
  QuizView() = default;

  // Hides and disables the five bar buttons.
  void disableBarButtons();
  // One bar button in place of the older one with its tag; null (logged)
  // when its picture is missing.
  VQButton* addBarButton(int tag, const std::string& picture, const std::string& pressed, int z);
  // The keyboard's place below the screen.
  stage::Vec2 lettersHiddenPosition();
  stage::Vec2 barHiddenPosition();
  void removeStartParticle();
  void removeWordParticles();
  // Keeps the state a redraw would undo: bar, keyboard and cells stay away
  // outside the asking state.
  void keepHiddenOutsideAsking();

  QuizPlayData* _quizPlayData = nullptr;  // retained
  bool _fireworksRunning = false;
  bool _finalReportShown = false;
  bool _firstAsk = true;
  bool _wordCompletedRunning = false;
  int _particleIndex = 0;
  stage::Color3B _textColor{100, 100, 100};
  stage::ParticleSystemQuad* _startParticle = nullptr;  // retained
  float _barFontSize = 25.f;
  float _hintStartX = 0.f;
  stage::Vector<stage::ParticleSystemQuad*> _wordParticles;
  std::vector<std::string> _particleFiles;
  stage::Node* _finalReportLayer = nullptr;  // borrowed: a child while shown
  // backHome has run: the view is on its way out.
  bool _leaving = false;
};
