// DesktopSpeech answers the host speech methods on the desktop with
// espeak-ng: voices, rate, the user dictionary, and speaking a text with the
// engine tags of the core. An utterance is synthesised at once and played
// through an AudioOutput; as playback passes each word its start is reported
// (a 0-based code-point index into the text as handed over, tags included),
// and every utterance ends with one finish report, a stopped one included.
//
// Reports go to the callbacks of Options, called from the audio thread (or
// from the caller's, for a stop); the installer hands them to the engine's
// thread as the core's natives.
#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/host/desktop/audio/AudioOutput.h"
#include "platform/host/desktop/speech/UserDictionary.h"

namespace host {

struct SpeechScript;

class DesktopSpeech {
 public:
  struct Options {
    AudioOutput* output = nullptr;                           // required
    std::function<void(int location)> onWordStart;
    std::function<void(int ok)> onFinished;                  // 1 ended, 0 stopped
    std::function<void(const std::string& text)> onProgress; // voice installation
    std::function<void(int ok)> onCopyDone;
    std::function<std::string()> userDirectory;              // the host's data folder
  };

  // The voice folder under the user directory, and its version folder.
  static constexpr const char* kVoiceFolder = "tts/voice";
  static constexpr const char* kVoiceVersion = "160";

  explicit DesktopSpeech(Options options);
  ~DesktopSpeech();

  bool createTTSPlayer();
  bool reloadVoices();
  // Installs the voice folder "<user directory>/tts/voice/160", reporting
  // progress and then the end (1 done, 0 failed).
  bool startVoiceCopy();
  // 60..300, the core's scale (135 is a voice's usual pace).
  bool setVoiceRate(float rate);
  // The last rate given, clamped to 60..300.
  double voiceRate() const { return rate_; }
  // The edition's voice names; false (and the first voice) for another name.
  bool setSpeakerName(const std::string& name);
  std::string getState() const;
  bool startSpeakingText(const std::string& text);
  bool stopSpeaking();
  // Reads the user dictionary at `path` (or `path`/`name` when `path` is a
  // folder); false when it cannot be read.
  bool updateAndroidExceptionsFiles(const std::string& path, const std::string& name);

  // What espeak-ng would say for the text (its phoneme notation), with the
  // tags and the user dictionary applied. For checks and diagnostics.
  std::string phonemesFor(const std::string& text);

  const std::string& voiceName() const { return voice_; }
  int wordsPerMinute() const { return wordsPerMinute_; }

  // The mapping of the core's voice names and rates to espeak-ng's.
  static std::string espeakVoiceFor(const std::string& speakerName);
  static int wordsPerMinuteFor(float rate);
  static int pitchFor(double shaping);

  static constexpr double kUsualRate = 135.0;  // the core's pace of an ordinary voice

 private:
  // The utterance being played, shared with its end call, which the audio
  // thread may run after this object is gone.
  struct Playing {
    std::mutex mutex;
    AudioMixer::VoiceId id = 0;
  };

  Options options_;
  UserDictionary dictionary_;
  std::string voice_;
  double rate_ = kUsualRate;
  int wordsPerMinute_ = 175;
  std::shared_ptr<Playing> playing_ = std::make_shared<Playing>();
};

}  // namespace host
