/*
 * Exercises the audio recorder against a stubbed host, from choosing a word to the saved file. A
 * take runs through updateContext, requestRecord, startRecord and stopRecord, and ends when the
 * host reports through cppDidStopRecord; after that report the temporary file has become the
 * user's file or been dropped. The fixture plays the host's part: its kRecord answer writes the
 * temporary file, and its listeners collect the posted events in `posted`. Tests then compare
 * files on disk, host calls and events. The recorder is a singleton, so the fixture resets it
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "App/AppMapper.h"
#include "Kestrova/Audio/VQAudioRecordHelper.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Host/VQNatives.h"
#include "Model/TTSModel.h"
#include "StartupFixture.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/events/EventDispatcher.h"
#include "platform/host/registry/HostMethods.h"

namespace {

namespace m = host::methods;

// A host whose recorder writes `recording` into its temporary folder when it
// starts, as the phone's recorder does.
class RecorderTest : public StartupTest {
 protected:
  // The singletons are reset before the stub answers are set, so no state from an earlier test
  // reaches the recorder. Permission is granted here; tests that need it refused call
  // setOkToRecord again.
  RecorderTest() {
    VQAudioRecordHelper::resetForTesting();
    VQSound::resetForTesting();
    TTSModel::resetForTesting();
    installVQNatives();
    VQSystemContext::getInstance()->setActivity(hostStub.startActivity());
    VQDevice::getInstance()->prepareVersion();
    AppMapper::setOkToRecord(1);
    hostTmpFolder = userRoot() + "cache";
    std::filesystem::create_directories(hostTmpFolder);
    hostStub.answer(m::kTmpSoundPath, [this](const host::HostArgs&) { return host::HostValue(hostTmpFolder); });
    // The file appears at start, not at stop, so a stop report can follow at once and find a take
    // to save.
    hostStub.answer(m::kRecord, [this](const host::HostArgs&) {
      writeFile(hostTmpFolder + "/tmpSound.3gp", recording);
      return host::HostValue(true);
    });
    hostStub.answer(m::kStopRecord, host::HostValue(true));
    auto* events = stage::Director::getInstance()->getEventDispatcher();
    // Both events land in one list, so a test checks their order and number as well as their
    // names.
    for (const char* name : {VQAudioRecordHelper::kRecordStopEvent, VQAudioRecordHelper::kRecordHardStopEvent}) {
      events->addCustomEventListener(name, [this, name](stage::EventCustom*) { posted.push_back(name); });
    }
  }
  // Runs before the base destructor, while the engine and the stub host still exist.
  ~RecorderTest() override {
    VQAudioRecordHelper::resetForTesting();
    VQSound::resetForTesting();
    TTSModel::resetForTesting();
  }
  static VQAudioRecordHelper* recorder() { return VQAudioRecordHelper::getInstance(); }
  size_t hostCalls(const host::HostMethodId& id) const { return hostStub.callsTo(id).size(); }
  // One whole recording: armed, started, stopped, reported by the host.
  void recordOnce(bool forDescription) {
    // A failed ASSERT leaves this helper but not the calling test, which then goes on to its own
    // checks.
    ASSERT_TRUE(recorder()->requestRecord(forDescription));
    recorder()->startRecord();
    recorder()->stopRecord();
    hostStub.deliver(&host::Natives::cppDidStopRecord);
  }

  std::string hostTmpFolder;
  std::string recording = "recorded voice";
  std::vector<std::string> posted;
};

const std::string kStop = VQAudioRecordHelper::kRecordStopEvent;
const std::string kHardStop = VQAudioRecordHelper::kRecordHardStopEvent;

TEST_F(RecorderTest, AWordsFilesFollowTheOneNamingRule) {
  recorder()->updateContext("École");
  // É is lowered to é, then spelled __eacute__, which gives __eacute__cole; a description puts
  // .user before the extension.
  EXPECT_EQ(recorder()->getBundleSound(), "element/__eacute__cole.3gp");
  EXPECT_EQ(recorder()->getUserFile(), userRoot() + "__eacute__cole.3gp");
  EXPECT_EQ(recorder()->getDescriptionFile(), userRoot() + "__eacute__cole.user.3gp");
  EXPECT_FALSE(recorder()->hasUserFile);
  EXPECT_FALSE(recorder()->hasBundleFile);
  EXPECT_FALSE(recorder()->hasDescriptionFile);
}

TEST_F(RecorderTest, ARecordingIsSavedPlayedAndAnnounced) {
  recorder()->updateContext("Apple");
  recordOnce(false);
  EXPECT_EQ(hostCalls(m::kRecord), 1u);
  EXPECT_EQ(readFile(userRoot() + "apple.3gp"), recording);
  EXPECT_FALSE(exists(hostTmpFolder + "/tmpSound.3gp"));
  EXPECT_EQ(posted, std::vector<std::string>{kStop});
  EXPECT_TRUE(recorder()->hasUserFile);
  EXPECT_TRUE(recorder()->isIdle());
  EXPECT_TRUE(recorder()->isContextReady());
  EXPECT_FALSE(recorder()->isRecording());

  hostStub.clearCalls();
  recorder()->playContextUserFile();
  const auto plays = hostStub.callsTo(m::kPlaySound);
  ASSERT_EQ(plays.size(), 1u);
  EXPECT_EQ(host::asText(plays[0].args[1]), userRoot() + "apple.3gp");
}

TEST_F(RecorderTest, ADescriptionReplacesOnlyTheDescription) {
  addUserFile("apple.3gp", "word");
  addUserFile("apple.user.3gp", "old description");
  recorder()->updateContext("apple");
  // The flag given when arming picks the target: true writes apple.user.3gp and leaves apple.3gp
  // as it was.
  recordOnce(true);
  EXPECT_EQ(readFile(userRoot() + "apple.user.3gp"), recording);
  EXPECT_EQ(readFile(userRoot() + "apple.3gp"), "word");
  EXPECT_TRUE(recorder()->hasDescriptionFile);
}

TEST_F(RecorderTest, ASecondRequestWhileArmedIsRefusedAndStopsTheHost) {
  recorder()->updateContext("apple");
  EXPECT_TRUE(recorder()->requestRecord(false));
  // A repeated request does not re-arm: it returns false, posts the hard stop and sends one
  // stopRecord, although startRecord was not called.
  EXPECT_FALSE(recorder()->requestRecord(false));
  EXPECT_EQ(posted, std::vector<std::string>{kHardStop});
  EXPECT_EQ(hostCalls(m::kStopRecord), 1u);
}

TEST_F(RecorderTest, ARequestWhileRecordingIsRefused) {
  recorder()->updateContext("apple");
  EXPECT_TRUE(recorder()->requestRecord(false));
  recorder()->startRecord();
  EXPECT_FALSE(recorder()->requestRecord(false));
  EXPECT_EQ(posted, std::vector<std::string>{kHardStop});
}

TEST_F(RecorderTest, AFreshContextStartsRecordingWithoutARequest) {
  recorder()->updateContext("apple");
  // updateContext alone leaves the recorder ready to start, so requestRecord is not a required
  // step before startRecord.
  recorder()->startRecord();
  EXPECT_EQ(hostCalls(m::kRecord), 1u);
  EXPECT_TRUE(recorder()->isRecording());
  // The same button again stops it.
  recorder()->startRecord();
  EXPECT_EQ(hostCalls(m::kStopRecord), 1u);
  EXPECT_FALSE(recorder()->isRecording());
}

TEST_F(RecorderTest, TheUsersRecordingHidesTheAppsSoundUntilItIsDeleted) {
  addResource("base/element/apple.3gp");
  addUserFile("apple.3gp");
  recorder()->updateContext("apple");
  EXPECT_TRUE(recorder()->hasUserFile);
  EXPECT_FALSE(recorder()->hasBundleFile);
  // The app's sound exists on disk, yet nothing plays: hasBundleFile stays false while a user file
  // covers it.
  recorder()->playContextBundleFile();
  EXPECT_EQ(hostCalls(m::kPlaySound), 0u);

  // Deleting refreshes both flags by itself, with no new updateContext, so the app's sound becomes
  // playable at once.
  recorder()->removeUserBaseFile();
  EXPECT_EQ(posted, std::vector<std::string>{kHardStop});
  EXPECT_FALSE(exists(userRoot() + "apple.3gp"));
  EXPECT_FALSE(recorder()->hasUserFile);
  EXPECT_TRUE(recorder()->hasBundleFile);
  recorder()->playContextBundleFile();
  const auto plays = hostStub.callsTo(m::kPlaySound);
  ASSERT_EQ(plays.size(), 1u);
  // App sounds reach the host relative to the resource root, while user files keep the whole path
  // from userRoot().
  EXPECT_EQ(host::asText(plays[0].args[1]), "base/element/apple.3gp");

  // Nothing left to delete: nothing posted.
  recorder()->removeUserBaseFile();
  recorder()->removeDescriptionFile();
  EXPECT_EQ(posted.size(), 1u);
}

TEST_F(RecorderTest, NothingIsRecordedWithoutThePermission) {
  // The value 1 grants recording; -1, 0 and 2 must each count as a refusal, so a plain non-zero
  // test would not do.
  for (int answer : {-1, 0, 2}) {
    SCOPED_TRACE(answer);
    AppMapper::setOkToRecord(answer);
    recorder()->updateContext("apple");
    EXPECT_FALSE(recorder()->requestRecord(false));
    recorder()->startRecord();
    recorder()->stopRecord();
    recorder()->forceToStop();
    hostStub.deliver(&host::Natives::cppDidStopRecord);
  }
  // Stopping needs no permission; recording does.
  EXPECT_EQ(hostCalls(m::kRecord), 0u);
  // A refusal for lack of permission is silent, unlike one caused by a take in progress, which
  // posts the hard stop.
  EXPECT_TRUE(posted.empty());
  EXPECT_FALSE(exists(userRoot() + "apple.3gp"));
}

// ---- Faults mended: a lost microphone, a lost recording, a stale flag ----

TEST_F(RecorderTest, LeavingTheScreenWhileRecordingStopsTheHostRecorder) {
  recorder()->updateContext("apple");
  // With no take running, forceToStop sends pauseMusic but no stopRecord.
  recorder()->forceToStop();
  EXPECT_EQ(hostCalls(m::kStopRecord), 0u);
  EXPECT_EQ(hostCalls(m::kPauseMusic), 1u);

  ASSERT_TRUE(recorder()->requestRecord(false));
  recorder()->startRecord();
  recorder()->forceToStop();
  EXPECT_EQ(hostCalls(m::kStopRecord), 1u);
  EXPECT_FALSE(recorder()->isRecording());
  EXPECT_TRUE(recorder()->isIdle());
}

TEST_F(RecorderTest, AMissingOrEmptyRecordingNeverReplacesTheOldOne) {
  // This answer replaces the fixture's, so the host reports success without leaving a file.
  hostStub.answer(m::kRecord, host::HostValue(true));  // writes nothing
  struct Case {
    const char* name;
    bool writeEmptyFile;
  };
  for (const Case& c : {Case{"missing", false}, Case{"empty", true}}) {
    SCOPED_TRACE(c.name);
    // `posted` spans both passes and is emptied here; `logs` is not, which is why the count after
    // the loop is 2, one per case.
    posted.clear();
    addUserFile("apple.3gp", "my voice");
    recorder()->updateContext("apple");
    ASSERT_TRUE(recorder()->requestRecord(false));
    recorder()->startRecord();
    if (c.writeEmptyFile) writeFile(hostTmpFolder + "/tmpSound.3gp", "");
    hostStub.deliver(&host::Natives::cppDidStopRecord);
    EXPECT_EQ(readFile(userRoot() + "apple.3gp"), "my voice");
    EXPECT_EQ(posted, std::vector<std::string>{kHardStop});
    EXPECT_TRUE(recorder()->isIdle());
  }
  EXPECT_EQ(logsContaining("saveRecord _tmpSoundFilePath is not here"), 2);
}

TEST_F(RecorderTest, ANewContextIsNeverADescription) {
  recorder()->updateContext("apple");
  ASSERT_TRUE(recorder()->requestRecord(true));
  EXPECT_TRUE(recorder()->isForDescription());
  // Changing the word drops the description mode armed for apple, so the next take becomes pear's
  // own sound.
  recorder()->updateContext("pear");
  EXPECT_FALSE(recorder()->isForDescription());
  recorder()->startRecord();
  hostStub.deliver(&host::Natives::cppDidStopRecord);
  EXPECT_TRUE(exists(userRoot() + "pear.3gp"));
  EXPECT_FALSE(exists(userRoot() + "pear.user.3gp"));
}

TEST_F(RecorderTest, TheTemporaryFolderIsAskedOfTheHostWhenUsed) {
  // With the answer forgotten, a path fetched and kept during updateContext would be useless; the
  // later answer has to be picked up once the take is under way.
  hostStub.forget(m::kTmpSoundPath);
  recorder()->updateContext("apple");  // built before the host knows its folder
  hostTmpFolder = userRoot() + "later";
  std::filesystem::create_directories(hostTmpFolder);
  hostStub.answer(m::kTmpSoundPath, [this](const host::HostArgs&) { return host::HostValue(hostTmpFolder); });
  recordOnce(false);
  EXPECT_EQ(readFile(userRoot() + "apple.3gp"), recording);
  EXPECT_EQ(posted, std::vector<std::string>{kStop});
}

TEST_F(RecorderTest, AStaleTemporaryFileIsClearedWhenARecordingIsArmed) {
  const std::string stale = writeFile(hostTmpFolder + "/tmpSound.3gp", "old take");
  recorder()->updateContext("apple");
  // Arming deletes the old file; otherwise a take that wrote nothing would find "old take" and
  // save it as new.
  ASSERT_TRUE(recorder()->requestRecord(false));
  EXPECT_FALSE(exists(stale));
}

TEST_F(RecorderTest, LeavingTheScreenMidTakeDiscardsTheTake) {
  addUserFile("apple.3gp", "my voice");
  recorder()->updateContext("apple");
  ASSERT_TRUE(recorder()->requestRecord(false));
  recorder()->startRecord();
  // Leaving marks the take as unwanted: the report that follows saves nothing, posts nothing and
  // removes the temporary file.
  recorder()->forceToStop();
  EXPECT_EQ(hostCalls(m::kStopRecord), 1u);
  hostStub.deliver(&host::Natives::cppDidStopRecord);  // the host's late report
  EXPECT_EQ(readFile(userRoot() + "apple.3gp"), "my voice");
  EXPECT_TRUE(posted.empty());
  EXPECT_FALSE(exists(hostTmpFolder + "/tmpSound.3gp"));

  // The next screen's take is saved as usual.
  recorder()->updateContext("apple");
  recordOnce(false);
  EXPECT_EQ(readFile(userRoot() + "apple.3gp"), recording);
  EXPECT_EQ(posted, std::vector<std::string>{kStop});
}

TEST_F(RecorderTest, ATakeStopsEvenWhenThePermissionWasTakenBack) {
  struct Case {
    const char* how;
    void (VQAudioRecordHelper::*stop)();
  };
  for (const Case& c : {Case{"stop button", &VQAudioRecordHelper::stopRecord},
                        Case{"screen left", &VQAudioRecordHelper::forceToStop}}) {
    SCOPED_TRACE(c.how);
    AppMapper::setOkToRecord(1);
    // Clearing on each pass keeps the stop count at 1 rather than adding up over the two cases.
    hostStub.clearCalls();
    recorder()->updateContext("pear");
    ASSERT_TRUE(recorder()->requestRecord(false));
    recorder()->startRecord();
    AppMapper::setOkToRecord(0);  // refused in the system settings meanwhile
    (recorder()->*c.stop)();
    EXPECT_EQ(hostCalls(m::kStopRecord), 1u);
    EXPECT_FALSE(recorder()->isRecording());
    hostStub.deliver(&host::Natives::cppDidStopRecord);
    EXPECT_TRUE(recorder()->isIdle());
    EXPECT_TRUE(recorder()->isContextReady());
    EXPECT_FALSE(exists(userRoot() + "pear.3gp"));  // saving still needs it
  }
}

TEST_F(RecorderTest, WithoutAHostTemporaryFolderNothingIsRecorded) {
  hostStub.answer(m::kTmpSoundPath, host::HostValue(std::string()));
  recorder()->updateContext("apple");
  // No folder gives an empty path rather than "/tmpSound.3gp", which would point at the root of
  // the disk.
  EXPECT_EQ(recorder()->getTemporaryPath(), "");
  EXPECT_FALSE(recorder()->requestRecord(false));
  recorder()->startRecord();  // a fresh context would start the host
  recorder()->startRecordingNow();
  EXPECT_EQ(hostCalls(m::kRecord), 0u);
  EXPECT_FALSE(recorder()->isRecording());
  // One hard stop each from requestRecord, startRecord and startRecordingNow.
  EXPECT_EQ(posted, (std::vector<std::string>{kHardStop, kHardStop, kHardStop}));
}

}  // namespace
