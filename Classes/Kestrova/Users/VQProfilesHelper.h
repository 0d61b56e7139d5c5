// VQProfilesHelper names the users file, the reports files and their
// templates. The templates are resources ("data/users.xml",
// "data/reports-default.xml"); the kept files live in the user folder.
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
};
