/*
 * Turns the plist of apps into a filtered list and reads single texts out of its entries. read()
 * keeps the dictionaries whole, so the accessors for bundle, name and icon can be applied to them
 * later. The accessors share textOf(), which turns a missing or mistyped field into an empty text
 * that callers test for.
 */
#include "Kestrova/Parents/VQMarketApps.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

std::string textOf(const stage::ValueMap& entry, const char* key) {
  auto it = entry.find(key);
  if (it == entry.end() || it->second.getType() != stage::Value::Type::STRING) return "";
  return it->second.asString();
}

}  // namespace

std::string VQMarketApps::bundleFor(const stage::ValueMap& entry) { return textOf(entry, "Bundle"); }

std::string VQMarketApps::nameFor(const stage::ValueMap& entry) { return textOf(entry, "App"); }

std::string VQMarketApps::iconFor(const stage::ValueMap& entry) {
  const std::string name = textOf(entry, "Short");
  return name.empty() ? "" : "market/" + name + ".png";
}

stage::ValueVector VQMarketApps::read(const std::string& path, const std::string& ownId) {
  stage::ValueVector kept;
  stage::FileUtils* files = stage::FileUtils::getInstance();
  if (path.empty() || !files->isFileExist(path)) {
    stage::log("\n## VQERROR::VQMarketApps::read: no list of apps >%s<", path.c_str());
    return kept;
  }
  const stage::ValueMap file = files->getValueMapFromFile(path);
  auto applications = file.find("Applications");
  if (applications == file.end() || applications->second.getType() != stage::Value::Type::VECTOR) {
    stage::log("\n## VQERROR::VQMarketApps::read: no Applications array in >%s<", path.c_str());
    return kept;
  }
  for (const stage::Value& value : applications->second.asValueVector()) {
    // Dropping other types here means a caller may use asValueMap() on the kept entries without a
    // type check.
    if (value.getType() != stage::Value::Type::MAP) continue;
    const std::string bundle = bundleFor(value.asValueMap());
    // Whole ids are compared, not prefixes: for "com.a.b", the ids "com.a.b" and "com.a.bfree" are
    // dropped while "com.a.b.fr" stays.
    if (bundle.empty() || bundle == ownId || bundle == ownId + "free") continue;
    kept.push_back(value);
  }
  return kept;
}
