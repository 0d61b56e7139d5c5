/*
 * Collects default settings from two bundled sources, a tree of pane plists and one flat plist,
 * and keeps user files in step with the flat one. walkStructure() gathers the tree's values by
 * recursion, and flatVersusStructCheck() compares both sources. At run time the steps are linked
 * through files: initSystem() prepares a user's file, doUpdateSettingFileWithUser() copies it to
 * the current file, and currentPlistValues() reads that copy. Keep this order, because copying a
 * user file without values leaves the current file as it was.
 */
#include "Kestrova/Settings/VQSettingsHelper.h"

#include <set>

#include "Kestrova/Files/VQFileHelper.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

const char* const kSpecifiers = "PreferenceSpecifiers";
const char* const kFromBaseFile = "VQSettings-defaultValues.fromBase.plist";

std::string resourcePath(const std::string& name) {
  return VQFileHelper::pathForFileAndInUserDir("settings/" + name + ".plist", false);
}

// An empty path gives an empty map without touching the file system, so callers can treat "no
// path" and "no values" alike.
stage::ValueMap readPlist(const std::string& path) {
  if (path.empty()) return {};
  return stage::FileUtils::getInstance()->getValueMapFromFile(path);
}

std::string textOf(const stage::ValueMap& map, const char* key) {
  auto it = map.find(key);
  return it == map.end() ? std::string() : it->second.asString();
}

// Adds the defaults of one plist to result, then descends into the child panes it names. visited
// is shared by the whole recursion and holds full paths, while every pane collects into a map of
// its own that is merged afterwards.
void walkStructure(const std::string& path, bool includeTopLevel, stage::ValueMap& result,
                   std::set<std::string>& visited) {
  // Marked before its elements are read, so a pane that refers to itself or back to a parent is
  // skipped instead of recursing without end.
  visited.insert(path);
  const stage::ValueMap root = readPlist(path);
  auto specifiers = root.find(kSpecifiers);
  if (specifiers == root.end()) {
    stage::log("\n## ERROR:: defaultFromStructurePath has no specifiers !!");
    return;
  }
  const stage::ValueVector& elements = specifiers->second.asValueVector();
  if (elements.empty()) stage::log("\n## ERROR: specifier list is empty !!");

  for (const stage::Value& element : elements) {
    if (element.getType() != stage::Value::Type::MAP) {
      stage::log("  > not map continue getType not map");
      continue;
    }
    const stage::ValueMap& fields = element.asValueMap();
    auto key = fields.find("Key");
    auto defaultValue = fields.find("DefaultValue");
    if (key != fields.end() && defaultValue != fields.end()) {
      // A null default is no usable value, so the key is left out of the result.
      if (defaultValue->second.isNull()) continue;
      // emplace() keeps the value already there, so when a key occurs twice the first one in
      // element order wins.
      if (includeTopLevel) result.emplace(key->second.asString(), defaultValue->second);
    }
    // Only an element with both a type and a file can lead to a pane; one that names its own view
    // controller class is not followed.
    if (fields.count("Type") == 0 || fields.count("File") == 0 ||
        fields.count("VQViewControllerClass") != 0) {
      continue;
    }
    const std::string file = textOf(fields, "File");
    if (textOf(fields, "Type") != "PSChildPaneSpecifier" || file.empty()) continue;
    const std::string panePath = VQSettingsHelper::bundlePathForPlist(file);
    if (visited.count(panePath) != 0) continue;
    stage::ValueMap pane;
    // Passes true whatever the caller chose, so includeTopLevel = false leaves out the keys of the
    // starting plist alone and still collects those of the panes below.
    walkStructure(panePath, true, pane, visited);
    for (auto& [paneKey, paneValue] : pane) result.emplace(paneKey, paneValue);
  }
}

}  // namespace

std::string VQSettingsHelper::bundleFlatSettingsPath() {
  return resourcePath("VQSettings-defaultValues");
}

std::string VQSettingsHelper::bundleVQSettingsFilePath() { return resourcePath("VQSettings"); }

std::string VQSettingsHelper::currentUserVQSettingsFilePath() {
  return VQFileHelper::userPathForFile("VQSettingsCurrent.plist");
}

std::string VQSettingsHelper::userVQSettingsFilePath(unsigned long userId) {
  return VQFileHelper::userPathForFile("VQSettings" + std::to_string(userId) + ".plist");
}

// A missing file is only logged: the path is returned regardless, so a result that is not empty
// does not prove that the file exists.
std::string VQSettingsHelper::bundlePathForPlist(const std::string& name) {
  const std::string path = resourcePath(name);
  if (!VQFileHelper::fileExistAtPath(path)) {
    stage::log("  > \n## VQERROR::VQSettingsHelper::bundlePathForPlist: file not found");
  }
  return path;
}

stage::ValueMap VQSettingsHelper::valueMapFromStructure(bool includeTopLevel) {
  return defaultFromStructurePath(bundleVQSettingsFilePath(), includeTopLevel);
}

stage::ValueMap VQSettingsHelper::defaultFromStructurePath(const std::string& path,
                                                           bool includeTopLevel) {
  stage::ValueMap result;
  // A fresh set for each call, so one walk never hides panes from the next.
  std::set<std::string> visited;
  walkStructure(path, includeTopLevel, result, visited);
  return result;
}

stage::ValueMap VQSettingsHelper::valueMapFromFlat() {
  return VQFileHelper::defaultFromFlatFilePath(bundleFlatSettingsPath());
}

// Checks one direction only: the keys of a must be in b with equal values, but extra keys in b go
// unnoticed. With a = {x: 1} and b = {x: 1, y: 2} the result is true, and with the two swapped it
// is false. An empty a always matches.
bool VQSettingsHelper::compareDefaultValuesForTesting(const stage::ValueMap& a,
                                                      const stage::ValueMap& b) {
  bool same = true;
  for (const auto& [key, value] : a) {
    auto other = b.find(key);
    if (other == b.end() || other->second != value) same = false;
  }
  return same;
}

void VQSettingsHelper::flatVersusStructCheck() {
  if (!VQFileHelper::fileExistAtPath(bundleVQSettingsFilePath())) {
    stage::log("# Error: file does not exist");
  }
  const stage::ValueMap structure = valueMapFromStructure(true);
  const stage::ValueMap flat = valueMapFromFlat();
  // Looks for structure values that the flat file lacks or holds differently. On a mismatch the
  // structure's values are written to the user directory for comparison; the bundled file is not
  // changed.
  if (!compareDefaultValuesForTesting(structure, flat)) {
    stage::log("  > flat file has issue !! ");
    const std::string path = VQFileHelper::userPathForFile(kFromBaseFile);
    stage::FileUtils::getInstance()->writeValueMapToFile(structure, path);
    stage::log("  > please check file: >%s<", path.c_str());
  }
  // The same test in the other direction, which finds flat keys that no pane defines. A value that
  // differs is reported by both tests, a missing key by just one.
  if (!compareDefaultValuesForTesting(flat, structure)) {
    stage::log("  > struct file has issue !! ");
  }
}

void VQSettingsHelper::initSystem(int userId) {
  // Passes false for overwrite, so the synchronisation is not asked to replace values the user
  // already has.
  checkAndCorrectExistingUserValues(userVQSettingsFilePath(static_cast<unsigned long>(userId)),
                                    false);
}

// Brings the user file at path in line with the bundled defaults. An existing file is
// synchronised, and a missing one is created from the defaults.
void VQSettingsHelper::checkAndCorrectExistingUserValues(const std::string& path,
                                                         bool overwrite) {
  const std::string defaultsPath = bundleFlatSettingsPath();
  const stage::ValueMap defaults = VQFileHelper::defaultFromFlatFilePath(defaultsPath);
  if (defaults.empty()) {
    stage::log(
        "  > \n## VQERROR::VQSettingsHelper::checkAndCorrectExistingUserValues: NO DEFAULT "
        "VALUES !!");
  }
  if (VQFileHelper::fileExistAtPath(path)) {
    // Without defaults there is nothing to synchronise with: a user's values
    // are never stripped.
    if (!defaults.empty()) VQFileHelper::valueMapSynchronize(defaultsPath, path, overwrite);
    return;
  }
  if (!stage::FileUtils::getInstance()->writeValueMapToFile(defaults, path)) {
    stage::log(
        "  > \n## VQERROR::VQSettingsHelper::checkAndCorrectExistingUserValues: error trying "
        "to copy file !!!");
  } else if (!VQFileHelper::fileExistAtPath(path)) {
    // Reached when the write reported success but the file can still not be found at the path.
    stage::log("  > \n## VQERROR::\n## VQERROR::VQERROR: user file should be here !!!!");
  }
}

// A missing current file is logged and the read is still tried, so callers should be ready for a
// map without values.
stage::ValueMap VQSettingsHelper::currentPlistValues() {
  const std::string path = currentUserVQSettingsFilePath();
  if (!VQFileHelper::fileExistAtPath(path)) {
    stage::log("  > VQSettingsHelper::currentPlistValues: file does not exist **** Fatal error ??");
  }
  return VQFileHelper::defaultFromFlatFilePath(path);
}

void VQSettingsHelper::doUpdateSettingFileWithUser(int userId) {
  const stage::ValueMap values =
      readPlist(userVQSettingsFilePath(static_cast<unsigned long>(userId)));
  // Stopping here keeps the current file from being replaced by an empty one when the user's file
  // is absent or holds nothing.
  if (values.empty()) {
    stage::log("NO USER VALUE : NO COPY TO CURRENT");
    return;
  }
  if (!VQFileHelper::saveValueMapFile(values, currentUserVQSettingsFilePath())) {
    stage::log(
        "\n## VQERROR::VQSettingsHelper::doUpdateSettingFileWithUser: current file not copied "
        "!!!");
  }
}

// Takes the keys from the panes below the top level and the values from the flat file. If the
// panes define x and y and the flat file holds x = 5 and z = 7, the result is x = 5 and y = null:
// y stays visible as a gap, and z is dropped.
stage::ValueMap VQSettingsHelper::stepByStepDefaultValues() {
  const stage::ValueMap flat = valueMapFromFlat();
  stage::ValueMap result;
  for (const auto& entry : valueMapFromStructure(false)) {
    auto value = flat.find(entry.first);
    result.emplace(entry.first, value == flat.end() ? stage::Value() : value->second);
  }
  return result;
}

// A debugging aid that logs a line when the key is absent and stays silent when it is present; an
// unreadable or empty file counts as absent.
void VQSettingsHelper::debugFlatKey(const std::string& key, const std::string& path) {
  const stage::ValueMap values = readPlist(path);
  if (values.find(key) == values.end()) {
    stage::log("VQSettingsHelper::debugFlatKey: key %s not exists", key.c_str());
  }
}
