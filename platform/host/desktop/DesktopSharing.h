// DesktopSharing stands in for the phone's share sheet, e-mail composer,
// link handling and file picker: exported files are copied into the export
// folder and that folder is shown with the desktop's opener; e-mails and
// links become "mailto:" and plain URLs handed to the opener; an import
// copies the file the user picks into the import folder and tells the core
// through cppDidImport at the start of a later frame.
//
// Everything goes through the Opener as an argument vector ("xdg-open",
// target); no shell is involved, and a target that would read as an option
// is refused.
#pragma once

#include <string>

#include "platform/host/desktop/DesktopHostConfig.h"

namespace host {

class DesktopSharing {
 public:
  DesktopSharing(Opener opener, std::string exportFolder);

  // The export folder holds a copy of the file afterwards and is revealed.
  bool exportFile(const std::string& path);
  // Opens an e-mail to the address (or none) with subject and body.
  bool sendEmail(const std::string& to, const std::string& subject, const std::string& body);
  // As exportFile, then an e-mail with subject and body (the user attaches
  // the file from the revealed folder).
  bool sendEmailWithFile(const std::string& path, const std::string& subject,
                         const std::string& body);
  bool openUrl(const std::string& url);
  bool reveal(const std::string& folder);

  // Starts an import into folder: with a chooser, on a worker thread; else
  // the configured file. False when there is nothing to pick from.
  static bool startImport(const FileChooser& chooser, const std::string& configuredFile,
                          const std::string& folder);
  // The file the pick-th import (from 0) takes from the configured
  // "import_file": a ':'-separated list gives successive picks successive
  // files, and the last one again once the list is used up. Empty parts are
  // skipped; "" when none is configured.
  static std::string configuredPick(const std::string& configured, size_t pick);
  // Copies the picked file into folder and calls cppDidImport with the copy
  // and its name; nothing happens for an empty pick.
  static bool finishImport(const std::string& pickedFile, const std::string& folder);

  // "mailto:" + address + "?subject=...&body=..." with RFC 6068 escapes.
  static std::string mailtoUrl(const std::string& to, const std::string& subject,
                               const std::string& body);

 private:
  bool copyIntoExportFolder(const std::string& path);
  bool open(const std::string& target);

  Opener opener_;
  std::string exportFolder_;
};

}  // namespace host
