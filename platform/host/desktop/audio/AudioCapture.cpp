/*
 * Collects the microphone samples that SDL delivers on its own thread between start() and stop(),
 * or makes up silence when no device was opened. A device_ of 0 marks the silent case, and stop()
 * picks its result by it. The mutex guards samples_, which the callback fills while the owner's
 * thread runs.
 */
#include "platform/host/desktop/audio/AudioCapture.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>

#include "platform/host/desktop/audio/AudioOutput.h"

namespace host {

AudioCapture::AudioCapture(bool useDevice, std::function<double()> now)
    : useDevice_(useDevice), now_(std::move(now)) {
  if (!now_) {
    now_ = []() {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
          .count();
    };
  }
}

AudioCapture::~AudioCapture() { stop(); }

void AudioCapture::receive(void* userdata, uint8_t* stream, int length) {
  auto* self = static_cast<AudioCapture*>(userdata);
  const auto* samples = reinterpret_cast<const float*>(stream);
  const size_t count = static_cast<size_t>(length) / sizeof(float);
  std::lock_guard<std::mutex> lock(self->mutex_);
  self->samples_.insert(self->samples_.end(), samples, samples + count);
}

bool AudioCapture::start() {
  if (recording_) return false;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    samples_.clear();
  }
  startedAt_ = now_();
  recording_ = true;
  if (!useDevice_) return true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    noteMissingAudioDevice("microphone", SDL_GetError());
    return true;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 1024;
  wanted.callback = &AudioCapture::receive;
  wanted.userdata = this;
  SDL_AudioSpec obtained{};
  // No format changes are allowed, so SDL converts to the wanted format itself and receive() can
  // count on mono floats.
  device_ = SDL_OpenAudioDevice(nullptr, 1, &wanted, &obtained, 0);
  if (device_ == 0) {
    noteMissingAudioDevice("microphone", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return true;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

std::vector<float> AudioCapture::stop() {
  if (!recording_) return {};
  recording_ = false;
  if (device_ != 0) {
    // Closing the device first ends the callbacks, so nothing is appended after the samples are
    // moved out.
    SDL_CloseAudioDevice(device_);
    device_ = 0;
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    std::lock_guard<std::mutex> lock(mutex_);
    return std::move(samples_);
  }
  // A silent recording of 2.5 seconds gives 110250 zeros; a clock that went backwards gives none.
  const double seconds = std::max(0.0, now_() - startedAt_);
  return std::vector<float>(static_cast<size_t>(seconds * kSampleRate), 0.f);
}

}  // namespace host
