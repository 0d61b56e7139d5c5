// Feeds arbitrary bytes to the desktop host's settings file reader. Nothing
// may crash; the folders it takes are absolute and end without a slash, and
// only the three known permissions can be refused.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzFolder.h"
#include "platform/host/desktop/DesktopHostConfig.h"

namespace {

bool isFolder(const std::string& path, const std::string& before) {
  if (path == before) return true;
  return !path.empty() && path.front() == '/' && (path.size() == 1 || path.back() != '/');
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = fuzzing::scratchFolder("talkboard-fuzz-host-settings") + "host.conf";
  stage::FileUtils::getInstance()->writeStringToFile(fuzzing::textOf(data, size), file);

  host::DesktopHostConfig config;
  config.sharableRoot = "/sharable";
  const host::DesktopHostConfig before = config;
  if (!config.readSettingsFile(file)) __builtin_trap();
  if (!isFolder(config.sharableRoot, before.sharableRoot) ||
      !isFolder(config.externalRoot, before.externalRoot) ||
      !isFolder(config.temporaryFolder, before.temporaryFolder) ||
      !isFolder(config.dictionaryFolder, before.dictionaryFolder)) {
    __builtin_trap();
  }
  for (int permission : config.refusedPermissions) {
    if (permission < host::kPermissionRecordAudio || permission > host::kPermissionWriteFiles) __builtin_trap();
  }
  return 0;
}
