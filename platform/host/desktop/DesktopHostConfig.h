// DesktopHostConfig holds what the desktop host needs to answer the core:
// its folders, the user's choices that a phone would ask the system for
// (online state, refused permissions, the file an import picks), and the
// replaceable launchers, so tests run it in a temporary folder and record
// what it would have opened.
//
// fromEnvironment() gives the real set-up: the folders from the XDG
// variables, then the settings file, then the environment variables below,
// each overriding the one before.
//
// Settings file (TALKBOARD_HOST_CONFIG, else $XDG_CONFIG_HOME/talkboard/host.conf,
// else ~/.config/talkboard/host.conf), one "key = value" a line, "#" comments:
//   online = true                  # answer the online test with true
//   refuse = record, read, write   # permissions to refuse
//   ask = write                    # not granted until the app asks, then
//                                  # granted (a phone's first "Allow")
//   import_file = /path/to/list.xml   # or /a.zip:/b.xml, one file a pick
//   sharable_root = ...   external_root = ...
//   temporary_folder = ...   dictionaries = /usr/share/hunspell
// Environment: TALKBOARD_ONLINE (1/0, true/false), TALKBOARD_REFUSE and
// TALKBOARD_ASK (same lists), TALKBOARD_IMPORT_FILE.
#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace host {

class HostRegistry;
struct DesktopHostConfig;

// Starts a program with the given argument vector (no shell) and does not
// wait for it; false when it could not be started.
using Opener = std::function<bool(const std::vector<std::string>& argv)>;
// Lets the user pick a file; the chosen path, or "" when none was chosen.
// Called on a worker thread.
using FileChooser = std::function<std::string()>;
// Registers further host methods (speech, audio) when the host is installed.
using DesktopHostExtension = std::function<void(HostRegistry&, const DesktopHostConfig&)>;

// Permission numbers shared with the core.
enum HostPermission : int {
  kPermissionRecordAudio = 0,
  kPermissionReadFiles = 1,
  kPermissionWriteFiles = 2
};

struct DesktopHostConfig {
  std::string packageName = "com.kestrova.talkboard";
  // The app's data folder: the user's files and the speech voices. The real
  // set-up takes the engine's writable folder (TB_WRITABLE or the XDG data
  // folder), so the core's user root and the host's are one folder.
  std::string userRoot;
  // Base of the "export", "import" and "csv" folders.
  std::string sharableRoot;
  // The start folder of the app's folder browser (the user's home folder).
  std::string externalRoot;
  // The folder of the temporary recording.
  std::string temporaryFolder;
  // The app's read-only bundle (the resources).
  std::string bundleDirectory;
  // Where en_US, en_GB and en_AU .aff/.dic files are.
  std::string dictionaryFolder = "/usr/share/hunspell";
  // The settings file the settings page reveals ("" when none).
  std::string settingsFile;

  bool online = false;
  std::set<int> refusedPermissions;
  // Not granted until requested; a request grants them (unless refused).
  std::set<int> askedPermissions;
  std::string importFile;
  std::string deviceLanguage = "en";

  // Unzip limits: total unpacked bytes and number of entries.
  uint64_t maxUnpackedBytes = 256ull * 1024 * 1024;
  uint64_t maxEntries = 10000;

  Opener opener;        // empty: nothing is opened and the call answers false
  FileChooser chooser;  // empty: the import takes importFile
  std::vector<DesktopHostExtension> extensions;

  // The real set-up, with the desktop's opener and file chooser.
  static DesktopHostConfig fromEnvironment();
  // Reads "key = value" settings over this configuration; unknown keys are
  // logged and skipped. False when the file can not be read.
  bool readSettingsFile(const std::string& path);
  // Applies one setting; false for an unknown key or a bad value.
  bool applySetting(const std::string& key, const std::string& value);
};

}  // namespace host
