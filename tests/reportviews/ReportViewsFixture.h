// The users-and-reports screens over the model's real users store: a users
// file of "Ann Lee" (current, id 0) and "Ben" (id 1), runs added through the
// store, a list controller in a running scene (the model's listener, so its
// alerts show there), and a host that makes folders and zips for real under
// a sharable root of the test's own.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../lists/TestLists.h"
#include "../panels/PanelsFixture.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Users/VQProfilesActivities.h"
#include "Model/TTSModel.h"
#include "ReportViews/ReportRows.h"
#include "Reports/ActivityResult.h"
#include "Reports/ProfilesReports.h"
#include "platform/host/desktop/FolderService.h"
#include "platform/host/desktop/ZipArchiver.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/testing/RecordingHost.h"

namespace reportviews {

namespace fs = std::filesystem;

constexpr int64_t kJan1 = 1767225600;  // 01/01/2026 00:00 UTC, the harness clock's start
constexpr int64_t kDay = 86400;

struct Word {
  std::string word;
  std::string value;  // "Done (no hint)", "With hints", "Skipped"
};

class ReportViewsFixture : public panels::PanelsFixture {
 protected:
  explicit ReportViewsFixture(stage::Size frame = {1024.f, 768.f}, float dpi = 132.f)
      : PanelsFixture(frame, dpi),
        sharable(stage::harness::makeTempDirectory("talkboard-share")),
        folders({sharable}) {
    namespace m = host::methods;
    hostStub.answer(m::kFileSep, std::string("/"));
    hostStub.answer(m::kGetSharablePath, sharable.substr(0, sharable.size() - 1));
    hostStub.answer(m::kCreateSubFolders, [](const host::HostArgs& args) -> host::HostValue {
      return host::FolderService::createSubFolder(host::asText(args.at(1)), host::asText(args.at(2)));
    });
    hostStub.answer(m::kClearDirectory, [this](const host::HostArgs& args) -> host::HostValue {
      return folders.clearDirectory(host::asText(args.at(1)));
    });
    hostStub.answer(m::kZipFilePaths, [this](const host::HostArgs& args) -> host::HostValue {
      ++zipCalls;
      if (failZip) return false;
      return host::ZipArchiver::zip(host::splitPathList(host::asText(args.at(1))), host::asText(args.at(2)));
    });
    TTSModel::resetForTesting();
    VQSound::resetForTesting();
    VQSystemContext::resetForTesting();
    VQSystemContext::getInstance()->setActivity(hostStub.startActivity());
    VQDevice::getInstance()->prepareVersion();
    writeUserFile("users.xml",
                  "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <ProfilesAndReports> \n"
                  "\t<User name=\"Ann Lee\" id=\"0\" currentUser=\"true\"/>\n\t<User name=\"Ben\" id=\"1\"/>\n"
                  "\n</ProfilesAndReports>\n");
    TTSModel::getInstance()->initAll();
    controller = VQScrollController::create();
    controller->setContentSize(VQDevice::getInstance()->getModalTableSize());
    controller->setPosition(48.f, 24.f);
    controller->setScrollControllerDelegate(&window);
    scene->addChild(controller);
    TTSModel::getInstance()->addModelListener(scene);
  }
  ~ReportViewsFixture() override {
    TTSModel::resetForTesting();
    VQSound::resetForTesting();
    VQSystemContext::resetForTesting();
    std::error_code ec;
    fs::remove_all(sharable, ec);
  }

  static void writeUserFile(const std::string& name, const std::string& text) {
    std::ofstream(VQFileHelper::userPathForFile(name), std::ios::binary) << text;
  }
  static std::string read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  static bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

  static ProfilesReports* store() { return TTSModel::getInstance()->getProfiles(); }
  static VQProfilesActivities* quizList() { return store()->getActivities("Spelling Quiz"); }

  // Adds a run of `list` at `date` to the current user's quiz list.
  static ActivityResult* addRun(const std::string& list, int64_t date, const std::vector<Word>& words,
                                const std::string& type = "default") {
    ActivityResult* run = ActivityResult::create();
    run->name = list;
    run->date = date;
    run->details = std::to_string(words.size());
    run->type = type;
    for (const Word& w : words) run->addResultAndResultAndDetails(w.word, w.value, w.value == "With hints" ? "2" : "");
    quizList()->addActivityResult(run);
    return run;
  }
  static Word done(const std::string& w) { return {w, "Done (no hint)"}; }
  static Word hinted(const std::string& w) { return {w, "With hints"}; }
  static Word skipped(const std::string& w) { return {w, "Skipped"}; }

  // Shows `list` as the window's main list.
  template <typename List>
  List* showMain(List* list) {
    EXPECT_NE(list, nullptr);
    controller->addMainViewAndSubHide(list, false);
    engine.step();
    return list;
  }
  // The list in front once a slide has ended.
  VQScrollNode* shown() {
    engine.advance(0.25);
    return controller->getViews().empty() ? nullptr : controller->getViews().back();
  }
  static VQCellLayout* cell(const VQScrollNode* list, int row) { return ReportRows::cellAt(list, row); }
  // Taps row `row` of the list in front, as a finger would, and waits for any slide.
  VQScrollNode* tapRow(VQScrollNode* list, int row) {
    VQCellLayout* c = cell(list, row);
    EXPECT_NE(c, nullptr) << "row " << row;
    if (c) {
      if (auto* button = c->getPressButton(); button && button->isVisible()) {
        tap(button);
      } else {
        tap(c);
      }
    }
    engine.step();
    return shown();
  }

  std::string sharable;  // ends with "/"
  host::FolderService folders;
  host::testing::RecordingHost hostStub;
  VQScrollController* controller = nullptr;
  liststest::Window window;
  int zipCalls = 0;
  bool failZip = false;
};

}  // namespace reportviews
