// A fresh engine and recording host with the host activity started, and
// fresh bridge singletons, for the start-up road, sound and recorder tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQNatives.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Notification/VQNotification.h"
#include "Kestrova/Notification/VQNotificationListener.h"
#include "Model/TTSModel.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/testing/RecordingHost.h"
#include "platform/testing/EngineHarness.h"

// The screen in front: keeps every notification it hears.
class HeardNotifications : public stage::Ref, public VQNotificationListener {
 public:
  void newNotification(const std::string& name) override { names.push_back(name); }
  std::vector<std::string> names;
};

class StartupTest : public ::testing::Test {
 protected:
  StartupTest() {
    VQSystemContext::resetForTesting();
    VQDevice::resetForTesting();
    VQSound::resetForTesting();
    TTSModel::resetForTesting();
    stage::FileUtils::getInstance()->setResourceRoot(TB_RESOURCES_DIR);
    installVQNatives();
    host_.startActivity(1);
    heard_ = new HeardNotifications();
    VQSingleton<VQNotification>::getInstance()->setNotificationListener(heard_);
    model()->okToRecord = -1;
    model()->resumeHomeMusic = false;
    model()->setBackgroundAudio(true);
    VQDevice::getInstance()->updateScreenView(stage::Size(1024, 768), true);
    VQDevice::getInstance()->prepareVersion();
  }
  ~StartupTest() override {
    auto* next = new HeardNotifications();
    VQSingleton<VQNotification>::getInstance()->setNotificationListener(next);
    next->release();
    heard_->release();
    stage::FileUtils::getInstance()->setSearchPaths({""});
    VQSystemContext::resetForTesting();
    VQDevice::resetForTesting();
    VQSound::resetForTesting();
    TTSModel::resetForTesting();
  }

  static TTSModel* model() { return TTSModel::getInstance(); }
  const std::string& userRoot() const { return engine_.writablePath(); }
  static std::string writeFile(const std::string& path, const std::string& content) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
  }
  static std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // The names of the host methods called, in order.
  std::vector<std::string> calledMethods(const std::string& className) const {
    std::vector<std::string> names;
    for (const auto& call : host_.calls()) {
      if (call.className == className) names.push_back(call.methodName);
    }
    return names;
  }

  stage::harness::EngineHarness engine_;
  host::testing::RecordingHost host_;
  HeardNotifications* heard_ = nullptr;
};
