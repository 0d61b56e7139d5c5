// Loading a large word-list file (1,000 lists of 20 words) into the quiz-list
// tree, against a bare tinyxml2 parse of the same file: the tree building and
// file handling should cost a small multiple of the parse itself.
#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include <map>
#include <string>

#include "Quiz/QuizXMLHelper.h"
#include "bench/BenchFolder.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

// The file of `lists` lists is written once by the writer under test, in its
// own format.
const std::string& largeFile(int lists = 1000) {
  static std::map<int, std::string> paths;
  std::string& path = paths[lists];
  if (path.empty()) path = [lists] {
    const std::string dir = tbbench::makeBenchFolder("talkboard-bench-wordlists");
    QuizList* tree = QuizList::create();
    tree->retain();
    for (int l = 0; l < lists; ++l) {
      QuizWordList* list = QuizWordList::create();
      list->setName("List number " + std::to_string(l));
      for (int w = 0; w < 20; ++w) list->addWord("word" + std::to_string(l * 20 + w));
      list->setCompletedNoHint(l % 7);
      tree->pushToWordLists(list);
    }
    const std::string file = dir + "large.xml";
    QuizXMLHelper::saveBuiltInQuiz(tree, file);
    tree->release();
    stage::AutoreleasePool::getInstance().clear();
    return file;
  }();
  return path;
}

// One tenth and the full size: 100 and 1,000 lists.
void sizes(benchmark::internal::Benchmark* b) { b->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond); }

void BM_LoadQuizList1000x20(benchmark::State& state) {
  const std::string& path = largeFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    QuizList* tree = QuizXMLHelper::loadQuizList(path, true);
    benchmark::DoNotOptimize(tree);
    stage::AutoreleasePool::getInstance().clear();
  }
}
BENCHMARK(BM_LoadQuizList1000x20)->Apply(sizes);

void BM_RawTinyxml2Parse1000x20(benchmark::State& state) {
  const std::string& path = largeFile(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const std::string text = stage::FileUtils::getInstance()->getStringFromFile(path);
    tinyxml2::XMLDocument document(true, tinyxml2::PRESERVE_WHITESPACE);
    benchmark::DoNotOptimize(document.Parse(text.data(), text.size()));
  }
}
BENCHMARK(BM_RawTinyxml2Parse1000x20)->Apply(sizes);

void BM_SaveBuiltInQuiz1000x20(benchmark::State& state) {
  QuizList* tree = QuizXMLHelper::loadQuizList(largeFile(), true);
  tree->retain();
  const std::string out = largeFile() + ".out";
  for (auto _ : state) benchmark::DoNotOptimize(QuizXMLHelper::saveBuiltInQuiz(tree, out));
  tree->release();
  stage::AutoreleasePool::getInstance().clear();
}
BENCHMARK(BM_SaveBuiltInQuiz1000x20)->Unit(benchmark::kMillisecond);

}  // namespace
