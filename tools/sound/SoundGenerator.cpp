// Writes the app's sound effects and background music as 3GP (AAC) files:
//   tb_soundgen <resource folder>
// Every sound is synthesised here from fixed recipes and a fixed seed, so
// the build gives the same files each time. They are meant for children's
// ears: soft attacks, no harsh partials, moderate levels.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "platform/host/desktop/audio/AudioCodec.h"

namespace {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

using Samples = std::vector<float>;

Samples silence(double seconds) { return Samples(static_cast<size_t>(seconds * kRate), 0.f); }

// A struck bell: a few inharmonic partials, each fading at its own pace.
void addBell(Samples& out, double start, double frequency, double amplitude, double decay) {
  struct Partial {
    double ratio, level, decayScale;
  };
  const Partial partials[] = {{1.0, 1.0, 1.0}, {2.0, 0.35, 0.6}, {2.76, 0.18, 0.45}, {5.4, 0.05, 0.3}};
  const auto first = static_cast<size_t>(start * kRate);
  for (size_t i = first; i < out.size(); ++i) {
    const double t = static_cast<double>(i - first) / kRate;
    const double attack = std::min(1.0, t / 0.004);
    double value = 0;
    for (const Partial& p : partials) {
      value += p.level * std::exp(-t / (decay * p.decayScale)) * std::sin(2 * kPi * frequency * p.ratio * t);
    }
    out[i] += static_cast<float>(amplitude * attack * value);
  }
}

// A plain tone with a short fade in and a smooth fade out.
void addTone(Samples& out, double start, double length, double frequency, double amplitude) {
  const auto first = static_cast<size_t>(start * kRate);
  const auto count = static_cast<size_t>(length * kRate);
  for (size_t k = 0; k < count && first + k < out.size(); ++k) {
    const double t = static_cast<double>(k) / kRate;
    const double in = std::min(1.0, t / 0.01);
    const double outFade = std::min(1.0, (length - t) / (length * 0.3));
    const double value = std::sin(2 * kPi * frequency * t) + 0.2 * std::sin(4 * kPi * frequency * t);
    out[first + k] += static_cast<float>(amplitude * in * outFade * value / 1.2);
  }
}

// One bird call: a quick pitch sweep with a little warble, wrapped around the
// end of the buffer so a looping track has no seam.
void addTweet(Samples& loop, double start, double length, double from, double to, double amplitude) {
  const auto first = static_cast<size_t>(start * kRate);
  const auto count = static_cast<size_t>(length * kRate);
  double phase = 0;
  for (size_t k = 0; k < count; ++k) {
    const double x = static_cast<double>(k) / static_cast<double>(count);
    const double frequency = from + (to - from) * x + 120 * std::sin(2 * kPi * 28 * x * length);
    phase += 2 * kPi * frequency / kRate;
    const double envelope = std::pow(std::sin(kPi * x), 2);
    loop[(first + k) % loop.size()] += static_cast<float>(amplitude * envelope * std::sin(phase));
  }
}

Samples birdsLoop() {
  const double length = 16.0;
  Samples loop = silence(length);
  // A quiet open chord that swells twice per loop (whole cycles, so it loops).
  const double chord[] = {196.0, 247.0, 294.0, 392.0};
  for (size_t i = 0; i < loop.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    const double swell = 0.75 + 0.25 * std::cos(2 * kPi * t / 8.0);
    double value = 0;
    for (double f : chord) value += std::sin(2 * kPi * f * t);
    loop[i] += static_cast<float>(0.025 * swell * value);
  }
  std::mt19937 random(20240601u);
  std::uniform_real_distribution<double> unit(0.0, 1.0);
  double time = 0.4;
  while (time < length - 0.2) {
    const int tweets = 2 + static_cast<int>(unit(random) * 3);
    const double base = 2600 + unit(random) * 1600;
    const double sweep = (unit(random) < 0.5 ? -1 : 1) * (600 + unit(random) * 900);
    const double level = 0.06 + unit(random) * 0.06;
    for (int k = 0; k < tweets; ++k) {
      const double tweetLength = 0.06 + unit(random) * 0.06;
      addTweet(loop, time, tweetLength, base, base + sweep, level * (1.0 - 0.15 * k));
      time += tweetLength + 0.05 + unit(random) * 0.05;
    }
    time += 0.5 + unit(random) * 1.2;
  }
  return loop;
}

Samples recordBeep() {
  Samples out = silence(0.6);
  addTone(out, 0.0, 0.6, 880.0, 0.35);
  return out;
}

Samples chimesWord() {
  Samples out = silence(1.8);
  const double notes[] = {1046.5, 1318.5, 1568.0, 2093.0};  // C6 E6 G6 C7
  for (int i = 0; i < 4; ++i) addBell(out, 0.12 * i, notes[i], 0.16, 0.45);
  return out;
}

Samples newChimeShort() {
  Samples out = silence(0.9);
  addBell(out, 0.0, 1318.5, 0.22, 0.3);
  return out;
}

Samples wordFinished() {
  Samples out = silence(1.2);
  addBell(out, 0.0, 784.0, 0.2, 0.35);    // G5
  addBell(out, 0.18, 1046.5, 0.2, 0.45);  // C6
  return out;
}

// A soft whoosh: noise through a band that glides up and back down.
Samples whoosh() {
  Samples out = silence(0.45);
  std::mt19937 random(7u);
  std::uniform_real_distribution<double> noise(-1.0, 1.0);
  double low = 0, band = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    const double x = static_cast<double>(i) / static_cast<double>(out.size());
    const double centre = 500 + 2500 * std::sin(kPi * x);
    const double f = 2 * std::sin(kPi * centre / kRate);
    // State-variable filter, band-pass output.
    const double high = noise(random) - low - 0.7 * band;
    band += f * high;
    low += f * band;
    const double envelope = std::pow(std::sin(kPi * x), 1.5);
    out[i] = static_cast<float>(0.5 * envelope * band);
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <resource folder>\n", argv[0]);
    return 2;
  }
  const std::string root = std::string(argv[1]) + "/";
  const std::vector<std::pair<std::string, std::function<Samples()>>> sounds = {
      {"base/background/birds-loop2.3gp", birdsLoop},
      {"base/pool/recordbeeplong.3gp", recordBeep},
      {"base/sound/chimes_word.3gp", chimesWord},
      {"base/sound/new_chime_short.3gp", newChimeShort},
      {"base/sound/word_finished.3gp", wordFinished},
      {"base/sound/vetchfx-4.3gp", whoosh},
  };
  int failures = 0;
  for (const auto& [name, make] : sounds) {
    const std::string path = root + name;
    std::error_code error;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), error);
    if (!host::encode3gpFile(path, make(), kRate)) {
      std::fprintf(stderr, "tb_soundgen: could not write %s\n", path.c_str());
      ++failures;
    }
  }
  return failures == 0 ? 0 : 1;
}
