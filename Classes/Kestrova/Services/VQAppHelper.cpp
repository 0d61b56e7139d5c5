/*
 * Wraps host calls for mail, store pages and shared folders, so callers need not build urls, texts
 * or paths themselves. The requests go through the one VQSystemContext instance, and their bool
 * results are handed back unchanged. Export and import share the same two helpers and differ only
 * in the folder name, so the path that is prepared is also the path that is returned.
 */
#include "Kestrova/Services/VQAppHelper.h"

#include "App/AppMapper.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"

namespace {

VQSystemContext* context() { return VQSystemContext::getInstance(); }

std::string sharableFolder(const std::string& name) {
  return VQHelp::addSlashToPath(VQDevice::getInstance()->getSharableRoot()) + name;
}

// Creates the folder before clearing it, so the clearing has a folder to work on. Whatever an
// earlier export or import left there is lost, so call this before writing new files and not
// after.
void prepareFolder(const std::string& name) {
  context()->createSubFolders(VQDevice::getInstance()->getSharableRoot(), name, false);
  context()->clearDirectory(sharableFolder(name), false);
}

}  // namespace

std::string VQAppHelper::supportEmailBody() {
  const std::string rule(19, '-');
  // The blank lines at the start leave room above the first rule for the writer's own message.
  std::string body = "\n\n\n\n" + rule + "\n";
  body += VQLocalization::getString("Please write in English or French if possible.") + "\n";
  body += VQLocalization::getString("Thank you.") + AppMapper::bundleAppId() + " v" +
          VQDevice::getInstance()->getVersion();
  body += "\nandroid: " + VQSystem::buildVersionSdk() + "\n";
  body += VQSystem::deviceInfos();
  body += "\n" + rule + "\n";
  return body;
}

bool VQAppHelper::sendEmail(const std::string& address) {
  return context()->sendEmail(address, "", supportEmailBody());
}

bool VQAppHelper::sendReports(const std::string& a, const std::string& b, const std::string& c) {
  return context()->sendReports(a, b, c);
}

bool VQAppHelper::doMarketAction(const std::string& packageId) {
  // The market scheme addresses a store app on Android rather than a web page, so the result
  // depends on what the host can open.
  return context()->openIntentUrl("market://details?id=" + packageId);
}

bool VQAppHelper::rateApp(const std::string& packageId) { return doMarketAction(packageId); }

// Takes a complete url and passes it on as it is, unlike doMarketAction(), which expects a bare
// package id.
bool VQAppHelper::androidMarket(const std::string& url) { return context()->openIntentUrl(url); }

std::string VQAppHelper::getDimissString() { return VQLocalization::getString("Ok"); }

std::string VQAppHelper::getExportPath() { return sharableFolder(getExportFolderName()); }

std::string VQAppHelper::getImportPath() { return sharableFolder(getImportFolderName()); }

void VQAppHelper::prepareExportPath() { prepareFolder(getExportFolderName()); }

void VQAppHelper::prepareImportPath() { prepareFolder(getImportFolderName()); }
