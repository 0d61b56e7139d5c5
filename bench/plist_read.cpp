// Reading a large settings plist (2,000 keys of every kind) against a bare
// tinyxml2 parse of the same text.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <string>

#include "platform/engine/platform/Plist.h"

namespace {

// The text comes from the engine's own writer, so the readers are timed on the form the program
// itself produces.
std::string makeSettingsText(int keys) {
  stage::ValueMap map;
  for (int i = 0; i < keys; ++i) {
    const std::string key = "SettingKey" + std::to_string(i);
    switch (i % 4) {
      case 0: map.emplace(key, stage::Value(i)); break;
      // The index is odd here, so the number always ends in a half: 5 gives 2.5.
      case 1: map.emplace(key, stage::Value(i * 0.5)); break;
      // Gives both truth values: 2 and 10 are false, 6 is true.
      case 2: map.emplace(key, stage::Value(i % 3 == 0)); break;
      default: map.emplace(key, stage::Value("value number " + std::to_string(i))); break;
    }
  }
  return stage::plist::serialize(map);
}

void BM_ReadSettingsPlist2000Keys(benchmark::State& state) {
  const std::string text = makeSettingsText(2000);
  for (auto _ : state) {
    // The map dies at the end of each round, so freeing it is part of the time, as freeing the
    // document is in the bare parse.
    stage::ValueMap map = stage::plist::parseDictionary(text);
    benchmark::DoNotOptimize(map);
  }
  // Both readers count the bytes of the same text, so their rates compare directly.
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadSettingsPlist2000Keys);

// The floor under the plist reader: a bare tinyxml2 parse of the same text.
void BM_RawParseSettingsPlist2000Keys(benchmark::State& state) {
  const std::string text = makeSettingsText(2000);
  for (auto _ : state) {
    tinyxml2::XMLDocument document;
    document.Parse(text.data(), text.size());
    benchmark::DoNotOptimize(document.RootElement());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_RawParseSettingsPlist2000Keys);

void BM_WriteSettingsPlist2000Keys(benchmark::State& state) {
  // The map is read back from text before the loop; only the writing is timed.
  const stage::ValueMap map = stage::plist::parseDictionary(makeSettingsText(2000));
  for (auto _ : state) {
    std::string text = stage::plist::serialize(map);
    benchmark::DoNotOptimize(text);
  }
}
BENCHMARK(BM_WriteSettingsPlist2000Keys);

}  // namespace
