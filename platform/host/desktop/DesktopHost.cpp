/*
 * Answers the core's host calls on a desktop by binding each method id to a small lambda. All the
 * lambdas share one DesktopServices object, which holds a copy of the configuration, the folder,
 * sharing and spelling helpers, and the little state that changes between calls. Most answers are
 * returned at once; spelling verdicts and permission results are posted and reach the core later
 * through its natives. Installing first clears leftovers of interrupted recordings, then registers
 * the services, then lets the extensions add or replace methods.
 */
#include "platform/host/desktop/DesktopHost.h"

#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <system_error>

#include "platform/engine/platform/AtomicFile.h"
#include "platform/host/desktop/DesktopSharing.h"
#include "platform/host/desktop/DeviceFacts.h"
#include "platform/host/desktop/FolderService.h"
#include "platform/host/desktop/SpellChecker.h"
#include "platform/host/desktop/TextCase.h"
#include "platform/host/desktop/ZipArchiver.h"
#include "platform/host/registry/Natives.h"

namespace fs = std::filesystem;

namespace host {
namespace {

std::string text(const HostArgs& args, size_t index) { return asText(argumentAt(args, index)); }
int integer(const HostArgs& args, size_t index) {
  // The fallback for an argument that gives no integer is -1.
  return static_cast<int>(asInteger(argumentAt(args, index), -1));
}

// Spell-check requests in flight: one check per word, one answer per request.
class SpellRequests : public std::enable_shared_from_this<SpellRequests> {
 public:
  explicit SpellRequests(const std::string& folder) : checker_(folder) {}

  void request(const std::string& word) {
    // Counts each request, but only the first one for a word goes on to the check. Three requests
    // for one word before its answer is delivered leave a count of 3, one check and one posted
    // answer.
    if (waiting_[word]++ > 0) return;  // already on its way
    const int verdict = checker_.isCorrect(word) ? 1 : 0;
    // The posted task owns a reference, so this object lives until the answer has been delivered,
    // even if the services are gone by then.
    auto self = shared_from_this();
    postToEngine([self, word, verdict] { self->answer(word, verdict); });
  }

 private:
  void answer(const std::string& word, int verdict) {
    auto it = waiting_.find(word);
    int count = it == waiting_.end() ? 0 : it->second;
    // Erased before the callbacks run: if one of them asks for the same word again, that starts a
    // fresh check instead of joining a count that has already been read.
    if (it != waiting_.end()) waiting_.erase(it);
    // One call per request, so a count of 3 reports the same verdict three times.
    for (int i = 0; i < count; ++i) callNative(&Natives::cppSpellCheckerResult, word, verdict);
  }

  SpellChecker checker_;
  std::map<std::string, int> waiting_;
};

// Types outside these three are never granted, so a request for one is answered with 0.
bool isKnownPermission(int type) {
  return type == kPermissionRecordAudio || type == kPermissionReadFiles ||
         type == kPermissionWriteFiles;
}

// The state behind all the registered methods. The configuration is copied, so changes made here,
// such as a permission leaving askedPermissions, do not reach the caller's own copy.
struct DesktopServices {
  explicit DesktopServices(const DesktopHostConfig& setup)
      : config(setup),
        folders({setup.userRoot, setup.sharableRoot, setup.temporaryFolder}),
        sharing(setup.opener, setup.sharableRoot + "/export"),
        spelling(std::make_shared<SpellRequests>(setup.dictionaryFolder)) {}

  bool granted(int type) const {
    // A type still waiting to be asked for counts as not granted, just like a refused one; only a
    // request moves it out of askedPermissions.
    return isKnownPermission(type) && config.refusedPermissions.count(type) == 0 &&
           config.askedPermissions.count(type) == 0;
  }
  bool externalAccess(int permission, int mode) const {
    // Both must hold: the permission as configured, and the real access rights of this process to
    // the folder. An empty external root means there is none.
    return granted(permission) && !config.externalRoot.empty() &&
           access(config.externalRoot.c_str(), mode) == 0;
  }

  DesktopHostConfig config;
  size_t importPicks = 0;  // imports answered from the configured files so far
  FolderService folders;
  DesktopSharing sharing;
  std::shared_ptr<SpellRequests> spelling;
};

void registerServices(HostRegistry& registry, const std::shared_ptr<DesktopServices>& services) {
  // Each registered method keeps its own shared reference to the services, so they live as long as
  // any of these methods stays registered. The lambda's return type decides which kind of
  // HostValue the core receives, which is why some answers below spell their type out.
  auto on = [&](const HostMethodId& id, auto answer) {
    registry.registerMethod(id, [services, answer](const HostArgs& args) {
      return HostValue(answer(*services, args));
    });
  };
  using S = DesktopServices;
  using A = const HostArgs&;

  // System services; the activity is argument 0.
  on(methods::kSpellCheck, [](S& s, A args) {
    s.spelling->request(text(args, 1));
    // True only says that the request was taken; the verdict comes later through
    // cppSpellCheckerResult.
    return true;
  });
  on(methods::kResumeSystem, [](S&, A) { return true; });
  on(methods::kIsOnline, [](S& s, A) { return s.config.online; });
  on(methods::kExportFile, [](S& s, A args) { return s.sharing.exportFile(text(args, 1)); });
  on(methods::kImportFile, [](S& s, A args) {
    std::string folder = text(args, 1);
    // Without a target folder, imports land next to the exports, under the sharable root.
    if (folder.empty()) folder = s.config.sharableRoot + "/import";
    if (s.config.chooser) return DesktopSharing::startImport(s.config.chooser, "", folder);
    // With no chooser, the configured files stand in for the user's pick. The counter moves on by
    // one for each such import, so successive imports ask for picks 0, 1, 2 and so on.
    return DesktopSharing::startImport(nullptr, DesktopSharing::configuredPick(s.config.importFile, s.importPicks++),
                                       folder);
  });
  on(methods::kZipFilePaths,
     [](S&, A args) { return ZipArchiver::zip(splitPathList(text(args, 1)), text(args, 2)); });
  on(methods::kUnzipFilePaths, [](S& s, A args) {
    // The limits come from the configuration, so an archive cannot unpack to any size or number of
    // entries it likes.
    UnzipLimits limits{s.config.maxUnpackedBytes, s.config.maxEntries};
    return ZipArchiver::unzipFlat(text(args, 1), text(args, 2), limits);
  });
  on(methods::kGoToAppSettings, [](S& s, A) {
    // The desktop's settings page is the host's settings file.
    if (s.config.settingsFile.empty()) return false;
    fs::path folder = fs::path(s.config.settingsFile).parent_path();
    std::error_code error;
    // The folder may not exist before the first settings are written. A failure is not reported
    // here; reveal gives the answer.
    fs::create_directories(folder, error);
    return s.sharing.reveal(folder.string());
  });
  on(methods::kCreateSubFolders,
     [](S&, A args) { return FolderService::createSubFolder(text(args, 1), text(args, 2)); });
  on(methods::kClearDirectory,
     [](S& s, A args) { return s.folders.clearDirectory(text(args, 1)); });
  on(methods::kDeleteFile, [](S& s, A args) { return s.folders.deleteFile(text(args, 1)); });

  // Permissions: the answer comes back through the native, a frame later.
  on(methods::kRequestPermission, [](S& s, A args) {
    const int type = integer(args, 1);
    // The user says yes to what is asked for (refused ones stay refused).
    s.config.askedPermissions.erase(type);
    // The verdict is worked out now and only its delivery waits. A type that was merely in
    // askedPermissions answers 1; one that is also in refusedPermissions answers 0. The value
    // returned below carries no verdict.
    postNative(&Natives::cppPermissionResult, type, s.granted(type) ? 1 : 0);
    return int64_t{0};
  });
  on(methods::kIsPermissionByInt, [](S& s, A args) { return s.granted(integer(args, 1)); });

  // Paths bound to the context.
  on(methods::kTmpSoundPath, [](S& s, A) {
    std::error_code error;
    // Created on demand so that the caller can write there straight away. The path is returned
    // even if creating it failed.
    fs::create_directories(s.config.temporaryFolder, error);
    return s.config.temporaryFolder;
  });
  on(methods::kPackageName, [](S& s, A) { return s.config.packageName; });
  on(methods::kAppBundleDirectory, [](S& s, A) { return s.config.bundleDirectory; });
  on(methods::kUserDirectory, [](S& s, A) { return s.config.userRoot; });
  on(methods::kGetSharablePath, [](S& s, A) { return s.config.sharableRoot; });

  // E-mail and links.
  on(methods::kSendAndroidEmail,
     [](S& s, A args) { return s.sharing.sendEmail(text(args, 1), text(args, 2), text(args, 3)); });
  on(methods::kSendReports,
     [](S& s, A args) { return s.sharing.sendEmail(text(args, 1), text(args, 2), text(args, 3)); });
  on(methods::kOpenIntentUrl, [](S& s, A args) { return s.sharing.openUrl(text(args, 1)); });
  on(methods::kSendEmailFile, [](S& s, A args) {
    return s.sharing.sendEmailWithFile(text(args, 1), text(args, 3), text(args, 4));
  });

  // Static getters: no activity, arguments from 0.
  on(methods::kJavaCommunicationTest,
     [](S&, A) { return std::string("desktop host: communication seems fine"); });
  on(methods::kExternalPath, [](S& s, A) { return s.config.externalRoot; });
  on(methods::kBuildVersionSdk, [](S&, A) { return DeviceFacts::systemVersion(); });
  on(methods::kDeviceInfos, [](S&, A) { return DeviceFacts::deviceDescription(); });
  on(methods::kMegaFreeOnStorage,
     [](S&, A args) { return FolderService::megabytesFree(text(args, 0)); });
  on(methods::kForceDeleteFullDirectory,
     [](S& s, A args) { return s.folders.forceDeleteFullDirectory(text(args, 0)); });
  on(methods::kDeviceIsoLanguage, [](S& s, A) { return s.config.deviceLanguage; });
  on(methods::kFileSep, [](S&, A) { return std::string("/"); });
  // The two storage questions differ in both the permission and the access mode, so a folder can
  // be readable without being writable.
  on(methods::kIsExternalStorageReadable,
     [](S& s, A) { return s.externalAccess(kPermissionReadFiles, R_OK); });
  on(methods::kIsExternalStorageWritable,
     [](S& s, A) { return s.externalAccess(kPermissionWriteFiles, W_OK); });
  on(methods::kFileExists, [](S&, A args) { return FolderService::exists(text(args, 0)); });
  on(methods::kListDirectory, [](S&, A args) {
    // The three listing methods share one function and differ only in the kind of entry they ask
    // for.
    return FolderService::list(text(args, 0), FolderService::Listing::kFolders);
  });
  on(methods::kListFiles,
     [](S&, A args) { return FolderService::list(text(args, 0), FolderService::Listing::kFiles); });
  on(methods::kListFileAndDirectory, [](S&, A args) {
    return FolderService::list(text(args, 0), FolderService::Listing::kFilesAndFolders);
  });
  on(methods::kToUpper, [](S&, A args) { return TextCase::upper(text(args, 0)); });
}

}  // namespace

namespace {

// Recordings a crash cut short leave their temporaries in the host's own
// folder: the write's temporary files, and ".part" files of older versions.
void removeUnfinishedRecordings(const std::string& folder) {
  // With no folder configured there is nothing to look through.
  if (folder.empty()) return;
  stage::removeAtomicWriteLeftovers(folder, false);
  std::error_code error;
  // The error-code forms keep a missing or unreadable folder from throwing at startup; the loop
  // simply ends.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    const std::string name = it->path().filename().string();
    // The suffix has five characters, so a file named just ".part" stays while "a.part" goes. The
    // regular-file test follows links, hence the separate check that leaves symbolic links alone.
    if (name.size() > 5 && name.ends_with(".part") && it->is_regular_file(error) && !it->is_symlink(error)) {
      // Has its own error code, so one file that cannot be deleted does not end the loop through
      // its condition.
      std::error_code removal;
      fs::remove(it->path(), removal);
    }
  }
}

}  // namespace

void installDesktopHost(const DesktopHostConfig& config, HostRegistry& registry) {
  // Done before registering, so the leftovers are dealt with before these services hand the folder
  // out.
  removeUnfinishedRecordings(config.temporaryFolder);
  registerServices(registry, std::make_shared<DesktopServices>(config));
  // Extensions come last, so a method they register replaces the one from registerServices. They
  // see the caller's configuration, and an empty entry is skipped.
  for (const auto& extension : config.extensions) {
    if (extension) extension(registry, config);
  }
}

void announceActivityStart(HostRegistry& registry) {
  // Start and resume announce the same activity and differ only in the last flag: false here, true
  // on resume.
  announceActivity(registry, kDesktopActivity, false);
}

void announceActivityResume(HostRegistry& registry) {
  announceActivity(registry, kDesktopActivity, true);
}

// Needs no registry, since it calls the native directly.
void announceActivityStop() { callNative(&Natives::cppAndroidActivityStop); }

}  // namespace host
