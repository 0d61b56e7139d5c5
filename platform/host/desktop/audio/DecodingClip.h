// DecodingClip is a sound file on its way to an AudioClip: players hold it
// while a worker (ClipDecoder) decodes it, and the mixer starts a voice of it
// once the clip is there. The state is read without a lock, so the sound
// card's callback never waits for a decoder.
#pragma once

#include <atomic>
#include <memory>

#include "platform/host/desktop/audio/AudioClip.h"

namespace host {

class DecodingClip {
 public:
  enum class State { Decoding, Ready, Failed };

  // Called once, by the decoder: null when the file could not be decoded.
  void finish(AudioClipPtr clip) {
    clip_ = std::move(clip);
    state_.store(clip_ ? State::Ready : State::Failed, std::memory_order_release);
  }
  State state() const { return state_.load(std::memory_order_acquire); }
  // The decoded clip; null until the state is Ready.
  AudioClipPtr clip() const { return state() == State::Ready ? clip_ : nullptr; }

 private:
  std::atomic<State> state_{State::Decoding};
  AudioClipPtr clip_;
};

using DecodingClipPtr = std::shared_ptr<DecodingClip>;

}  // namespace host
