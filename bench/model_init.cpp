// Starting the model on a large data set: 50 users with 10,000 quiz runs in
// all (the current user's 200 are read at start) and 1,000 word lists of the
// user's own, against a raw tinyxml2 parse of the files the start reads.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <filesystem>
#include <string>
#include <vector>

#include "App/LocaleHelper.h"
#include "Kestrova/Users/VQProfilesReports.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizList.h"
#include "Quiz/QuizWordList.h"
#include "Quiz/QuizXMLHelper.h"
#include "Reports/ActivityResult.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"

namespace {

constexpr int kUsers = 50;
constexpr int kRunsPerUser = 200;
constexpr int kWordsPerRun = 5;
constexpr int kLists = 1000;
constexpr int kWordsPerList = 10;

void writeReports(const std::string& dir) {
  std::string users = "<?xml version=\"1.0\" encoding=\"UTF-8\"?> \n <ProfilesAndReports> \n";
  for (int u = 0; u < kUsers; ++u) {
    users += "\t<User name=\"Pupil " + std::to_string(u) + "\" id=\"" + std::to_string(u) + "\"" +
             (u == 0 ? " currentUser=\"true\"" : "") + "/>\n";
  }
  stage::FileUtils::getInstance()->writeStringToFile(users + "\n</ProfilesAndReports>\n",
                                                     dir + "users.xml");
  VQProfilesReports* store = VQProfilesReports::create(nullptr);
  store->retain();
  store->loadUsers();
  const char* values[] = {"Done (no hint)", "With hints", "Skipped"};
  for (int u = 0; u < kUsers; ++u) {
    store->setCurrentUser("Pupil " + std::to_string(u));
    store->loadActivitiesForCurrentUser();
    VQProfilesActivities* list = store->getActivities("Spelling Quiz");
    for (int r = 0; r < kRunsPerUser; ++r) {
      ActivityResult* run = ActivityResult::create();
      run->name = "List " + std::to_string(r % 12);
      run->date = 1767225600 + r * 60;
      run->details = std::to_string(kWordsPerRun);
      run->type = "default";
      for (int w = 0; w < kWordsPerRun; ++w) {
        run->addResultAndResultAndDetailsAndDuration("word" + std::to_string(w), values[(r + w) % 3],
                                                     (r + w) % 3 == 1 ? "2" : "", 4 + w);
      }
      list->addActivityResult(run);
    }
    store->saveCurrentUserActivitiesToDisk();
    stage::AutoreleasePool::getInstance().clear();
  }
  store->release();
}

void writeWordLists() {
  QuizList* tree = QuizList::create();
  for (int l = 0; l < kLists; ++l) {
    QuizWordList* list = QuizWordList::create();
    list->setName("Week " + std::to_string(l));
    for (int w = 0; w < kWordsPerList; ++w) list->addWord("word" + std::to_string(l * 10 + w));
    list->setEditable(true);
    tree->pushToWordLists(list);
  }
  QuizXMLHelper::saveQuizListOnlyWordsAndFilePath(tree, LocaleHelper::userUserQuizListFile());
  stage::AutoreleasePool::getInstance().clear();
}

const std::string& prepareFolder() {
  static const std::string folder = [] {
    stage::setLogSink([](const std::string&) {});
    const std::string dir = stage::harness::makeTempDirectory("talkboard-bench-model");
    auto* files = stage::FileUtils::getInstance();
    files->setWritablePath(dir);
    files->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
    files->setSearchPaths({""});
    writeReports(dir);
    writeWordLists();
    static const struct RemoveAtExit {
      std::string path;
      ~RemoveAtExit() { std::filesystem::remove_all(path); }
    } removeAtExit{dir};
    return dir;
  }();
  return folder;
}

void BM_ModelInitAll(benchmark::State& state) {
  prepareFolder();
  size_t lists = 0;
  for (auto _ : state) {
    auto* model = new TTSModel();
    model->initAll();
    lists = model->getUserQuiz()->getWordLists().size();
    delete model;
    stage::AutoreleasePool::getInstance().clear();
  }
  state.counters["userLists"] = static_cast<double>(lists);
}
BENCHMARK(BM_ModelInitAll)->Unit(benchmark::kMillisecond);

void BM_RawParseOfTheFilesInitAllReads(benchmark::State& state) {
  const std::string& dir = prepareFolder();
  auto* files = stage::FileUtils::getInstance();
  const std::vector<std::string> paths = {
      dir + "users.xml", dir + "reports0.xml", LocaleHelper::userUserQuizListFile(),
      files->fullPathForFilename("data/" + LocaleHelper::localizedQuizListFilename() + ".xml"),
      files->fullPathForFilename(LocaleHelper::getLettersXMLFile())};
  for (auto _ : state) {
    for (const std::string& path : paths) {
      const std::string text = files->getStringFromFile(path);
      tinyxml2::XMLDocument document;
      document.Parse(text.data(), text.size());
      benchmark::DoNotOptimize(document.RootElement());
    }
  }
}
BENCHMARK(BM_RawParseOfTheFilesInitAllReads)->Unit(benchmark::kMillisecond);

}  // namespace
