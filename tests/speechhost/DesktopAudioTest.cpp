/*
 * Tests the desktop player for sounds, pool sounds, music and recordings, first with decoding done
 * inside the call and then on a worker. The output is in manual mode, so playback moves when a
 * test mixes or advances it. Tones are written as real 3gp files, and their length or loudness
 * shows which file was played. In the background tests the engine must also be stepped, because
 * decoding waits for its frames.
 */
#include "platform/host/desktop/audio/DesktopAudio.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <mutex>
#include <thread>

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/AtomicFile.h"
#include "platform/host/desktop/audio/AudioCodec.h"
#include "platform/testing/EngineHarness.h"

namespace host {
namespace {

// Fixture for decoding inside the call, with no capture device and with the engine's clock as the
// time source, so the length of a recording is set by the test.
class DesktopAudioTest : public ::testing::Test {
 protected:
  DesktopAudioTest() : output_(AudioOutput::open(AudioOutput::Mode::Manual)) {
    DesktopAudio::Options options;
    // The player gets a plain pointer. output_ is declared before audio_, so it is destroyed after
    // the player that uses it.
    options.output = output_.get();
    options.useCaptureDevice = false;
    options.now = [this]() { return engine_.clock().monotonicSeconds(); };
    options.temporaryFolder = [this]() { return engine_.writablePath() + "tmp"; };
    options.onRecordStopped = [this]() { ++recordStops_; };
    audio_ = std::make_unique<DesktopAudio>(options);
    // The folder that recordings are written to must exist before the first one ends.
    std::filesystem::create_directories(engine_.writablePath() + "tmp");
  }

  std::string writeTone(const std::string& name, double seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * 44100));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
    const std::string path = engine_.writablePath() + name;
    EXPECT_TRUE(encode3gpFile(path, samples, 44100));
    return path;
  }

  stage::harness::EngineHarness engine_;
  std::unique_ptr<AudioOutput> output_;
  std::unique_ptr<DesktopAudio> audio_;
  int recordStops_ = 0;
};

TEST_F(DesktopAudioTest, MissingFilesAnswerFalse) {
  const std::string missing = engine_.writablePath() + "missing.3gp";
  EXPECT_FALSE(audio_->playSound(missing, 1.f, false, false));
  EXPECT_FALSE(audio_->playSound(missing, 1.f, false, true));
  EXPECT_FALSE(audio_->playSound("base/none/such.3gp", 1.f, false, false));
  EXPECT_FALSE(audio_->playPool(missing, "beep", 1.f, 1.f));
  EXPECT_FALSE(audio_->loadPoolSound(missing, "beep"));
  // The player answers 0 for a missing file, where audioFileDurationMs gives -1.
  EXPECT_EQ(audio_->durationForFile(missing, false), 0);
  EXPECT_FALSE(audio_->resumeMusic());  // no track yet
}

TEST_F(DesktopAudioTest, PlaysFilesAndGivesTheirDuration) {
  const std::string path = writeTone("chime.3gp", 0.5);
  EXPECT_NEAR(audio_->durationForFile(path, false), 500, 50);
  EXPECT_TRUE(audio_->playSound(path, 0.6f, false, false));
  EXPECT_TRUE(audio_->stopPlayer());
  // The answer tells whether there was something to stop, so a second stop gives false.
  EXPECT_FALSE(audio_->stopPlayer());
  EXPECT_TRUE(audio_->loadPoolSound(path, "chime"));
  // The pool finds the sound by its id "chime", so the path is not looked up again.
  EXPECT_TRUE(audio_->playPool("ignored once loaded", "chime", 0.1f, 1.f));
}

TEST_F(DesktopAudioTest, ARewrittenFileIsPlayedAsItIsNow) {
  // A new recording of a word is moved over the old one, under its name.
  const std::string path = writeTone("word.3gp", 0.2);
  ASSERT_TRUE(audio_->playSound(path, 1.f, false, false));
  audio_->stopPlayer();
  writeTone("word.3gp", 1.0);
  ASSERT_TRUE(audio_->playSound(path, 1.f, false, false));
  // 0.8 s is longer than the old 0.2 s recording and shorter than the new one of 1.0 s.
  std::vector<float> mixed(static_cast<size_t>(0.8 * AudioClip::kSampleRate) * AudioClip::kChannels);
  output_->mixer().mix(mixed.data(), mixed.size() / AudioClip::kChannels);
  float late = 0;  // the loudest sample after 0.5 s
  // 5/8 of 0.8 s is 0.5 s. The old recording would be silent from there on, so a loud sample
  // proves that the new file was read and not a kept copy.
  for (size_t i = mixed.size() * 5 / 8; i < mixed.size(); ++i) late = std::max(late, std::fabs(mixed[i]));
  EXPECT_GT(late, 0.1f);
}

TEST_F(DesktopAudioTest, MusicPausesResumesAndReplaysTheLastTrack) {
  const std::string path = writeTone("loop.3gp", 0.2);
  EXPECT_FALSE(audio_->pauseMusic());
  EXPECT_TRUE(audio_->playMusic(path, 0.6f));
  // One second is five times the length of the 0.2 s track, so it is still there to pause only if
  // it loops.
  output_->advance(1.0);  // the track loops
  EXPECT_TRUE(audio_->pauseMusic());
  EXPECT_TRUE(audio_->resumeMusic());
  EXPECT_TRUE(audio_->stopMusic());
  EXPECT_FALSE(audio_->stopMusic());
  // Stopping the music does not forget the track. After the stop, resume starts it again, whereas
  // in a new player it answers false.
  EXPECT_TRUE(audio_->resumeMusic());  // replays the last track
  EXPECT_TRUE(audio_->stopAllSounds());
  // stopAllSounds() has ended the music too, so nothing is left to stop.
  EXPECT_FALSE(audio_->stopMusic());
}

TEST_F(DesktopAudioTest, ARecordingWithoutMicrophoneLastsAsLongAsItRan) {
  EXPECT_FALSE(audio_->stopRecord());  // nothing running
  EXPECT_EQ(recordStops_, 0);
  ASSERT_TRUE(audio_->record());
  EXPECT_FALSE(audio_->record());  // one at a time
  // Moves the engine's clock, not real time. With no microphone the recording is filled up to the
  // elapsed time, here 1500 ms.
  engine_.clock().advance(1.5);
  ASSERT_TRUE(audio_->stopRecord());
  EXPECT_EQ(recordStops_, 1);
  const std::string path = engine_.writablePath() + "tmp/tmpSound.3gp";
  EXPECT_EQ(audio_->recordingPath(), path);
  EXPECT_NEAR(audio_->durationForFile(path, true), 1500, 50);
}

TEST_F(DesktopAudioTest, AnEmptyRecordingStillReportsItsEnd) {
  ASSERT_TRUE(audio_->record());
  // The result says whether a recording was written, while the callback reports that recording is
  // over. A caller waiting for that report gets it in both cases.
  EXPECT_FALSE(audio_->stopRecord());  // no time passed: nothing to write
  EXPECT_EQ(recordStops_, 1);
}

// Decoding on a worker: the answers stay those of the player above, and each
// sound starts once its file is decoded.
class BackgroundDecodingTest : public ::testing::Test {
 protected:
  BackgroundDecodingTest() : output_(AudioOutput::open(AudioOutput::Mode::Manual)) {
    DesktopAudio::Options options;
    options.output = output_.get();
    options.useCaptureDevice = false;
    // Everything else matches the synchronous player, but playSound() and playMusic() now return
    // before the file is decoded.
    options.decodeInBackground = true;
    audio_ = std::make_unique<DesktopAudio>(options);
  }

  // The level is a parameter so that a test can tell two versions of a file apart by loudness.
  std::string writeTone(const std::string& name, double seconds, float level) {
    std::vector<float> samples(static_cast<size_t>(seconds * 44100));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = level * std::sin(static_cast<float>(i) * 0.05f);
    const std::string path = engine_.writablePath() + name;
    EXPECT_TRUE(encode3gpFile(path, samples, 44100));
    return path;
  }

  // The loudest sample of the next `seconds`, running frames and mixing until
  // something is heard (the worker may still be decoding), within a few
  // seconds.
  float loudestOnceHeard(double seconds) {
    std::vector<float> mixed(static_cast<size_t>(seconds * AudioClip::kSampleRate) * AudioClip::kChannels);
    for (int i = 0; i < 1000; ++i) {
      // Without these steps decoding would not begin, since it waits for the engine's frames.
      engine_.step();
      output_->mixer().mix(mixed.data(), mixed.size() / AudioClip::kChannels);
      float loudest = 0;
      for (float sample : mixed) loudest = std::max(loudest, std::fabs(sample));
      // Returns at the first block that is not silent. 1000 rounds of 5 ms allow at least five
      // seconds, and 0 means that nothing was heard.
      if (loudest > 0) return loudest;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return 0;
  }

  stage::harness::EngineHarness engine_;
  std::unique_ptr<AudioOutput> output_;
  std::unique_ptr<DesktopAudio> audio_;
};

// Whether the file exists is settled inside the call, so a missing one is refused without waiting
// for the worker.
TEST_F(BackgroundDecodingTest, MissingFilesAnswerFalseAtOnce) {
  const std::string missing = engine_.writablePath() + "missing.3gp";
  EXPECT_FALSE(audio_->playSound(missing, 1.f, false, false));
  EXPECT_FALSE(audio_->playMusic(missing, 1.f));
  EXPECT_FALSE(audio_->playSound("base/none/such.3gp", 1.f, false, false));
  EXPECT_FALSE(audio_->loadPoolSound(missing, "beep"));
  EXPECT_FALSE(audio_->playPool(missing, "beep", 1.f, 1.f));
  EXPECT_FALSE(audio_->pauseMusic());
}

TEST_F(BackgroundDecodingTest, NothingIsDecodedBeforeTheEnginesSecondFrame) {
  const std::string path = writeTone("chime.3gp", 0.3, 0.2f);
  ASSERT_TRUE(audio_->playSound(path, 1.f, false, false));
  std::vector<float> mixed(441 * AudioClip::kChannels);
  engine_.step();  // the frame the sound was asked in
  // One frame has run, which is not enough to start decoding. The pause would give a worker that
  // had begun too early time to finish this short file.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  output_->mixer().mix(mixed.data(), 441);
  EXPECT_FLOAT_EQ(*std::max_element(mixed.begin(), mixed.end()), 0.f);
  EXPECT_NEAR(loudestOnceHeard(0.1), 0.2f, 0.05f);
}

TEST_F(BackgroundDecodingTest, SoundsStartOnceDecodedAndFollowTheirFile) {
  const std::string path = writeTone("word.3gp", 0.3, 0.2f);
  ASSERT_TRUE(audio_->playSound(path, 1.f, false, false));
  // About 0.2 is the level of the first version. The rewritten one is three times as loud, so a
  // stale clip could not pass the second check.
  EXPECT_NEAR(loudestOnceHeard(0.1), 0.2f, 0.05f);
  audio_->stopPlayer();
  // Rewritten under the same name, louder: the new file is what is heard.
  writeTone("word.3gp", 0.3, 0.6f);
  ASSERT_TRUE(audio_->playSound(path, 1.f, false, false));
  EXPECT_NEAR(loudestOnceHeard(0.1), 0.6f, 0.1f);
}

TEST_F(BackgroundDecodingTest, MusicStoppedOrPausedBeforeItIsDecoded) {
  const std::string path = writeTone("loop.3gp", 2.0, 0.4f);
  ASSERT_TRUE(audio_->playMusic(path, 1.f));
  // Music that is still waiting for its decode already counts as playing, so it can be stopped or
  // paused.
  EXPECT_TRUE(audio_->stopMusic());
  // Paused at once, then resumed: it plays once decoded.
  ASSERT_TRUE(audio_->playMusic(path, 1.f));
  EXPECT_TRUE(audio_->pauseMusic());
  EXPECT_TRUE(audio_->resumeMusic());
  // The level of a single copy also shows that the track stopped earlier is not sounding along
  // with the resumed one.
  EXPECT_NEAR(loudestOnceHeard(0.1), 0.4f, 0.05f);
  EXPECT_TRUE(audio_->stopAllSounds());
  std::vector<float> mixed(4410 * AudioClip::kChannels);
  output_->mixer().mix(mixed.data(), 4410);
  EXPECT_FLOAT_EQ(*std::max_element(mixed.begin(), mixed.end()), 0.f);
}

TEST_F(BackgroundDecodingTest, ABrokenFileIsLoggedAndPlaysNothing) {
  const std::string broken = engine_.writablePath() + "broken.3gp";
  ASSERT_TRUE(stage::writeFileAtomically(broken, "not a sound"));
  std::mutex mutex;  // the worker logs
  std::vector<std::string> logged;
  stage::setLogSink([&](const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex);
    logged.push_back(line);
  });
  // The file exists, so the request is accepted. That its content cannot be decoded is found later
  // by the worker, and the log is where it shows.
  EXPECT_TRUE(audio_->loadPoolSound(broken, "broken"));
  EXPECT_TRUE(audio_->playPool(broken, "broken", 1.f, 1.f));
  for (int i = 0; i < 2000; ++i) {
    {
      // Held just for the look at the log. Keeping it through the step and the sleep would block
      // the worker as it tries to add its line.
      std::lock_guard<std::mutex> lock(mutex);
      if (!logged.empty()) break;
    }
    engine_.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Must come before the sink is removed and the lines are read without the lock.
  audio_.reset();  // the worker has ended: the log is complete
  stage::setLogSink(nullptr);
  ASSERT_FALSE(logged.empty());
  EXPECT_NE(logged[0].find("cannot play"), std::string::npos) << logged[0];
  EXPECT_NE(logged[0].find("broken.3gp"), std::string::npos) << logged[0];
  std::vector<float> mixed(441 * AudioClip::kChannels);
  output_->mixer().mix(mixed.data(), 441);
  EXPECT_FLOAT_EQ(*std::max_element(mixed.begin(), mixed.end()), 0.f);
}

}  // namespace
}  // namespace host
