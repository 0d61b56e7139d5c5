// The floor under the app's XML readers: reading each file and parsing it
// with bare tinyxml2, building nothing from it.
#pragma once

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <string>
#include <vector>

#include "platform/engine/platform/FileUtils.h"

namespace tbbench {

inline void readAndParseEach(const std::vector<std::string>& paths) {
  auto* files = stage::FileUtils::getInstance();
  for (const std::string& path : paths) {
    const std::string text = files->getStringFromFile(path);
    tinyxml2::XMLDocument document;
    document.Parse(text.data(), text.size());
    benchmark::DoNotOptimize(document.RootElement());
  }
}

}  // namespace tbbench
