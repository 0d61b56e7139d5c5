// Writes the letter sounds the keyboard plays, "base/element/<name>-eng.3gp",
// spoken by espeak-ng at a child's pace:
//   tb_phonics <phonics.txt> <resource folder>
// Each line of phonics.txt names a sound and what espeak-ng says for it:
// phonemes in espeak-ng's notation between [[ and ]], or a plain word.
// The speech is cut to its voiced part, faded at both ends and brought to
// one level, so every key sounds alike.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/desktop/audio/AudioCodec.h"
#include "platform/host/desktop/speech/EspeakEngine.h"

namespace {

struct Phonic {
  std::string name;  // the sound name, as the keyboard's sound file names it
  std::string say;   // what espeak-ng is given
};

std::vector<Phonic> readPhonics(const std::string& path, bool* ok) {
  std::ifstream in(path);
  *ok = static_cast<bool>(in);
  std::vector<Phonic> phonics;
  std::string line;
  while (std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    std::istringstream fields(line);
    Phonic phonic;
    fields >> phonic.name;
    std::getline(fields >> std::ws, phonic.say);
    if (phonic.name.empty() || phonic.say.empty()) {
      std::fprintf(stderr, "tb_phonics: line without a sound: %s\n", line.c_str());
      *ok = false;
      continue;
    }
    phonics.push_back(phonic);
  }
  return phonics;
}

// The samples between the first and the last that stand out of the
// synthesiser's silence, with a little air kept around them.
std::vector<float> voicedPart(const std::vector<int16_t>& samples, int rate) {
  constexpr float kFloor = 0.01f;
  std::vector<float> out(samples.size());
  for (size_t i = 0; i < samples.size(); ++i) out[i] = static_cast<float>(samples[i]) / 32768.f;
  size_t first = 0, last = out.size();
  while (first < out.size() && std::fabs(out[first]) < kFloor) ++first;
  while (last > first && std::fabs(out[last - 1]) < kFloor) --last;
  if (first >= last) return {};
  const size_t air = static_cast<size_t>(rate) / 50;  // 20 ms
  first = first > air ? first - air : 0;
  last = std::min(out.size(), last + air);
  return {out.begin() + static_cast<std::ptrdiff_t>(first), out.begin() + static_cast<std::ptrdiff_t>(last)};
}

// Soft edges, one peak level, and 60 ms of silence before and after so no
// player clips the start.
std::vector<float> finish(std::vector<float> voiced, int rate) {
  float peak = 0.f;
  for (float v : voiced) peak = std::max(peak, std::fabs(v));
  const float gain = peak > 0.f ? 0.7f / peak : 1.f;
  const size_t fade = std::min(voiced.size() / 2, static_cast<size_t>(rate) / 100);  // 10 ms
  for (size_t i = 0; i < voiced.size(); ++i) {
    float envelope = 1.f;
    if (i < fade) envelope = static_cast<float>(i) / static_cast<float>(fade);
    if (voiced.size() - i <= fade) envelope = static_cast<float>(voiced.size() - i - 1) / static_cast<float>(fade);
    voiced[i] *= gain * envelope;
  }
  const size_t pad = static_cast<size_t>(rate) * 6 / 100;
  std::vector<float> out(pad, 0.f);
  out.insert(out.end(), voiced.begin(), voiced.end());
  out.insert(out.end(), pad, 0.f);
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <phonics.txt> <resource folder>\n", argv[0]);
    return 2;
  }
  bool ok = false;
  const std::vector<Phonic> phonics = readPhonics(argv[1], &ok);
  if (!ok || phonics.empty()) {
    std::fprintf(stderr, "tb_phonics: missing or broken input %s\n", argv[1]);
    return 1;
  }
  host::EspeakEngine& engine = host::EspeakEngine::get();
  if (!engine.ready()) {
    std::fprintf(stderr, "tb_phonics: espeak-ng could not start\n");
    return 1;
  }
  const int rate = engine.sampleRate();
  // The app's default speaker, slowed down for a child learning the sounds.
  const host::EspeakEngine::Voice voice{"en-us+f3", 110, 55};
  const std::string folder = std::string(argv[2]) + "/base/element/";
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  int failures = 0;
  for (const Phonic& phonic : phonics) {
    host::EspeakEngine::Synthesis speech;
    std::vector<float> voiced;
    if (engine.synthesize(phonic.say, false, voice, speech)) voiced = voicedPart(speech.samples, rate);
    const std::string path = folder + phonic.name + "-eng.3gp";
    if (voiced.empty() || !host::encode3gpFile(path, finish(std::move(voiced), rate), rate)) {
      std::fprintf(stderr, "tb_phonics: could not make %s from \"%s\"\n", path.c_str(), phonic.say.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
