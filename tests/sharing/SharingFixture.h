// The export, import and chooser tests: the panels' engine set-up with a
// recording host that lists real folders, a fixture tree in a temporary
// home folder, the import and export folders under a sharable root of the
// test's own, and a list controller holding the screen that opens them.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "../lists/TestLists.h"
#include "../panels/PanelsFixture.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "platform/host/desktop/FolderService.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/testing/RecordingHost.h"

namespace sharingtest {

namespace fs = std::filesystem;

class SharingFixture : public panels::PanelsFixture {
 protected:
  SharingFixture() {
    home = stage::harness::makeTempDirectory("talkboard-home");
    sharable = stage::harness::makeTempDirectory("talkboard-share");
    namespace m = host::methods;
    host.answer(m::kFileSep, std::string("/"));
    host.answer(m::kExternalPath, home.substr(0, home.size() - 1));
    host.answer(m::kGetSharablePath, sharable);
    host.answer(m::kListFileAndDirectory, [](const host::HostArgs& args) -> host::HostValue {
      return host::FolderService::list(host::asText(args.at(0)), host::FolderService::Listing::kFilesAndFolders);
    });
    host.answer(m::kExportFile, true);
    host.answer(m::kImportFile, true);
    VQSystemContext::resetForTesting();
    VQSystemContext::getInstance()->setActivity(host.startActivity());
    VQDevice::getInstance()->prepareVersion();
    controller = VQScrollController::create();
    controller->setContentSize({800, 600});
    controller->setPosition(112, 84);
    scene->addChild(controller);
    opener = liststest::CountingList::create({800, 600}, false, 3);
    controller->addMainViewAndSubHide(opener, false);
  }
  ~SharingFixture() override {
    VQSystemContext::resetForTesting();
    std::error_code ec;
    fs::remove_all(home, ec);
    fs::remove_all(sharable, ec);
  }
  static void write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  // Pushes a sub list over the opener and lets it slide in.
  void push(VQScrollNode* sub) {
    sub->setScrollFather(opener);
    controller->addSubView(sub);
    engine.advance(0.25);
  }

  std::string home;      // ends with "/"
  std::string sharable;  // ends with "/"
  host::testing::RecordingHost host;
  VQScrollController* controller = nullptr;
  liststest::CountingList* opener = nullptr;
};

}  // namespace sharingtest
