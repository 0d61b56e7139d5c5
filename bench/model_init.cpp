// Starting the model on a large data set: 50 users with 10,000 quiz runs in
// all (the current user's 200 are read at start) and 1,000 word lists of the
// user's own, against a bare parse of the files the start reads, each once:
// the users, reports, word-list and letter files and the settings and user
// data plists with tinyxml2, the language tables with rapidjson.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "App/LocaleHelper.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Settings/VQSettingsHelper.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizList.h"
#include "Quiz/QuizWordList.h"
#include "Quiz/QuizXMLHelper.h"
#include "bench/BenchFolder.h"
#include "bench/RawJsonParse.h"
#include "bench/RawXmlParse.h"
#include "bench/UsersReportsData.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

constexpr int kUsers = 50;
constexpr int kRunsPerUser = 200;
constexpr int kWordsPerRun = 5;
constexpr int kLists = 1000;
constexpr int kWordsPerList = 10;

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
    const std::string dir = tbbench::makeBenchFolder("talkboard-bench-model");
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
    files->setSearchPaths({""});
    // The model keeps its files only inside the user root.
    VQDevice::getInstance()->prepareVersion();
    tbbench::writeUsersAndReports(dir, kUsers, kRunsPerUser, kWordsPerRun);
    writeWordLists();
    // A first start writes the user's settings files; the measured starts,
    // like every later start of the app, read them.
    auto* model = new TTSModel();
    model->initAll();
    delete model;
    stage::AutoreleasePool::getInstance().clear();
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
  // Guard against timing a start that missed the data set.
  if (lists != static_cast<size_t>(kLists)) state.SkipWithError("the user lists were not read");
  state.counters["userLists"] = static_cast<double>(lists);
}
BENCHMARK(BM_ModelInitAll)->Unit(benchmark::kMillisecond);

void BM_RawParseOfTheFilesInitAllReads(benchmark::State& state) {
  const std::string& dir = prepareFolder();
  auto* files = stage::FileUtils::getInstance();
  const std::vector<std::string> xmlPaths = {
      dir + "users.xml",
      dir + "reports0.xml",
      LocaleHelper::userUserQuizListFile(),
      files->fullPathForFilename("data/" + LocaleHelper::localizedQuizListFilename() + ".xml"),
      files->fullPathForFilename(LocaleHelper::getLettersXMLFile()),
      VQSettingsHelper::bundleVQSettingsFilePath(),
      // The child panes VQSettings.plist leads to.
      VQSettingsHelper::bundlePathForPlist("VQSettingsQuiz"),
      VQSettingsHelper::bundlePathForPlist("VQSettingsPractice"),
      VQSettingsHelper::bundlePathForPlist("VQSettingsParents"),
      VQSettingsHelper::bundleFlatSettingsPath(),
      VQSettingsHelper::userVQSettingsFilePath(0),
      VQSettingsHelper::currentUserVQSettingsFilePath(),
      LocaleHelper::localizedUserDataPathInUserDir(true, 0)};
  const std::string language = LocaleHelper::getDeviceLocaleForVersion();
  const std::vector<std::string> jsonPaths = {
      files->fullPathForFilename("lang/" + language + ".json"),
      files->fullPathForFilename("lang/com." + language + ".json")};
  // Guard against a floor that misses files.
  for (const auto* paths : {&xmlPaths, &jsonPaths}) {
    for (const std::string& path : *paths) {
      if (!files->isFileExist(path)) state.SkipWithError(("missing " + path).c_str());
    }
  }
  for (auto _ : state) {
    tbbench::readAndParseEach(xmlPaths);
    tbbench::readAndParseEachJson(jsonPaths);
  }
}
BENCHMARK(BM_RawParseOfTheFilesInitAllReads)->Unit(benchmark::kMillisecond);

}  // namespace
