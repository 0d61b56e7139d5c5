// EspeakEngine is the process's one espeak-ng instance, used in its
// synchronous mode: a text is synthesised at once into 16-bit samples, with
// the sample at which each word starts. Nothing is played here, so it works
// the same with or without a sound device. espeak-ng keeps global state, so
// every call is serialised.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

namespace host {

class EspeakEngine {
 public:
  struct Word {
    size_t sample = 0;  // first sample of the word
    int position = 0;   // 1-based code-point position in the synthesised text
  };
  struct Synthesis {
    std::vector<int16_t> samples;  // mono
    std::vector<Word> words;
  };
  struct Voice {
    std::string name;  // espeak-ng voice name, e.g. "en-us+f3"
    int wordsPerMinute = 175;
    int pitch = 50;  // 0..100
  };

  static EspeakEngine& get();

  // Initialises espeak-ng on first use; false when its data cannot be found.
  bool ready();
  int sampleRate();

  bool synthesize(const std::string& text, bool ssml, const Voice& voice, Synthesis& out);
  // espeak-ng's phonemes (its ASCII notation) for plain text.
  std::string phonemes(const std::string& text, const std::string& voiceName);

 private:
  EspeakEngine() = default;
  bool readyLocked();
  bool selectVoiceLocked(const std::string& name);

  std::mutex mutex_;
  bool tried_ = false;
  int sampleRate_ = 0;
};

}  // namespace host
