// When the board speaks: the repeat test, the moving, drop and letter
// rules, the spoken-word highlight and the end of speech, on the recording
// host; then a dropped word spoken by the desktop host's real espeak-ng
// voice through a silent output the test moves on.
#include "Kestrova/Host/VQNatives.h"
#include "Speech/VQTTS.h"
#include "Speech/VQTTSHelp.h"
#include "TouchFixture.h"
#include "platform/host/desktop/audio/DesktopMedia.h"

namespace {

using boardtest::TouchFixture;

class BoardSpeechTest : public TouchFixture {
 protected:
  // The texts handed to the host, without the engine's tags in front.
  std::vector<std::string> said() {
    std::vector<std::string> words;
    for (const std::string& text : spoken()) {
      const size_t cut = text.rfind("\\ ");
      words.push_back(cut == std::string::npos ? text : text.substr(cut + 2));
    }
    return words;
  }
  // Moves the clock past the pipeline's 0.2 s drop interval.
  void pause(double seconds = 0.3) { engine.clock().advance(seconds); }
  // The pipeline idle (as after the host's end of speech), the calls
  // forgotten.
  void quiet(double seconds = 0.3) {
    pause(seconds);
    TTSInstance::getInstance()->resetSpeakingControl();
    host.clearCalls();
  }
  static bool lit(LetterSprite* tile) { return tile->getHighLight() && tile->isSelectedBackgroundVisible(); }
};

TEST_F(BoardSpeechTest, TheRepeatTestAsksAndRecords) {
  open(false);
  struct Step {
    const char* text;
    double at;  // seconds of the clock
    bool doNotSave;
    bool answer;
    const char* recorded;
  };
  const Step steps[] = {
      {"", 10.0, false, false, ""},          // empty: false, nothing recorded
      {"cat", 10.0, false, false, "cat"},    // new: false, recorded
      {"cat", 10.5, false, true, "cat"},     // inside the window
      {"cat", 11.0, false, true, "cat"},     // at its edge
      {"dog", 11.0, true, false, "cat"},     // asked without recording
      {"cat", 11.01, false, false, "cat"},   // past the window: recorded again
      {"dog", 11.2, false, false, "dog"},    // another text
      {"cat", 11.3, true, false, "dog"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(std::string(s.text) + " at " + std::to_string(s.at));
    engine.clock().setMonotonic(s.at);
    EXPECT_EQ(view->checkIfWordSpokenBeforeAndDoNotSaveResultAndMinTime(s.text, s.doNotSave, 1.f), s.answer);
    EXPECT_EQ(view->getLastSpokenWord(), s.recorded);
  }
}

TEST_F(BoardSpeechTest, TheMovingRuleSpeaksOnlyUnderAllItsConditions) {
  struct Case {
    const char* name;
    bool allowed, speakOnMoving, onlyOnTouch;
    bool oneTile, carried;
    bool spoken;
  };
  const Case cases[] = {
      {"all hold", true, true, false, false, false, true},
      {"fast finger", false, true, false, false, false, false},
      {"speakOnMoving off", true, false, false, false, false, false},
      {"speakOnlyOnTouch on", true, true, true, false, false, false},
      {"one tile", true, true, false, true, false, false},
      {"the carried word", true, true, false, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    open(false);
    setting("speakOnMoving", stage::Value(c.speakOnMoving));
    setting("speakOnlyOnTouch", stage::Value(c.onlyOnTouch));
    LetterSprite* a = put("a", 8);
    if (!c.oneTile) put("t", 9);
    if (c.carried) {
      down(1, cellPoint(8));
      down(2, cellPoint(9));
      ASSERT_EQ(controller()->movingWordCount(), 1u);
    }
    view->updateWords();
    quiet(3.0);
    view->compareWithPreviousWordsAndSpeak(a, c.allowed);
    EXPECT_EQ(said(), c.spoken ? std::vector<std::string>{"at"} : std::vector<std::string>{});
    // The word is lit either way.
    EXPECT_TRUE(lit(a));
    up(1, cellPoint(8));
    up(2, cellPoint(9));
  }
}

TEST_F(BoardSpeechTest, TheMovingRuleWaitsTwoSecondsAndLeavesAnUnchangedWordAlone) {
  open(false);
  LetterSprite* a = put("a", 8);
  LetterSprite* b = put("t", 9);
  view->updateWords();
  quiet(3.0);
  view->compareWithPreviousWordsAndSpeak(b, true);
  ASSERT_EQ(said(), std::vector<std::string>{"at"});
  // "b" goes away and comes back 1 s later: the same text within 2.0 s.
  auto bounce = [&]() {
    grid->removeLetter(b);
    view->updateWords();
    grid->assignLetterToIndex(b, 9);
    view->updateWords();
  };
  TTSInstance::getInstance()->resetSpeakingControl();
  pause(1.0);
  bounce();
  view->compareWithPreviousWordsAndSpeak(b, true);
  EXPECT_EQ(said().size(), 1u);
  pause(1.5);
  bounce();
  view->compareWithPreviousWordsAndSpeak(b, true);
  EXPECT_EQ(said().size(), 2u);
  // Unchanged since the last recomputation and spoken just now: neither
  // speech nor highlight changes.
  view->unhiglightWordAndDoNotTouchCurrentWord(nullptr, false);
  engine.step(10);
  view->updateWords();
  pause(0.5);
  view->compareWithPreviousWordsAndSpeak(b, true);
  EXPECT_EQ(said().size(), 2u);
  EXPECT_FALSE(lit(a));
  EXPECT_FALSE(lit(b));
}

TEST_F(BoardSpeechTest, DroppingTheLastTileSpeaksTheWordOncePerSecond) {
  open(false);
  model()->setUsePhonics(false);  // the one-letter word below is said, not played
  setting("speakOnMoving", stage::Value(false));  // no letter names in between
  LetterSprite* c = put("c", 8);
  put("a", 9);
  pause(2.0);
  host.clearCalls();
  drag(keyPoint("t"), cellPoint(10), 12);
  EXPECT_EQ(said(), std::vector<std::string>{"cat"});
  LetterSprite* t = grid->getLetterAtIndex(10);
  ASSERT_NE(t, nullptr);
  engine.step(8);
  for (LetterSprite* tile : {c, grid->getLetterAtIndex(9), t}) {
    EXPECT_TRUE(lit(tile));
    EXPECT_FLOAT_EQ(tile->getScale(), view->getHighlightScale());
  }
  EXPECT_TRUE(view->getClearHighlightOnSpeechEnd());
  // A tap on one of its tiles within 1.0 s says nothing; after, it does.
  engine.clock().advance(0.5);
  down(1, cellPoint(8));
  up(1, cellPoint(8));
  EXPECT_EQ(said().size(), 1u);
  TTSInstance::getInstance()->didFinishSpeaking(true);
  engine.clock().advance(1.1);
  down(1, cellPoint(8));
  up(1, cellPoint(8));
  EXPECT_EQ(said(), (std::vector<std::string>{"cat", "cat"}));
  // A one-tile word is spoken too.
  TTSInstance::getInstance()->didFinishSpeaking(true);
  engine.clock().advance(1.1);
  drag(keyPoint("o"), cellPoint(30), 12);
  EXPECT_EQ(said().back(), "o");
}

TEST_F(BoardSpeechTest, ASilentDropWithSpeakOnlyOnTouchRemovesEveryHighlight) {
  open(false);
  setting("speakOnlyOnTouch", stage::Value(true));
  LetterSprite* c = put("c", 8);
  LetterSprite* a = put("a", 9);
  view->highlightLetterAndFast(c, true);
  view->highlightLetterAndFast(a, true);
  pause();
  host.clearCalls();
  drag(cellPoint(9), cellPoint(20), 12);  // more than 20 points: silent
  EXPECT_TRUE(said().empty());
  EXPECT_TRUE(view->getHighlightedLetters().empty());
  EXPECT_FALSE(lit(c));
  EXPECT_FALSE(lit(a));
}

TEST_F(BoardSpeechTest, AKeyTurnedIntoATileSaysItsLetterUnderTheRule) {
  struct Case {
    const char* key;
    bool phonics, automatic;
    const char* said;      // "" for none
    const char* phonic;    // "" for none
  };
  const Case cases[] = {
      {"1", true, false, "1", ""},   // a digit says its name even with phonics
      {"m", true, false, "", "m"},   // a letter plays its phonic
      {"m", false, false, "m", ""},  // or says its name
      {"m", true, true, "", ""},     // nothing with automatic placement
      {"?", true, false, "", "?"},   // a sign goes to the phonic player, which drops it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.key) + (c.phonics ? " phonics" : "") + (c.automatic ? " automatic" : ""));
    open(c.automatic);
    model()->setUsePhonics(c.phonics);
    quiet();
    LetterSprite* k = key(c.key);
    ASSERT_NE(k, nullptr);
    LetterSprite* tile = view->addLetter(k, keyPoint(c.key), false);
    ASSERT_NE(tile, nullptr);
    view->newletterHasBeenTouched(tile);
    EXPECT_EQ(said(), std::string(c.said).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.said});
    EXPECT_EQ(view->phonics,
              std::string(c.phonic).empty() ? std::vector<std::string>{} : std::vector<std::string>{c.phonic});
  }
}

TEST_F(BoardSpeechTest, TheSpokenWordIsLitAtLeastAFifthOfASecond) {
  open(false);
  LetterSprite* c = put("c", 8);
  LetterSprite* a = put("a", 9);
  LetterSprite* d = put("d", 11);
  view->spritesWillSpeak({c, a});
  EXPECT_TRUE(lit(c));
  EXPECT_FLOAT_EQ(c->getScale(), view->getHighlightScale());  // at once
  engine.advance(0.1);
  view->spritesWillSpeak({d, nullptr});  // "ca" was lit only 0.1 s
  EXPECT_TRUE(lit(c));
  EXPECT_TRUE(lit(d));
  EXPECT_EQ(view->getSpokenLetters().size(), 1u);
  engine.advance(0.12);
  EXPECT_FALSE(lit(c));
  EXPECT_FALSE(lit(a));
  EXPECT_TRUE(lit(d));
  // Lit long enough: the next word takes over at once.
  engine.advance(0.3);
  view->spritesWillSpeak({c});
  EXPECT_FALSE(lit(d));
}

TEST_F(BoardSpeechTest, TheEndOfSpeechClearsTheWordHighlightOrEndsTheSpokenOne) {
  open(false);
  LetterSprite* e = put("e", 8);
  LetterSprite* f = put("f", 12);
  // A spoken tile word asked for the clearing (the flag starts set): every
  // word highlight goes, once, and the flag is cleared.
  view->highlightLetterAndFast(f, true);
  view->spritesWillSpeak({e});
  engine.advance(0.3);
  ASSERT_TRUE(view->getClearHighlightOnSpeechEnd());
  // A pending end is replaced by a later one.
  view->performSpeakFinishWithDelay(0.2f);
  engine.advance(0.1);
  view->performSpeakFinishWithDelay(0.2f);
  engine.advance(0.15);
  EXPECT_TRUE(lit(f));
  engine.advance(0.1);
  EXPECT_FALSE(lit(f));
  EXPECT_FALSE(view->getClearHighlightOnSpeechEnd());
  // Without the flag (the speak button's reading) only the spoken word goes.
  view->highlightLetterAndFast(f, true);
  view->spritesWillSpeak({e});
  engine.advance(0.3);
  view->performSpeakFinishWithDelay(0.2f);
  engine.advance(0.3);
  EXPECT_FALSE(lit(e));
  EXPECT_TRUE(lit(f));
  // The delayed un-highlight removes every word highlight.
  view->unhiglightWordWithDelay(0.3f);
  engine.advance(0.2);
  EXPECT_TRUE(lit(f));
  engine.advance(0.15);
  EXPECT_FALSE(lit(f));
  // A finish reported twice, and tiles that left the board meanwhile.
  view->spritesWillSpeak({e, f});
  view->removeLetterAndMoveBack(e, true);
  view->performSpeakFinishWithDelay(0.2f);
  engine.advance(0.3);
  view->performSpeakFinishWithDelay(0.2f);
  engine.advance(1.5);
  EXPECT_FALSE(lit(f));
}

TEST_F(BoardSpeechTest, TheEndOfTheWordBeforeLeavesTheNextWordLit) {
  for (bool waits : {false, true}) {
    SCOPED_TRACE(waits ? "the next word waits" : "the word before has just ended");
    open(false);
    setting("speakOnMoving", stage::Value(false));
    LetterSprite* c = put("c", 8);
    quiet(2.0);
    drag(keyPoint("a"), cellPoint(9), 12);
    ASSERT_EQ(said(), std::vector<std::string>{"ca"});
    TTSInstance* speech = TTSInstance::getInstance();
    if (!waits) speech->didFinishSpeaking(true);  // its end is 0.2 s away
    engine.advance(0.05);
    drag(keyPoint("t"), cellPoint(10), 12);
    EXPECT_EQ(speech->getIsWaiting(), waits);
    if (waits) speech->didFinishSpeaking(true);  // "cat" starts after it
    engine.advance(0.3);
    EXPECT_EQ(said(), (std::vector<std::string>{"ca", "cat"}));
    EXPECT_TRUE(lit(c));
    EXPECT_TRUE(lit(grid->getLetterAtIndex(10)));
    speech->didFinishSpeaking(true);
    engine.advance(0.35);
    EXPECT_FALSE(lit(c));
  }
}

TEST_F(BoardSpeechTest, TheSpeakButtonReadsEveryWordLightingEachAsItStarts) {
  open(false);
  TTSInstance* speech = TTSInstance::getInstance();
  quiet();
  view->speakCallback();
  ASSERT_EQ(spoken(), std::vector<std::string>{"Please drag some letters to the board"});
  // "cat" on the top line, "dog" at the start of the next, "sun" over that
  // line's end (its first cell is the line's last).
  const std::vector<int>& ends = grid->getEndOfLineIndexes();
  ASSERT_GE(ends.size(), 3u);
  const int first = ends[0] + 1, last = ends[1];
  const std::vector<LetterSprite*> cat = {put("c", 0), put("a", 1), put("t", 2)};
  const std::vector<LetterSprite*> dog = {put("d", first), put("o", first + 1), put("g", first + 2)};
  const std::vector<LetterSprite*> sun = {put("s", last), put("u", last + 1), put("n", last + 2)};
  quiet(1.0);
  view->speakCallback();
  EXPECT_FALSE(view->getClearHighlightOnSpeechEnd());
  EXPECT_EQ(said(), std::vector<std::string>{"cat dog sun"});
  const int prefix = speech->getPrefixLength();
  auto litWord = [](const std::vector<LetterSprite*>& word) {
    for (LetterSprite* t : word) {
      if (!lit(t)) return false;
    }
    return true;
  };
  speech->willSpeakAtLocation(prefix + 0);
  EXPECT_TRUE(litWord(cat));
  EXPECT_FALSE(litWord(dog));
  engine.advance(0.1);
  speech->willSpeakAtLocation(prefix + 4);  // "cat" was lit only 0.1 s
  EXPECT_TRUE(litWord(cat));
  EXPECT_TRUE(litWord(dog));
  engine.advance(0.15);
  EXPECT_FALSE(lit(cat[0]));
  engine.advance(0.1);  // "dog" lit 0.25 s: it goes as "sun" starts
  speech->willSpeakAtLocation(prefix + 8);
  EXPECT_TRUE(litWord(sun));
  EXPECT_FALSE(lit(dog[0]));
  speech->didFinishSpeaking(true);
  engine.advance(0.35);
  EXPECT_FALSE(lit(sun[0]));
}

TEST_F(BoardSpeechTest, TheVoiceTestSaysHelloTheOneWordOrTheWholeBoard) {
  open(false);
  quiet();
  view->playTestVoice();
  EXPECT_EQ(said(), std::vector<std::string>{"Hello"});
  put("c", 0);
  put("a", 1);
  quiet();
  view->playTestVoice();
  EXPECT_EQ(said(), std::vector<std::string>{"ca"});
  put("d", 6);
  quiet();
  view->playTestVoice();
  EXPECT_EQ(said(), std::vector<std::string>{"ca d"});
}

TEST_F(BoardSpeechTest, TheUncalledWordHelpers) {
  open(false);
  LetterSprite* c = put("C", 8);
  put("a", 9);
  put("t", 12);
  view->updateWords();
  const stage::Vector<VectorLetterSprite*> words = view->getCurrentWords();
  ASSERT_EQ(words.size(), 2u);
  EXPECT_EQ(view->getWordString(words.at(0)), "ca");
  EXPECT_EQ(view->getWordsString(words), "ca t");
  view->higlightWord(c);
  EXPECT_EQ(view->getHighlightedLetters().size(), 2u);
  view->unhighlightCCCallBack();
  EXPECT_TRUE(view->getHighlightedLetters().empty());
  view->updateWords();
  EXPECT_TRUE(AlphabetView::wordEqualAndOther(view->findPreviousWordForSprite(c), view->findWordForSprite(c)));
  EXPECT_FALSE(AlphabetView::wordEqualAndOther(words.at(0), words.at(1)));
  EXPECT_FALSE(AlphabetView::wordEqualAndOther(VectorLetterSprite::createVectorEmpty(),
                                               VectorLetterSprite::createVectorEmpty()));
  stage::Vector<LetterSprite*> some = words.at(0)->_letters;
  for (LetterSprite* t : some) view->highlightLetterAndFast(t, true);
  view->removeHiglightFor(some);
  EXPECT_TRUE(some.empty());
  EXPECT_FALSE(lit(c));
}

// The desktop host's media (espeak-ng speech through a silent output the
// test moves on) answering in place of the recording host.
TEST_F(BoardSpeechTest, ADroppedWordIsSpokenByEspeakWithItsTilesLitInStep) {
  open(false);
  setting("speakOnMoving", stage::Value(false));
  installVQNatives();
  installSpeechNatives();  // as the app's start does
  host::DesktopMedia::Options options;
  options.mode = host::AudioOutput::Mode::Manual;
  options.useMicrophone = false;
  host::DesktopMedia media(host::HostRegistry::get(), options);
  ASSERT_TRUE(VQTTS::createTTSPlayer());  // as the loading screen does
  view->speakAndHighlightDroppedWord(nullptr, false);  // nothing to say: no crash
  LetterSprite* c = put("c", 8);
  LetterSprite* a = put("a", 9);
  quiet(2.0);
  drag(keyPoint("t"), cellPoint(10), 12);
  LetterSprite* t = grid->getLetterAtIndex(10);
  ASSERT_NE(t, nullptr);
  ASSERT_EQ(said(), std::vector<std::string>{"cat"});
  // The tiles stay lit while the word is heard; the end of speech (0.2 s
  // after the host reports it) takes the highlight away.
  int frames = 0;
  while (frames < 300 && lit(c)) {
    media.output().advance(1.0 / 60.0);
    engine.step();
    ++frames;
  }
  EXPECT_FALSE(lit(c)) << "the end of speech never took the highlight away";
  EXPECT_GT(frames, 20);  // "cat" takes a while to say
  // 0.2 s after the end the tiles are back at their size.
  engine.advance(0.2);
  for (LetterSprite* tile : {c, a, t}) {
    EXPECT_FALSE(lit(tile));
    EXPECT_FLOAT_EQ(tile->getScale(), view->letterScale());
  }
}

}  // namespace
