// AudioCapture records the microphone as mono float samples at 44.1 kHz.
// Without a capture device it records silence for as long as the recording
// runs, so a recording made on a machine without a microphone still has the
// length the user gave it.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

namespace host {

class AudioCapture {
 public:
  static constexpr int kSampleRate = 44100;

  // `useDevice` false never opens a device; `now` gives monotonic seconds
  // (the steady clock when empty) for the silent recording's length.
  AudioCapture(bool useDevice, std::function<double()> now);
  ~AudioCapture();
  AudioCapture(const AudioCapture&) = delete;
  AudioCapture& operator=(const AudioCapture&) = delete;

  bool isRecording() const { return recording_; }
  // Starts a new recording; false when one is already running.
  bool start();
  // Ends the recording and gives its samples (empty when none was running).
  std::vector<float> stop();

 private:
  static void receive(void* userdata, uint8_t* stream, int length);

  bool useDevice_;
  std::function<double()> now_;
  bool recording_ = false;
  uint32_t device_ = 0;
  double startedAt_ = 0;
  std::mutex mutex_;
  std::vector<float> samples_;
};

}  // namespace host
