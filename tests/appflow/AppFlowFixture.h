// The app started as the desktop host starts it, from its launch screen or
// straight onto a screen of the screen table: a recording host (activity started, storage
// granted, offline unless a test says otherwise), the app's resources, an
// empty user root and fresh singletons of the start-up road.
#pragma once

#include <string>

#include "../startup/StartupFixture.h"
#include "App/AppLauncher.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Model/TTSModel.h"
#include "Screens/HomeLayer.h"
#include "Speech/TTSInstance.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/base/GLView.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/testing/InputInjector.h"

class AppFlowTest : public StartupTest {
 protected:
  AppFlowTest() {
    TTSModel::resetForTesting();
    TTSInstance::resetForTesting();
    VQSound::resetForTesting();
    useAppResources();
    hostStub.answer(host::methods::kIsPermissionByInt, host::HostValue(true));
    hostStub.answer(host::methods::kCreateTTSPlayer, host::HostValue(true));
  }
  ~AppFlowTest() override {
    AppLauncher::setStartScreen("");
    TTSModel::resetForTesting();
    TTSInstance::resetForTesting();
    VQSound::resetForTesting();
  }

  // Launches the app straight onto `screen` and runs its first frame.
  void launch(const std::string& screen = "home") {
    AppLauncher::setStartScreen(screen);
    AppLauncher* app = AppLauncher::appInit();
    hostStub.startActivity();
    app->initGLContextAttrs();
    ASSERT_TRUE(app->applicationDidFinishLaunching());
    engine.step();
  }
  void setOnline(bool online) { hostStub.answer(host::methods::kIsOnline, host::HostValue(online)); }

  static stage::Scene* running() { return stage::Director::getInstance()->getRunningScene(); }
  // The home layer of the running scene, or null.
  static HomeLayer* home() {
    stage::Scene* scene = running();
    return scene ? scene->getChildByTag<HomeLayer*>(HomeLayer::kSceneTag) : nullptr;
  }
  // A touch that begins and ends at the centre of a child of the home layer.
  void tapChild(int tag) {
    stage::Node* child = home()->getChildByTag(tag);
    ASSERT_NE(child, nullptr) << "no child " << tag;
    const stage::Rect box = child->getBoundingBox();
    input.tap(stage::Vec2(box.getMidX(), box.getMidY()));
    engine.step();
  }
  // A new frame size as the window reports it, and the redraw that follows.
  void resize(const stage::Size& frame) {
    stage::Director::getInstance()->getOpenGLView()->setFrameSize(frame.width, frame.height);
    hostStub.deliver(&host::Natives::cppFrameSizeChanged, static_cast<int>(frame.width),
                     static_cast<int>(frame.height));
    engine.advance(0.5);
  }
  // Speech asked of the host holding the text.
  size_t spoken(const std::string& text) const {
    size_t count = 0;
    for (const auto& id : {host::methods::kSpeak, host::methods::kStartSpeakingText}) {
      for (const auto& call : hostStub.callsTo(id)) {
        count += host::asText(call.args.back()).find(text) != std::string::npos ? 1 : 0;
      }
    }
    return count;
  }
  // Sounds and music asked of the host, by path.
  size_t played(const std::string& path) const {
    size_t count = 0;
    for (const auto& call : hostStub.callsTo(host::methods::kPlaySound)) {
      for (const auto& arg : call.args) {
        if (host::asText(arg).find(path) != std::string::npos) ++count;
      }
    }
    return count;
  }

  stage::harness::InputInjector input;
};
