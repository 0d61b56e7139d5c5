/*
 * Builds the desktop configuration in layers and turns text settings into typed fields. Settings
 * file lines and environment overrides both end in applySetting, so a value is parsed the same way
 * wherever it comes from, and a value it rejects leaves the earlier layer's in place. The folder
 * helpers strip trailing slashes so that callers can append "/name". The launcher and the file
 * chooser are attached last, once the folders are final.
 */
#include "platform/host/desktop/DesktopHostConfig.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/desktop/ProcessLauncher.h"

namespace host {
namespace {

// An unset variable and an empty one both come back as "". Callers that must tell them apart use
// getenv directly.
std::string environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Text of nothing but whitespace gives "". The casts matter because isspace is undefined for
// negative char values.
std::string trimmed(const std::string& text) {
  size_t start = 0;
  size_t end = text.size();
  while (start < end && std::isspace(static_cast<unsigned char>(text[start]))) ++start;
  while (end > start && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
  return text.substr(start, end - start);
}

// "/data//" becomes "/data", while "/" stays as it is because the last character is never removed.
std::string withoutTrailingSlash(std::string path) {
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string homeFolder() {
  std::string home = environment("HOME");
  return home.empty() ? "/tmp" : withoutTrailingSlash(home);
}

// A relative value counts as unset, so the result does not depend on the working directory. With
// HOME=/home/user and no variable set, ".config" gives "/home/user/.config".
std::string xdgFolder(const char* variable, const std::string& fallbackUnderHome) {
  std::string value = environment(variable);
  if (!value.empty() && value.front() == '/') return withoutTrailingSlash(value);
  return homeFolder() + "/" + fallbackUnderHome;
}

// XDG_DOCUMENTS_DIR from the environment or from user-dirs.dirs, where it
// reads XDG_DOCUMENTS_DIR="$HOME/Documents".
std::string documentsFolder() {
  std::string value = environment("XDG_DOCUMENTS_DIR");
  if (value.empty()) {
    std::ifstream dirs(xdgFolder("XDG_CONFIG_HOME", ".config") + "/user-dirs.dirs");
    std::string line;
    while (std::getline(dirs, line)) {
      line = trimmed(line);
      const std::string key = "XDG_DOCUMENTS_DIR=";
      // rfind with position 0 is a prefix test, so commented-out lines do not match. The loop goes
      // on after a match, so the last assignment wins.
      if (line.rfind(key, 0) != 0) continue;
      value = line.substr(key.size());
      if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
        value = value.substr(1, value.size() - 2);
      }
      // The quotes must be gone by now, since "$HOME" is only recognised at the very start. With
      // HOME=/home/user, "$HOME/Documents" loses its first 5 characters and becomes
      // "/home/user/Documents".
      if (value.rfind("$HOME", 0) == 0) value = homeFolder() + value.substr(5);
    }
  }
  if (value.empty() || value.front() != '/') return homeFolder() + "/Documents";
  return withoutTrailingSlash(value);
}

// Case is ignored. For any other word *result is left untouched, so the setting keeps its previous
// value.
bool parseBoolean(const std::string& text, bool* result) {
  std::string lower = text;
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (lower == "1" || lower == "true" || lower == "yes" || lower == "on") {
    *result = true;
    return true;
  }
  if (lower == "0" || lower == "false" || lower == "no" || lower == "off") {
    *result = false;
    return true;
  }
  return false;
}

// Words are gathered in a local set first, so one unknown word rejects the whole list and leaves
// *result alone. Empty text is valid and yields an empty set; "record, read," yields {0, 1}.
bool parsePermissions(const std::string& text, std::set<int>* result) {
  std::set<int> permissions;
  std::stringstream list(text);
  std::string item;
  while (std::getline(list, item, ',')) {
    item = trimmed(item);
    if (item.empty()) continue;
    if (item == "record" || item == "microphone") {
      permissions.insert(kPermissionRecordAudio);
    } else if (item == "read") {
      permissions.insert(kPermissionReadFiles);
    } else if (item == "write") {
      permissions.insert(kPermissionWriteFiles);
    } else {
      return false;
    }
  }
  *result = permissions;
  return true;
}

// Blocks until the chooser exits. A chooser that fails to start or exits with a non-zero status
// gives "", the same as no choice.
std::string chooseWith(const std::vector<std::string>& argv) {
  auto output = runAndCapture(argv);
  if (!output) return "";
  std::string path = *output;
  while (!path.empty() && (path.back() == '\n' || path.back() == '\r')) path.pop_back();
  return path;
}

// A desktop file chooser when a display and one of the known choosers are
// there; empty otherwise (the import then takes the configured file).
FileChooser desktopFileChooser(const std::string& startFolder) {
  // Either variable is enough, for X11 or Wayland. Returning nullptr makes an empty FileChooser,
  // which startImport tests for.
  if (environment("DISPLAY").empty() && environment("WAYLAND_DISPLAY").empty()) return nullptr;
  if (!findProgram("zenity").empty()) {
    return [] { return chooseWith({"zenity", "--file-selection", "--title=Import"}); };
  }
  if (!findProgram("kdialog").empty()) {
    // startFolder is captured by value because the chooser runs long after this function has
    // returned.
    return [startFolder] { return chooseWith({"kdialog", "--getopenfilename", startFolder}); };
  }
  return nullptr;
}

}  // namespace

DesktopHostConfig DesktopHostConfig::fromEnvironment() {
  DesktopHostConfig config;
  config.userRoot = withoutTrailingSlash(stage::FileUtils::getInstance()->getWritablePath());
  config.sharableRoot = documentsFolder() + "/talkboard";
  config.externalRoot = homeFolder();
  config.temporaryFolder = xdgFolder("XDG_CACHE_HOME", ".cache") + "/talkboard";
  config.bundleDirectory = withoutTrailingSlash(stage::FileUtils::getInstance()->getResourceRoot());

  std::string settings = environment("TALKBOARD_HOST_CONFIG");
  if (settings.empty()) settings = xdgFolder("XDG_CONFIG_HOME", ".config") + "/talkboard/host.conf";
  config.settingsFile = settings;
  // Having no settings file is normal, and readSettingsFile would log it, so the file is probed
  // first. settingsFile keeps the path either way.
  std::ifstream probe(settings);
  if (probe.good()) config.readSettingsFile(settings);

  if (std::string online = environment("TALKBOARD_ONLINE"); !online.empty()) {
    config.applySetting("online", online);
  }
  // These two use getenv directly because an empty value has a meaning: TALKBOARD_REFUSE="" clears
  // a refuse list set in the file.
  if (const char* refuse = std::getenv("TALKBOARD_REFUSE")) config.applySetting("refuse", refuse);
  if (const char* ask = std::getenv("TALKBOARD_ASK")) config.applySetting("ask", ask);
  if (std::string file = environment("TALKBOARD_IMPORT_FILE"); !file.empty()) {
    config.applySetting("import_file", file);
  }

  config.opener = launchDetached;
  // Must follow the settings, which may have changed externalRoot.
  config.chooser = desktopFileChooser(config.externalRoot);
  return config;
}

bool DesktopHostConfig::readSettingsFile(const std::string& path) {
  std::ifstream file(path);
  if (!file) {
    stage::log("DesktopHostConfig: can not read %s", path.c_str());
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(file, line)) {
    ++number;
    // A "#" cuts the line wherever it stands, so no value can contain one.
    if (size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
    line = trimmed(line);
    if (line.empty()) continue;
    // Only the first "=" splits, so "import_file = /a=b.xml" gives the value "/a=b.xml".
    size_t equals = line.find('=');
    // A bad line is logged with its number and the rest still apply; the method returns true even
    // then.
    if (equals == std::string::npos ||
        !applySetting(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)))) {
      stage::log("DesktopHostConfig: %s:%d skipped: %s", path.c_str(), number, line.c_str());
    }
  }
  return true;
}

bool DesktopHostConfig::applySetting(const std::string& key, const std::string& value) {
  if (key == "online") return parseBoolean(value, &online);
  if (key == "refuse") return parsePermissions(value, &refusedPermissions);
  if (key == "ask") return parsePermissions(value, &askedPermissions);
  if (key == "import_file") {
    importFile = value;
    return true;
  }
  std::string* folder = key == "sharable_root"      ? &sharableRoot
                        : key == "external_root"    ? &externalRoot
                        : key == "temporary_folder" ? &temporaryFolder
                        : key == "dictionaries"     ? &dictionaryFolder
                                                    : nullptr;
  // Folders must be absolute and not empty, while import_file above takes any text, including ""
  // to clear it.
  if (!folder || value.empty() || value.front() != '/') return false;
  *folder = withoutTrailingSlash(value);
  return true;
}

}  // namespace host
