/*
 * Takes sound through the codec in both directions: generated tones are encoded to 3gp files,
 * measured and decoded again, and 16-bit speech samples are turned into a clip. Bad input has to
 * come back as a null clip, a duration of -1 or a false result. The engine harness supplies the
 * writable folder for the files.
 */
#include "platform/host/desktop/audio/AudioCodec.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

#include "platform/testing/EngineHarness.h"

namespace host {
namespace {

// A mono sine at half of full scale. 1.25 s at 44100 Hz gives 55125 samples.
std::vector<float> tone(double seconds, double frequency, int rate) {
  std::vector<float> samples(static_cast<size_t>(seconds * rate));
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = 0.5f * static_cast<float>(std::sin(2 * M_PI * frequency * static_cast<double>(i) / rate));
  }
  return samples;
}

TEST(AudioFileTest, A3gpRecordingKeepsItsDuration) {
  stage::harness::EngineHarness engine;
  for (double seconds : {0.3, 1.25, 2.0}) {
    SCOPED_TRACE(seconds);
    const std::string path = engine.writablePath() + "tone.3gp";
    ASSERT_TRUE(encode3gpFile(path, tone(seconds, 440, 44100), 44100));
    // No ".part" file may be left beside the result once encoding has succeeded.
    EXPECT_FALSE(std::filesystem::exists(path + ".part"));
    EXPECT_NEAR(static_cast<double>(audioFileDurationMs(path)), seconds * 1000, 50);
    const AudioClipPtr clip = decodeAudioFile(path);
    ASSERT_TRUE(clip);
    EXPECT_NEAR(clip->seconds(), seconds, 0.05);
    // The tone survives the round trip: it is not silence.
    float peak = 0;
    for (float sample : clip->samples) peak = std::max(peak, std::fabs(sample));
    EXPECT_GT(peak, 0.3f);
  }
}

TEST(AudioFileTest, MissingOrBrokenFilesGiveNothing) {
  stage::harness::EngineHarness engine;
  const std::string broken = engine.writablePath() + "broken.3gp";
  { std::FILE* file = std::fopen(broken.c_str(), "wb"); std::fputs("not a sound", file); std::fclose(file); }
  for (const std::string& path : {std::string(), engine.writablePath() + "missing.3gp", broken}) {
    SCOPED_TRACE(path);
    EXPECT_EQ(decodeAudioFile(path), nullptr);
    EXPECT_EQ(audioFileDurationMs(path), -1);
  }
  // Encoding no samples is refused, and the check below makes sure that no file was created
  // either.
  EXPECT_FALSE(encode3gpFile(engine.writablePath() + "empty.3gp", {}, 44100));
  // The target folder does not exist, and the encoder reports failure for it.
  EXPECT_FALSE(encode3gpFile(engine.writablePath() + "no/folder/x.3gp", tone(0.1, 440, 44100), 44100));
  EXPECT_FALSE(std::filesystem::exists(engine.writablePath() + "empty.3gp"));
}

TEST(AudioFileTest, SpeechSamplesAreResampled) {
  std::vector<int16_t> pcm(22050, 1000);  // one second at 22.05 kHz
  const AudioClipPtr clip = clipFromPcm16(pcm.data(), pcm.size(), 22050, 1);
  EXPECT_NEAR(clip->seconds(), 1.0, 0.01);
  // A sample from the middle keeps clear of resampling effects at the ends. 1000 / 32768 is about
  // 0.0305.
  EXPECT_NEAR(clip->samples[clip->samples.size() / 2], 1000.f / 32768.f, 1e-3);
}

}  // namespace
}  // namespace host
