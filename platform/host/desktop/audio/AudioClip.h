// AudioClip is decoded sound in the mixer's one format: interleaved float
// samples, stereo, at 44.1 kHz. Clips are shared read-only between the
// players that hold them and the mixer that plays them.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace host {

struct AudioClip {
  static constexpr int kSampleRate = 44100;
  static constexpr int kChannels = 2;

  std::vector<float> samples;  // frame after frame, left then right

  size_t frames() const { return samples.size() / kChannels; }
  double seconds() const { return static_cast<double>(frames()) / kSampleRate; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// A clip of `seconds` of silence (used where a sound cannot be decoded but
// must still take its time).
AudioClipPtr makeSilentClip(double seconds);

}  // namespace host
