/*
 * Keeps one time stamp in a small plist: get returns the stored time or, when there is none,
 * writes the current time and returns that, and start is simply a get whose result is dropped.
 */
#include "App/FirstUseTime.h"

#include "Kestrova/Files/VQFileHelper.h"
#include "platform/engine/base/Clock.h"
#include "platform/engine/platform/FileUtils.h"

namespace {
constexpr const char* kFileName = "firstUse.plist";
constexpr const char* kKey = "firstUseTime";
}  // namespace

std::string FirstUseTime::filePath() { return VQFileHelper::userPathForFile(kFileName); }

int64_t FirstUseTime::now() { return stage::Clock::get().secondsSince1970(); }

void FirstUseTime::start() { get(); }

int64_t FirstUseTime::get() {
  const std::string path = filePath();
  auto* files = stage::FileUtils::getInstance();
  if (files->isFileExist(path)) {
    const stage::ValueMap stored = files->getValueMapFromFile(path);
    const auto found = stored.find(kKey);
    // A missing key, zero or a negative number counts as no stamp, and the file is then written
    // anew with this single key.
    if (found != stored.end() && found->second.asInt64() > 0) return found->second.asInt64();
  }
  const int64_t stamp = now();
  stage::ValueMap map;
  map.emplace(kKey, stage::Value(stamp));
  files->writeValueMapToFile(map, path);
  return stamp;
}
