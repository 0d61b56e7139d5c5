// VQAppHelper: application services asked of the host: the support e-mail
// with its prepared body, the store page of an app, and the export and
// import folders under the sharable root that every export and import uses.
// Without a host activity each operation does nothing or gives false.
//
//   VQAppHelper::prepareExportPath();               // exists and is empty
//   std::string zip = VQAppHelper::getExportPath() + "/reports.zip";
#pragma once

#include <string>

class VQAppHelper {
 public:
  VQAppHelper() = delete;

  // The e-mail composer to the address, no subject, the support body.
  static bool sendEmail(const std::string& address);
  static bool sendReports(const std::string& a, const std::string& b, const std::string& c);
  // The store page "market://details?id=<packageId>".
  static bool doMarketAction(const std::string& packageId);
  static bool rateApp(const std::string& packageId);
  static bool androidMarket(const std::string& url);
  // The localised "Ok".
  static std::string getDimissString();

  static std::string getExportFolderName() { return "export"; }
  static std::string getImportFolderName() { return "import"; }
  // <sharable root>/export and <sharable root>/import, no separator at the end.
  static std::string getExportPath();
  static std::string getImportPath();
  // Has the host create the folder and empty it.
  static void prepareExportPath();
  static void prepareImportPath();

  // The body of the support e-mail: app, version, OS and device lines
  // between two rules.
  static std::string supportEmailBody();
};
