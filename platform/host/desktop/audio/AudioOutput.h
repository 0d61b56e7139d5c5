// AudioOutput drives an AudioMixer in real time. With a sound card the card's
// callback pulls the mix; without one a timer thread advances the mixer at
// the same pace, so nothing is heard but every clip still takes its length
// and its cues and end calls come on time. A manual output is advanced by
// its owner (tests, headless runs that step time themselves).
//
//   auto output = AudioOutput::open(AudioOutput::Mode::Device);
//   output->mixer().play({clip, 1.f});
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <thread>

#include "platform/host/desktop/audio/AudioMixer.h"

namespace host {

class AudioOutput {
 public:
  enum class Mode {
    Device,  // the sound card; falls back to Timer when there is none
    Timer,   // silent, in real time
    Manual,  // silent, advanced by advance()
  };

  // The output in the asked mode; a missing sound card is noted in the log
  // once per process.
  static std::unique_ptr<AudioOutput> open(Mode mode);
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  AudioMixer& mixer() { return mixer_; }
  Mode mode() const { return mode_; }
  bool hasDevice() const { return device_ != 0; }

  // Plays `seconds` of sound at once (manual outputs only).
  void advance(double seconds);

 private:
  explicit AudioOutput(Mode mode) : mode_(mode) {}
  bool openDevice();
  void startTimer();

  AudioMixer mixer_;
  Mode mode_;
  uint32_t device_ = 0;
  std::atomic<bool> running_{false};
  std::thread timer_;
};

// Notes once per process that there is no sound device.
void noteMissingAudioDevice(const char* what, const char* reason);

}  // namespace host
