/*
 * Builds the paths of the users and reports files by passing a relative name and a flag to
 * VQFileHelper: false for the templates, true for files in the user folder.
 */
#include "Kestrova/Users/VQProfilesHelper.h"

#include "Kestrova/Files/VQFileHelper.h"

std::string VQProfilesHelper::bundleUsersListFile() {
  return VQFileHelper::pathForFileAndInUserDir("data/users.xml", false);
}

std::string VQProfilesHelper::userUsersListFile() {
  return VQFileHelper::pathForFileAndInUserDir("users.xml", true);
}

std::string VQProfilesHelper::bundleReportFile() {
  return VQFileHelper::pathForFileAndInUserDir("data/reports-default.xml", false);
}

std::string VQProfilesHelper::userReportFile(int id) {
  return VQFileHelper::pathForFileAndInUserDir("reports" + std::to_string(id) + ".xml", true);
}
