/*
 * Drives the desktop speech engine without a sound card and checks what it reports back through
 * its callbacks. The fixture opens a manual output, hands it to the speech object and collects
 * word starts, endings and copy progress in lists. A test starts a text, moves playback on with
 * advance() and then reads those lists. Playback time passes only through advance(), so a report
 * seen without it came from the call itself. The rest covers the silent log lines, the user
 * dictionary, the voice and rate tables and the copied voice folder.
 */
#include "platform/host/desktop/speech/DesktopSpeech.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/engine/base/Log.h"
#include "platform/testing/EngineHarness.h"

namespace host {
namespace {

// Speech through a manual output: nothing is heard and the test decides how
// much playback time passes.
class DesktopSpeechTest : public ::testing::Test {
 protected:
  DesktopSpeechTest() : output_(AudioOutput::open(AudioOutput::Mode::Manual)) {
    DesktopSpeech::Options options;
    options.output = output_.get();
    // The callbacks capture this and write to the fixture's lists, so the fixture must outlive the
    // speech object.
    options.onWordStart = [this](int location) { locations_.push_back(location); };
    options.onFinished = [this](int ok) { finishes_.push_back(ok); };
    options.onProgress = [this](const std::string& text) { progress_.push_back(text); };
    options.onCopyDone = [this](int ok) { copyDone_.push_back(ok); };
    options.userDirectory = [this]() { return engine_.writablePath(); };
    speech_ = std::make_unique<DesktopSpeech>(options);
  }
  // An utterance still playing ends with the speech: its report must find
  // the lists alive.
  ~DesktopSpeechTest() override { speech_.reset(); }

  void writeFile(const std::string& path, const std::string& content) {
    // The temporary stream closes at the end of this statement, so the content is in the file
    // before the function returns. Binary mode keeps the line ends as written.
    std::ofstream(path, std::ios::binary) << content;
  }

  stage::harness::EngineHarness engine_;
  // Declared before speech_, because the speech object is given only a raw pointer to this output
  // and must not outlive it.
  std::unique_ptr<AudioOutput> output_;
  std::unique_ptr<DesktopSpeech> speech_;
  std::vector<int> locations_;
  std::vector<int> finishes_;
  std::vector<std::string> progress_;
  std::vector<int> copyDone_;
};

// Locations count from the start of the text with its tags: the first tag takes 0 to 11, a space
// 12, the second tag 13 to 19 and a space 20, so cat starts at 21 and dog at 25. A text that plays
// to its end finishes with 1.
TEST_F(DesktopSpeechTest, ReportsWordStartsInTheFullTextThenTheEnd) {
  ASSERT_TRUE(speech_->createTTSPlayer());
  ASSERT_TRUE(speech_->startSpeakingText("\\VCT=100.00\\ \\RmS=0\\ cat dog"));
  EXPECT_EQ(speech_->getState(), "speaking");
  output_->advance(0.01);
  EXPECT_EQ(locations_, (std::vector<int>{21}));
  EXPECT_TRUE(finishes_.empty());
  output_->advance(10.0);
  EXPECT_EQ(locations_, (std::vector<int>{21, 25}));
  EXPECT_EQ(finishes_, (std::vector<int>{1}));
  EXPECT_EQ(speech_->getState(), "idle");
}

TEST_F(DesktopSpeechTest, WithoutASoundCardTheLogSaysWhatWouldHaveBeenSpoken) {
  std::vector<std::string> lines;
  stage::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  ASSERT_TRUE(speech_->startSpeakingText("\\VCT=100.00\\ \\RmS=0\\ cat dog"));
  // The sink holds a reference to the local list, so it is taken out before the list goes out of
  // scope.
  stage::setLogSink({});
  EXPECT_EQ(lines, (std::vector<std::string>{"speech (silent): cat dog",
                                              "speech (silent) rate: 135 (175 words a minute)"}));
}

// The pace the core asked for reaches the log too, as given (clamped) and
// as the engine's words a minute, a speed tag included.
TEST_F(DesktopSpeechTest, WithoutASoundCardTheLogSaysThePaceOfEachText) {
  struct Case {
    float rate;
    const char* text;
    const char* line;
  };
  // The words a minute follow 175 for a rate of 135: 220 * 175 / 135 is about 285. A rate of 60
  // would give about 78 but is reported as 80, and 1000 is cut to 300 first. The speed tag of 50
  // halves 285 to 142 while the logged rate stays 220.
  const Case cases[] = {
      {220.f, "cat", "speech (silent) rate: 220 (285 words a minute)"},
      {60.f, "cat", "speech (silent) rate: 60 (80 words a minute)"},
      {1000.f, "cat", "speech (silent) rate: 300 (389 words a minute)"},
      {180.5f, "cat", "speech (silent) rate: 180.5 (234 words a minute)"},
      {220.f, "\\RSPD=50\\ cat", "speech (silent) rate: 220 (142 words a minute)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<std::string> lines;
    speech_->setVoiceRate(c.rate);
    stage::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    speech_->startSpeakingText(c.text);
    stage::setLogSink({});
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "speech (silent): cat");
    EXPECT_EQ(lines[1], c.line);
  }
}

// A stop reports 0 at once, from inside stopSpeaking(), and the time played afterwards must not
// add a second ending.
TEST_F(DesktopSpeechTest, AStoppedUtteranceStillEndsOnce) {
  ASSERT_TRUE(speech_->startSpeakingText("one two three four five six seven"));
  output_->advance(0.01);
  EXPECT_TRUE(speech_->stopSpeaking());
  EXPECT_EQ(finishes_, (std::vector<int>{0}));
  output_->advance(10.0);
  EXPECT_EQ(finishes_.size(), 1u);
  EXPECT_EQ(locations_, (std::vector<int>{0}));  // nothing after the stop
  EXPECT_FALSE(speech_->stopSpeaking());        // nothing left to stop
}

TEST_F(DesktopSpeechTest, ANewTextEndsTheOneBeforeIt) {
  speech_->startSpeakingText("first words here");
  speech_->startSpeakingText("second");
  // The first text is ended with 0 by the second start itself, before any playback time has
  // passed.
  EXPECT_EQ(finishes_, (std::vector<int>{0}));
  output_->advance(10.0);
  EXPECT_EQ(finishes_, (std::vector<int>{0, 1}));
}

// Nothing is left to say once the tags are gone, yet a caller waiting for the end must still get
// exactly one report.
TEST_F(DesktopSpeechTest, EmptyTextStillEnds) {
  speech_->startSpeakingText("\\VCT=100.00\\ \\RmS=0\\ ");
  output_->advance(1.0);
  EXPECT_EQ(finishes_.size(), 1u);
}

TEST_F(DesktopSpeechTest, TheUserDictionaryChangesThePhonemes) {
  const std::string before = speech_->phonemesFor("\\VCT=100.00\\ \\RmS=0\\ cat");
  EXPECT_NE(before.find("k'at"), std::string::npos) << before;

  const std::string dico = engine_.writablePath() + "exceptions.userdico";
  // Each word is listed with and without a full stop. A leading # marks a respelling in plain
  // letters; without it the entry is a string of phonemes, where the double quote comes out as the
  // stress mark in k'O:t.
  writeFile(dico,
            "exceptions.\ncat.\t13\t#kite\ncat\t13\t#kite\n"
            "dog.\t13\tk \"O t\ndog\t13\tk \"O t\n");
  ASSERT_TRUE(speech_->updateAndroidExceptionsFiles(dico, "exceptions.userdico"));
  const std::string after = speech_->phonemesFor("\\VCT=100.00\\ \\RmS=0\\ cat");
  EXPECT_NE(after.find("k'aIt"), std::string::npos) << after;
  EXPECT_EQ(speech_->phonemesFor("dog"), "k'O:t");

  // The folder and the name work too; a missing file answers false.
  EXPECT_TRUE(speech_->updateAndroidExceptionsFiles(engine_.writablePath(), "exceptions.userdico"));
  EXPECT_FALSE(speech_->updateAndroidExceptionsFiles(engine_.writablePath() + "none", "x"));
  // The failed load has also dropped the entries loaded just before it: cat is back to its
  // built-in sound.
  EXPECT_NE(speech_->phonemesFor("cat").find("k'at"), std::string::npos);
}

TEST_F(DesktopSpeechTest, VoicesAndRates) {
  EXPECT_TRUE(speech_->setSpeakerName("Rachel"));
  EXPECT_EQ(speech_->voiceName(), "en+f2");
  // An unknown name does not keep the voice chosen before; it answers false and selects en-us+f3.
  EXPECT_FALSE(speech_->setSpeakerName("Klaus"));
  EXPECT_EQ(speech_->voiceName(), "en-us+f3");

  EXPECT_EQ(DesktopSpeech::wordsPerMinuteFor(135), 175);
  EXPECT_EQ(DesktopSpeech::wordsPerMinuteFor(60), 80);
  EXPECT_EQ(DesktopSpeech::wordsPerMinuteFor(300), 389);
  EXPECT_EQ(DesktopSpeech::wordsPerMinuteFor(1000), 389);
  EXPECT_EQ(DesktopSpeech::pitchFor(100), 50);
  EXPECT_EQ(DesktopSpeech::pitchFor(140), 90);

  // A faster rate makes the same text shorter.
  auto lengthAt = [this](float rate) {
    speech_->setVoiceRate(rate);
    // Removes the ending left by the run before, which would otherwise stop the loop at once.
    finishes_.clear();
    speech_->startSpeakingText("the quick brown fox jumps over the lazy dog");
    double played = 0;
    // The limit of 30 seconds keeps the loop from running for good if no ending is reported.
    while (finishes_.empty() && played < 30) {
      output_->advance(0.05);
      played += 0.05;
    }
    return played;
  };
  EXPECT_LT(lengthAt(300), lengthAt(60));
}

TEST_F(DesktopSpeechTest, VoiceCopyMakesTheVoiceFolder) {
  ASSERT_TRUE(speech_->startVoiceCopy());
  EXPECT_FALSE(progress_.empty());
  EXPECT_EQ(copyDone_, (std::vector<int>{1}));
  const std::string folder = engine_.writablePath() + "tts/voice/160/";
  EXPECT_TRUE(std::filesystem::is_directory(folder + "NLP"));
  std::ifstream ini(folder + "voices.ini");
  // The extra parentheses around the first argument keep this from being read as a function
  // declaration.
  std::string content((std::istreambuf_iterator<char>(ini)), std::istreambuf_iterator<char>());
  EXPECT_NE(content.find("exceptions.userdico"), std::string::npos);
}

}  // namespace
}  // namespace host
