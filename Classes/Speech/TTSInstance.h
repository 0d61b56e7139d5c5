// TTSInstance: the one speech pipeline. Every word, letter or sentence to be
// spoken passes through it: it plays the user's recording instead when the
// word has one, drops a request that follows the previous one too closely
// (under 0.2 s), rewrites the text for the voice and the pronunciation rules,
// puts the engine's tags in front ("\VCT=<shaping>\ \RmS=<spell>\ "), hands
// it to the host (VQTTS) or keeps it in the one waiting slot while the host
// is still speaking, and turns the host's reports back into highlighting on
// the attached board view.
//
//   TTSInstance* speech = TTSInstance::getInstance();
//   speech->setView(board);
//   speech->speakText("cat");        // one word of the board
//   speech->speakFullTextOnBoard();  // every word, highlighted as spoken
//
// The host reports through VQTTSHelp: willSpeakAtLocation (a character index
// into the text handed over, prefix included) and didFinishSpeaking (every
// utterance, a stopped one too). Everything runs on the engine's thread.
//
// The pipeline also keeps the engine user dictionary "exceptions.userdico"
// (built from the user's pronunciation exceptions), the force-spell list and
// the abbreviation replacement map of the resources ("abbrev/").
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Kestrova/Core/VQSingleton.h"
#include "Speech/TTSEnvironment.h"
#include "Speech/WordParsing.h"

class AlphabetView;
class LetterSprite;
class VectorLetterSprite;

class TTSInstance : public VQSingleton<TTSInstance> {
 public:
  static constexpr const char* kUserDicoName = "exceptions.userdico";
  static constexpr double kDropInterval = 0.2;

  // The one pipeline, made at first use. Making it builds the user
  // dictionary; the dictionary's "TTSNOTIF_VOICE_SPEAKER" goes out only once
  // the instance is in place, so a listener that asks for it while answering
  // gets this instance instead of making another.
  static TTSInstance* getInstance();

  TTSInstance();
  ~TTSInstance();
  TTSInstance(const TTSInstance&) = delete;
  TTSInstance& operator=(const TTSInstance&) = delete;

  // What the pipeline asks of the app (the model, the edition, the sounds).
  // Install a replacement before the instance is made (tests).
  static TTSEnvironment& environment();
  static void setEnvironment(std::unique_ptr<TTSEnvironment> environment);

  void initInstance() {}

  // The board view that receives the highlight and end-of-speech calls. The
  // previous view's schedules and actions are stopped and it is released.
  void setView(AlphabetView* view);
  AlphabetView* getView() const { return view_; }

  void setTTSVoiceRate(float rate);
  void setTTSVoiceShaping(float shaping) { ttsVoiceShaping_ = shaping; }
  void setTTSSpeakerName(const std::string& voiceName);

  // A word of the board (or a phonic of the view's keys).
  void speakText(const std::string& word);
  void speakAlphabetLetter(const std::string& letter);
  // Every word of the attached view's grid, highlighted word by word.
  void speakFullTextOnBoard(const std::vector<LetterSprite*>& tiles = {}, bool useGrid = true);
  void playLines(const std::vector<VectorLetterSprite*>& words);
  // Spoken unchanged at the voice's default rate, outside the queue; the
  // model's rate comes back 3 s later.
  void speakTextOutsideOfBoard(const std::string& text);
  void speakPhonicsUsingTTS(const std::string& letter);
  bool isPhonicAProblemWithTTS(const std::string&) const { return false; }
  // The preparation and hand-over of one text.
  void speakAndAddEndPointAndUseRateFromModel(const std::string& text, bool addEndPoint,
                                              bool useRateFromModel);
  // Plays the user's recording of the word; true when there is one.
  bool playAudioException(const std::string& word);
  // Forgets the waiting text and asks the host to stop.
  void resetSpeakingControl();
  void resetVoiceRate();

  // Host reports.
  void didFinishSpeaking(bool ok);
  void speakNextIfWaiting();
  void willSpeakAtLocation(int32_t location);
  void willSpeakAtString(const std::string& text);

  // The parse of the board's words: records, tile groups and the text.
  WordParsing* buildParsingResult(const std::vector<VectorLetterSprite*>& words) const;

  // ---- User dictionary and abbreviations ----
  // Rebuilds the dictionary (replaced whole, never deleted first) and sends
  // "TTSNOTIF_VOICE_SPEAKER".
  void initUserDico();
  void userDicoUpdated();
  void initUserDicoForBundledVoices(bool rebuildWordList);
  bool isWordInUserDico(const std::string& text) const;
  void initAbbreviations();
  bool handleAbbreviationsToSpell(const std::string& text) const;
  void initExceptions();
  std::string handleGenericAbbreviations(const std::string& text) const;

  // State, for the board and for checks.
  bool getIsSpeaking() const { return isSpeaking_; }
  bool getIsWaiting() const { return isWaiting_; }
  const std::string& getWaitingText() const { return waitingText_; }
  int32_t getPrefixLength() const { return prefixLength_; }
  bool getHighlightWords() const { return highlightWords_; }
  float getTTSVoiceRate() const { return ttsVoiceRate_; }
  WordParsing* getParsing() const { return parsing_; }
  const std::vector<std::string>& getUserDicoWords() const { return userDicoWords_; }

 private:
  // The engine tags and the text rules (steps after the drop rule).
  std::string prepareText(std::string text, bool addEndPoint);
  std::string replaceMinusBetweenDigits(const std::string& text) const;
  void handOver(const std::string& text, bool useRateFromModel);
  std::vector<LetterSprite*> tilesOfGroup(VectorLetterSprite* group) const;
  // Hands the tiles of every parsed word that `spoken` picks, in parse
  // order, to the view (while word highlighting is on).
  void highlightParsedWords(const std::function<bool(const WordAndLocation&)>& spoken);
  static double now();
  static double secondsBetween(double earlier, double later);

  bool isSpeaking_ = false;
  int32_t prefixLength_ = 0;
  float ttsVoiceShaping_ = 1.f;
  float ttsVoiceRate_ = 1.f;
  bool highlightWords_ = true;
  bool isWaiting_ = false;
  std::string waitingText_;
  std::vector<std::string> userDicoWords_;
  std::vector<std::string> abbreviationsToSpell_;
  std::map<std::string, std::string> abbreviationChanges_;
  double lastSpeechTime_ = 0;
  AlphabetView* view_ = nullptr;
  WordParsing* parsing_ = nullptr;
};
