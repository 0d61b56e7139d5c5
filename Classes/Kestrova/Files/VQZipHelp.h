// VQZipHelp: the folder into which the host extracts zip archives, and the
// extraction itself. The host refuses entries that are absolute, have a ".." step,
// or are links, and caps the unpacked size.
//
//   if (VQZipHelp::uncompress(zipPath)) {
//     for (auto& name : VQHelp::split(VQSystem::listFiles(VQZipHelp::pathForUnzipping()), "<||>"))
//       ...
//   }
#pragma once

#include <string>

class VQZipHelp {
 public:
  VQZipHelp() = delete;

  // Has the host create "unzipped" in the user root; gives that folder's path.
  static std::string pathForUnzipping();
  // Empties the unzip folder, then has the host extract the archive into it.
  // The host's answer: false when it extracted nothing (or no host).
  static bool uncompress(const std::string& zipPath);
  // Empties the unzip folder: at start-up, it may hold an unpack a crash cut short.
  static void clearUnzipFolder();
  static void testUnzip() {}
  static void testZip() {}
};
