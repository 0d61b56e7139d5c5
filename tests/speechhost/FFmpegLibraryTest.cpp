/*
 * Checks how FFmpeg is loaded at run time and how the audio code behaves when it can't be. A
 * library object is built from a list of file names, and api() gives either a table of functions
 * or null, with the reason in error(). The audio functions reach FFmpeg through one shared library
 * object, which the last test swaps for a broken one and then puts back.
 */
#include "platform/host/desktop/audio/FFmpegLibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/engine/base/Log.h"
#include "platform/host/desktop/audio/AudioCodec.h"
#include "platform/host/desktop/audio/DesktopAudio.h"
#include "platform/testing/EngineHarness.h"

namespace host {
namespace {

TEST(FFmpegLibraryTest, OpensTheInstalledLibraries) {
  FFmpegLibrary library(FFmpegLibrary::defaultFiles());
  const FFmpegApi* api = library.api();
  ASSERT_NE(api, nullptr) << library.error();
  EXPECT_EQ(library.error(), "");
  EXPECT_NE(api->avformat_open_input, nullptr);
  // Calling through the table shows that the pointer works, and that the installed build has an
  // AAC encoder.
  EXPECT_NE(api->avcodec_find_encoder(AV_CODEC_ID_AAC), nullptr);
}

TEST(FFmpegLibraryTest, SaysWhatIsMissing) {
  struct Case {
    std::vector<std::string> files;
    std::string error;
  };
  const Case cases[] = {
      {{}, "no library named"},
      {{"libtalkboard-no-such-library.so.1"}, "cannot open libtalkboard-no-such-library.so.1"},
      // A library that opens but is not FFmpeg.
      {{"libz.so.1"}, "no function avformat_open_input"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error);
    std::vector<std::string> logged;
    stage::setLogSink([&](const std::string& line) { logged.push_back(line); });
    FFmpegLibrary library(c.files);
    EXPECT_EQ(library.api(), nullptr);
    EXPECT_EQ(library.api(), nullptr);  // asked again: still no, logged once
    stage::setLogSink(nullptr);
    // rfind with position 0 matches only at the start, so the error must begin with the expected
    // text. The log line may have other words before it.
    EXPECT_EQ(library.error().rfind(c.error, 0), 0u) << library.error();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(c.error), std::string::npos) << logged[0];
  }
}

// Without FFmpeg every sound file fails the way a broken file does, and the
// player answers false instead of crashing.
TEST(FFmpegLibraryTest, WithoutItSoundFilesFailSafely) {
  stage::harness::EngineHarness engine;
  std::vector<float> tone(4410);
  for (size_t i = 0; i < tone.size(); ++i) tone[i] = 0.4f * std::sin(static_cast<float>(i) * 0.06f);
  const std::string path = engine.writablePath() + "tone.3gp";
  // The file is written while the shared library still works, so the failures below come from the
  // missing library and not from a bad file.
  ASSERT_TRUE(encode3gpFile(path, tone, 44100));

  FFmpegLibrary missing({"libtalkboard-no-such-library.so.1"});
  // The shared pointer now refers to a local object, so it must be put back before this test
  // returns. The checks up to that point are EXPECTs, which carry on after a failure and so still
  // reach the restore.
  FFmpegLibrary* before = FFmpegLibrary::replaceShared(&missing);
  stage::setLogSink([](const std::string&) {});
  auto output = AudioOutput::open(AudioOutput::Mode::Manual);
  DesktopAudio::Options options;
  options.output = output.get();
  options.useCaptureDevice = false;
  DesktopAudio audio(options);
  EXPECT_EQ(decodeAudioFile(path), nullptr);
  EXPECT_EQ(audioFileDurationMs(path), -1);
  EXPECT_FALSE(encode3gpFile(engine.writablePath() + "new.3gp", tone, 44100));
  EXPECT_FALSE(audio.playSound(path, 1.f, false, false));
  EXPECT_EQ(audio.durationForFile(path, false), 0);
  // Speech needs only the resampler, which stays linked.
  const std::vector<int16_t> pcm(2205, 500);
  // 2205 mono samples at 22050 a second last 0.1 seconds.
  EXPECT_NEAR(clipFromPcm16(pcm.data(), pcm.size(), 22050, 1)->seconds(), 0.1, 0.01);
  stage::setLogSink(nullptr);
  FFmpegLibrary::replaceShared(before);

  // The same file decodes again, so the failed attempt left nothing behind that blocks it.
  EXPECT_NE(decodeAudioFile(path), nullptr);
}

}  // namespace
}  // namespace host
