// The word-list window on large lists: the top table of a quiz list of 200
// lists and 20 folders rebuilt, a tab switch onto it, the words of a
// 1,000-word list, and delete mode over 200 user lists (a Delete touch
// rebuilds the rows; a delete also writes the user's list file), each beside
// a plain list of as many VQCellLayout rows.
#include <benchmark/benchmark.h>

#include <string>

#include "Kestrova/Cells/VQCellLayout.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Lists/VQScrollController.h"
#include "Kestrova/Lists/VQScrollNode.h"
#include "Model/TTSModel.h"
#include "Quiz/QuizContainer.h"
#include "Quiz/QuizList.h"
#include "Quiz/QuizWordList.h"
#include "Screens/WordLists/QuizTableView.h"
#include "Screens/WordLists/QuizTopViewNode.h"
#include "bench/BenchFolder.h"
#include "platform/engine/2d/Scene.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Director.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"

namespace {

constexpr int kLists = 200;
constexpr int kFolders = 20;
constexpr int kWords = 1000;

// As many plain rows as a table of `rows` rows: clickable ones like list
// rows, or default ones like word rows.
class PlainRows : public VQScrollNode, public VQCellProtocol {
 public:
  static PlainRows* create(const stage::Size& size, int rows, bool clickable) {
    auto* list = new PlainRows();
    list->rows_ = rows;
    list->type_ = clickable ? M_CELL_BUTTON : M_CELL_DEFAULT;
    return stage::finishCreate(list, list->initAsSubViewAndType(size, false, VQ_SCROLL_TITLE_ONLY, "Rows", false));
  }
  void rebuildIndex() override { rowCount = rows_; }
  void rebuildScrollView() override {
    VQScrollNode::rebuildScrollView();
    stage::ui::ScrollView* view = getScrollView(false);
    const float width = view->getInnerContainerSize().width;
    float y = getStartY();
    for (int i = 0; i < rowCount; ++i) {
      const float h = heightForRowAtIndex(i);
      y -= h;
      VQCellLayout* cell = VQCellLayout::create({width, h});
      cell->setDelegate(this);
      cell->updateCell(i, "List number " + std::to_string(i), type_);
      cell->setPosition(0.f, y);
      view->addChild(cell, 50, i);
    }
  }
  void tagDidClick(VQCellLayout*, int) override {}

 private:
  int rows_ = 0;
  VQ_CellLayout_Type type_ = M_CELL_DEFAULT;
};

QuizWordList* listNamed(int n, int words) {
  QuizWordList* list = QuizWordList::create();
  list->setName("List number " + std::to_string(n));
  for (int w = 0; w < words; ++w) list->addWord("word" + std::to_string(w));
  list->setEditable(true);
  return list;
}

// A quiz list of kLists lists and kFolders folders of three lists each.
QuizList* largeQuizList() {
  QuizList* quiz = QuizList::create();
  for (int l = 0; l < kLists; ++l) quiz->pushToWordLists(listNamed(l, 10));
  for (int f = 0; f < kFolders; ++f) {
    QuizContainer* folder = QuizContainer::create();
    folder->setName("Folder " + std::to_string(f));
    for (int l = 0; l < 3; ++l) folder->pushToWordLists(listNamed(l, 5));
    quiz->pushToContainer(folder);
  }
  return quiz;
}

struct Setting {
  Setting() {
    folder = tbbench::makeBenchFolder("talkboard-bench-browser");
    auto* files = stage::FileUtils::getInstance();
    files->setResourceRoot(std::string(TB_RESOURCES_DIR) + "/");
    VQDevice::resetForTesting();
    VQDevice::getInstance()->updateScreenView({1024, 768}, true);
    scene = stage::Scene::create();
    stage::Director::getInstance()->runWithScene(scene);
    size = VQDevice::getInstance()->getModalTableSize();
    engine.step();
  }
  ~Setting() { stage::AutoreleasePool::getInstance().clear(); }
  stage::harness::EngineHarness engine;
  std::string folder;
  stage::Scene* scene = nullptr;
  stage::Size size;
};

void BM_TopTableOfLargeQuizListRebuild(benchmark::State& state) {
  Setting setting;
  QuizTableView* table = QuizTableView::createWithQuizList(largeQuizList(), setting.size, false, VQ_SCROLL_TITLE_ONLY);
  setting.scene->addChild(table);
  for (auto _ : state) {
    table->reload();
    state.PauseTiming();
    stage::AutoreleasePool::getInstance().clear();
    state.ResumeTiming();
  }
  state.counters["rows"] = table->getRowCount();
}
BENCHMARK(BM_TopTableOfLargeQuizListRebuild)->Unit(benchmark::kMillisecond);

void BM_TabSwitchToLargeQuizList(benchmark::State& state) {
  Setting setting;
  QuizTopViewNode* selector = QuizTopViewNode::create(largeQuizList(), QuizList::create());
  setting.scene->addChild(selector);
  setting.engine.step();
  stage::Node* tabs = selector->getTitleSprite()->getChildByTag(QuizTopViewNode::kTabsTag);
  for (auto _ : state) {
    selector->multiButtonAndDidIndex(tabs, 0);
    state.PauseTiming();
    stage::AutoreleasePool::getInstance().clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_TabSwitchToLargeQuizList)->Unit(benchmark::kMillisecond);

void BM_WordsOfThousandWordList(benchmark::State& state) {
  Setting setting;
  QuizTableView* words =
      QuizTableView::createWithQuizWordList(listNamed(0, kWords), setting.size, true, VQ_SCROLL_TITLE_ONLY);
  setting.scene->addChild(words);
  for (auto _ : state) {
    words->reload();
    state.PauseTiming();
    stage::AutoreleasePool::getInstance().clear();
    state.ResumeTiming();
  }
  state.counters["rows"] = words->getRowCount();
}
BENCHMARK(BM_WordsOfThousandWordList)->Unit(benchmark::kMillisecond);

void BM_PlainRowsRebuild(benchmark::State& state) {
  Setting setting;
  PlainRows* rows = PlainRows::create(setting.size, static_cast<int>(state.range(0)), state.range(1) != 0);
  setting.scene->addChild(rows);
  for (auto _ : state) {
    rows->reload();
    state.PauseTiming();
    stage::AutoreleasePool::getInstance().clear();
    state.ResumeTiming();
  }
}
// {rows, clickable}: the list rows of delete mode, of the top table, the word rows.
BENCHMARK(BM_PlainRowsRebuild)
    ->Args({kLists, 1})
    ->Args({kLists + kFolders, 1})
    ->Args({kWords, 0})
    ->Unit(benchmark::kMillisecond);

// Delete mode over the model's user lists: 200 lists loaded from the user
// root, so a delete writes the file there.
QuizTableView* deleteModeTable(Setting& setting) {
  TTSModel* model = TTSModel::getInstance();
  if (!model->getInitAllDone()) model->initAll();
  QuizList* user = model->getUserQuiz();
  while (user->getWordLists().size() < static_cast<size_t>(kLists)) {
    user->pushToWordLists(listNamed(static_cast<int>(user->getWordLists().size()), 10));
  }
  QuizTableView* table = QuizTableView::createWithQuizList(user, setting.size, false, VQ_SCROLL_TITLE_ONLY);
  setting.scene->addChild(table);
  table->setDeleteMode(true);
  table->reload();
  return table;
}

void BM_DeleteModeTouchRebuild(benchmark::State& state) {
  Setting setting;
  QuizTableView* table = deleteModeTable(setting);
  int row = 0;
  for (auto _ : state) {
    // What a first Delete touch does: mark the row, rebuild.
    table->markPendingDelete((row++) % kLists);
    state.PauseTiming();
    stage::AutoreleasePool::getInstance().clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteModeTouchRebuild)->Unit(benchmark::kMillisecond);

void BM_DeleteModeDeleteAndSave(benchmark::State& state) {
  Setting setting;
  QuizTableView* table = deleteModeTable(setting);
  QuizList* user = TTSModel::getInstance()->getUserQuiz();
  for (auto _ : state) {
    state.PauseTiming();
    user->pushToWordListsStart(listNamed(kLists, 10));
    table->markPendingDelete(0);
    state.ResumeTiming();
    table->deleteEntry(0);
    state.PauseTiming();
    stage::AutoreleasePool::getInstance().clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DeleteModeDeleteAndSave)->Unit(benchmark::kMillisecond);

}  // namespace
