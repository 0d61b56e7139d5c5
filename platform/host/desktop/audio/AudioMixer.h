// AudioMixer plays any number of clips at once and tells their owners how far
// they got. Each playing clip is a voice with its volume, an optional loop,
// cues (frame positions with a call that runs when playback passes them) and
// an end call that runs exactly once: when the clip ends, or when the voice is
// stopped or replaced. A voice may be given a clip that is still decoding: it
// waits, without moving on, and starts from its beginning once the clip is
// there (a clip that fails to decode plays as an empty one).
//
// Whoever drives the output (the sound card's callback, a timer standing in
// for a missing device, or a test) calls mix() with the number of frames that
// have been played. Cue and end calls run on that caller's thread, after the
// mixer's lock is released; they must only hand work on (postToEngine).
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <vector>

#include "platform/host/desktop/audio/AudioClip.h"
#include "platform/host/desktop/audio/DecodingClip.h"

namespace host {

class AudioMixer {
 public:
  using VoiceId = int64_t;
  // `stopped` is true when the voice was stopped before its clip ended.
  using EndCall = std::function<void(bool stopped)>;

  struct Cue {
    size_t frame = 0;
    std::function<void()> call;
  };

  struct Voice {
    AudioClipPtr clip;
    DecodingClipPtr decoding;  // used while `clip` is null
    float volume = 1.f;
    bool loop = false;
    std::vector<Cue> cues;  // in frame order
    EndCall onEnd;
  };

  // Starts a voice; answers its id (never 0).
  VoiceId play(Voice voice);
  // Stops a voice (its end call gets `stopped` true); unknown ids are ignored.
  void stop(VoiceId id);
  void stopAll();
  void pause(VoiceId id);
  void resume(VoiceId id);
  bool isPlaying(VoiceId id) const;

  // Advances every voice that is not paused by `frames` frames. When `out` is
  // not null it receives the mix (interleaved stereo, `frames` frames).
  void mix(float* out, size_t frames);

 private:
  struct Playing {
    Voice voice;
    size_t position = 0;
    size_t nextCue = 0;
    bool paused = false;
  };

  mutable std::mutex mutex_;
  std::map<VoiceId, Playing> voices_;
  VoiceId nextId_ = 1;
};

}  // namespace host
