/*
 * Exercises the background decoder, which answers each request at once with a clip handle and
 * fills it in on a worker thread. The handle goes from Decoding to Ready or Failed, and the tests
 * poll it or end the decoder to reach a settled state. Covered are the order of work, a decoder
 * held back until start(), and what becomes of requests still waiting when the decoder is
 * destroyed.
 */
#include "platform/host/desktop/audio/ClipDecoder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/AtomicFile.h"
#include "platform/host/desktop/audio/AudioCodec.h"
#include "platform/testing/EngineHarness.h"

namespace host {
namespace {

std::string writeTone(const std::string& path, double seconds) {
  std::vector<float> samples(static_cast<size_t>(seconds * 44100));
  for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.3f * std::sin(static_cast<float>(i) * 0.05f);
  EXPECT_TRUE(encode3gpFile(path, samples, 44100));
  return path;
}

// Waits (bounded) until the clip is no longer decoding.
DecodingClip::State settled(const DecodingClipPtr& clip) {
  // 2000 rounds of 5 ms allow about ten seconds. After that the state is returned as it is, so a
  // stuck decoder fails the caller's check instead of hanging the test.
  for (int i = 0; i < 2000 && clip->state() == DecodingClip::State::Decoding; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return clip->state();
}

TEST(ClipDecoderTest, DecodesFilesInTheOrderAsked) {
  stage::harness::EngineHarness engine;
  const std::string longer = writeTone(engine.writablePath() + "long.3gp", 1.0);
  const std::string shorter = writeTone(engine.writablePath() + "short.3gp", 0.2);
  const std::string broken = engine.writablePath() + "broken.3gp";
  ASSERT_TRUE(stage::writeFileAtomically(broken, "not a sound"));
  std::vector<std::string> logged;
  // The sink is called from the worker and refers to a local vector. The lines are therefore read
  // after the decoder's scope has closed, and the sink is removed before the vector goes.
  stage::setLogSink([&](const std::string& line) { logged.push_back(line); });
  {
    ClipDecoder decoder;
    const DecodingClipPtr a = decoder.decode(longer);
    const DecodingClipPtr b = decoder.decode(broken);
    const DecodingClipPtr c = decoder.decode(shorter);
    // Waits for the last request alone, because the states of the other two then prove the order.
    ASSERT_EQ(settled(c), DecodingClip::State::Ready);
    // One worker, first come first served: the earlier ones are done too.
    EXPECT_EQ(a->state(), DecodingClip::State::Ready);
    EXPECT_EQ(b->state(), DecodingClip::State::Failed);
    EXPECT_EQ(b->clip(), nullptr);
    EXPECT_NEAR(a->clip()->seconds(), 1.0, 0.05);
    EXPECT_NEAR(c->clip()->seconds(), 0.2, 0.05);
  }
  stage::setLogSink(nullptr);
  ASSERT_EQ(logged.size(), 1u);
  EXPECT_NE(logged[0].find("broken.3gp"), std::string::npos);
}

TEST(ClipDecoderTest, AHeldDecoderBeginsWhenStarted) {
  stage::harness::EngineHarness engine;
  const std::string path = writeTone(engine.writablePath() + "tone.3gp", 0.2);
  ClipDecoder decoder(true);
  const DecodingClipPtr clip = decoder.decode(path);
  // Gives a worker that had started too early time to show itself.
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(clip->state(), DecodingClip::State::Decoding);
  EXPECT_FALSE(decoder.started());
  decoder.start();
  EXPECT_TRUE(decoder.started());
  EXPECT_EQ(settled(clip), DecodingClip::State::Ready);
}

TEST(ClipDecoderTest, EndingDropsWhatIsNotDecodedYet) {
  stage::harness::EngineHarness engine;
  const std::string path = writeTone(engine.writablePath() + "tone.3gp", 2.0);
  std::vector<DecodingClipPtr> clips;
  {
    ClipDecoder decoder;
    // Twenty decodes of a two-second file are far more than the worker can finish before the scope
    // closes. The handles are shared, so they can still be read after the decoder is gone.
    for (int i = 0; i < 20; ++i) clips.push_back(decoder.decode(path));
  }
  // Every clip has an end, none is left decoding, and the last ones were
  // never decoded.
  for (const DecodingClipPtr& clip : clips) EXPECT_NE(clip->state(), DecodingClip::State::Decoding);
  EXPECT_EQ(clips.back()->state(), DecodingClip::State::Failed);
}

}  // namespace
}  // namespace host
