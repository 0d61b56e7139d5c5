/*
 * Forwards static questions to the host registry without needing an activity. Most calls pass
 * through text() or boolean(), which rest on callStatic() and turn a missing host method into a
 * plain default. Callers therefore cannot tell a missing method from a real empty or false answer;
 * only the log shows the difference.
 */
#include "Kestrova/Host/VQSystem.h"

#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/base/Log.h"
#include "platform/host/registry/HostRegistry.h"

namespace m = host::methods;

namespace {

std::optional<host::HostValue> callStatic(const host::HostMethodId& id, host::HostArgs args = {}) {
  auto answer = host::HostRegistry::get().call(id, args);
  if (!answer) {
    // The name parts are printed by explicit length, so they need no terminating NUL.
    stage::log("## VQERROR::VQSystem: host method %.*s.%.*s not found",
               static_cast<int>(id.className.size()), id.className.data(),
               static_cast<int>(id.methodName.size()), id.methodName.data());
  }
  return answer;
}

std::string text(const host::HostMethodId& id, host::HostArgs args = {}) {
  const auto answer = callStatic(id, std::move(args));
  return answer ? host::asText(*answer) : std::string();
}

bool boolean(const host::HostMethodId& id, host::HostArgs args = {}) {
  const auto answer = callStatic(id, std::move(args));
  return answer ? host::asBoolean(*answer, false) : false;
}

}  // namespace

std::string VQSystem::systemName() { return "Android"; }

// Unlike the host calls made directly here, this one goes through VQSystemContext and so gives
// empty text until an activity is held.
std::string VQSystem::appBundleDirectory() {
  return VQSystemContext::getInstance()->appBundleDirectory();
}

std::string VQSystem::javaCommunicationTest() { return text(m::kJavaCommunicationTest); }
std::string VQSystem::externalPath() { return text(m::kExternalPath); }
std::string VQSystem::buildVersionSdk() { return text(m::kBuildVersionSdk); }
std::string VQSystem::deviceInfos() { return text(m::kDeviceInfos); }

// 0 can mean a full storage as well as a host without the method, so it is no proof that space ran
// out.
int VQSystem::megaFreeOnStorage(const std::string& path) {
  const auto answer = callStatic(m::kMegaFreeOnStorage, {path});
  return answer ? static_cast<int>(host::asInteger(*answer, 0)) : 0;
}

bool VQSystem::forceDeleteFullDirectory(const std::string& path) {
  return boolean(m::kForceDeleteFullDirectory, {path});
}

std::string VQSystem::deviceIsoLanguage() { return text(m::kDeviceIsoLanguage); }

std::string VQSystem::folderSeparator() { return VQHelp::folderSeparator(); }

bool VQSystem::isOkToReadOnExternal() { return boolean(m::kIsExternalStorageReadable); }
bool VQSystem::isOkToWriteOnExternal() { return boolean(m::kIsExternalStorageWritable); }
bool VQSystem::fileExists(const std::string& path) { return boolean(m::kFileExists, {path}); }
// An empty listing does not prove an empty folder, since a missing host method gives the same
// text.
std::string VQSystem::listDirectory(const std::string& path) {
  return text(m::kListDirectory, {path});
}
std::string VQSystem::listFiles(const std::string& path) { return text(m::kListFiles, {path}); }
std::string VQSystem::listFileAndDirectory(const std::string& path) {
  return text(m::kListFileAndDirectory, {path});
}

// True without doing anything: callers must not take it as a sign that the folder exists or that
// files were extracted.
bool VQSystem::createSubFoldersIOS(const std::string&, const std::string&, bool) { return true; }
bool VQSystem::unzipFilePathsIOS(const std::string&, const std::string&) { return true; }
void VQSystem::clearDirectoryIOS(const std::string&) {}
void VQSystem::zipFilePathsIOS(const std::string&, const std::string&) {}
