/*
 * Wraps espeak-ng's global C interface: a call takes the mutex, starts the library if needed,
 * selects the voice and then runs to its end. Samples and word starts come back through collect(),
 * which finds the caller's Synthesis in the events' user data. Methods ending in Locked expect the
 * mutex to be held already, since it cannot be taken twice by one thread.
 */
#include "platform/host/desktop/speech/EspeakEngine.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>

#include "platform/engine/base/Log.h"

namespace host {

namespace {

// espeak-ng calls this repeatedly during one synthesis, so samples and words are appended.
// Returning 0 lets the synthesis go on; 1 would abort it.
int collect(short* samples, int count, espeak_EVENT* events) {
  if (events == nullptr) return 0;
  auto* out = static_cast<EspeakEngine::Synthesis*>(events->user_data);
  if (out == nullptr) return 0;
  for (espeak_EVENT* event = events; event->type != espeakEVENT_LIST_TERMINATED; ++event) {
    if (event->type == espeakEVENT_WORD) {
      out->words.push_back({static_cast<size_t>(event->sample), event->text_position});
    }
  }
  // The last call of a synthesis carries no samples, only events.
  if (samples != nullptr && count > 0) out->samples.insert(out->samples.end(), samples, samples + count);
  return 0;
}

}  // namespace

EspeakEngine& EspeakEngine::get() {
  static EspeakEngine engine;
  return engine;
}

bool EspeakEngine::readyLocked() {
  if (!tried_) {
    // Set before the attempt, so a failed start is logged once and not tried again.
    tried_ = true;
    // Returns the sample rate in Hz, or a negative value on failure. Without the DONT_EXIT option
    // espeak-ng would end the whole process when its data is missing.
    const int rate = espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 0, nullptr,
                                       espeakINITIALIZE_DONT_EXIT);
    if (rate <= 0) {
      stage::log("speech: espeak-ng could not start");
    } else {
      sampleRate_ = rate;
      espeak_SetSynthCallback(collect);
    }
  }
  return sampleRate_ > 0;
}

bool EspeakEngine::ready() {
  std::lock_guard<std::mutex> lock(mutex_);
  return readyLocked();
}

int EspeakEngine::sampleRate() {
  std::lock_guard<std::mutex> lock(mutex_);
  return readyLocked() ? sampleRate_ : 0;
}

// An unknown voice falls back to plain en-us; only when that is missing too does the call fail.
bool EspeakEngine::selectVoiceLocked(const std::string& name) {
  if (espeak_SetVoiceByName(name.c_str()) == EE_OK) return true;
  return espeak_SetVoiceByName("en-us") == EE_OK;
}

bool EspeakEngine::synthesize(const std::string& text, bool ssml, const Voice& voice,
                              Synthesis& out) {
  std::lock_guard<std::mutex> lock(mutex_);
  out = Synthesis{};
  if (!readyLocked() || !selectVoiceLocked(voice.name)) return false;
  espeak_SetParameter(espeakRATE, voice.wordsPerMinute, 0);
  espeak_SetParameter(espeakPITCH, voice.pitch, 0);
  // espeakPHONEMES makes the [[...]] parts written by buildSpeechScript() be read as phonemes.
  unsigned int flags = espeakCHARS_UTF8 | espeakPHONEMES;
  if (ssml) flags |= espeakSSML;
  // The size includes the closing zero. In synchronous mode the call returns after the last
  // callback, so passing the address of out is sound.
  const espeak_ERROR result = espeak_Synth(text.c_str(), text.size() + 1, 0, POS_CHARACTER, 0,
                                           flags, nullptr, &out);
  return result == EE_OK;
}

std::string EspeakEngine::phonemes(const std::string& text, const std::string& voiceName) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (!readyLocked() || !selectVoiceLocked(voiceName)) return "";
  std::string result;
  // Each call handles one clause and moves the cursor on; it becomes null at the end of the text.
  const void* cursor = text.c_str();
  while (cursor != nullptr) {
    const char* clause = espeak_TextToPhonemes(&cursor, espeakCHARS_UTF8, 0);
    if (clause == nullptr) break;
    if (!result.empty() && clause[0] != '\0') result += ' ';
    result += clause;
  }
  return result;
}

}  // namespace host
