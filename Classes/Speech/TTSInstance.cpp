/*
 * Turns words, letters and board text into speech for VQTTS, one utterance at a time. Most
 * requests meet in speakAndAddEndPointAndUseRateFromModel, which tries a recording, drops requests
 * that follow too quickly and passes the prepared text to handOver. That either starts it or stops
 * the current speech and leaves the text for speakNextIfWaiting. For board text, playLines first
 * keeps a WordParsing, which the willSpeak methods search for the tiles to highlight. Settings
 * come through the replaceable environment.
 */
#include "Speech/TTSInstance.h"

#include <cmath>
#include <cstdio>

#include "Board/AlphabetView.h"
#include "Board/VectorLetterSprite.h"
#include "Kestrova/Text/VQHelp.h"
#include "Speech/VQTTS.h"
#include "Speech/VQTTSHelp.h"
#include "platform/engine/actions/ActionInstant.h"
#include "platform/engine/actions/ActionInterval.h"
#include "platform/engine/base/Clock.h"

namespace {

// Built on first use, so it does not depend on the order in which static objects of different
// files are initialised.
std::unique_ptr<TTSEnvironment>& environmentSlot() {
  static std::unique_ptr<TTSEnvironment> slot = std::make_unique<TTSEnvironment>();
  return slot;
}

}  // namespace

TTSEnvironment& TTSInstance::environment() { return *environmentSlot(); }

// Null brings the default environment back. The old one is destroyed here, so a reference got
// earlier from environment() must not be used afterwards.
void TTSInstance::setEnvironment(std::unique_ptr<TTSEnvironment> environment) {
  environmentSlot() = environment ? std::move(environment) : std::make_unique<TTSEnvironment>();
}

double TTSInstance::now() { return stage::Clock::get().monotonicSeconds(); }

// Measured in whole nanoseconds, so that requests exactly 0.2 s apart pass
// whatever the clock reads (1.2 - 1.0 is a little under 0.2 in doubles).
double TTSInstance::secondsBetween(double earlier, double later) {
  // For 1.0 and 1.2 this gives 1200000000 - 1000000000 = 200000000 ns, which divides back to 0.2
  // and is not below a limit of 0.2.
  const long long nanoseconds = std::llround(later * 1e9) - std::llround(earlier * 1e9);
  return static_cast<double>(nanoseconds) / 1e9;
}

TTSInstance* TTSInstance::getInstance() {
  // Only the call that creates the instance goes on to send the event. Sending it from the
  // constructor would let a listener ask for an instance that is not finished yet.
  if (hasInstance()) return VQSingleton<TTSInstance>::getInstance();
  TTSInstance* made = VQSingleton<TTSInstance>::getInstance();
  // The constructor's dictionary event, now that the instance exists.
  environment().notifyEvent("TTSNOTIF_VOICE_SPEAKER");
  return made;
}

TTSInstance::TTSInstance() : lastSpeechTime_(now()) {
  // initUserDico without its event: getInstance sends it.
  initUserDicoForBundledVoices(true);
  initAbbreviations();
  initExceptions();
}

TTSInstance::~TTSInstance() {
  stage::safeRelease(view_);
  stage::safeRelease(parsing_);
}

// The new view is retained before the old one is released, so passing the same view again cannot
// free it. Its callbacks and actions are stopped in that case too.
void TTSInstance::setView(AlphabetView* view) {
  if (view != nullptr) view->retain();
  if (view_ != nullptr) {
    view_->unscheduleAllCallbacks();
    view_->stopAllActions();
    view_->release();
  }
  view_ = view;
}

void TTSInstance::setTTSVoiceRate(float rate) {
  VQTTS::setVoiceRate(rate);
  ttsVoiceRate_ = rate;
}

void TTSInstance::setTTSSpeakerName(const std::string& voiceName) {
  VQTTS::setSpeakerName(voiceName);
}

void TTSInstance::speakText(const std::string& word) {
  const TTSEnvironment& env = environment();
  if (view_ != nullptr && view_->isAPhonic(word) && env.getUsePhonics() &&
      !env.getDisablePhonicsOnBoard()) {
    view_->playPhonic(word);
    view_->unhiglightWordWithDelay(0.3f);
    return;
  }
  // Keeps the parsing left from an earlier board text from highlighting tiles while a single word
  // is spoken.
  highlightWords_ = false;
  speakAndAddEndPointAndUseRateFromModel(word, env.addAPointAtTheEndAutomatically(), true);
}

void TTSInstance::speakAlphabetLetter(const std::string& letter) {
  speakAndAddEndPointAndUseRateFromModel(letter, false, true);
}

void TTSInstance::speakFullTextOnBoard(const std::vector<LetterSprite*>&, bool) {
  highlightWords_ = true;
  if (view_ == nullptr) return;
  GridSupport* grid = view_->getGridSupport();
  if (grid == nullptr) return;
  const stage::Vector<VectorLetterSprite*> words = grid->getWords(kWordBuildingAllTiles);
  playLines(words.data());
}

// The parsing is replaced before speech starts because the highlight callbacks read it. The extra
// reference keeps it alive until the next call or the destructor.
void TTSInstance::playLines(const std::vector<VectorLetterSprite*>& words) {
  stage::safeRelease(parsing_);
  parsing_ = buildParsingResult(words);
  if (parsing_ != nullptr) parsing_->retain();
  const std::string text = parsing_ != nullptr ? parsing_->getText() : std::string();
  speakAndAddEndPointAndUseRateFromModel(text, environment().addAPointAtTheEndAutomatically(),
                                         true);
}

// Skips the recording, the drop interval and the waiting slot. Without a view nothing restores the
// rate later; it lasts until another request sets one.
void TTSInstance::speakTextOutsideOfBoard(const std::string& text) {
  VQTTS::setVoiceRate(static_cast<float>(environment().getVoiceRateDefault()));
  VQTTS::startSpeakingText(text);
  if (view_ == nullptr) return;
  // The model's rate comes back 3 s later, to whichever view is attached
  // then; detaching this view stops the action.
  view_->runAction(stage::Sequence::create(stage::DelayTime::create(3.0f),
                                           stage::CallFunc::create([] {
                                             TTSInstance* instance = TTSInstance::getInstance();
                                             if (instance->view_ != nullptr) {
                                               instance->view_->resetVoiceRate();
                                             }
                                           })));
}

void TTSInstance::speakPhonicsUsingTTS(const std::string& letter) {
  const auto phonics = VQTTSHelp::getPhonics();
  auto it = phonics.find(letter);
  if (it == phonics.end()) return;
  // The two false arguments keep a point from following the closing backslash and leave the voice
  // rate as it is. A letter without an entry stays silent.
  speakAndAddEndPointAndUseRateFromModel("\\RSPD=70\\ \\Prn=" + it->second + "\\", false, false);
}

// No engine callback ends a recording, so the finish is estimated at 0.3 s a letter: "cat" gives 3
// * 0.3 = 0.9 s.
bool TTSInstance::playAudioException(const std::string& word) {
  TTSEnvironment& env = environment();
  if (!env.isAudioException(word)) return false;
  env.playLong(env.getFilePathForExistingAudioException(word), 1.f, false, false);
  if (view_ != nullptr) {
    view_->performSpeakFinishWithDelay(0.3f * static_cast<float>(VQHelp::numberOfLetter(word)));
  }
  return true;
}

// Recordings come first and neither obey nor restart the drop interval. A dropped request leaves
// lastSpeechTime_ alone, so with a limit of 0.2 s and requests at 1.0, 1.1 and 1.2, the second is
// dropped and the third passes.
void TTSInstance::speakAndAddEndPointAndUseRateFromModel(const std::string& text,
                                                         bool addEndPoint,
                                                         bool useRateFromModel) {
  if (playAudioException(text)) return;
  const double time = now();
  if (secondsBetween(lastSpeechTime_, time) < kDropInterval) return;
  lastSpeechTime_ = time;
  handOver(prepareText(text, addEndPoint), useRateFromModel);
}

// Words in the user's dictionary skip the speaker's exceptions and the abbreviations, but still go
// through the profanity test, the minus replacement and the end point. The order counts: each step
// works on the text the one before it left.
std::string TTSInstance::prepareText(std::string text, bool addEndPoint) {
  const TTSEnvironment& env = environment();
  int spelling = 0;
  if (!isWordInUserDico(text)) {
    switch (env.getSpeaker()) {
      case 0: text = VQTTSHelp::handleHeatherExceptions(text); break;
      case 1: text = VQTTSHelp::handleRachelExceptions(text); break;
      case 4: text = VQTTSHelp::handleTracyExceptions(text); break;
      case 2:
      case 3:
        if (text == "t") addEndPoint = false;
        break;
      default: break;
    }
    // Runs when getAbbreviations() is false. A text to be spelled sets RmS to 1 in the prefix and
    // loses its end point.
    if (!env.getAbbreviations()) {
      text = handleGenericAbbreviations(text);
      if (handleAbbreviationsToSpell(text)) {
        spelling = 1;
        addEndPoint = false;
      }
    }
  }
  if (env.getProfanityRemover() && env.checkForProfanitySound(text)) {
    text = env.getProfanityReplacementToSay();
  }
  text = replaceMinusBetweenDigits(text);

  char prefix[96];
  std::snprintf(prefix, sizeof prefix, "\\VCT=%.2f\\ \\RmS=%i\\ ",
                static_cast<double>(ttsVoiceShaping_), spelling);
  // Kept for willSpeakAtLocation, which compares locations counted from the start of the whole
  // string. With a shaping of 100 and no spelling the prefix has 21 characters, so a word at
  // offset 4 is expected at 25.
  prefixLength_ = VQHelp::numberOfLetter(prefix);

  // A lone "a" gets its point only when getLetterASaysUh() agrees as well; other texts need
  // addEndPoint alone.
  if (VQHelp::stringEquals(text, "a")) {
    if (addEndPoint && env.getLetterASaysUh()) text += ".";
  } else if (addEndPoint) {
    text += ".";
  }
  return prefix + text;
}

// Only a minus with a digit on both sides is replaced: "10-3" changes, "-5" and "a-b" do not. The
// loop leaves out the first and last letter, so both neighbours exist.
std::string TTSInstance::replaceMinusBetweenDigits(const std::string& text) const {
  std::vector<std::string> letters = VQHelp::lettersOfWord(text);
  if (letters.size() < 3 || !VQHelp::stringContains(text, "-")) return text;
  const std::string minus = environment().getMinusReplacementWord();
  bool replaced = false;
  for (size_t i = 1; i + 1 < letters.size(); ++i) {
    if (letters[i] == "-" && VQHelp::isDigit(letters[i - 1]) && VQHelp::isDigit(letters[i + 1])) {
      letters[i] = minus;
      replaced = true;
    }
  }
  if (!replaced) return text;
  std::string joined;
  for (const std::string& letter : letters) joined += letter;
  return joined;
}

// While something is spoken, the new text is stored before the stop, so speakNextIfWaiting finds
// it however soon it is called. The slot holds one text, and storing another overwrites it.
void TTSInstance::handOver(const std::string& text, bool useRateFromModel) {
  if (isSpeaking_) {
    isWaiting_ = true;
    waitingText_ = text;
    VQTTS::stopSpeaking();
    isSpeaking_ = false;
    return;
  }
  isSpeaking_ = true;
  if (useRateFromModel) VQTTS::setVoiceRate(environment().getVoiceRate());
  VQTTS::startSpeakingText(text);
}

// The waiting flag is cleared before the stop, so stopping cannot bring the stored text out. The
// text itself may remain, but is ignored without the flag.
void TTSInstance::resetSpeakingControl() {
  isWaiting_ = false;
  isSpeaking_ = false;
  VQTTS::stopSpeaking();
}

void TTSInstance::resetVoiceRate() {
  if (view_ != nullptr) view_->resetVoiceRate();
}

void TTSInstance::didFinishSpeaking(bool) {
  isSpeaking_ = false;
  if (view_ != nullptr) view_->performSpeakFinishWithDelay(0.2f);
}

// The stored text already has its prefix and end point, so it goes straight to the engine. It is
// cleared only after its last use, and the time is renewed so that the drop interval counts from
// this start too.
void TTSInstance::speakNextIfWaiting() {
  isSpeaking_ = false;
  if (!isWaiting_ || waitingText_.empty()) return;
  isSpeaking_ = true;
  isWaiting_ = false;
  willSpeakAtString(waitingText_);
  VQTTS::startSpeakingText(waitingText_);
  waitingText_.clear();
  lastSpeechTime_ = now();
}

std::vector<LetterSprite*> TTSInstance::tilesOfGroup(VectorLetterSprite* group) const {
  std::vector<LetterSprite*> tiles;
  if (group == nullptr) return tiles;
  for (LetterSprite* tile : group->_letters) tiles.push_back(tile);
  return tiles;
}

// Words and tile groups belong together by index, and the tiles of all matches go to the view in
// one call. Every entry of both lists is released at the end, so an early return added after they
// are fetched would have to do the same.
void TTSInstance::highlightParsedWords(const std::function<bool(const WordAndLocation&)>& spoken) {
  if (!highlightWords_ || view_ == nullptr || parsing_ == nullptr) return;
  std::vector<WordAndLocation*> words = parsing_->getWords();
  std::vector<VectorLetterSprite*> groups = parsing_->getSprites();
  std::vector<LetterSprite*> tiles;
  for (size_t i = 0; i < words.size() && i < groups.size(); ++i) {
    if (words[i] == nullptr || groups[i] == nullptr || !spoken(*words[i])) continue;
    for (LetterSprite* tile : tilesOfGroup(groups[i])) tiles.push_back(tile);
  }
  if (!tiles.empty()) view_->spritesWillSpeak(tiles);
  for (auto* word : words) stage::safeRelease(word);
  for (auto* group : groups) stage::safeRelease(group);
}

// Only the exact start of a word matches; a location inside a word highlights nothing.
void TTSInstance::willSpeakAtLocation(int32_t location) {
  highlightParsedWords([this, location](const WordAndLocation& word) {
    return location == prefixLength_ + word.getLocation();
  });
}

// Serves a waiting text, for which no location is known yet: all parsed words found in it are
// highlighted together.
void TTSInstance::willSpeakAtString(const std::string& text) {
  highlightParsedWords(
      [&text](const WordAndLocation& word) { return VQHelp::stringContains(text, word.getWord()); });
}

// Offsets count letters plus one space after each word: "cat" and "sat" get 0 and 3 + 1 = 4 in the
// text "cat sat". Null and empty groups are skipped without moving the offset, and records and
// groups grow together so that their indexes match.
WordParsing* TTSInstance::buildParsingResult(const std::vector<VectorLetterSprite*>& words) const {
  std::vector<WordAndLocation*> records;
  std::vector<VectorLetterSprite*> groups;
  std::string text;
  int32_t offset = 0;
  for (size_t i = 0; i < words.size(); ++i) {
    VectorLetterSprite* group = words[i];
    if (group == nullptr || group->_letters.empty()) continue;
    std::string word;
    for (LetterSprite* tile : group->_letters) {
      if (tile->getLetterBO() != nullptr) word += tile->getLetterBO()->_letter;
    }
    records.push_back(WordAndLocation::createWithWordAndLocation(word, offset));
    groups.push_back(group);
    text += word;
    if (i + 1 < words.size() && !text.empty()) text += " ";
    offset += VQHelp::numberOfLetter(word) + 1;
  }
  return WordParsing::create(records, groups, text);
}
