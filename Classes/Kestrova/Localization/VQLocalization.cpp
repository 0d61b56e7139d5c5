/*
 * Turns keys into shown text from a table filled out of JSON files. loadLanguage() empties the
 * table and reads up to two files into it through loadFile() and addTableFromJson(). Lookups fall
 * back to the caller's default or the key itself, so a missing text still shows something. The
 * static getString() serves callers from one shared instance.
 */
#include "Kestrova/Localization/VQLocalization.h"

#include <rapidjson/document.h>

#include "Kestrova/Core/VQSingleton.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"

void VQLocalization::loadLanguage(const std::string& language) {
  table_.clear();
  // For "en" this reads lang/en.json, then lang/com.en.json. The second is skipped just when the
  // first exists but does not parse; a missing first file counts as success.
  if (loadFile("lang/" + language + ".json")) loadFile("lang/com." + language + ".json");
}

bool VQLocalization::loadFile(const std::string& relativePath) {
  const std::string fullPath = VQFileHelper::pathForFileAndInUserDir(relativePath, false);
  if (fullPath.empty() || !VQFileHelper::fileExistAtPath(fullPath)) {
    stage::log("\n## VQERROR::VQLocalization::loadLanguage file does not exist at path");
    return true;
  }
  int errorCode = 0;
  if (!addTableFromJson(stage::FileUtils::getInstance()->getStringFromFile(fullPath), &errorCode)) {
    stage::log("\n## VQERROR::VQLocalizationread json file %s failed because of %d",
               relativePath.c_str(), errorCode);
    return false;
  }
  return true;
}

bool VQLocalization::addTableFromJson(const std::string& json, int* errorCode) {
  rapidjson::Document document;
  document.Parse(json.data(), json.size());
  if (document.HasParseError()) {
    // Returns before the table is touched, so a broken file adds none of its entries.
    if (errorCode) *errorCode = static_cast<int>(document.GetParseError());
    return false;
  }
  if (errorCode) *errorCode = 0;
  // A document that is not an object holds no table; members that are not
  // strings are skipped.
  if (!document.IsObject()) return true;
  const auto members = document.MemberBegin();
  for (rapidjson::SizeType i = 0; i < document.MemberCount(); ++i) {
    const auto& member = members[i];
    if (!member.name.IsString() || !member.value.IsString()) continue;
    std::string key(member.name.GetString(), member.name.GetStringLength());
    std::string text(member.value.GetString(), member.value.GetStringLength());
    // An empty text is replaced by its key, so the entry is still found and shows the key even
    // when the caller passes a default.
    if (VQHelp::stringEquals(text, "")) text = key;
    // emplace does not overwrite: for a key present twice the earlier text stays, so the first
    // file wins over the second.
    table_.emplace(std::move(key), std::move(text));
  }
  return true;
}

std::string VQLocalization::getStringForKey(const std::string& key, const std::string& def) const {
  const auto it = table_.find(key);
  if (it != table_.end()) return it->second;
  // For an unknown key "Voice", a default "Sound" gives "Sound" and an empty default gives
  // "Voice". An empty key gives the default, even an empty one.
  if (key.empty() || !def.empty()) return def;
  return key;
}

std::string VQLocalization::getString(const std::string& key, const std::string& def) {
  // The result is a copy, so text already placed in a cell stays as it is after loadLanguage()
  // until that row is built again.
  return VQSingleton<VQLocalization>::getInstance()->getStringForKey(key, def);
}
