/*
 * Plays the host's part in starting the app and checks what the user and the host would notice:
 * the splash scene, the engine settings, the permission question, the redraw on a new window size
 * and the music after a pause. start() runs the launch in the order a window would and leaves the
 * splash as the running scene. From there the tests move the engine's clock or send notifications,
 * then read the scene or the calls recorded by the stub host. The model and the sound are reset
 * around each test, since they outlive a launch.
 */
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "App/AppConstants.h"
#include "App/AppLauncher.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Model/TTSModel.h"
#include "Screens/LoadingLayer.h"
#include "Screens/SplashLayer.h"
#include "StartupFixture.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/Random.h"
#include "platform/host/registry/HostMethods.h"

namespace {

namespace m = host::methods;

// The host's side of a start, as the desktop window runs it.
class LaunchTest : public StartupTest {
 protected:
  LaunchTest() {
    TTSModel::resetForTesting();
    VQSound::resetForTesting();
    useAppResources();
  }
  ~LaunchTest() override {
    TTSModel::resetForTesting();
    VQSound::resetForTesting();
  }
  AppLauncher* start(const std::string& packageName) {
    // The answer has to be in place before the launch asks for the package name.
    hostStub.answer(m::kPackageName, host::HostValue(packageName));
    AppLauncher* app = AppLauncher::appInit();
    hostStub.startActivity();
    app->initGLContextAttrs();
    // This must be an EXPECT, since a fatal ASSERT can't be used in a function that returns a
    // value.
    EXPECT_TRUE(app->applicationDidFinishLaunching());
    return app;
  }
  static SplashLayer* splash() {
    stage::Scene* scene = stage::Director::getInstance()->getRunningScene();
    // Gives null when no scene is running or the running one has no splash, so callers can check
    // for it.
    return scene ? scene->getChildByTag<SplashLayer*>(SplashLayer::kSceneTag) : nullptr;
  }
};

TEST_F(LaunchTest, TheLaunchSceneShowsWhateverThePackageName) {
  struct Case {
    const char* packageName;
    int warnings;
  };
  // A different package name costs one warning in the log and nothing else: the same scene must
  // come up in both rounds.
  for (const Case& c : {Case{"com.kestrova.talkboard", 0}, Case{"org.example.other", 1}}) {
    SCOPED_TRACE(c.packageName);
    // The count below is per launch, so lines from the round before must go.
    logs.clear();
    start(c.packageName);
    EXPECT_EQ(logsContaining("Warning! Issue with package name com.kestrova.talkboard"), c.warnings);
    ASSERT_NE(splash(), nullptr);
    EXPECT_TRUE(splash()->isRunning());
    EXPECT_NE(splash()->getChildByTag(SplashLayer::kBackgroundTag), nullptr);
    EXPECT_NE(splash()->getChildByTag(SplashLayer::kSplashPictureTag), nullptr);
    EXPECT_EQ(logsContaining("not found"), 0);
  }
}

TEST_F(LaunchTest, TheLaunchSetsUpTheEngineTheScreenAndTheModel) {
  AppLauncher* app = start("com.kestrova.talkboard");
  EXPECT_EQ(AppLauncher::getInstance(), app);
  const GLContextAttrs& attrs = AppLauncher::getGLContextAttrs();
  // The values are red, green, blue, alpha, depth and stencil bits, then the number of samples.
  EXPECT_EQ((std::vector<int>{attrs.redBits, attrs.greenBits, attrs.blueBits, attrs.alphaBits,
                              attrs.depthBits, attrs.stencilBits, attrs.multisamplingCount}),
            (std::vector<int>{8, 8, 8, 8, 24, 8, 0}));
  EXPECT_NEAR(stage::Director::getInstance()->getAnimationInterval(), 1.0 / 60.0, 1e-6);
  EXPECT_EQ(VQDevice::getInstance()->getWinSize(), stage::Size(1024, 768));
  EXPECT_EQ(VQDevice::getInstance()->getUserRoot(), userRoot());
  EXPECT_FALSE(VQDevice::getInstance()->getVersion().empty());
  EXPECT_TRUE(TTSModel::getInstance()->getInitAllDone());
  // The splash itself listens, which is how the notifications sent in a later test reach it.
  EXPECT_EQ(VQSingleton<VQNotification>::getInstance()->getNotificationListener(), splash());
  EXPECT_FLOAT_EQ(splash()->getSplashDelay(), 2.0f);
}

TEST_F(LaunchTest, EachLaunchSeedsTheRandomSourceFromTheClock) {
  // The first draw after a launch at each of these clock readings.
  auto firstDrawAt = [&](int64_t epoch, double monotonic) {
    engine.clock().setEpoch(epoch);
    engine.clock().setMonotonic(monotonic);
    // A known seed goes in first. If the launch did not seed the source again, the draw would
    // equal the first output of a generator seeded with 1234, which is the value in fixed.
    stage::Random::get().seed(1234);
    start("com.kestrova.talkboard");
    // The first call returns the generator and the second one draws from it.
    return stage::Random::get().engine()();
  };
  const uint64_t fixed = std::mt19937_64(1234)();
  const uint64_t first = firstDrawAt(1767225600, 5.0);
  EXPECT_NE(first, fixed);
  // The same two readings give the same draw, so nothing else goes into the seed. Moving either
  // clock alone, by one second or by a quarter, changes it.
  EXPECT_EQ(firstDrawAt(1767225600, 5.0), first);
  EXPECT_NE(firstDrawAt(1767225601, 5.0), first);
  EXPECT_NE(firstDrawAt(1767225600, 5.25), first);
}

TEST_F(LaunchTest, TheSplashWaitsTwoSecondsBeforeAskingForStorage) {
  start("com.kestrova.talkboard");
  // The delay is 2 seconds: at 1.9 nothing has been asked, and at 2.1 the question has gone out
  // exactly once.
  engine.advance(1.9);
  EXPECT_TRUE(hostStub.callsTo(m::kIsPermissionByInt).empty());
  engine.advance(0.2);
  const auto asked = hostStub.callsTo(m::kIsPermissionByInt);
  ASSERT_EQ(asked.size(), 1u);
  EXPECT_EQ(host::asInteger(asked[0].args.at(1)), 2);
  // Refused: the permissions card explains first; the host is asked when
  // the card closes.
  EXPECT_TRUE(hostStub.callsTo(m::kRequestPermission).empty());
}

TEST_F(LaunchTest, WithStorageGrantedTheSplashAsksNothing) {
  // Set before the launch, so the splash finds the permission granted when its delay ends.
  hostStub.answer(m::kIsPermissionByInt, host::HostValue(true));
  start("com.kestrova.talkboard");
  engine.advance(2.1);
  EXPECT_TRUE(hostStub.callsTo(m::kRequestPermission).empty());
  // A little more time lets the change of scene happen before the running scene is read.
  engine.advance(0.1);
  stage::Scene* running = stage::Director::getInstance()->getRunningScene();
  ASSERT_NE(running, nullptr);
  ASSERT_EQ(running->getChildren().size(), 1u);
  EXPECT_NE(dynamic_cast<LoadingLayer*>(running->getChildren().at(0)), nullptr);
}

TEST_F(LaunchTest, ANewFrameSizeRedrawsTheSplashOnce) {
  start("com.kestrova.talkboard");
  VQDevice::getInstance()->updateScreenView(stage::Size(1920, 1080), false);
  // The new size is stored first, so that it is there when the splash hears of it. A second
  // notification follows to show that old pictures are replaced and not piled up.
  VQSingleton<VQNotification>::getInstance()->notify(AppConstants::FRAMESIZE);
  VQSingleton<VQNotification>::getInstance()->notify(AppConstants::BOOTSTRAP);
  int backgrounds = 0, pictures = 0;
  for (stage::Node* child : splash()->getChildren()) {
    backgrounds += child->getTag() == SplashLayer::kBackgroundTag ? 1 : 0;
    pictures += child->getTag() == SplashLayer::kSplashPictureTag ? 1 : 0;
  }
  EXPECT_EQ(backgrounds, 1);
  EXPECT_EQ(pictures, 1);
  // The background covers the new visible area.
  const stage::Node* background = splash()->getChildByTag(SplashLayer::kBackgroundTag);
  EXPECT_NEAR(background->getBoundingBox().size.width, 1024.f, 0.5f);
  // The width stays at 1024 and the height follows the new shape: 1024 * 1080 / 1920 is 576.
  EXPECT_NEAR(background->getBoundingBox().size.height, 576.f, 0.5f);
}

TEST_F(LaunchTest, MusicComesBackWithTheAppOnlyWhereAndWhenItShould) {
  struct Case {
    const char* name;
    bool setting;
    bool homeInFront;
    size_t resumes;
  };
  const Case cases[] = {
      {"home screen, music on", true, true, 1},
      {"home screen, music off", false, true, 0},
      {"board in front", true, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    VQSound::resetForTesting();
    AppLauncher* app = start("com.kestrova.talkboard");
    TTSModel* model = TTSModel::getInstance();
    // Music is allowed while it is started, in all three cases, and the setting under test is
    // applied only afterwards. That way the case with music off is about the resume and not about
    // music that did not start.
    model->setBackgroundAudio(true);
    VQSound::getInstance()->preloadAndPlayBackgroundMusic("birds-loop2", 0.6f);
    model->setBackgroundAudio(c.setting);
    model->resumeHomeMusic = c.homeInFront;
    // Drops the calls made by the launch and by starting the music, so the counts below cover only
    // the pause and the return.
    hostStub.clearCalls();

    app->applicationDidEnterBackground();
    EXPECT_FALSE(stage::Director::getInstance()->isAnimating());
    EXPECT_EQ(hostStub.callsTo(m::kStopMusic).size(), 1u);
    app->applicationWillEnterForeground();
    EXPECT_TRUE(stage::Director::getInstance()->isAnimating());
    // Music resumes only with the setting on and the home screen in front, while the stop and the
    // system resume are sent once in each case.
    EXPECT_EQ(hostStub.callsTo(m::kResumeMusic).size(), c.resumes);
    EXPECT_EQ(hostStub.callsTo(m::kResumeSystem).size(), 1u);
  }
}

}  // namespace
