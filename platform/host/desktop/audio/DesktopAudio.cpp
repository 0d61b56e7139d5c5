#include "platform/host/desktop/audio/DesktopAudio.h"

#include <filesystem>

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/desktop/audio/AudioCodec.h"

namespace host {

namespace {
// Decoded files kept for replay; a board session uses a handful of sounds.
constexpr size_t kMaxCachedClips = 64;
}  // namespace

DesktopAudio::DesktopAudio(Options options)
    : options_(std::move(options)), capture_(options_.useCaptureDevice, options_.now) {}

DesktopAudio::~DesktopAudio() {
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
  std::error_code error;
  const auto size = std::filesystem::file_size(path, error);
  if (error) return "";
  const auto time = std::filesystem::last_write_time(path, error);
  if (error) return "";
  return std::to_string(size) + ":" + std::to_string(time.time_since_epoch().count());
}
}  // namespace

AudioClipPtr DesktopAudio::clipFor(const std::string& fullPath) {
  if (fullPath.empty()) return nullptr;
  const std::string stamp = fileStamp(fullPath);
  auto it = clips_.find(fullPath);
  if (it != clips_.end() && !stamp.empty() && it->second.stamp == stamp) return it->second.clip;
  AudioClipPtr clip = decodeAudioFile(fullPath);
  if (!clip) {
    stage::log("audio: cannot play %s", fullPath.c_str());
    clips_.erase(fullPath);
    return nullptr;
  }
  if (clips_.size() >= kMaxCachedClips) clips_.clear();
  clips_[fullPath] = CachedClip{clip, stamp};
  return clip;
}

bool DesktopAudio::playMusic(const std::string& path, float volume) {
  AudioClipPtr clip = clipFor(resolvePath(path));
  if (!clip) return false;
  AudioMixer& mixer = options_.output->mixer();
  if (music_ != 0) mixer.stop(music_);
  musicPath_ = path;
  musicVolume_ = volume;
  musicPaused_ = false;
  AudioMixer::Voice voice;
  voice.clip = clip;
  voice.volume = volume;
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
  if (music_ != 0) return true;  // already playing
  if (musicPath_.empty()) return false;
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
  AudioClipPtr clip = clipFor(resolvePath(path));
  if (!clip) return false;
  AudioMixer& mixer = options_.output->mixer();
  if (single_ != 0) mixer.stop(single_);
  AudioMixer::Voice voice;
  voice.clip = clip;
  voice.volume = volume;
  single_ = mixer.play(std::move(voice));
  return true;
}

bool DesktopAudio::stopPlayer() {
  if (single_ == 0) return false;
  options_.output->mixer().stop(single_);
  single_ = 0;
  return true;
}

bool DesktopAudio::loadPoolSound(const std::string& path, const std::string& key) {
  AudioClipPtr clip = clipFor(resolvePath(path));
  if (!clip) return false;
  pool_[key] = clip;
  return true;
}

bool DesktopAudio::playPool(const std::string& path, const std::string& key, float volume,
                            float /*rate*/) {
  auto it = pool_.find(key);
  if (it == pool_.end()) {
    if (!loadPoolSound(path, key)) return false;
    it = pool_.find(key);
  }
  AudioMixer::Voice voice;
  voice.clip = it->second;
  voice.volume = volume;
  options_.output->mixer().play(std::move(voice));
  return true;
}

bool DesktopAudio::stopAllSounds() {
  options_.output->mixer().stopAll();
  music_ = 0;
  single_ = 0;
  musicPaused_ = false;
  return true;
}

int DesktopAudio::durationForFile(const std::string& path, bool /*flag*/) {
  const int64_t ms = audioFileDurationMs(resolvePath(path));
  return ms < 0 ? 0 : static_cast<int>(ms);
}

std::string DesktopAudio::recordingPath() const {
  std::string folder = options_.temporaryFolder ? options_.temporaryFolder() : std::string();
  if (folder.empty()) folder = stage::FileUtils::getInstance()->getWritablePath();
  if (folder.empty()) return "";  // never beside the working directory
  if (folder.back() != '/') folder += '/';
  return folder + "tmpSound.3gp";
}

bool DesktopAudio::record() { return capture_.start(); }

bool DesktopAudio::stopRecord() {
  if (!capture_.isRecording()) return false;
  const std::vector<float> samples = capture_.stop();
  const std::string path = recordingPath();
  if (path.empty()) stage::log("audio: no folder for the recording");
  const bool written = !path.empty() && encode3gpFile(path, samples, AudioCapture::kSampleRate);
  if (!written) stage::log("audio: the recording could not be written to %s", path.c_str());
  if (options_.onRecordStopped) options_.onRecordStopped();
  return written;
}

}  // namespace host
