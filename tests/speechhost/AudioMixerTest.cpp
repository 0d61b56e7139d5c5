/*
 * Drives the mixer by hand, one block of frames at a time, and checks the samples it writes and
 * the callbacks it makes. A voice carries a clip, or a clip still being decoded, with cues tied to
 * frame positions and an end callback that tells whether it was stopped. Since mix() is what moves
 * playback forward, the tests need no audio device and no waiting.
 */
#include "platform/host/desktop/audio/AudioMixer.h"

#include <gtest/gtest.h>

#include <vector>

namespace host {
namespace {

// Samples are interleaved, so a clip holds kChannels floats for each frame.
AudioClipPtr clipOfFrames(size_t frames, float value) {
  auto clip = std::make_shared<AudioClip>();
  clip->samples.assign(frames * AudioClip::kChannels, value);
  return clip;
}

TEST(AudioMixerTest, CuesFireAsPlaybackPassesThemAndTheEndComesOnce) {
  AudioMixer mixer;
  std::vector<std::string> events;
  AudioMixer::Voice voice;
  voice.clip = clipOfFrames(100, 0.5f);
  // The cues are listed out of order on purpose: they must fire by frame position, not by their
  // place in the list.
  voice.cues = {{60, [&]() { events.push_back("cue60"); }}, {0, [&]() { events.push_back("cue0"); }}};
  voice.onEnd = [&](bool stopped) { events.push_back(stopped ? "stopped" : "ended"); };
  const auto id = mixer.play(std::move(voice));

  std::vector<float> out(50 * AudioClip::kChannels);
  mixer.mix(out.data(), 50);
  EXPECT_EQ(events, (std::vector<std::string>{"cue0"}));
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  // The first block covered frames 0 to 49 and so reached cue 0. This one covers 50 to 99, which
  // passes cue 60 and the end of the 100-frame clip.
  mixer.mix(out.data(), 50);
  EXPECT_EQ(events, (std::vector<std::string>{"cue0", "cue60", "ended"}));
  EXPECT_FALSE(mixer.isPlaying(id));
  mixer.stop(id);  // already over: nothing more
  // A null buffer moves the voices on without writing samples.
  mixer.mix(nullptr, 50);
  EXPECT_EQ(events.size(), 3u);
}

TEST(AudioMixerTest, StoppedAndPausedVoices) {
  AudioMixer mixer;
  int ends = 0;
  bool wasStopped = false;
  AudioMixer::Voice voice;
  voice.clip = clipOfFrames(100, 0.25f);
  voice.onEnd = [&](bool stopped) {
    ++ends;
    wasStopped = stopped;
  };
  const auto id = mixer.play(std::move(voice));
  mixer.pause(id);
  mixer.mix(nullptr, 1000);  // a paused voice does not move
  EXPECT_EQ(ends, 0);
  mixer.resume(id);
  mixer.mix(nullptr, 10);
  mixer.stop(id);
  // The end is reported by stop() itself, with no further mix() call.
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(wasStopped);
}

TEST(AudioMixerTest, LoopsMixAndClip) {
  AudioMixer mixer;
  AudioMixer::Voice loop;
  loop.clip = clipOfFrames(10, 0.75f);
  loop.loop = true;
  const auto id = mixer.play(std::move(loop));
  AudioMixer::Voice other;
  other.clip = clipOfFrames(5, 0.75f);
  mixer.play(std::move(other));
  std::vector<float> out(25 * AudioClip::kChannels);
  mixer.mix(out.data(), 25);
  EXPECT_FLOAT_EQ(out[0], 1.f);  // 0.75 + 0.75, clipped
  // Frame 20 of the left-hand channel. The 5-frame voice is long over, and the 10-frame loop is at
  // the start of its third pass.
  EXPECT_FLOAT_EQ(out[2 * 20], 0.75f);
  EXPECT_TRUE(mixer.isPlaying(id));
}

// A voice whose clip is still decoding waits where it is: it starts from its
// first frame once the clip is there, or ends at once when decoding failed.
TEST(AudioMixerTest, AVoiceOfADecodingClipStartsWhenTheClipIsThere) {
  for (const bool decodes : {true, false}) {
    SCOPED_TRACE(decodes);
    AudioMixer mixer;
    std::vector<std::string> events;
    auto decoding = std::make_shared<DecodingClip>();
    AudioMixer::Voice voice;
    voice.decoding = decoding;
    voice.volume = 0.5f;
    voice.cues = {{0, [&]() { events.push_back("cue0"); }}};
    voice.onEnd = [&](bool stopped) { events.push_back(stopped ? "stopped" : "ended"); };
    const auto id = mixer.play(std::move(voice));
    // Longer than the 30-frame clip, so one block is enough to reach the end of the voice.
    std::vector<float> out(40 * AudioClip::kChannels);
    mixer.mix(out.data(), 40);
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(out[0], 0.f);
    EXPECT_TRUE(mixer.isPlaying(id));

    auto clip = std::make_shared<AudioClip>();
    // A ramp, so each frame's value tells its position: at volume 0.5, frame 1 is heard as 0.005
    // and frame 29 as 0.145.
    for (int frame = 0; frame < 30; ++frame) clip->samples.insert(clip->samples.end(), 2, 0.01f * static_cast<float>(frame));
    decoding->finish(decodes ? AudioClipPtr(clip) : nullptr);
    mixer.mix(out.data(), 40);
    if (decodes) {
      EXPECT_EQ(events, (std::vector<std::string>{"cue0", "ended"}));
      EXPECT_FLOAT_EQ(out[2 * 1], 0.005f);  // the clip's second frame, not a later one
      EXPECT_FLOAT_EQ(out[2 * 29], 0.145f);
      EXPECT_FLOAT_EQ(out[2 * 30], 0.f);
    } else {
      // A failed decode still fires the cue at 0 and reports a normal end, not a stop.
      EXPECT_EQ(events, (std::vector<std::string>{"cue0", "ended"}));
      EXPECT_FLOAT_EQ(out[0], 0.f);
    }
    EXPECT_FALSE(mixer.isPlaying(id));
  }
}

TEST(AudioMixerTest, ADecodingVoiceCanBePausedOrStoppedBeforeItStarts) {
  AudioMixer mixer;
  auto decoding = std::make_shared<DecodingClip>();
  int ends = 0;
  AudioMixer::Voice paused;
  paused.decoding = decoding;
  const auto pausedId = mixer.play(std::move(paused));
  AudioMixer::Voice stopped;
  stopped.decoding = decoding;
  // Adding 100 for a normal end makes a wrong kind of report as visible as a repeated one.
  stopped.onEnd = [&](bool wasStopped) { ends += wasStopped ? 1 : 100; };
  const auto stoppedId = mixer.play(std::move(stopped));
  mixer.pause(pausedId);
  mixer.stop(stoppedId);
  EXPECT_EQ(ends, 1);
  // 20 floats are 10 stereo frames. Had the paused voice moved during the first block, nothing
  // would be left to hear after the resume.
  decoding->finish(std::make_shared<AudioClip>(AudioClip{std::vector<float>(20, 0.5f)}));
  std::vector<float> out(10 * AudioClip::kChannels);
  mixer.mix(out.data(), 10);
  EXPECT_FLOAT_EQ(out[0], 0.f);  // paused: silent
  mixer.resume(pausedId);
  mixer.mix(out.data(), 10);
  EXPECT_FLOAT_EQ(out[0], 0.5f);
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace host
