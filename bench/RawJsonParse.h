// The floor under the app's JSON readers (the language tables): reading each
// file and parsing it with bare rapidjson, building nothing from it.
#pragma once

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <string>
#include <vector>

#include "platform/engine/platform/FileUtils.h"

namespace tbbench {

inline void readAndParseEachJson(const std::vector<std::string>& paths) {
  auto* files = stage::FileUtils::getInstance();
  for (const std::string& path : paths) {
    const std::string text = files->getStringFromFile(path);
    rapidjson::Document document;
    document.Parse(text.data(), text.size());
    benchmark::DoNotOptimize(document.IsObject());
  }
}

}  // namespace tbbench
