/*
 * Keeps one settings file in memory as a key-value map. Creation loads the map, getters and
 * setters work on it alone, and synchronize() writes it back whole and then announces the change.
 * The announcement goes through one handler shared by all stores.
 */
#include "Kestrova/Settings/VQSettingsStore.h"

#include "App/AppMapper.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Settings/VQSettingsValue.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

std::function<void()>& changeHandler() {
  static std::function<void()> handler;
  return handler;
}

// An installed handler replaces the AppMapper call; installing an empty function brings that call
// back.
void tellTheApp() {
  if (changeHandler()) {
    changeHandler()();
  } else {
    AppMapper::onVQSettingsChange();
  }
}

}  // namespace

VQSettingsStore* VQSettingsStore::create(const std::string& path) {
  auto* store = new VQSettingsStore();
  return stage::finishCreate(store, store->initWithPath(path));
}

bool VQSettingsStore::initWithPath(const std::string& path) {
  path_ = path;
  values_ = stage::FileUtils::getInstance()->getValueMapFromFile(path);
  return true;
}

// Values are stored as strings whatever the control, so the typed getters convert on reading.
void VQSettingsStore::setStringAndForKey(const std::string& value, const std::string& key) {
  values_[key] = stage::Value(value);
}

// Looks up with find, so that reading an absent key does not add it to what is later written.
const stage::Value& VQSettingsStore::valueForKey(const std::string& key) const {
  auto it = values_.find(key);
  return it == values_.end() ? stage::Value::Null : it->second;
}

std::string VQSettingsStore::stringForKey(const std::string& key) const {
  return VQSettingsValue::asString(valueForKey(key));
}

bool VQSettingsStore::boolForKey(const std::string& key) const {
  return VQSettingsValue::asBool(valueForKey(key));
}

int VQSettingsStore::integerForKey(const std::string& key) const {
  return VQSettingsValue::asInt(valueForKey(key));
}

bool VQSettingsStore::synchronize() {
  // A file that could not be read is kept as a backup before it is replaced.
  const bool written = VQFileHelper::saveValueMapFile(values_, path_);
  // Comes after the write, so a listener that reads the file finds the new values. It runs even if
  // the write failed, which the return value alone reports.
  tellTheApp();
  return written;
}

void VQSettingsStore::setChangeHandler(std::function<void()> handler) {
  changeHandler() = std::move(handler);
}
