#include "Kestrova/Users/VQProfilesHelper.h"

#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"

namespace {
stage::FileUtils* files() { return stage::FileUtils::getInstance(); }
}  // namespace

std::string VQProfilesHelper::bundleUsersListFile() {
  return files()->fullPathForFilename("data/users.xml");
}

std::string VQProfilesHelper::userUsersListFile() { return userFolder() + "users.xml"; }

std::string VQProfilesHelper::bundleReportFile() {
  return files()->fullPathForFilename("data/reports-default.xml");
}

std::string VQProfilesHelper::userReportFile(int id) {
  return userFolder() + "reports" + std::to_string(id) + ".xml";
}

std::string VQProfilesHelper::userFolder() { return files()->getWritablePath(); }

bool VQProfilesHelper::fileExists(const std::string& path) {
  return !path.empty() && files()->isFileExist(path);
}

std::string VQProfilesHelper::readFile(const std::string& path) {
  return fileExists(path) ? files()->getStringFromFile(path) : std::string();
}

bool VQProfilesHelper::saveFile(const std::string& path, const std::string& text) {
  if (files()->writeStringToFile(text, path)) return true;
  stage::log("\n## VQERROR::VQProfilesHelper::saveFile: can not create file \n%s", path.c_str());
  return false;
}

bool VQProfilesHelper::copyFile(const std::string& from, const std::string& to) {
  if (!fileExists(from)) return false;
  const stage::Data bytes = files()->getDataFromFile(from);
  return !bytes.empty() && files()->writeDataToFile(bytes, to);
}

void VQProfilesHelper::removeFile(const std::string& path) {
  if (fileExists(path)) files()->removeFile(path);
}
