/*
 * Unpacks archives through the host into one shared folder, emptied before each extraction so
 * files of an earlier archive are not taken for the new one's.
 */
#include "Kestrova/Files/VQZipHelp.h"

#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystemContext.h"

namespace {
constexpr const char* kUnzipFolder = "unzipped";
}

std::string VQZipHelp::pathForUnzipping() {
  const std::string root = VQDevice::getInstance()->getUserRoot();
  VQSystemContext::getInstance()->createSubFolders(root, kUnzipFolder, false);
  // Joined as is: the user root must already end with its separator.
  return root + kUnzipFolder;
}

bool VQZipHelp::uncompress(const std::string& zipPath) {
  const std::string folder = pathForUnzipping();
  VQSystemContext* context = VQSystemContext::getInstance();
  context->clearDirectory(folder, false);
  return context->unzipFilePaths(zipPath, folder);
}

void VQZipHelp::clearUnzipFolder() {
  VQSystemContext::getInstance()->clearDirectory(pathForUnzipping(), false);
}
