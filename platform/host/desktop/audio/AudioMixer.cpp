/*
 * Keeps the playing voices in a map under one mutex and adds them into an output block whenever
 * mix() is called. Control calls such as play, stop and pause change the map from other threads,
 * and mix() moves each voice forward from its stored position. Cue and end calls are collected
 * while the lock is held and run after it is released, so a callback may call the mixer again
 * without deadlocking. An end call is moved out of its voice before the voice is erased, which is
 * what keeps it from running twice.
 */
#include "platform/host/desktop/audio/AudioMixer.h"

#include <algorithm>
#include <utility>

namespace host {

AudioMixer::VoiceId AudioMixer::play(Voice voice) {
  // A voice with neither a clip nor a decoding one gets an empty clip, because mix() dereferences
  // one of the two. It then ends at the next mix() unless it is paused or looping.
  if (!voice.clip && !voice.decoding) voice.clip = makeSilentClip(0);
  // mix() walks the cues with a single index and subtracts the position from the next cue's frame,
  // so an unsorted list would skip cues or wrap the unsigned subtraction.
  std::sort(voice.cues.begin(), voice.cues.end(),
            [](const Cue& a, const Cue& b) { return a.frame < b.frame; });
  std::lock_guard<std::mutex> lock(mutex_);
  // Ids count up from 1 and are not reused, so 0 can mean "no voice" and an old id cannot hit a
  // newer voice.
  const VoiceId id = nextId_++;
  voices_[id] = Playing{std::move(voice), 0, 0, false};
  return id;
}

void AudioMixer::stop(VoiceId id) {
  EndCall onEnd;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    onEnd = std::move(it->second.voice.onEnd);
    voices_.erase(it);
  }
  if (onEnd) onEnd(true);
}

void AudioMixer::stopAll() {
  std::vector<EndCall> ends;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Empty end calls are collected too and are skipped when the list is run below.
    for (auto& [id, playing] : voices_) ends.push_back(std::move(playing.voice.onEnd));
    voices_.clear();
  }
  for (auto& onEnd : ends) {
    if (onEnd) onEnd(true);
  }
}

void AudioMixer::pause(VoiceId id) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = voices_.find(id);
  if (it != voices_.end()) it->second.paused = true;
}

void AudioMixer::resume(VoiceId id) {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = voices_.find(id);
  if (it != voices_.end()) it->second.paused = false;
}

bool AudioMixer::isPlaying(VoiceId id) const {
  std::lock_guard<std::mutex> lock(mutex_);
  auto it = voices_.find(id);
  return it != voices_.end() && !it->second.paused;
}

void AudioMixer::mix(float* out, size_t frames) {
  std::vector<std::function<void()>> calls;
  if (out != nullptr) std::fill(out, out + frames * AudioClip::kChannels, 0.f);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    for (auto it = voices_.begin(); it != voices_.end();) {
      Playing& playing = it->second;
      // This comes before the pause check, so a paused voice also picks up its clip once decoding
      // is over. Until then the voice keeps its position at 0.
      if (!playing.voice.clip) {
        const DecodingClip::State state = playing.voice.decoding->state();
        if (state == DecodingClip::State::Decoding) {
          ++it;
          continue;
        }
        playing.voice.clip = state == DecodingClip::State::Ready ? playing.voice.decoding->clip() : makeSilentClip(0);
        playing.voice.decoding.reset();
      }
      if (playing.paused) {
        ++it;
        continue;
      }
      const AudioClip& clip = *playing.voice.clip;
      const size_t length = clip.frames();
      size_t done = 0;
      bool ended = false;
      while (done < frames) {
        // Cues at or before the current position fire now.
        auto& cues = playing.voice.cues;
        // With the position at 0, a cue at frame 0 fires before any sample of the clip is mixed.
        while (playing.nextCue < cues.size() && cues[playing.nextCue].frame <= playing.position) {
          calls.push_back(std::move(cues[playing.nextCue].call));
          ++playing.nextCue;
        }
        if (playing.position >= length) {
          // The length check matters: a looping empty clip would otherwise go round here forever
          // without using up a frame, with the lock held.
          if (playing.voice.loop && length > 0) {
            playing.position = 0;
            playing.nextCue = 0;
            continue;
          }
          ended = true;
          break;
        }
        // Each pass runs to the nearest of block end, clip end and next cue. With 512 frames
        // wanted, position 900, length 1000 and a cue at 950, the first span is 50, then the cue
        // fires and the next span is 50. Cues at or before the position are already past, so a
        // span is at least one frame.
        size_t span = std::min(frames - done, length - playing.position);
        if (playing.nextCue < cues.size()) {
          span = std::min(span, cues[playing.nextCue].frame - playing.position);
        }
        if (out != nullptr) {
          const float* source = clip.samples.data() + playing.position * AudioClip::kChannels;
          float* target = out + done * AudioClip::kChannels;
          for (size_t i = 0; i < span * AudioClip::kChannels; ++i) {
            target[i] += source[i] * playing.voice.volume;
          }
        }
        playing.position += span;
        done += span;
      }
      // A clip that ends exactly at the end of this block ends now.
      if (!ended && playing.position >= length && !playing.voice.loop) {
        auto& cues = playing.voice.cues;
        while (playing.nextCue < cues.size()) {
          calls.push_back(std::move(cues[playing.nextCue].call));
          ++playing.nextCue;
        }
        ended = true;
      }
      if (ended) {
        EndCall onEnd = std::move(playing.voice.onEnd);
        // Queued after the voice's cues, so its owner hears of the last cue before the end. False
        // means that the clip ran out by itself.
        if (onEnd) calls.push_back([onEnd]() { onEnd(false); });
        it = voices_.erase(it);
      } else {
        ++it;
      }
    }
  }
  if (out != nullptr) {
    // Voices are summed without a limit, so the sum is clamped once, after the last voice. Two
    // samples of 0.8 give 1.6 and come out as 1.
    for (size_t i = 0; i < frames * AudioClip::kChannels; ++i) out[i] = std::clamp(out[i], -1.f, 1.f);
  }
  for (auto& call : calls) {
    if (call) call();
  }
}

}  // namespace host
