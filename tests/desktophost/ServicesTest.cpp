/*
 * Exercises the host's remaining services: facts and paths, permissions, upper-casing, export,
 * mail, links, import, activity events and configuration. Tests based on the fixture set config_,
 * usually call install(), then go through the registry and read the results from the recorders.
 * Permission answers and imports don't arrive during the call: they reach the natives in a later
 * engine_.step(), so several tests look at the recorders both before and after stepping. The
 * configuration tests stand apart and read settings from a file and from environment variables
 * that are restored afterwards.
 */
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <future>
#include <thread>

#include "DesktopHostFixture.h"
#include "platform/engine/base/Log.h"
#include "platform/host/desktop/DesktopSharing.h"

namespace host::desktoptest {
namespace {

TEST_F(DesktopHostTest, AnswersEveryServiceMethodAndRunsItsExtensions) {
  std::vector<std::string> extensionSaw;
  // Runs during install(), with the registry and the configuration in hand. What it registers must
  // then be visible through HostRegistry::get().
  config_.extensions.push_back([&](HostRegistry& registry, const DesktopHostConfig& config) {
    extensionSaw.push_back(config.userRoot);
    registry.registerMethod(methods::kStopSpeaking,
                            [](const HostArgs&) { return HostValue(true); });
  });
  install();
  for (const auto& id : methods::kServiceMethods) {
    EXPECT_TRUE(HostRegistry::get().hasMethod(id)) << id.className << "." << id.methodName;
  }
  // Comparing with a one-element vector checks both the configuration that was passed and that the
  // extension ran exactly once.
  EXPECT_EQ(extensionSaw, std::vector<std::string>{config_.userRoot});
  EXPECT_TRUE(HostRegistry::get().hasMethod(methods::kStopSpeaking));
}

TEST_F(DesktopHostTest, PathsAndFacts) {
  install();
  EXPECT_EQ(asText(callBound(methods::kPackageName, {})), "com.kestrova.talkboard");
  EXPECT_EQ(asText(callBound(methods::kUserDirectory, {})), config_.userRoot);
  EXPECT_EQ(asText(callBound(methods::kGetSharablePath, {})), config_.sharableRoot);
  EXPECT_EQ(asText(callBound(methods::kAppBundleDirectory, {})), config_.bundleDirectory);
  EXPECT_EQ(asText(callBound(methods::kTmpSoundPath, {})), config_.temporaryFolder);
  // The fixture names this folder but doesn't create it, so its presence is the host's doing.
  EXPECT_TRUE(fs::is_directory(config_.temporaryFolder));
  EXPECT_EQ(textOf(methods::kFileSep), "/");
  EXPECT_EQ(textOf(methods::kExternalPath), config_.externalRoot);
  EXPECT_EQ(textOf(methods::kDeviceIsoLanguage), "en");
  // The next three answers vary by machine or build, so the test asks only that they are not
  // empty.
  EXPECT_FALSE(textOf(methods::kBuildVersionSdk).empty());
  EXPECT_FALSE(textOf(methods::kDeviceInfos).empty());
  EXPECT_FALSE(textOf(methods::kJavaCommunicationTest).empty());
  EXPECT_FALSE(booleanBound(methods::kIsOnline, {}));
  EXPECT_TRUE(booleanBound(methods::kResumeSystem, {int64_t{1}}));
}

TEST_F(DesktopHostTest, OnlineOnlyWhenConfigured) {
  config_.online = true;
  install();
  EXPECT_TRUE(booleanBound(methods::kIsOnline, {}));
}

TEST_F(DesktopHostTest, EveryPermissionRequestIsAnsweredThroughTheNativeNextFrame) {
  config_.refusedPermissions = {kPermissionRecordAudio};
  install();
  // Type 7 is no known permission. It still gets an answer, a refusal, so code waiting for the
  // native is never left hanging.
  for (int64_t type : {0, 1, 2, 7}) callBound(methods::kRequestPermission, {type});
  // Nothing may arrive inside the call itself: the caller gets control back before the native
  // runs. After one step all four answers are there, in the order of the requests.
  EXPECT_TRUE(permissions_.empty());
  engine_.step();
  EXPECT_EQ(permissions_, (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 1}, {7, 0}}));

  // The query agrees with what the native was told: 0 is refused by configuration, 1 is granted
  // and 7 is unknown, so false.
  EXPECT_FALSE(booleanBound(methods::kIsPermissionByInt, {int64_t{0}}));
  EXPECT_TRUE(booleanBound(methods::kIsPermissionByInt, {int64_t{1}}));
  EXPECT_FALSE(booleanBound(methods::kIsPermissionByInt, {int64_t{7}}));
  EXPECT_TRUE(boolean(methods::kIsExternalStorageReadable, {}));
  EXPECT_TRUE(boolean(methods::kIsExternalStorageWritable, {}));
}

TEST_F(DesktopHostTest, AnAskedPermissionIsGrantedOnlyOnceRequested) {
  // Recording is listed both as asked and as refused, and the refusal wins: its request is
  // answered with 0 and the later query stays false. Writing is only asked, so it goes from false
  // to true once requested.
  config_.askedPermissions = {kPermissionWriteFiles, kPermissionRecordAudio};
  config_.refusedPermissions = {kPermissionRecordAudio};
  install();
  EXPECT_FALSE(booleanBound(methods::kIsPermissionByInt, {int64_t{2}}));
  // External storage follows the same permission state, so it is closed until the write request
  // has been answered.
  EXPECT_FALSE(boolean(methods::kIsExternalStorageWritable, {}));
  for (int64_t type : {2, 0}) callBound(methods::kRequestPermission, {type});
  engine_.step();
  EXPECT_EQ(permissions_, (std::vector<std::pair<int, int>>{{2, 1}, {0, 0}}));
  EXPECT_TRUE(booleanBound(methods::kIsPermissionByInt, {int64_t{2}}));
  EXPECT_TRUE(boolean(methods::kIsExternalStorageWritable, {}));
  EXPECT_FALSE(booleanBound(methods::kIsPermissionByInt, {int64_t{0}}));
}

TEST_F(DesktopHostTest, RefusedFilePermissionsCloseExternalStorage) {
  config_.refusedPermissions = {kPermissionReadFiles, kPermissionWriteFiles};
  install();
  EXPECT_FALSE(boolean(methods::kIsExternalStorageReadable, {}));
  EXPECT_FALSE(boolean(methods::kIsExternalStorageWritable, {}));
}

TEST_F(DesktopHostTest, UpperCasingFollowsUnicode) {
  install();
  // The sharp s becomes two letters, so the result can't be built by replacing one character with
  // one other. Its literal is split because a hex escape takes in as many hex digits as follow,
  // and the 'e' after \x9F would be read as part of it. With an invalid byte the whole text comes
  // back as it was, even the plain letters around that byte.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"welcome", "WELCOME"},
      {"stra\xC3\x9F"
       "e",
       "STRASSE"},
      {"\xC3\xA9t\xC3\xA9 na\xC3\xAFve", "\xC3\x89T\xC3\x89 NA\xC3\x8FVE"},
      {"\xCE\xB1\xCE\xB2", "\xCE\x91\xCE\x92"},  // Greek
      {"i'm 42!", "I'M 42!"},
      {"bad \xFF byte", "bad \xFF byte"},  // not UTF-8: unchanged
      {"", ""},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(textOf(methods::kToUpper, {in}), out) << in;
}

TEST_F(DesktopHostTest, ExportCopiesIntoTheExportFolderAndRevealsIt) {
  install();
  const fs::path csv = fs::path(config_.sharableRoot) / "csv" / "report.zip";
  writeWhole(csv, "zip bytes");
  const std::string exportFolder = config_.sharableRoot + "/export";
  // The test never makes the export folder; the copy creates it on the way.
  EXPECT_TRUE(booleanBound(methods::kExportFile, {csv.string(), std::string("application/zip")}));
  EXPECT_EQ(readWhole(exportFolder + "/report.zip"), "zip bytes");
  // A file already in the export folder is revealed as it is.
  EXPECT_TRUE(booleanBound(methods::kExportFile,
                           {exportFolder + "/report.zip", std::string("application/zip")}));
  // Source and destination are the same file here, and opening it for writing would empty it
  // before the copy. Reading it back shows that the copy was skipped or harmless.
  EXPECT_EQ(readWhole(exportFolder + "/report.zip"), "zip bytes");
  // The opener is given the folder, not the file, so the user sees where the export went.
  const std::vector<std::string> reveal = {"xdg-open", exportFolder};
  EXPECT_EQ(opened_, (std::vector<std::vector<std::string>>{reveal, reveal}));

  // When the copy fails nothing is revealed, so the count of launches stays at two.
  EXPECT_FALSE(
      booleanBound(methods::kExportFile, {root_ + "missing.xml", std::string("text/xml")}));
  EXPECT_EQ(opened_.size(), 2u);
}

TEST_F(DesktopHostTest, MailAndLinksGoToTheOpenerAsArguments) {
  install();
  // Each launch is a list of arguments, and the body is percent-encoded into one of them: the
  // space becomes %20, '&' %26, the newline %0A and ';' %3B. An unencoded '&' would end the body
  // field early. The empty subject is left out, so the query starts at "body=".
  EXPECT_TRUE(
      booleanBound(methods::kSendAndroidEmail, {std::string("help@example.org"), std::string(""),
                                                std::string("Hi & bye\nline 2; rm -rf ~")}));
  EXPECT_TRUE(booleanBound(methods::kOpenIntentUrl, {std::string("https://example.org/help")}));
  // xdg-open would read text with a leading dash as an option and not as an address, so it is
  // refused before the opener is called.
  EXPECT_FALSE(booleanBound(methods::kOpenIntentUrl, {std::string("--help")}));
  EXPECT_FALSE(booleanBound(methods::kOpenIntentUrl, {std::string("")}));
  ASSERT_EQ(opened_.size(), 2u);
  EXPECT_EQ(
      opened_[0],
      (std::vector<std::string>{
          "xdg-open", "mailto:help@example.org?body=Hi%20%26%20bye%0Aline%202%3B%20rm%20-rf%20~"}));
  EXPECT_EQ(opened_[1], (std::vector<std::string>{"xdg-open", "https://example.org/help"}));
}

TEST_F(DesktopHostTest, AStorePageIsLoggedAndNeverLaunched) {
  install();
  std::vector<std::string> lines;
  // The sink writes into a local vector, so it is detached right after the call and before the
  // checks.
  stage::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
  EXPECT_FALSE(booleanBound(methods::kOpenIntentUrl,
                            {std::string("market://details?id=com.kestrova.talkboard.fr")}));
  stage::setLogSink({});
  EXPECT_TRUE(opened_.empty());
  EXPECT_NE(std::find(lines.begin(), lines.end(),
                      "store page not available on this computer: market://details?id=com.kestrova.talkboard.fr"),
            lines.end());
}

TEST_F(DesktopHostTest, MailWithAFileExportsItThenOpensTheComposer) {
  install();
  writeWhole(fs::path(root_) / "list.xml", "<list/>");
  EXPECT_TRUE(booleanBound(methods::kSendEmailFile, {root_ + "list.xml", std::string("text/xml"),
                                                     std::string("My list"), std::string("")}));
  EXPECT_EQ(readWhole(config_.sharableRoot + "/export/list.xml"), "<list/>");
  // Two launches: the first belongs to the export, the second is the message. The link carries
  // only the subject, since address and body are empty here.
  ASSERT_EQ(opened_.size(), 2u);
  EXPECT_EQ(opened_[1], (std::vector<std::string>{"xdg-open", "mailto:?subject=My%20list"}));
}

TEST_F(DesktopHostTest, WithoutAnOpenerNothingIsLaunchedAndTheAnswerIsFalse) {
  // A missing opener has to be noticed before it is called, because calling an empty std::function
  // throws.
  config_.opener = nullptr;
  install();
  EXPECT_FALSE(booleanBound(methods::kOpenIntentUrl, {std::string("https://example.org")}));
}

TEST_F(DesktopHostTest, ImportCopiesTheConfiguredFileAndCallsTheNativeLater) {
  writeWhole(fs::path(root_) / "picked" / "Animals.xml", "<list/>");
  config_.importFile = root_ + "picked/Animals.xml";
  install();
  const std::string importFolder = config_.sharableRoot + "/import";
  EXPECT_TRUE(booleanBound(methods::kImportFile, {importFolder}));
  // True from the call only means the import was accepted; path and name come with the next step.
  EXPECT_TRUE(imports_.empty());
  engine_.step();
  ASSERT_EQ(imports_.size(), 1u);
  EXPECT_EQ(imports_[0].first, importFolder + "/Animals.xml");
  EXPECT_EQ(imports_[0].second, "Animals.xml");
  EXPECT_EQ(readWhole(importFolder + "/Animals.xml"), "<list/>");
  // The picked file is still in its place, so the import copies and does not move.
  EXPECT_EQ(readWhole(root_ + "picked/Animals.xml"), "<list/>");
}

TEST_F(DesktopHostTest, SuccessiveImportsPickTheConfiguredFilesInOrderThenTheLastAgain) {
  // Each file holds its own name, so its content shows which one was copied.
  for (const char* name : {"a.zip", "b.xml", "c.txt"}) {
    writeWhole(fs::path(root_) / "picked" / name, name);
  }
  // An empty part (a doubled or trailing ':') is no file to pick.
  config_.importFile = root_ + "picked/a.zip::" + root_ + "picked/b.xml:" + root_ + "picked/c.txt:";
  install();
  const std::string importFolder = config_.sharableRoot + "/import";
  // Four picks over three files: the fourth finds the list used up and takes c.txt again. Stepping
  // inside the loop delivers each import before the next is asked for.
  for (int pick = 0; pick < 4; ++pick) {
    EXPECT_TRUE(booleanBound(methods::kImportFile, {importFolder}));
    engine_.step();
  }
  ASSERT_EQ(imports_.size(), 4u);
  const char* expected[] = {"a.zip", "b.xml", "c.txt", "c.txt"};
  for (size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(imports_[i].first, importFolder + "/" + expected[i]) << i;
    EXPECT_EQ(imports_[i].second, expected[i]) << i;
  }
  EXPECT_EQ(readWhole(importFolder + "/b.xml"), "b.xml");
}

TEST(DesktopSharingTest, ConfiguredPickWalksTheListAndStaysOnItsLastFile) {
  // Empty parts are dropped before counting, so in ":/a.zip::/b.xml:" pick 0 is /a.zip and pick 1
  // is /b.xml. A pick past the end is held at the last file: 5 in a list of one still gives
  // /one.xml. With no file in the list the answer is empty, whatever the pick.
  const struct {
    const char* configured;
    size_t pick;
    const char* file;
  } cases[] = {
      {"", 0, ""},
      {":", 3, ""},
      {"/one.xml", 0, "/one.xml"},
      {"/one.xml", 5, "/one.xml"},
      {"/a.zip:/b.xml", 0, "/a.zip"},
      {"/a.zip:/b.xml", 1, "/b.xml"},
      {"/a.zip:/b.xml", 2, "/b.xml"},
      {":/a.zip::/b.xml:", 1, "/b.xml"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DesktopSharing::configuredPick(c.configured, c.pick), c.file) << c.configured << " " << c.pick;
  }
}

TEST_F(DesktopHostTest, ImportWithAChooserWaitsForItOffTheEngineThread) {
  writeWhole(fs::path(root_) / "picked" / "Birds.xml", "<birds/>");
  config_.importFile = root_ + "not-this.xml";  // a chooser, when there is one, wins
  const std::string picked = root_ + "picked/Birds.xml";
  // Carries the chooser's thread id back to the test. A promise can be fulfilled only once, so a
  // second run of the chooser would throw.
  std::promise<std::thread::id> chooserThread;
  config_.chooser = [&] {
    chooserThread.set_value(std::this_thread::get_id());
    return picked;
  };
  install();
  const std::string importFolder = config_.sharableRoot + "/import";
  EXPECT_TRUE(booleanBound(methods::kImportFile, {importFolder}));
  // get() blocks until the chooser has run. Had it run on the calling thread, inside the import
  // call, the ids would be equal and the check would fail instead of hanging.
  EXPECT_NE(chooserThread.get_future().get(), std::this_thread::get_id());
  // The pick is posted once the chooser returns; frames deliver it.
  for (int frame = 0; frame < 600 && imports_.empty(); ++frame) {
    engine_.step();
    // A short pause gives the other thread time to post its pick. 600 rounds of 5 ms allow about
    // three seconds before the test gives up.
    if (imports_.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  ASSERT_EQ(imports_.size(), 1u);
  EXPECT_EQ(imports_[0].first, importFolder + "/Birds.xml");
  EXPECT_EQ(readWhole(importFolder + "/Birds.xml"), "<birds/>");
}

TEST_F(DesktopHostTest, ImportWithNothingToPickAnswersFalseAndNeverCallsTheNative) {
  install();
  // With neither a file nor a chooser configured, the answer is false at once, because no import
  // can follow.
  EXPECT_FALSE(booleanBound(methods::kImportFile, {config_.sharableRoot + "/import"}));
  config_.importFile = root_ + "gone.xml";
  install();
  // Here a file is configured but doesn't exist. The request is accepted, the copy fails, and the
  // native stays silent, so a caller must not count on true being followed by a callback.
  EXPECT_TRUE(booleanBound(methods::kImportFile, {config_.sharableRoot + "/import"}));
  engine_.step();
  EXPECT_TRUE(imports_.empty());
}

TEST_F(DesktopHostTest, ActivityIsAnnouncedThroughTheNatives) {
  std::vector<std::string> events;
  hostStub_.natives().cppAndroidActivityStart = [&](Activity a) {
    events.push_back("start " + std::to_string(a.id));
  };
  hostStub_.natives().cppAndroidActivityStop = [&] { events.push_back("stop"); };
  hostStub_.natives().cppAndroidActivityResume = [&](Activity a) {
    events.push_back("resume " + std::to_string(a.id));
  };
  announceActivityStart();
  announceActivityStop();
  announceActivityResume();
  EXPECT_EQ(events, (std::vector<std::string>{"start 1", "stop", "resume 1"}));
  EXPECT_EQ(HostRegistry::get().activity(), kDesktopActivity);
}

TEST(DesktopHostConfigTest, SettingsFileThenEnvironment) {
  const std::string folder = stage::harness::makeTempDirectory("hostconfig");
  // Besides plain settings the text holds lines to be passed over: a comment, an unknown key, a
  // relative path where an absolute one is needed, and a key with no '='. None of them makes the
  // read fail or undoes "online = yes". The remark after the refuse list has to be cut off before
  // the names are read.
  writeWhole(folder + "host.conf",
             "# desktop host\n"
             "online = yes\n"
             "refuse = record, write   # no microphone here\n"
             "ask = read\n"
             "import_file = /data/lists/animals.xml\n"
             "sharable_root = /data/shared/\n"
             "colour = blue\n"
             "external_root = relative/path\n"
             "online\n");
  DesktopHostConfig config;
  ASSERT_TRUE(config.readSettingsFile(folder + "host.conf"));
  EXPECT_TRUE(config.online);
  EXPECT_EQ(config.refusedPermissions,
            (std::set<int>{kPermissionRecordAudio, kPermissionWriteFiles}));
  EXPECT_EQ(config.askedPermissions, std::set<int>{kPermissionReadFiles});
  EXPECT_EQ(config.importFile, "/data/lists/animals.xml");
  // The trailing slash is dropped, so "/export" and the like can be appended without doubling it.
  EXPECT_EQ(config.sharableRoot, "/data/shared");
  EXPECT_TRUE(config.externalRoot.empty());
  // A single setting does report a bad value, unlike a whole file, where such lines are skipped.
  EXPECT_FALSE(config.applySetting("refuse", "camera"));
  EXPECT_FALSE(config.applySetting("online", "maybe"));
  EXPECT_FALSE(config.readSettingsFile(folder + "missing.conf"));
  fs::remove_all(folder);
}

// Points every folder the real set-up reads at a temporary folder, so the
// test never sees the real home.
class ScopedEnvironment {
 public:
  // Notes the old value before changing it. It is copied into a string because setenv may
  // invalidate the pointer from getenv, and nullopt keeps "was not set" apart from "was set but
  // empty".
  void set(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name, value.c_str(), 1);
  }
  void unset(const char* name) {
    const char* old = std::getenv(name);
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    unsetenv(name);
  }
  ~ScopedEnvironment() {
    // Undone newest first, so that a name changed twice ends at its first value: going from 1 to 2
    // to 3 saves 1 and 2, and restoring 2 and then 1 leaves 1. The other way round would leave 2.
    for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
      if (it->second) {
        setenv(it->first.c_str(), it->second->c_str(), 1);
      } else {
        unsetenv(it->first.c_str());
      }
    }
  }

 private:
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST(DesktopHostConfigTest, RealSetUpReadsXdgFoldersAndTheEnvironment) {
  stage::harness::EngineHarness engine;  // the engine's writable folder is the harness's
  const std::string home = stage::harness::makeTempDirectory("hosthome");
  writeWhole(home + "config/talkboard/host.conf", "online = true\nrefuse = read\n");
  // $HOME is literal text in this file, and the reader has to expand it: with HOME at home + "me"
  // it gives me/Docs, to which the host adds its own folder.
  writeWhole(home + "config/user-dirs.dirs", "XDG_DOCUMENTS_DIR=\"$HOME/Docs\"\n");
  {
    // Lives in an inner block so that the real variables are back before the last check and the
    // clean-up.
    ScopedEnvironment environment;
    environment.set("HOME", home + "me");
    environment.set("XDG_CONFIG_HOME", home + "config");
    environment.set("XDG_CACHE_HOME", home + "cache");
    // Were this set in the tester's own session, it could take the place of the value in
    // user-dirs.dirs.
    environment.unset("XDG_DOCUMENTS_DIR");
    environment.unset("TALKBOARD_HOST_CONFIG");
    // Contradicts "online = true" in the settings file on purpose. TALKBOARD_REFUSE is removed
    // below, so there the file's "refuse = read" has to stand.
    environment.set("TALKBOARD_ONLINE", "0");
    environment.set("TALKBOARD_IMPORT_FILE", "/data/animals.xml");
    environment.unset("TALKBOARD_REFUSE");
    environment.unset("DISPLAY");
    environment.unset("WAYLAND_DISPLAY");

    DesktopHostConfig config = DesktopHostConfig::fromEnvironment();
    // The engine's path ends in a slash and userRoot doesn't, so it is added for the comparison.
    EXPECT_EQ(config.userRoot + "/", engine.writablePath());
    EXPECT_EQ(config.sharableRoot, home + "me/Docs/talkboard");
    EXPECT_EQ(config.externalRoot, home + "me");
    EXPECT_EQ(config.temporaryFolder, home + "cache/talkboard");
    EXPECT_EQ(config.settingsFile, home + "config/talkboard/host.conf");
    EXPECT_FALSE(config.online);  // the environment wins over the file
    EXPECT_EQ(config.refusedPermissions, std::set<int>{kPermissionReadFiles});
    EXPECT_EQ(config.importFile, "/data/animals.xml");
    EXPECT_TRUE(config.opener != nullptr);
    EXPECT_TRUE(config.chooser == nullptr);  // no display: the configured file is picked
  }
  // The home folder was only named, never made: reading the configuration must not create folders.
  EXPECT_FALSE(fs::exists(home + "me"));
  fs::remove_all(home);
}

}  // namespace
}  // namespace host::desktoptest
