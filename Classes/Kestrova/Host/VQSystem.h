// VQSystem: the static half of the host bridge. Host methods that need
// neither the activity nor its context (storage paths, device facts, free
// space, file tests, listings). They work from the first frame on; a method
// the host lacks is logged and gives empty text, 0 or false.
//
// Listings come back as one text, names joined by "<||>"; take them apart
// with VQHelp::split(listing, "<||>").
#pragma once

#include <string>

class VQSystem {
 public:
  VQSystem() = delete;

  // Always "Android": the platform the core is written for.
  static std::string systemName();
  // Forwards to VQSystemContext::appBundleDirectory.
  static std::string appBundleDirectory();
  static std::string javaCommunicationTest();
  static std::string externalPath();
  static std::string buildVersionSdk();
  static std::string deviceInfos();
  // Free megabytes on the storage that holds the path.
  static int megaFreeOnStorage(const std::string& path);
  static bool forceDeleteFullDirectory(const std::string& path);
  static std::string deviceIsoLanguage();
  // The separator between folder and file ("/" when the host names none).
  static std::string folderSeparator();
  static bool isOkToReadOnExternal();
  static bool isOkToWriteOnExternal();
  // Also outside the engine's file roots.
  static bool fileExists(const std::string& path);
  static std::string listDirectory(const std::string& path);
  static std::string listFiles(const std::string& path);
  static std::string listFileAndDirectory(const std::string& path);

  // Another platform's folder services; they do nothing here.
  static bool createSubFoldersIOS(const std::string& root, const std::string& name, bool flag);
  static bool unzipFilePathsIOS(const std::string& zipPath, const std::string& folder);
  static void clearDirectoryIOS(const std::string& path);
  static void zipFilePathsIOS(const std::string& paths, const std::string& zipPath);
};
