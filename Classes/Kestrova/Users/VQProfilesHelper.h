// VQProfilesHelper names the users file, the reports files and their
// templates, and does the few file operations the users store needs. The
// templates are resources ("data/users.xml", "data/reports-default.xml");
// the kept files live in the user folder (the engine's writable folder).
#pragma once

#include <string>

class VQProfilesHelper {
 public:
  VQProfilesHelper() = delete;

  static std::string bundleUsersListFile();
  static std::string userUsersListFile();
  static std::string bundleReportFile();
  // "reports<id>.xml" in the user folder.
  static std::string userReportFile(int id);
  static std::string userFolder();

  static bool fileExists(const std::string& path);
  // The whole file; "" when it is missing.
  static std::string readFile(const std::string& path);
  // Writes the whole file or nothing (the old file stays on failure).
  static bool saveFile(const std::string& path, const std::string& text);
  // False when `from` is missing or empty or the write fails.
  static bool copyFile(const std::string& from, const std::string& to);
  static void removeFile(const std::string& path);
};
