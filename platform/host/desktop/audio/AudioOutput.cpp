/*
 * Gives an AudioMixer its sense of time from one of three sources: SDL's audio callback, a timer
 * thread, or explicit advance() calls. open() tries the asked source and turns to the timer when
 * SDL cannot give a device, so callers get a working output either way. The callback and the timer
 * thread both use the mixer member directly, so the destructor has to end them before that member
 * goes away.
 */
#include "platform/host/desktop/audio/AudioOutput.h"

#include <SDL.h>

#include <chrono>
#include <mutex>
#include <vector>

#include "platform/engine/base/Log.h"

namespace host {

namespace {

void pullFromMixer(void* userdata, Uint8* stream, int length) {
  auto* mixer = static_cast<AudioMixer*>(userdata);
  // SDL gives the length in bytes while the mixer counts frames. A stereo frame of floats takes 8
  // bytes, so 8192 bytes are 1024 frames.
  const auto frames = static_cast<size_t>(length) / (sizeof(float) * AudioClip::kChannels);
  mixer->mix(reinterpret_cast<float*>(stream), frames);
}

}  // namespace

void noteMissingAudioDevice(const char* what, const char* reason) {
  // The flag is shared by all callers in the process, so only the first reason reaches the log.
  static std::once_flag noted;
  std::call_once(noted, [&]() {
    stage::log("audio: no %s (%s); sounds are silent but keep their length", what, reason);
  });
}

std::unique_ptr<AudioOutput> AudioOutput::open(Mode mode) {
  std::unique_ptr<AudioOutput> output(new AudioOutput(mode));
  if (mode == Mode::Device && !output->openDevice()) output->mode_ = Mode::Timer;
  if (output->mode_ == Mode::Timer) output->startTimer();
  return output;
}

bool AudioOutput::openDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    noteMissingAudioDevice("sound device", SDL_GetError());
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = AudioClip::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = AudioClip::kChannels;
  wanted.samples = 1024;
  wanted.callback = pullFromMixer;
  wanted.userdata = &mixer_;
  SDL_AudioSpec obtained{};
  // The last argument allows no changes to the format, so SDL converts for the card if needed and
  // the callback can count on float samples at the mixer's rate and channel count.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device_ == 0) {
    noteMissingAudioDevice("sound device", SDL_GetError());
    // Balances the successful init above. The destructor only does this when a device was opened.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  // SDL opens devices paused; the callback does not pull sound until this call.
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void AudioOutput::startTimer() {
  // Set before the thread exists, or its loop could find false and leave at once.
  running_ = true;
  timer_ = std::thread([this]() {
    using Steady = std::chrono::steady_clock;
    const auto start = Steady::now();
    uint64_t played = 0;
    while (running_) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      const double elapsed = std::chrono::duration<double>(Steady::now() - start).count();
      // Due frames come from the total time since the start, not from the length of each sleep, so
      // late wake-ups and fractions do not add up to drift. If 480 frames were played and 1010 are
      // due, the mixer advances by 530.
      const auto due = static_cast<uint64_t>(elapsed * AudioClip::kSampleRate);
      if (due > played) {
        mixer_.mix(nullptr, due - played);
        played = due;
      }
    }
  });
}

void AudioOutput::advance(double seconds) {
  if (mode_ != Mode::Manual || seconds <= 0) return;
  mixer_.mix(nullptr, static_cast<size_t>(seconds * AudioClip::kSampleRate));
}

AudioOutput::~AudioOutput() {
  // The timer thread must be joined before its std::thread is destroyed, since destroying a
  // joinable one terminates the program. Closing the device likewise ends the callbacks into the
  // mixer.
  running_ = false;
  if (timer_.joinable()) timer_.join();
  if (device_ != 0) {
    SDL_CloseAudioDevice(device_);
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
}

}  // namespace host
