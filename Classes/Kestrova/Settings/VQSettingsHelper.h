// VQSettingsHelper keeps the settings files consistent. It has static
// operations only and keeps no state: every call reads its files again.
//
// Files (resources under settings/, user files in the writable folder):
//   settings/VQSettings.plist                 the main specifier list, leading
//                                             to child panes (settings/<File>.plist)
//   settings/VQSettings-defaultValues.plist   the flat defaults: the authority
//                                             for which keys a user file holds
//   VQSettingsCurrent.plist                   the values in force
//   VQSettings<id>.plist                      one user's values
//   VQSettings-defaultValues.fromBase.plist   written by flatVersusStructCheck
//                                             when the two default sources differ
//
// The model calls flatVersusStructCheck, initSystem (user id) and
// doUpdateSettingFileWithUser (user id) at start and at every user switch,
// then reads currentPlistValues().
#pragma once

#include <string>

#include "platform/engine/base/Value.h"

class VQSettingsHelper {
 public:
  VQSettingsHelper() = delete;

  static std::string bundleFlatSettingsPath();
  static std::string bundleVQSettingsFilePath();
  static std::string currentUserVQSettingsFilePath();
  static std::string userVQSettingsFilePath(unsigned long userId);
  // Resource path of settings/<name>.plist; logs when there is no such file.
  static std::string bundlePathForPlist(const std::string& name);

  // The defaults gathered from settings/VQSettings.plist and its child panes.
  static stage::ValueMap valueMapFromStructure(bool includeTopLevel);
  // The defaults walk: each element's Key and DefaultValue (the first
  // definition of a key in depth-first order wins, top-level elements only
  // when includeTopLevel), and the keys of each child pane (Type
  // "PSChildPaneSpecifier" with a File, and not shown as a web page), walked
  // with includeTopLevel true. A pane already being walked or walked before is
  // not walked again, so panes that lead back to each other end.
  static stage::ValueMap defaultFromStructurePath(const std::string& path, bool includeTopLevel);
  // The flat defaults; empty when the file is missing.
  static stage::ValueMap valueMapFromFlat();
  // True when every key of a is in b with an equal value (same kind).
  static bool compareDefaultValuesForTesting(const stage::ValueMap& a, const stage::ValueMap& b);
  // Logs when the flat defaults and the specifier lists disagree, and then
  // writes what the lists give to VQSettings-defaultValues.fromBase.plist.
  static void flatVersusStructCheck();

  // Creates or synchronises the user's file (overwrite false).
  static void initSystem(int userId);
  // Makes the file hold exactly the keys of the flat defaults: missing keys
  // get their default, keys the defaults lack are removed, the others keep
  // their value unless overwrite. A missing file is created from the defaults.
  static void checkAndCorrectExistingUserValues(const std::string& path, bool overwrite);
  // VQSettingsCurrent.plist, read anew at every call.
  static stage::ValueMap currentPlistValues();
  // Copies the user's file over VQSettingsCurrent.plist, unless it is empty.
  static void doUpdateSettingFileWithUser(int userId);
  // The child panes' keys, each with the flat default (none when missing).
  static stage::ValueMap stepByStepDefaultValues();
  // Logs when the plist at the path lacks the key.
  static void debugFlatKey(const std::string& key, const std::string& path);
};
