/*
 * Turns file paths into sounds and plays them as voices of a shared AudioMixer. Paths are
 * resolved, looked up in a cache keyed by full path and file stamp, and decoded at once or through
 * a ClipDecoder. The resulting Sound becomes a voice whose id is kept for music and for the single
 * player, while pooled sounds play without being tracked. An id of 0 means that nothing was
 * started or that it was stopped; a sound that ended by itself leaves its old id behind, which the
 * mixer ignores.
 */
#include "platform/host/desktop/audio/DesktopAudio.h"

#include <filesystem>

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/desktop/audio/AudioCodec.h"
#include "platform/host/registry/HostRegistry.h"

namespace host {

namespace {
// Decoded files kept for replay; a board session uses a handful of sounds.
constexpr size_t kMaxCachedClips = 64;
}  // namespace

// The capture reads options_ and not the moved-from parameter, which works because options_ is
// declared before capture_ and so is initialized first.
DesktopAudio::DesktopAudio(Options options)
    : options_(std::move(options)), capture_(options_.useCaptureDevice, options_.now) {
  // Made held, so no file is decoded until soundFor's posted call starts it. It is shared so that
  // this call can watch it through a weak pointer.
  if (options_.decodeInBackground) decoder_ = std::make_shared<ClipDecoder>(true);
}

DesktopAudio::~DesktopAudio() {
  // The end calls of the stopped voices run inside these stops, on this thread.
  if (options_.output == nullptr) return;
  AudioMixer& mixer = options_.output->mixer();
  if (music_ != 0) mixer.stop(music_);
  if (single_ != 0) mixer.stop(single_);
}

std::string DesktopAudio::resolvePath(const std::string& path) {
  if (path.empty()) return "";
  return stage::FileUtils::getInstance()->fullPathForFilename(path);
}

namespace {
// What tells a rewritten file from the one decoded before: a recording
// moved over the old one keeps its path.
std::string fileStamp(const std::string& path) {
  // The error_code overloads report a missing file without throwing. An empty stamp then stands
  // for a file that cannot be examined.
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return "";
  const auto time = std::filesystem::last_write_time(path, error);
  if (error) return "";
  // A file of 2048 bytes with time count 77 gives "2048:77". A change of either number makes the
  // cached clip stale.
  return std::to_string(size) + ":" + std::to_string(time.time_since_epoch().count());
}
}  // namespace

DesktopAudio::Sound DesktopAudio::soundFor(const std::string& fullPath) {
  if (fullPath.empty()) return {};
  const std::string stamp = fileStamp(fullPath);
  auto it = clips_.find(fullPath);
  // An empty stamp does not count as a match, so a file that has disappeared is not replayed from
  // the cache.
  if (it != clips_.end() && !stamp.empty() && it->second.stamp == stamp) {
    Sound& cached = it->second.sound;
    // Once decoding is over the entry keeps just the clip, and later plays need not go through the
    // decoding state.
    if (cached.decoding && cached.decoding->state() == DecodingClip::State::Ready) {
      cached.clip = cached.decoding->clip();
      cached.decoding.reset();
    }
    // A file that failed to decode in the background is tried again.
    if (!cached.decoding || cached.decoding->state() != DecodingClip::State::Failed) return cached;
  }
  Sound sound;
  if (decoder_) {
    // The worker could report a missing file only later, so it is refused here while the caller
    // can still be told.
    if (stamp.empty()) {
      stage::log("audio: cannot play %s", fullPath.c_str());
      clips_.erase(fullPath);
      return {};
    }
    sound.decoding = decoder_->decode(fullPath);
    if (!decoder_->started()) {
      // Calls handed to the engine run at the start of its next frame, and
      // one handed on from there at the start of the frame after.
      std::weak_ptr<ClipDecoder> decoder = decoder_;
      postToEngine([decoder]() {
        postToEngine([decoder]() {
          if (auto held = decoder.lock()) held->start();
        });
      });
    }
  } else {
    sound.clip = decodeAudioFile(fullPath);
    if (!sound.clip) {
      stage::log("audio: cannot play %s", fullPath.c_str());
      clips_.erase(fullPath);
      return {};
    }
  }
  // The whole cache is dropped instead of picking an entry to evict: with 64 files held, storing
  // another leaves just that one. Pooled sounds and running voices hold their own pointers and
  // keep playing.
  if (clips_.size() >= kMaxCachedClips) clips_.clear();
  clips_[fullPath] = CachedClip{sound, stamp};
  return sound;
}

AudioMixer::Voice DesktopAudio::voiceOf(const Sound& sound, float volume) {
  AudioMixer::Voice voice;
  voice.clip = sound.clip;
  if (!voice.clip) voice.decoding = sound.decoding;
  voice.volume = volume;
  return voice;
}

bool DesktopAudio::playMusic(const std::string& path, float volume) {
  // The new sound is obtained before the old track is stopped, so a path that cannot be played
  // leaves the current music running.
  const Sound sound = soundFor(resolvePath(path));
  if (!sound) return false;
  AudioMixer& mixer = options_.output->mixer();
  if (music_ != 0) mixer.stop(music_);
  // Path and volume outlive a stop, which lets resumeMusic start the track again.
  musicPath_ = path;
  musicVolume_ = volume;
  musicPaused_ = false;
  AudioMixer::Voice voice = voiceOf(sound, volume);
  voice.loop = true;
  music_ = mixer.play(std::move(voice));
  return true;
}

bool DesktopAudio::resumeMusic() {
  AudioMixer& mixer = options_.output->mixer();
  if (music_ != 0 && musicPaused_) {
    mixer.resume(music_);
    musicPaused_ = false;
    return true;
  }
  // Not paused and not stopped, so there is nothing to do, and starting the track again would jump
  // back to its beginning.
  if (music_ != 0) return true;  // already playing
  if (musicPath_.empty()) return false;
  // Reached after stopMusic or stopAllSounds: the voice is gone, so the remembered track starts
  // over at its last volume.
  return playMusic(musicPath_, musicVolume_);
}

bool DesktopAudio::pauseMusic() {
  if (music_ == 0) return false;
  options_.output->mixer().pause(music_);
  musicPaused_ = true;
  return true;
}

bool DesktopAudio::stopMusic() {
  if (music_ == 0) return false;
  options_.output->mixer().stop(music_);
  music_ = 0;
  musicPaused_ = false;
  return true;
}

bool DesktopAudio::playSound(const std::string& path, float volume, bool /*flag*/, bool music) {
  if (music) return playMusic(path, volume);
  const Sound sound = soundFor(resolvePath(path));
  if (!sound) return false;
  AudioMixer& mixer = options_.output->mixer();
  // The old sound may have ended by itself already; stopping its id then does nothing.
  if (single_ != 0) mixer.stop(single_);
  single_ = mixer.play(voiceOf(sound, volume));
  return true;
}

bool DesktopAudio::stopPlayer() {
  if (single_ == 0) return false;
  options_.output->mixer().stop(single_);
  single_ = 0;
  return true;
}

bool DesktopAudio::loadPoolSound(const std::string& path, const std::string& key) {
  const Sound sound = soundFor(resolvePath(path));
  if (!sound) return false;
  // The pool keeps its own Sound, apart from the file cache, and a later play by key does not look
  // at the file's stamp. Loading the same key again replaces the sound.
  pool_[key] = sound;
  return true;
}

bool DesktopAudio::playPool(const std::string& path, const std::string& key, float volume,
                            float /*rate*/) {
  auto it = pool_.find(key);
  // A background decode can fail after loadPoolSound has answered true. Such an entry is loaded
  // again from `path` instead of playing as silence.
  const bool failed = it != pool_.end() && it->second.decoding &&
                      it->second.decoding->state() == DecodingClip::State::Failed;
  if (it == pool_.end() || failed) {
    if (!loadPoolSound(path, key)) return false;
    it = pool_.find(key);
  }
  // The id is not kept, so the same key can overlap with itself and stopAllSounds is the way to
  // cut it short.
  options_.output->mixer().play(voiceOf(it->second, volume));
  return true;
}

bool DesktopAudio::stopAllSounds() {
  // Reaches every voice of the output's mixer, including those started by other users of the same
  // output.
  options_.output->mixer().stopAll();
  music_ = 0;
  single_ = 0;
  musicPaused_ = false;
  return true;
}

int DesktopAudio::durationForFile(const std::string& path, bool /*flag*/) {
  const int64_t ms = audioFileDurationMs(resolvePath(path));
  // A negative duration means that the file could not be read, and callers get 0 for it.
  return ms < 0 ? 0 : static_cast<int>(ms);
}

std::string DesktopAudio::recordingPath() const {
  std::string folder = options_.temporaryFolder ? options_.temporaryFolder() : std::string();
  // The host's folder comes first, and the engine's writable path is used when the host has no
  // answer.
  if (folder.empty()) folder = stage::FileUtils::getInstance()->getWritablePath();
  if (folder.empty()) return "";  // never beside the working directory
  // "/tmp/a" and "/tmp/a/" both give "/tmp/a/tmpSound.3gp".
  if (folder.back() != '/') folder += '/';
  return folder + "tmpSound.3gp";
}

bool DesktopAudio::record() { return capture_.start(); }

bool DesktopAudio::stopRecord() {
  if (!capture_.isRecording()) return false;
  // The capture is stopped before the path is checked, so a missing folder does not leave the
  // recording running.
  const std::vector<float> samples = capture_.stop();
  const std::string path = recordingPath();
  if (path.empty()) stage::log("audio: no folder for the recording");
  const bool written = !path.empty() && encode3gpFile(path, samples, AudioCapture::kSampleRate);
  if (!written) stage::log("audio: the recording could not be written to %s", path.c_str());
  if (options_.onRecordStopped) options_.onRecordStopped();
  return written;
}

}  // namespace host
