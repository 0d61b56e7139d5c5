/*
 * Drives the speech pipeline with a hand-set clock and checks the texts and calls that reach the
 * recording host and the board view. A text passes the 0.2 second drop rule, is rewritten, gets a
 * prefix of two control tags and is then spoken or kept waiting. The host's end report leads to
 * the view's delayed finish, which speaks the waiting text. Location reports count characters from
 * the start of the prefixed text, so the highlight tests depend on the prefix length. Since state
 * carries over between calls, the tests reset the speaking control and move the clock on before
 * each independent text.
 */
#include "SpeechFixture.h"

#include <algorithm>

#include "Kestrova/Widgets/VQLayerColor.h"
#include "Speech/VQTTSHelp.h"
#include "platform/engine/base/Log.h"

namespace speechtest {
namespace {

// The prefix at the starting voice shaping, 19 characters long, so the text itself begins at
// location 19.
const std::string kPrefix = "\\VCT=1.00\\ \\RmS=0\\ ";

TEST_F(SpeechTest, DropRuleAndQueue) {
  // Time, text, and what reaches the host's speech methods. The pipeline is
  // made at 0; the host never reports an end, so it stays speaking.
  struct Step {
    double time;
    const char* text;
    std::vector<std::string> calls;
  };
  // The steps share one pipeline, so their order matters. The dropped "dog" at 0.3 does not
  // restart the interval: at 0.4 it is measured from 0.2 and passes. A queued text stops the
  // current speech but stays waiting when a newer one is spoken directly, which is why "hat" still
  // waits after "pen".
  const std::vector<Step> steps = {
      {0.1, "cat", {}},                                                   // 0.1 s after start
      {0.2, "cat", {"setVoiceRate", "startSpeakingText " + kPrefix + "cat"}},  // exactly 0.2 s
      {0.3, "dog", {}},                                                   // 0.1 s: dropped
      {0.4, "dog", {"stopSpeaking"}},                                     // queued, host asked to stop
      {0.7, "sun", {"setVoiceRate", "startSpeakingText " + kPrefix + "sun"}},  // no longer speaking
      {1.0, "hat", {"stopSpeaking"}},                                     // replaces the waiting text
      {1.2, "pen", {"setVoiceRate", "startSpeakingText " + kPrefix + "pen"}},  // exactly 0.2 s again
  };
  TTSInstance* pipeline = speech(0.0);
  for (const Step& step : steps) {
    SCOPED_TRACE(step.text + std::string(" at ") + std::to_string(step.time));
    hostStub_.clearCalls();
    engine_.clock().setMonotonic(step.time);
    pipeline->speakAndAddEndPointAndUseRateFromModel(step.text, false, true);
    EXPECT_EQ(speechCalls(), step.calls);
  }
  EXPECT_TRUE(pipeline->getIsWaiting());
  EXPECT_EQ(pipeline->getWaitingText(), kPrefix + "hat");

  // The end report, then the view's speak-finish: only the last waits.
  RecordingView* view = attachView();
  hostStub_.clearCalls();
  // The report speaks nothing itself: it asks the view for a finish in 0.20 s. Advancing 0.25 s
  // runs that finish, and "hat" starts with no new setVoiceRate call.
  pipeline->didFinishSpeaking(true);
  EXPECT_EQ(view->calls, (std::vector<std::string>{"finish 0.20"}));
  engine_.advance(0.25);
  EXPECT_EQ(speechCalls(), (std::vector<std::string>{"startSpeakingText " + kPrefix + "hat"}));
  EXPECT_TRUE(pipeline->getIsSpeaking());
  EXPECT_FALSE(pipeline->getIsWaiting());
  EXPECT_TRUE(pipeline->getWaitingText().empty());
}

TEST_F(SpeechTest, ResetAndNextTextLeaveTheStatesOfTheTable) {
  TTSInstance* pipeline = speech(0.0);
  // Speaking "cat" with "dog" waiting.
  auto speakingWithAWaitingText = [&] {
    pipeline->resetSpeakingControl();
    // Steps of 1.0 s and 0.3 s both clear the 0.2 s drop rule. They are relative to the current
    // time, so the helper can run twice in one test.
    engine_.clock().setMonotonic(engine_.clock().monotonicSeconds() + 1.0);
    pipeline->speakAndAddEndPointAndUseRateFromModel("cat", false, true);
    engine_.clock().setMonotonic(engine_.clock().monotonicSeconds() + 0.3);
    pipeline->speakAndAddEndPointAndUseRateFromModel("dog", false, true);
    // A failed ASSERT leaves the lambda and not the test. It compiles here because the lambda
    // returns nothing.
    ASSERT_TRUE(pipeline->getIsWaiting());
    ASSERT_FALSE(pipeline->getIsSpeaking());  // stopping, text waiting
  };

  // A reset gives up the waiting text: idle, and the host told to stop.
  speakingWithAWaitingText();
  hostStub_.clearCalls();
  pipeline->resetSpeakingControl();
  EXPECT_FALSE(pipeline->getIsSpeaking());
  EXPECT_FALSE(pipeline->getIsWaiting());
  EXPECT_EQ(speechCalls(), std::vector<std::string>{"stopSpeaking"});
  hostStub_.clearCalls();
  pipeline->speakNextIfWaiting();  // the text kept is never spoken
  EXPECT_TRUE(speechCalls().empty());
  EXPECT_FALSE(pipeline->getIsSpeaking());

  // The next text: speaking it, nothing waiting any more.
  speakingWithAWaitingText();
  hostStub_.clearCalls();
  pipeline->speakNextIfWaiting();
  EXPECT_TRUE(pipeline->getIsSpeaking());
  EXPECT_FALSE(pipeline->getIsWaiting());
  EXPECT_EQ(pipeline->getWaitingText(), "");
  EXPECT_EQ(speechCalls(), std::vector<std::string>{"startSpeakingText " + kPrefix + "dog"});
  // With nothing waiting it only ends the speaking state.
  hostStub_.clearCalls();
  // The first call spoke "dog" and emptied the queue, so this one finds no text, and the host is
  // not called.
  pipeline->speakNextIfWaiting();
  EXPECT_FALSE(pipeline->getIsSpeaking());
  EXPECT_FALSE(pipeline->getIsWaiting());
  EXPECT_TRUE(speechCalls().empty());
}

TEST_F(SpeechTest, PrefixCarriesShapingAndSpelling) {
  writeFile("res/abbrev/Abbrev-force-spell-en.txt", "TV\n");
  env_->abbreviations = false;
  env_->addPoint = true;
  TTSInstance* pipeline = speech();
  pipeline->setTTSVoiceShaping(100.f);
  engine_.clock().setMonotonic(1.0);
  pipeline->speakAndAddEndPointAndUseRateFromModel("cat", true, false);
  EXPECT_EQ(spokenTexts().back(), "\\VCT=100.00\\ \\RmS=0\\ cat.");
  // "\VCT=100.00\" is 12 characters and "\RmS=0\" is 7; with a blank after each that makes 21. The
  // shaping is written with two decimals, so 72.50 below is one character shorter and gives 20.
  EXPECT_EQ(pipeline->getPrefixLength(), 21);

  pipeline->resetSpeakingControl();
  engine_.clock().setMonotonic(2.0);
  pipeline->setTTSVoiceShaping(72.5f);
  pipeline->speakAndAddEndPointAndUseRateFromModel("TV", true, false);
  EXPECT_EQ(spokenTexts().back(), "\\VCT=72.50\\ \\RmS=1\\ TV");  // spelled, no end point
  EXPECT_EQ(pipeline->getPrefixLength(), 20);
}

TEST_F(SpeechTest, TextRules) {
  // Settings, text, addEndPoint, and the text after the prefix.
  struct Case {
    int speaker;
    bool abbreviations;
    bool letterASaysUh;
    const char* text;
    bool addEndPoint;
    const char* spoken;
  };
  // The key "'ab" shows the order of the rules: speaker 0 first turns "ab" into "'ab", and just
  // then does the map find it and give "about". Had the map run first, "ab" would have found no
  // entry.
  writeFile("res/abbrev/Abbrev-change-en.txt", "'ab about\nMr mister\n");
  // "UK" is spelled and so gets no end point, while "b" is listed but is a single letter, so it is
  // spoken as a word and becomes "b.".
  writeFile("res/abbrev/Abbrev-force-spell-en.txt", "b\nUK\n");
  // A minus is replaced when digits stand on both sides. A lone "a" takes an end point just when
  // letterASaysUh is set, and "t" takes none for speakers 2 and 3. The map and the spell list
  // apply in the rows where the abbreviations setting is false.
  const Case cases[] = {
      // The minus between digits.
      {1, true, false, "3-2", false, "3 minus 2"},
      {1, true, false, "-3", false, "-3"},
      {1, true, false, "3-", false, "3-"},
      {1, true, false, "a-b", false, "a-b"},
      {1, true, false, "1-2-3", false, "1 minus 2 minus 3"},
      {1, true, false, "12-4", false, "12 minus 4"},
      // The end point.
      {1, true, false, "cat", true, "cat."},
      {1, true, false, "a", true, "a"},
      {1, true, true, "a", true, "a."},
      {1, true, true, "a", false, "a"},
      {2, true, false, "t", true, "t"},
      {3, true, false, "t", true, "t"},
      {1, true, false, "t", true, "t."},
      // Speaker rewrites: whole text, case counts.
      {0, true, false, "been", false, "'been"},
      {0, true, false, "Been", false, "Been"},
      {0, true, false, "been.", false, "been."},
      {0, true, false, "shall", false, "shall'"},
      {1, true, false, "ba", false, "'ba"},
      {4, true, false, "of", false, "of"},
      {4, false, false, "of", false, ":of,"},
      {5, true, false, "ab", false, "ab"},
      // Rewrite first, then the abbreviation map, then the spell list.
      {0, false, false, "ab", false, "about"},
      {1, false, false, "Mr", true, "mister."},
      {1, false, false, "UK", true, "UK"},
      {1, false, false, "b", true, "b."},  // one letter is never spelled
  };
  TTSInstance* pipeline = speech();
  double time = 1.0;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.text) + " speaker " + std::to_string(c.speaker));
    env_->speaker = c.speaker;
    env_->abbreviations = c.abbreviations;
    env_->letterASaysUh = c.letterASaysUh;
    // Without the reset the previous text would still count as being spoken and this one would
    // wait instead of reaching the host. The extra second keeps it clear of the drop rule.
    pipeline->resetSpeakingControl();
    engine_.clock().setMonotonic(time += 1.0);
    pipeline->speakAndAddEndPointAndUseRateFromModel(c.text, c.addEndPoint, false);
    const std::string spoken = spokenTexts().back();
    // Checks the start of the prefix before the search below relies on its layout.
    ASSERT_EQ(spoken.substr(0, 8), "\\VCT=1.0");
    // The first tag ends at index 9, so a search from 10 finds the end of the second tag at 17.
    // Two further on, at 19, the text begins.
    EXPECT_EQ(spoken.substr(spoken.find("\\ ", 10) + 2), c.spoken);
  }
}

// "been" is in the user dictionary, in the spell list and among speaker 0's rewrites, and the
// dictionary wins. "shoot" is in the dictionary too, but the profanity check still replaces it.
TEST_F(SpeechTest, UserDictionaryWordsSkipTheRewritesButNotProfanity) {
  writeFile("userExceptions.txt", "been #bin\nshoot #shot\n");
  writeFile("res/abbrev/Abbrev-force-spell-en.txt", "been\n");
  env_->speaker = 0;
  env_->abbreviations = false;
  env_->profanityRemover = true;
  env_->profanities = {"shoot"};
  TTSInstance* pipeline = speech();
  engine_.clock().setMonotonic(1.0);
  pipeline->speakAndAddEndPointAndUseRateFromModel("been", false, false);
  EXPECT_EQ(spokenTexts().back(), kPrefix + "been");  // not 'been, not spelled
  pipeline->resetSpeakingControl();
  engine_.clock().setMonotonic(2.0);
  pipeline->speakAndAddEndPointAndUseRateFromModel("shoot", false, false);
  EXPECT_EQ(spokenTexts().back(), kPrefix + "oops!");
}

TEST_F(SpeechTest, RecordedExceptionsPlayTheRecordingWhateverTheClock) {
  env_->recordings["house"] = engine_.writablePath() + "house.3gp";
  TTSInstance* pipeline = speech();
  RecordingView* view = attachView();
  engine_.clock().setMonotonic(1.0);
  pipeline->speakText("cat");
  engine_.clock().setMonotonic(1.05);
  pipeline->speakText("house");  // 0.05 s later, still played
  EXPECT_EQ(env_->played, (std::vector<std::string>{engine_.writablePath() + "house.3gp"}));
  EXPECT_EQ(view->calls, (std::vector<std::string>{"finish 1.50"}));
  EXPECT_EQ(spokenTexts().size(), 1u);
  // The recording did not move the drop clock: 0.2 s after "cat" passes.
  pipeline->resetSpeakingControl();
  // 1.22 is 0.22 s after "cat" but 0.17 s after "house", so "dog" would be dropped if the
  // recording had restarted the interval.
  engine_.clock().setMonotonic(1.22);
  pipeline->speakText("dog");
  EXPECT_EQ(spokenTexts().size(), 2u);
}

TEST_F(SpeechTest, PhonicsOfTheBoardGoToTheView) {
  TTSInstance* pipeline = speech();
  RecordingView* view = attachView();
  engine_.clock().setMonotonic(1.0);
  pipeline->speakText("b");
  EXPECT_EQ(view->phonics, (std::vector<std::string>{"b"}));
  EXPECT_EQ(view->calls, (std::vector<std::string>{"unhighlight 0.30"}));
  EXPECT_TRUE(spokenTexts().empty());
  env_->disablePhonicsOnBoard = true;
  // The clock still stands at 1.0, yet the text is spoken: the phonic played before did not
  // restart the drop interval.
  pipeline->speakText("b");
  EXPECT_EQ(spokenTexts(), (std::vector<std::string>{kPrefix + "b"}));
}

TEST_F(SpeechTest, LocationsHighlightTheWordsOfTheBoard) {
  TTSInstance* pipeline = speech();
  RecordingView* view = attachView();
  view->grid()->addWord(makeWord({"c", "a", "t"}));
  view->grid()->addWord(makeWord({"d", "o", "g"}));
  // Sets the prefix to 21 characters, so "cat" covers locations 21 to 23, the blank is 24 and
  // "dog" starts at 25.
  pipeline->setTTSVoiceShaping(100.f);
  engine_.clock().setMonotonic(1.0);
  pipeline->speakFullTextOnBoard();
  EXPECT_EQ(spokenTexts(), (std::vector<std::string>{"\\VCT=100.00\\ \\RmS=0\\ cat dog"}));

  // 21 and 25 start a word and highlight it. 22 lies inside "cat", 24 is the blank and 0 falls in
  // the prefix, so these add no call.
  for (int location : {21, 22, 24, 25, 0}) cppWillSpeakAtLocation(location);
  EXPECT_EQ(view->calls, (std::vector<std::string>{"speak cat", "speak dog"}));
  cppDidFinishSpeaking(0);  // any flag ends the speech
  EXPECT_FALSE(pipeline->getIsSpeaking());
  EXPECT_EQ(view->calls.back(), "finish 0.20");

  // After a single word, reports move nothing.
  view->calls.clear();
  engine_.clock().setMonotonic(2.0);
  pipeline->speakText("cat");
  cppWillSpeakAtLocation(21);
  EXPECT_TRUE(view->calls.empty());
}

TEST_F(SpeechTest, ASpokenWordStaysLitAtLeastAFifthOfASecond) {
  TTSInstance* pipeline = speech();
  RecordingView* view = attachView();
  VectorLetterSprite* words[] = {makeWord({"c", "a", "t"}), makeWord({"d", "o", "g"}),
                                 makeWord({"s", "u", "n"})};
  for (VectorLetterSprite* word : words) {
    view->grid()->addWord(word);
    // On the board's tile layer, where the highlight takes tiles back.
    for (LetterSprite* tile : word->_letters) view->getLettersLayer()->addChild(tile);
  }
  // Gives one digit per word, read from its first tile: "110" means that the first two words are
  // lit.
  auto lit = [&words]() {
    std::string state;
    for (VectorLetterSprite* word : words) state += word->_letters.at(0)->getHighLight() ? "1" : "0";
    return state;
  };
  pipeline->setTTSVoiceShaping(100.f);
  engine_.clock().setMonotonic(1.0);
  pipeline->speakFullTextOnBoard();

  // After the 21 characters of prefix, "cat dog sun" has its words at 21, 25 and 29.
  cppWillSpeakAtLocation(21);
  EXPECT_EQ(lit(), "100");
  engine_.advance(0.1);
  cppWillSpeakAtLocation(25);  // cat was lit only 0.1 s
  EXPECT_EQ(lit(), "110");
  // "cat" has now been lit for 0.25 s in all, past its fifth of a second, so it goes dark while
  // "dog" stays lit.
  engine_.advance(0.15);
  EXPECT_EQ(lit(), "010");
  engine_.advance(0.1);
  cppWillSpeakAtLocation(29);  // dog was lit 0.25 s: long enough
  EXPECT_EQ(lit(), "001");
  cppDidFinishSpeaking(1);
  engine_.advance(0.3);
  EXPECT_EQ(lit(), "000");
}

TEST_F(SpeechTest, AWaitingBoardTextHighlightsItsWordsWhenItStarts) {
  TTSInstance* pipeline = speech();
  RecordingView* view = attachView();
  view->grid()->addWord(makeWord({"s", "u", "n"}));
  engine_.clock().setMonotonic(1.0);
  pipeline->speakFullTextOnBoard();
  engine_.clock().setMonotonic(1.5);
  pipeline->speakFullTextOnBoard();  // waits: the first is still spoken
  // The view's finish comes 0.20 s later and starts the second text. No location is reported in
  // this test, so "speak sun" comes from that start itself.
  cppDidFinishSpeaking(1);
  engine_.advance(0.3);
  EXPECT_EQ(view->calls, (std::vector<std::string>{"finish 0.20", "speak sun"}));
  EXPECT_EQ(spokenTexts().size(), 2u);
}

TEST_F(SpeechTest, OutsideTextsUseTheDefaultRateThenTheModelsAgain) {
  TTSInstance* pipeline = speech();
  RecordingView* view = attachView();
  pipeline->speakTextOutsideOfBoard("Welcome");  // no drop rule, no prefix
  const auto rates = hostStub_.callsTo(host::methods::kSetVoiceRate);
  ASSERT_EQ(rates.size(), 1u);
  EXPECT_DOUBLE_EQ(host::asReal(rates[0].args.at(1)), 135.0);
  EXPECT_EQ(spokenTexts(), (std::vector<std::string>{"Welcome"}));
  EXPECT_FALSE(pipeline->getIsSpeaking());
  // The two advances bracket the delay: no reset after 2.9 s, exactly one after 3.1 s.
  engine_.advance(2.9);
  EXPECT_TRUE(view->calls.empty());
  engine_.advance(0.2);
  EXPECT_EQ(view->calls, (std::vector<std::string>{"resetVoiceRate"}));
  EXPECT_FLOAT_EQ(pipeline->getTTSVoiceRate(), 135.f);
}

TEST_F(SpeechTest, AReplacedViewLosesItsPendingCalls) {
  TTSInstance* pipeline = speech();
  RecordingView* first = attachView();
  // Attaching the second view runs a new scene, which may release the first. The extra reference
  // keeps its call list readable, and release() at the end gives it back.
  first->retain();
  pipeline->speakTextOutsideOfBoard("Hello");
  attachView();
  // Longer than the roughly three seconds after which the outside text's rate reset would have
  // reached the first view.
  engine_.advance(3.5);
  EXPECT_TRUE(first->calls.empty());
  first->release();
}

TEST_F(SpeechTest, WithoutActivityNothingReachesTheHost) {
  // Undoes the activity set by the fixture's constructor. The pipeline still enters its speaking
  // state, but no text is handed over.
  VQSystemContext::resetForTesting();  // the host never announced an activity
  TTSInstance* pipeline = speech();
  engine_.clock().setMonotonic(1.0);
  pipeline->speakText("cat");
  EXPECT_TRUE(spokenTexts().empty());
  EXPECT_TRUE(pipeline->getIsSpeaking());  // carries on as if spoken
}

TEST_F(SpeechTest, TheHostReachesThePipelineThroughTheNatives) {
  // Connects the host's native entry points to the speech functions. The reports below go through
  // them instead of calling the cpp functions directly.
  installSpeechNatives();
  TTSInstance* pipeline = speech();
  RecordingView* view = attachView();
  view->grid()->addWord(makeWord({"o", "n"}));
  engine_.clock().setMonotonic(1.0);
  pipeline->speakFullTextOnBoard();
  // 19 is the prefix length at the starting shaping, so the report points at the "o" of "on". Both
  // reports stay queued until the engine steps and then arrive in the order they were queued.
  hostStub_.deliverLater(&host::Natives::cppWillSpeakAtLocation, 19);
  hostStub_.deliverLater(&host::Natives::cppDidFinishSpeaking, 1);
  EXPECT_TRUE(view->calls.empty());
  engine_.step();
  EXPECT_EQ(view->calls, (std::vector<std::string>{"speak on", "finish 0.20"}));
  EXPECT_EQ(hostStub_.deliver(&host::Natives::cppTTSExternalVoiceVersion), "160");
}

TEST(SpeechHelpTest, NativesAndVoicePaths) {
  EXPECT_EQ(cppTTSExternalVoiceSuffix(), "tts/voice");
  EXPECT_EQ(cppTTSExternalVoiceVersion(), "160");
  EXPECT_TRUE(VQTTSHelp::getPhonics().empty());
  EXPECT_EQ(VQTTSHelp::handleRachelExceptions("i'm"), "I'm");
  EXPECT_EQ(VQTTSHelp::handleHeatherExceptions("cer"), "ser");
}

}  // namespace
}  // namespace speechtest

namespace speechtest {
namespace {

TEST_F(SpeechTest, VoiceConfigurationCheck) {
  const std::string folder = engine_.writablePath() + "tts/voice/160";
  struct Case {
    const char* listing;
    const char* configuration;
    bool logged;
  };
  // The message is expected just when the listing has an NLP entry and voice.ini does not name
  // exceptions.userdico. "<||>" separates the names in a listing.
  const Case cases[] = {
      {"NLP<||>voice.ini", "user = other.dico\n", true},
      {"NLP<||>voice.ini", "user = exceptions.userdico\n", false},
      {"voice.ini", "user = other.dico\n", false},  // no NLP entry: not checked
      {"", "", false},                               // no voice folder
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.listing);
    writeFile("tts/voice/160/voice.ini", c.configuration);
    const std::string listing = c.listing;
    // Answers with the listing for the voice folder alone and with an empty one for other paths.
    // The strings are captured by value, so the stored answer does not depend on this pass's
    // locals.
    hostStub_.answer(host::methods::kListFileAndDirectory, [folder, listing](const host::HostArgs& args) {
      return host::HostValue(host::asText(args.at(0)) == folder ? listing : std::string());
    });
    std::vector<std::string> lines;
    stage::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    VQTTSHelp::checkVoiceInitDeclaration();
    stage::setLogSink({});
    // Looks for the exact line anywhere in the log, so other messages from the check do not
    // matter.
    const bool logged = std::find(lines.begin(), lines.end(),
                                  "ERROR: no exceptions.userdico declared in voice file ini !!!!! * * * * * * *") !=
                        lines.end();
    EXPECT_EQ(logged, c.logged);
  }
}

}  // namespace
}  // namespace speechtest
