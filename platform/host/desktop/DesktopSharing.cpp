/*
 * Exports and imports files by copying them into a folder, and hands whatever is to be shown to
 * the injected Opener. Folders, links and e-mails all pass through open(), which checks the target
 * first. An import has two stages: startImport obtains a path, from a worker thread or from the
 * configuration, and posts finishImport to the engine, which copies the file and notifies the
 * core. Both directions share copyFileInto.
 */
#include "platform/host/desktop/DesktopSharing.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <thread>
#include <vector>

#include "platform/engine/base/Log.h"
#include "platform/host/registry/Natives.h"

namespace fs = std::filesystem;

namespace host {
namespace {

// Works on bytes, so a UTF-8 "é" becomes "%C3%A9". The characters in keep pass unescaped besides
// the letters, digits and "-._~".
std::string percentEncoded(const std::string& text, const std::string& keep) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '.' || c == '_' || c == '~' ||
                 keep.find(static_cast<char>(c)) != std::string::npos;
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // The high four bits come first: "&" is 0x26 and becomes "%26". c has to be unsigned for
      // both indexes to stay within 0 to 15.
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

// Only the file name is kept, and a file of that name already in the folder is overwritten. *copy
// receives the target path before copying starts, so it is meaningful only when the result is
// true.
bool copyFileInto(const std::string& path, const std::string& folder, std::string* copy) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) {
    stage::log("DesktopSharing: no file %s", path.c_str());
    return false;
  }
  fs::create_directories(folder, error);
  fs::path target = fs::path(folder) / fs::path(path).filename();
  *copy = target.string();
  // The file may already be in the folder. Copying a file onto itself is an error for copy_file,
  // so this case counts as done.
  if (fs::exists(target, error) && fs::equivalent(path, target, error)) return true;
  fs::copy_file(path, target, fs::copy_options::overwrite_existing, error);
  if (error) {
    stage::log("DesktopSharing: can not copy %s into %s", path.c_str(), folder.c_str());
    return false;
  }
  return true;
}

}  // namespace

DesktopSharing::DesktopSharing(Opener opener, std::string exportFolder)
    : opener_(std::move(opener)), exportFolder_(std::move(exportFolder)) {}

bool DesktopSharing::open(const std::string& target) {
  if (target.empty() || target.front() == '-') {
    stage::log("DesktopSharing: refused to open \"%s\"", target.c_str());
    return false;
  }
  if (!opener_) return false;
  return opener_({"xdg-open", target});
}

bool DesktopSharing::reveal(const std::string& folder) {
  std::error_code error;
  if (!fs::is_directory(folder, error)) return false;
  return open(folder);
}

bool DesktopSharing::copyIntoExportFolder(const std::string& path) {
  std::string copy;
  return copyFileInto(path, exportFolder_, &copy);
}

bool DesktopSharing::exportFile(const std::string& path) {
  // The folder is shown only when the copy succeeded.
  return copyIntoExportFolder(path) && reveal(exportFolder_);
}

bool DesktopSharing::sendEmail(const std::string& to, const std::string& subject,
                               const std::string& body) {
  return open(mailtoUrl(to, subject, body));
}

bool DesktopSharing::sendEmailWithFile(const std::string& path, const std::string& subject,
                                       const std::string& body) {
  // The folder opens before the e-mail, and a failure to copy or to reveal means no e-mail is
  // opened.
  if (!exportFile(path)) return false;
  return open(mailtoUrl("", subject, body));
}

bool DesktopSharing::openUrl(const std::string& url) {
  // A phone's store page has nothing to open it on a desktop.
  if (url.rfind("market://", 0) == 0) {
    stage::log("store page not available on this computer: %s", url.c_str());
    return false;
  }
  return open(url);
}

std::string DesktopSharing::mailtoUrl(const std::string& to, const std::string& subject,
                                      const std::string& body) {
  // "@", "," and "+" stay readable, which lets to hold several addresses. An empty to with subject
  // "Hi you" and body "A&B" gives "mailto:?subject=Hi%20you&body=A%26B".
  std::string url = "mailto:" + percentEncoded(to, "@,+");
  std::string query;
  if (!subject.empty()) query += "subject=" + percentEncoded(subject, "");
  if (!body.empty())
    query += (query.empty() ? "" : "&") + std::string("body=") + percentEncoded(body, "");
  if (!query.empty()) url += "?" + query;
  return url;
}

bool DesktopSharing::startImport(const FileChooser& chooser, const std::string& configuredFile,
                                 const std::string& folder) {
  if (chooser) {
    // The chooser is a window of its own: wait for it off the engine's thread.
    std::thread([chooser, folder] {
      // Everything is captured by value because the detached thread outlives this call. The true
      // returned below means that the chooser was started, not that a file was picked.
      std::string picked = chooser();
      postToEngine([picked, folder] { finishImport(picked, folder); });
    }).detach();
    return true;
  }
  if (configuredFile.empty()) {
    stage::log("DesktopSharing: no file chooser and no import file configured");
    return false;
  }
  postToEngine([configuredFile, folder] { finishImport(configuredFile, folder); });
  return true;
}

std::string DesktopSharing::configuredPick(const std::string& configured, size_t pick) {
  std::vector<std::string> files;
  size_t start = 0;
  // "/a.xml::/b.xml" gives two files: pick 0 is "/a.xml", and pick 1 and all later ones are
  // "/b.xml". The "<=" is harmless at the end, where an empty part is dropped.
  while (start <= configured.size()) {
    size_t end = configured.find(':', start);
    if (end == std::string::npos) end = configured.size();
    if (end > start) files.push_back(configured.substr(start, end - start));
    start = end + 1;
  }
  if (files.empty()) return "";
  return files[std::min(pick, files.size() - 1)];
}

bool DesktopSharing::finishImport(const std::string& pickedFile, const std::string& folder) {
  if (pickedFile.empty()) return false;
  std::string copy;
  if (!copyFileInto(pickedFile, folder, &copy)) return false;
  // The core is given the copy's path, so the copy must be complete before this call.
  callNative(&Natives::cppDidImport, copy, fs::path(copy).filename().string());
  return true;
}

}  // namespace host
