// VQSettingsStore holds the values of one settings file in memory (in
// practice VQSettingsCurrent.plist). The settings screen reads and edits it;
// synchronize() writes the whole file and then tells the app that the
// settings changed (AppMapper::onVQSettingsChange), which makes the model
// reload its cached settings and copy the file into the current user's.
//
//   VQSettingsStore* store = VQSettingsStore::create(path);
//   store->setStringAndForKey("0", "hintButton");   // value first, then key
//   store->synchronize();
//
// Getters follow the settings reading rules (VQSettingsValue): a missing key
// reads as false, 0 and the empty text.
#pragma once

#include <functional>
#include <string>

#include "platform/engine/base/Ref.h"
#include "platform/engine/base/Value.h"

class VQSettingsStore : public stage::Ref {
 public:
  static VQSettingsStore* create(const std::string& path);
  // Keeps the path and reads the file (empty values when it is missing).
  bool initWithPath(const std::string& path);

  // Changes the value in memory only.
  void setStringAndForKey(const std::string& value, const std::string& key);
  std::string stringForKey(const std::string& key) const;
  bool boolForKey(const std::string& key) const;
  int integerForKey(const std::string& key) const;

  // Writes the values to the file (whole or not at all), then tells the app,
  // whether or not the write succeeded. Answers whether it did.
  bool synchronize();

  const std::string& getPath() const { return path_; }
  const stage::ValueMap& getValues() const { return values_; }

  // What synchronize() calls after writing: AppMapper::onVQSettingsChange
  // unless a handler is set here (tests watch the writes this way); an empty
  // function restores the facade.
  static void setChangeHandler(std::function<void()> handler);

 private:
  VQSettingsStore() = default;
  const stage::Value& valueForKey(const std::string& key) const;

  std::string path_;
  stage::ValueMap values_;
};
