/*
 * Turns a text into one playing utterance: buildSpeechScript() takes out the tags and applies the
 * dictionary, EspeakEngine synthesises the result, and the mixer plays the clip with a cue for
 * each reported word start and a call for the end. Voice, rate and dictionary are read when an
 * utterance starts, so changing them leaves the one already playing as it is. The id in playing_,
 * guarded by its mutex, is what tells a speaking state from an idle one, and 0 means idle.
 */
#include "platform/host/desktop/speech/DesktopSpeech.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>
#include <memory>

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/AtomicFile.h"
#include "platform/host/desktop/audio/AudioCodec.h"
#include "platform/host/desktop/speech/EspeakEngine.h"
#include "platform/host/desktop/speech/SpeechScript.h"

namespace host {

namespace {

// The edition's voices and the English voices of espeak-ng that stand in.
const std::map<std::string, std::string>& voiceTable() {
  // "Heather" has to stay in the table: the constructor and setSpeakerName() fetch it with at(),
  // which throws for a missing key.
  static const std::map<std::string, std::string> table = {
      {"Heather", "en-us+f3"},  // American
      {"Tracy", "en-us+f4"},    // American
      {"Will", "en-us+m3"},     // American
      {"Rachel", "en+f2"},      // British
      {"Tyler", "en+m3"},       // Australian: the nearest English voice
  };
  return table;
}

constexpr int kUsualWordsPerMinute = 175;

}  // namespace

DesktopSpeech::DesktopSpeech(Options options)
    : options_(std::move(options)), voice_(voiceTable().at("Heather")) {}

// A stop reaches the mixer and the finish callback, so the output and whatever the callbacks use
// must still exist here. DesktopMedia declares output_ before speech_, so its output is destroyed
// later.
DesktopSpeech::~DesktopSpeech() { stopSpeaking(); }

// An unknown name gives an empty string, which setSpeakerName() takes as the sign to fall back.
std::string DesktopSpeech::espeakVoiceFor(const std::string& speakerName) {
  auto it = voiceTable().find(speakerName);
  return it == voiceTable().end() ? std::string() : it->second;
}

// Scales linearly so that 135 becomes 175 words a minute. A rate of 60 gives 77.8, rounded to 78
// and then raised to 80; a rate of 300 gives 389.
int DesktopSpeech::wordsPerMinuteFor(float rate) {
  const double clamped = std::clamp(static_cast<double>(rate), 60.0, 300.0);
  const int wpm = static_cast<int>(std::lround(clamped * kUsualWordsPerMinute / kUsualRate));
  return std::clamp(wpm, 80, 450);
}

// A shaping of 100 is the middle pitch 50, and each point moves it by one: 120 gives 70, while 50
// and below give 0 and 150 and above give 100.
int DesktopSpeech::pitchFor(double shaping) {
  return std::clamp(static_cast<int>(std::lround(50.0 + (shaping - 100.0))), 0, 100);
}

bool DesktopSpeech::createTTSPlayer() { return EspeakEngine::get().ready(); }

bool DesktopSpeech::reloadVoices() { return EspeakEngine::get().ready(); }

// Copies no voice data: it creates the folders and writes voices.ini from the voice table. Each
// way out reports onCopyDone once, after any progress.
bool DesktopSpeech::startVoiceCopy() {
  auto progress = [this](const std::string& text) {
    if (options_.onProgress) options_.onProgress(text);
  };
  auto done = [this](int ok) {
    if (options_.onCopyDone) options_.onCopyDone(ok);
  };
  std::string root = options_.userDirectory ? options_.userDirectory() : std::string();
  if (root.empty()) {
    stage::log("speech: no user folder to install the voices into");
    done(0);
    return false;
  }
  if (root.back() != '/') root += '/';
  const std::string folder = root + kVoiceFolder + "/" + kVoiceVersion + "/";
  std::error_code error;
  progress("Installing voices 0%");
  // Creating the NLP folder also creates its parents, among them the folder voices.ini goes into.
  // Folders that already exist are no error, so the installation can be repeated.
  std::filesystem::create_directories(folder + "NLP", error);
  if (error) {
    stage::log("speech: cannot create %s", folder.c_str());
    done(0);
    return false;
  }
  progress("Installing voices 50%");
  std::string config = "[voices]\n";
  for (const auto& [name, espeakName] : voiceTable()) config += name + " = " + espeakName + "\n";
  config += "\n[dictionary]\nuser = exceptions.userdico\n";
  if (!stage::writeFileAtomically(folder + "voices.ini", config)) {
    stage::log("speech: cannot write the voice configuration in %s", folder.c_str());
    done(0);
    return false;
  }
  progress("Installing voices 100%");
  done(1);
  return true;
}

bool DesktopSpeech::setVoiceRate(float rate) {
  rate_ = std::clamp(static_cast<double>(rate), 60.0, 300.0);
  // Takes the raw rate, as wordsPerMinuteFor() clamps it to the same 60..300 itself.
  wordsPerMinute_ = wordsPerMinuteFor(rate);
  return true;
}

bool DesktopSpeech::setSpeakerName(const std::string& name) {
  const std::string voice = espeakVoiceFor(name);
  voice_ = voice.empty() ? voiceTable().at("Heather") : voice;
  return !voice.empty();
}

std::string DesktopSpeech::getState() const {
  std::lock_guard<std::mutex> lock(playing_->mutex);
  return playing_->id != 0 ? "speaking" : "idle";
}

bool DesktopSpeech::updateAndroidExceptionsFiles(const std::string& path,
                                                 const std::string& name) {
  std::string file = path;
  std::error_code error;
  // A path that does not exist is not a folder either, so it goes to load() unchanged and the
  // failure is reported there.
  if (std::filesystem::is_directory(file, error)) {
    if (!file.empty() && file.back() != '/') file += '/';
    file += name;
  }
  if (!dictionary_.load(file)) {
    stage::log("speech: no user dictionary at %s", file.c_str());
    return false;
  }
  return true;
}

std::string DesktopSpeech::phonemesFor(const std::string& text) {
  const SpeechScript script = buildSpeechScript(text, &dictionary_);
  std::string result;
  for (const SpeechScript::Chunk& chunk : script.chunks) {
    // Phoneme chunks are already in espeak-ng's notation; sending them through the engine again
    // would read the notation as words.
    std::string piece = chunk.phonemes ? chunk.text : EspeakEngine::get().phonemes(chunk.text, voice_);
    if (piece.empty()) continue;
    if (!result.empty()) result += ' ';
    result += piece;
  }
  return result;
}

bool DesktopSpeech::startSpeakingText(const std::string& text) {
  stopSpeaking();
  const SpeechScript script = buildSpeechScript(text, &dictionary_);
  EspeakEngine::Voice voice;
  voice.name = voice_;
  // The tag's percentage applies to this utterance alone, in whole numbers: 175 at 150 percent
  // gives 262, and 175 at 40 percent gives 70, raised to 80.
  voice.wordsPerMinute = std::clamp(wordsPerMinute_ * script.ratePercent / 100, 80, 450);
  // Nothing is heard without a sound card: the log says what would have
  // been, and at what pace (a line of its own, so the text's line stays
  // the text alone).
  if (!options_.output->hasDevice()) {
    // A text of nothing but spaces has no first character; substr() would throw for npos, so an
    // empty line is logged instead.
    const size_t first = script.text.find_first_not_of(' ');
    const size_t last = script.text.find_last_not_of(' ');
    const std::string said = first == std::string::npos ? "" : script.text.substr(first, last - first + 1);
    stage::log("speech (silent): %s", said.c_str());
    stage::log("speech (silent) rate: %g (%d words a minute)", rate_, voice.wordsPerMinute);
  }

  voice.pitch = pitchFor(script.shaping);
  EspeakEngine::Synthesis synthesis;
  EspeakEngine& engine = EspeakEngine::get();
  const bool spoken = engine.synthesize(script.text, script.ssml, voice, synthesis);
  const int sampleRate = engine.sampleRate();

  AudioMixer::Voice utterance;
  if (spoken && sampleRate > 0) {
    utterance.clip = clipFromPcm16(synthesis.samples.data(), synthesis.samples.size(), sampleRate, 1);
  } else {
    // A failed synthesis still plays an empty clip, so that its end is reported through the same
    // onEnd as any other utterance.
    utterance.clip = makeSilentClip(0);
  }
  int lastLocation = -1;
  for (const EspeakEngine::Word& word : synthesis.words) {
    const int location = script.sourceIndexAt(word.position);
    // Words without a place in the original are skipped, and so are repeats: when the dictionary
    // replaces one word by three, all three map to the same index and only the first is reported.
    if (location < 0 || location == lastLocation) continue;
    lastLocation = location;
    AudioMixer::Cue cue;
    // Converts from the engine's sample rate to the mixer's. Multiplying before dividing keeps the
    // fraction from being lost too early.
    cue.frame = sampleRate > 0 ? word.sample * AudioClip::kSampleRate / static_cast<size_t>(sampleRate) : 0;
    cue.call = [report = options_.onWordStart, location]() {
      if (report) report(location);
    };
    utterance.cues.push_back(std::move(cue));
  }
  // The id is known only after play(); the end call clears it when it is
  // still this utterance's.
  auto id = std::make_shared<AudioMixer::VoiceId>(0);
  utterance.onEnd = [playing = playing_, id, report = options_.onFinished](bool stopped) {
    {
      std::lock_guard<std::mutex> lock(playing->mutex);
      if (playing->id == *id) playing->id = 0;
    }
    if (report) report(stopped ? 0 : 1);
  };
  {
    // Held across play() so that an end call on the audio thread waits until both ids are stored.
    // Otherwise it could compare against 0 and leave a finished utterance marked as speaking.
    std::lock_guard<std::mutex> lock(playing_->mutex);
    *id = options_.output->mixer().play(std::move(utterance));
    playing_->id = *id;
  }
  return spoken;
}

bool DesktopSpeech::stopSpeaking() {
  // The id is copied and the lock released before stop(), because the end call takes the same
  // mutex and may run on this thread, where a second lock would never be granted.
  AudioMixer::VoiceId id = 0;
  {
    std::lock_guard<std::mutex> lock(playing_->mutex);
    id = playing_->id;
  }
  if (id == 0) return false;
  options_.output->mixer().stop(id);
  return true;
}

}  // namespace host
