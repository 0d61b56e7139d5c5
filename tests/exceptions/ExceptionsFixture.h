// A fresh engine with the app's resources, the model loaded on a recording
// host whose recorder writes a take into its temporary folder when it
// starts, and a list controller of 800 x 600 in a running scene.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../lists/TestLists.h"
#include "../panels/PanelsFixture.h"
#include "App/AppMapper.h"
#include "Kestrova/Audio/VQAudioRecordHelper.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Host/VQNatives.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Model/TTSModel.h"
#include "Model/UserException.h"
#include "Speech/TTSInstance.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/testing/RecordingHost.h"

namespace exceptionstest {

namespace m = host::methods;

// Base for the tests of the recording control and the exceptions screens. Tests change the host's
// behaviour through the members permitted and take, which the stub's answers read at the time of
// each call.
class ExceptionsFixture : public panels::PanelsFixture {
 protected:
  ExceptionsFixture() {
    // These objects outlive a single test, so they are reset before use. Otherwise words, sounds
    // or a half-finished take could leak in from the test before.
    TTSModel::resetForTesting();
    TTSInstance::resetForTesting();
    VQSound::resetForTesting();
    VQAudioRecordHelper::resetForTesting();
    VQSystemContext::resetForTesting();
    installVQNatives();
    hostStub.answer(m::kFileSep, std::string("/"));
    hostStub.answer(m::kIsPermissionByInt, [this](const host::HostArgs&) { return host::HostValue(permitted); });
    hostTmpFolder = engine.writablePath() + "cache";
    std::filesystem::create_directories(hostTmpFolder);
    hostStub.answer(m::kTmpSoundPath, [this](const host::HostArgs&) { return host::HostValue(hostTmpFolder); });
    // The take is written as soon as recording starts, so the file already exists when a test
    // stops the recorder and delivers the end event.
    hostStub.answer(m::kRecord, [this](const host::HostArgs&) {
      std::ofstream(hostTmpFolder + "/tmpSound.3gp", std::ios::binary) << take;
      return host::HostValue(true);
    });
    hostStub.answer(m::kStopRecord, host::HostValue(true));
    // The host's file services, answered from the disk.
    hostStub.answer(m::kFileExists, [](const host::HostArgs& args) {
      return host::HostValue(std::filesystem::exists(host::asText(args.at(0))));
    });
    hostStub.answer(m::kListFiles, [](const host::HostArgs& args) {
      std::string names;
      std::error_code ec;
      // The error code keeps a missing folder from throwing. The loop then has no items and the
      // answer is an empty text.
      for (const auto& item : std::filesystem::directory_iterator(host::asText(args.at(0)), ec)) {
        // Each name is followed by the separator, the last one too: two files give
        // "a.3gp<||>b.3gp<||>". Folders are left out.
        if (item.is_regular_file()) names += item.path().filename().string() + "<||>";
      }
      return host::HostValue(names);
    });
    VQSystemContext::getInstance()->setActivity(hostStub.startActivity());
    VQDevice::getInstance()->prepareVersion();
    // The model loads after the activity is set and the file answers are registered, since loading
    // may already ask the host.
    TTSModel::getInstance()->initAll();
    AppMapper::setOkToRecord(1);
    controller = VQScrollController::create();
    controller->setContentSize(kBox);
    controller->setPosition(112.f, 84.f);
    controller->setScrollControllerDelegate(&window);
    scene->addChild(controller);
  }
  ~ExceptionsFixture() override {
    // The views go first, and one frame runs while the model, recorder and speech objects still
    // exist, because views being removed may still call them. This also precedes the destruction
    // of the window member, which the controller has as its delegate.
    scene->removeAllChildren();
    engine.step();
    VQAudioRecordHelper::resetForTesting();
    TTSInstance::resetForTesting();
    TTSModel::resetForTesting();
    VQSound::resetForTesting();
    VQSystemContext::resetForTesting();
  }

  static TTSModel* model() { return TTSModel::getInstance(); }
  static VQAudioRecordHelper* recorder() { return VQAudioRecordHelper::getInstance(); }
  static std::string userFile(const std::string& name) { return VQFileHelper::userPathForFile(name); }
  static void writeUserFile(const std::string& name, const std::string& content) {
    // The temporary stream is closed at the end of the statement, so the content is on disk when
    // the function returns.
    std::ofstream(userFile(name), std::ios::binary) << content;
  }
  // A missing file reads as an empty string, just like an empty file. Use userFileExists() where
  // the difference matters.
  static std::string readUserFile(const std::string& name) {
    std::ifstream in(userFile(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool userFileExists(const std::string& name) { return std::filesystem::exists(userFile(name)); }
  // Word and replacement of every exception of the model, in its order.
  static std::vector<std::pair<std::string, std::string>> entries() {
    std::vector<std::pair<std::string, std::string>> out;
    for (UserException* e : model()->getUserExceptions()) {
      out.emplace_back(e->getWord(), e->getReplaceBy());
      // Gives up one reference per exception once both strings are copied, so the pointer must not
      // be used after this.
      e->release();
    }
    return out;
  }
  size_t hostCalls(const host::HostMethodId& id) const { return hostStub.callsTo(id).size(); }
  // The text of the last utterance handed to the host.
  std::string lastSpoken() const {
    const auto calls = hostStub.callsTo(m::kStartSpeakingText);
    // Empty when nothing was spoken since the calls were last cleared. Otherwise the text is the
    // second argument of the latest call.
    return calls.empty() ? "" : host::asText(calls.back().args.at(1));
  }
  void finishSlide() { engine.advance(0.25); }
  // The last view in the controller's list is the one on top. It is null when the controller has
  // no views.
  VQScrollNode* shown() const { return controller->getViews().empty() ? nullptr : controller->getViews().back(); }

  static constexpr stage::Size kBox{800.f, 600.f};
  host::testing::RecordingHost hostStub;
  bool permitted = true;
  std::string hostTmpFolder;
  std::string take = "a recorded take";
  VQScrollController* controller = nullptr;
  liststest::Window window;
};

}  // namespace exceptionstest
