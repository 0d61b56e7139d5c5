/*
 * Checks VQSound by the host calls it makes, since the stub plays nothing. Background music has a
 * state: a started track can be paused, resumed or stopped, and pausing when nothing plays or
 * resuming what already plays sends nothing. The music setting in TTSModel gates starting and
 * resuming. Long sounds, user recordings and pool effects leave that state alone and go straight
 * to the host.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kestrova/Audio/VQSound.h"
#include "Model/TTSModel.h"
#include "StartupFixture.h"
#include "platform/host/registry/HostMethods.h"

namespace {

namespace m = host::methods;

class SoundTest : public StartupTest {
 protected:
  SoundTest() {
    VQSound::resetForTesting();
    TTSModel::resetForTesting();
    VQSystemContext::getInstance()->setActivity(hostStub.startActivity());
    setMusicSetting(true);
    // Drops calls made while setting up, so each test sees just its own.
    hostStub.clearCalls();
  }
  ~SoundTest() override {
    VQSound::resetForTesting();
    TTSModel::resetForTesting();
  }
  static void setMusicSetting(bool on) { TTSModel::getInstance()->setBackgroundAudio(on); }
  static VQSound* sound() { return VQSound::getInstance(); }
  // "method(arg1, arg2, ...)" of every host call, without the activity.
  std::vector<std::string> calls() const {
    std::vector<std::string> out;
    for (const auto& call : hostStub.calls()) {
      std::string text = call.methodName + "(";
      // Argument 0, the activity, is skipped by starting at 1: {activity, "a", 0.5} becomes
      // method("a", 0.5).
      for (size_t i = 1; i < call.args.size(); ++i) {
        text += (i > 1 ? ", " : "") + host::describe(call.args[i]);
      }
      out.push_back(text + ")");
    }
    return out;
  }
  using Calls = std::vector<std::string>;
};

TEST_F(SoundTest, StartingTheSameTrackTwiceRestartsIt) {
  sound()->preloadAndPlayBackgroundMusic("birds-loop2", 0.6f);
  sound()->preloadAndPlayBackgroundMusic("birds-loop2", 0.6f);
  // The last argument is true for music and false for the sounds played through playLong.
  const std::string play = "playSound(\"base/background/birds-loop2.3gp\", 0.6, false, true)";
  EXPECT_EQ(calls(), (Calls{play, "stopMusic()", play}));
  EXPECT_TRUE(sound()->isPlaying());
}

TEST_F(SoundTest, AnotherTrackWhileMusicPlaysIsStartedWithoutAStop) {
  sound()->preloadAndPlayBackgroundMusic("birds-loop2", 0.6f);
  // No stopMusic comes between, in contrast to a repeat of the same track.
  sound()->preloadAndPlayBackgroundMusic("rain", 0.5f);
  EXPECT_EQ(calls(), (Calls{"playSound(\"base/background/birds-loop2.3gp\", 0.6, false, true)",
                            "playSound(\"base/background/rain.3gp\", 0.5, false, true)"}));
  EXPECT_EQ(sound()->getTrackPath(), "base/background/rain.3gp");
}

TEST_F(SoundTest, WithTheSettingOffNoMusicStartsOrResumes) {
  sound()->preloadAndPlayBackgroundMusic("birds-loop2", 0.6f);
  // Pausing first gives resume a track to act on, so its silence is due to the setting and not to
  // an empty state.
  sound()->pauseBackgroundMusic();
  hostStub.clearCalls();
  setMusicSetting(false);
  sound()->preloadAndPlayBackgroundMusic("birds-loop2", 0.6f);
  sound()->resumeBackgroundMusic();
  EXPECT_TRUE(calls().empty());
  EXPECT_FALSE(sound()->isPlaying());
}

TEST_F(SoundTest, PauseAndStopWhileIdleLeaveTheHostAlone) {
  sound()->pauseBackgroundMusic();
  sound()->stopBackground();
  sound()->stopAllSounds();
  EXPECT_TRUE(calls().empty());
}

TEST_F(SoundTest, ResumeBeforeAnyStartDoesNothing) {
  sound()->resumeBackgroundMusic();
  EXPECT_TRUE(calls().empty());
  EXPECT_FALSE(sound()->isPlaying());
}

TEST_F(SoundTest, PauseThenResumeReplaysTheLastTrack) {
  sound()->preloadAndPlayBackgroundMusic("birds-loop2", 0.6f);
  sound()->pauseBackgroundMusic();
  sound()->pauseBackgroundMusic();  // already paused: nothing more
  sound()->resumeBackgroundMusic();
  sound()->resumeBackgroundMusic();  // already playing: nothing more
  sound()->stopAllSounds();
  // Resuming sends resumeMusic, not a second playSound with the path and volume.
  EXPECT_EQ(calls(), (Calls{"playSound(\"base/background/birds-loop2.3gp\", 0.6, false, true)",
                            "pauseMusic()", "resumeMusic()", "stopMusic()"}));
  // The track stays recorded across a stop for a later resume.
  EXPECT_EQ(sound()->getTrackName(), "birds-loop2");
}

TEST_F(SoundTest, AnEmptyTrackNameIsLoggedAndIgnored) {
  sound()->preloadAndPlayBackgroundMusic("", 0.6f);
  EXPECT_TRUE(calls().empty());
  EXPECT_EQ(logsContaining("Error: name is empty"), 1);
}

TEST_F(SoundTest, LongSoundsEffectsAndRecordingsPlayAsSounds) {
  VQDevice::getInstance()->prepareVersion();
  hostStub.clearCalls();
  const std::string recording = userRoot() + "dog.3gp";
  // A name without an extension gets .3gp, and one that has it keeps it; app sounds gain the base/
  // prefix while the user's path is passed unchanged. The third argument is true here and false
  // below, yet both give the same two flags to the host.
  sound()->playLong("sound/chimes_word", 0.8f, true, false);
  sound()->playLong("element/cat.3gp", 0.6f, false, false);
  sound()->playLong(recording, 1.f, false, false);
  sound()->playUser3gp(recording, 1.f);
  sound()->playEffect("recordbeeplong", 0.1f, 1.f);
  sound()->preloadEffect("recordbeeplong");
  const std::string quoted = "\"" + recording + "\"";
  EXPECT_EQ(calls(), (Calls{"playSound(\"base/sound/chimes_word.3gp\", 0.8, false, false)",
                            "playSound(\"base/element/cat.3gp\", 0.6, false, false)",
                            "playSound(" + quoted + ", 1, false, false)",
                            "playSound(" + quoted + ", 1, false, false)",
                            "playPool(\"base/pool/recordbeeplong.3gp\", \"recordbeeplong\", 0.1, 1)",
                            "loadPoolSound(\"base/pool/recordbeeplong.3gp\", \"recordbeeplong\")"}));
  // isPlaying tells of background music alone, so these sounds leave it false.
  EXPECT_FALSE(sound()->isPlaying());
}

TEST(SoundFilesTest, TheAppShipsTheSoundsItNames) {
  for (const std::string& path : {std::string("base/background/birds-loop2.3gp"),
                                  VQSound::effectFile("recordbeeplong")}) {
    SCOPED_TRACE(path);
    // file_size throws when the file is missing, which GoogleTest reports as a failure; the
    // 1000-byte floor also catches an empty or stub file.
    const std::string full = std::string(TB_RESOURCES_DIR) + "/" + path;
    EXPECT_GT(std::filesystem::file_size(full), 1000u);
  }
}

}  // namespace
