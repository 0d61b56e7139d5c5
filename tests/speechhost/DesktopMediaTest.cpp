/*
 * Tests the media methods by calling them through the host registry and collecting the reports
 * that come back through the natives table. Work done by the output or a method queues its
 * reports, and an engine step delivers them on the engine's thread. Each test therefore makes its
 * calls, moves the output or the clock if needed, steps once and compares the list of events.
 */
#include "platform/host/desktop/audio/DesktopMedia.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <thread>
#include <vector>

#include "platform/host/registry/Natives.h"
#include "platform/host/testing/RecordingHost.h"
#include "platform/testing/EngineHarness.h"

namespace host {
namespace {

using namespace methods;

// The media methods as the core reaches them: through the registry, with
// the reports arriving as natives on the engine's thread.
class DesktopMediaTest : public ::testing::Test {
 protected:
  // Sets up the host's answers and the natives before the media object is made. The user folder
  // and the folder for recordings are both the harness's writable folder, so the files can be
  // checked there.
  DesktopMediaTest() {
    hostStub_.answer(kUserDirectory, HostValue(engine_.writablePath()));
    hostStub_.answer(kTmpSoundPath, HostValue(engine_.writablePath()));
    hostStub_.startActivity();
    Natives table;
    // Copied into the callback so that each location report can be checked against the thread that
    // built the fixture.
    const auto engineThread = std::this_thread::get_id();
    table.cppWillSpeakAtLocation = [this, engineThread](int location) {
      EXPECT_EQ(std::this_thread::get_id(), engineThread);
      events_.push_back("location " + std::to_string(location));
    };
    table.cppDidFinishSpeaking = [this](int) { events_.push_back("finished"); };
    table.cppUpdateLoadingIndicator = [this](const std::string&) { events_.push_back("progress"); };
    table.cppAssetsCopyDone = [this](int ok) { events_.push_back("copied " + std::to_string(ok)); };
    table.cppDidStopRecord = [this]() { events_.push_back("record stopped"); };
    installNatives(table);
    DesktopMedia::Options options;
    options.mode = AudioOutput::Mode::Manual;
    options.useMicrophone = false;
    media_ = std::make_unique<DesktopMedia>(HostRegistry::get(), options);
  }

  // An empty answer means that the registry had no result for the method. It fails the test here,
  // and a default value lets the comparison in the caller go on.
  HostValue call(const HostMethodId& id, HostArgs args) {
    const auto answer = HostRegistry::get().call(id, args);
    EXPECT_TRUE(answer.has_value());
    return answer.value_or(HostValue());
  }

  stage::harness::EngineHarness engine_;
  testing::RecordingHost hostStub_;
  std::unique_ptr<DesktopMedia> media_;
  std::vector<std::string> events_;
  const Activity activity_{1};
};

TEST_F(DesktopMediaTest, SpeechReportsArriveOnTheNextFrame) {
  EXPECT_EQ(call(kCreateTTSPlayer, {activity_}), HostValue(true));
  call(kSetSpeakerName, {activity_, std::string("Tracy")});
  call(kSetVoiceRate, {activity_, 135.0});
  call(kStartSpeakingText, {activity_, std::string("\\VCT=100.00\\ \\RmS=0\\ cat dog")});
  // Plays well past the end of the two words, so all the reports are waiting before the first
  // step.
  media_->output().advance(10.0);
  EXPECT_TRUE(events_.empty());  // queued for the engine's thread
  engine_.step();
  // Locations count from the start of the full text, tags included: the two tags and their spaces
  // take positions 0 to 20, so "cat" is at 21 and "dog" at 25.
  EXPECT_EQ(events_, (std::vector<std::string>{"location 21", "location 25", "finished"}));
}

TEST_F(DesktopMediaTest, StoppingEndsTheUtterance) {
  call(kStartSpeakingText, {activity_, std::string("a long sentence to be cut short")});
  EXPECT_EQ(call(kGetState, {activity_}), HostValue(std::string("speaking")));
  call(kStopSpeaking, {activity_});
  engine_.step();
  // The output was not advanced, so no word was reached. Stopping still has to report the end, and
  // just once.
  EXPECT_EQ(events_, (std::vector<std::string>{"finished"}));
}

TEST_F(DesktopMediaTest, VoiceCopyReportsProgressThenTheEnd) {
  call(kStartVoiceCopy, {activity_});
  engine_.step();
  ASSERT_FALSE(events_.empty());
  // The number of progress reports is left open. What matters is that one comes first and the
  // successful end comes last.
  EXPECT_EQ(events_.front(), "progress");
  EXPECT_EQ(events_.back(), "copied 1");
  EXPECT_TRUE(std::filesystem::is_directory(engine_.writablePath() + "tts/voice/160"));
}

TEST_F(DesktopMediaTest, AudioAnswersAndRecording) {
  EXPECT_EQ(call(kPlaySound, {activity_, std::string("base/missing.3gp"), 1.0, false, false}),
            HostValue(false));
  EXPECT_EQ(call(kDurationForFile, {activity_, std::string("base/missing.3gp"), false}),
            HostValue(int64_t{0}));
  EXPECT_EQ(call(kRecord, {activity_}), HostValue(true));
  engine_.clock().advance(0.5);  // silent recording: it lasts what the clock says
  call(kStopRecord, {activity_});
  engine_.step();
  EXPECT_EQ(events_, (std::vector<std::string>{"record stopped"}));
  // The recording is found under the name tmpSound.3gp in the folder given by the host, and its
  // length is the 0.5 s by which the clock moved.
  EXPECT_EQ(call(kDurationForFile, {activity_, engine_.writablePath() + "tmpSound.3gp", true}),
            HostValue(int64_t{500}));
}

TEST_F(DesktopMediaTest, MethodsLeaveWithTheMedia) {
  // The methods are tied to the life of the media object: destroying it takes them out of the
  // shared registry, so no later call can reach an object that is gone.
  media_.reset();
  EXPECT_FALSE(HostRegistry::get().hasMethod(kStartSpeakingText));
  EXPECT_FALSE(HostRegistry::get().hasMethod(kPlaySound));
}

}  // namespace
}  // namespace host
