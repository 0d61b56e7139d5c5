// DesktopAudio answers the host's audio methods on the desktop: background
// music (one looping track, paused, resumed, stopped), a single-sound player,
// a pool of short sounds by key, file durations and recording into
// "<tmpSoundPath>/tmpSound.3gp". Files are decoded with FFmpeg and played
// through an AudioOutput; relative paths resolve against the resources.
// With `decodeInBackground` a file heard for the first time is decoded on a
// worker (ClipDecoder) and its sound starts once decoded; a missing file is
// still refused at once, a file that does not decode is only logged. The
// worker begins with the engine's second frame after the first file asked:
// the frame being built is drawn without FFmpeg opening beside it, and a run
// that ends there never opens it.
//
// All methods run on the engine's thread; the one callback (the end of a
// recording) is handed to `onRecordStopped`, which the installer turns into
// the core's native.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "platform/host/desktop/audio/AudioCapture.h"
#include "platform/host/desktop/audio/AudioOutput.h"
#include "platform/host/desktop/audio/ClipDecoder.h"

namespace host {

class DesktopAudio {
 public:
  struct Options {
    AudioOutput* output = nullptr;  // required, outlives the player
    bool useCaptureDevice = true;
    std::function<double()> now;                      // monotonic seconds for silent recordings
    std::function<std::string()> temporaryFolder;     // where tmpSound.3gp goes
    std::function<void()> onRecordStopped;            // the recording file is written
    bool decodeInBackground = false;
  };

  explicit DesktopAudio(Options options);
  ~DesktopAudio();

  // Music: a new track replaces the old one and loops until stopped.
  bool playMusic(const std::string& path, float volume);
  // Resumes the paused track, or replays the last one from its start.
  bool resumeMusic();
  bool pauseMusic();
  bool stopMusic();

  // One file: as music when `music`, otherwise on the single-sound player,
  // which a new sound takes over. False when the file cannot be decoded.
  bool playSound(const std::string& path, float volume, bool flag, bool music);
  bool stopPlayer();

  // The pooled sound at `path` is decoded once and kept under `key`.
  bool loadPoolSound(const std::string& path, const std::string& key);
  // Plays the pooled sound of `key` (loading `path` when the key is new) at
  // volume `volume`; `rate` is accepted and ignored.
  bool playPool(const std::string& path, const std::string& key, float volume, float rate);

  bool stopAllSounds();

  // Milliseconds, 0 when the file cannot be read.
  int durationForFile(const std::string& path, bool flag);

  bool hasMicrophone() const { return true; }
  bool record();
  // Ends the recording, writes the file and then calls onRecordStopped
  // (also when nothing could be written, so the core's recorder never hangs).
  bool stopRecord();
  // The full path the next recording is written to; empty while neither
  // the host nor the engine knows a writable folder.
  std::string recordingPath() const;

  // Full path of a resource or absolute path; empty when nothing is found.
  static std::string resolvePath(const std::string& path);

 private:
  // A file's sound: its clip, or the clip on its way.
  struct Sound {
    AudioClipPtr clip;
    DecodingClipPtr decoding;
    explicit operator bool() const { return clip || decoding; }
  };
  // The decoded file, decoded again when the file changed since; empty when
  // it can not be played.
  Sound soundFor(const std::string& fullPath);
  static AudioMixer::Voice voiceOf(const Sound& sound, float volume);

  struct CachedClip {
    Sound sound;
    std::string stamp;  // the file's size and time when it was decoded
  };

  Options options_;
  AudioCapture capture_;
  std::shared_ptr<ClipDecoder> decoder_;  // with decodeInBackground
  std::map<std::string, CachedClip> clips_;  // decoded files by full path
  std::map<std::string, Sound> pool_;        // pooled sounds by key
  AudioMixer::VoiceId music_ = 0;
  AudioMixer::VoiceId single_ = 0;
  std::string musicPath_;
  float musicVolume_ = 1.f;
  bool musicPaused_ = false;
};

}  // namespace host
