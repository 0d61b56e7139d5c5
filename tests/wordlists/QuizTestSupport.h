// Shared set-up of the word-list tests: a fresh engine (writable folder,
// manual clock), a log catcher, and small helpers to build and write trees.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "Quiz/QuizContainer.h"
#include "Quiz/QuizList.h"
#include "Quiz/QuizWordList.h"
#include "platform/engine/base/AutoreleasePool.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"

// Builds a list through the same setters and addWord that other code uses. The counters come in
// the order noHint, withHints and default to 0, so a call without them gives an unplayed list.
inline QuizWordList* makeList(const std::string& name, std::initializer_list<const char*> words,
                              int noHint = 0, int withHints = 0) {
  QuizWordList* list = QuizWordList::create();
  list->setName(name);
  for (const char* word : words) list->addWord(word);
  list->setCompletedNoHint(noHint);
  list->setCompletedWithHints(withHints);
  return list;
}
inline std::vector<std::string> namesOf(const stage::Vector<QuizWordList*>& lists) {
  std::vector<std::string> names;
  for (const QuizWordList* list : lists) names.push_back(list->getName());
  return names;
}


// GoogleTest builds a new object of this class for each test, so the engine and the log start
// afresh every time.
class QuizTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The sink captures this object, so it must be replaced before the object goes away. TearDown
    // does that first.
    stage::setLogSink([this](const std::string& line) { logLines_.push_back(line); });
  }
  void TearDown() override {
    stage::setLogSink({});
    // Runs while engine_ still exists, because members are destroyed after TearDown. Tests never
    // delete the trees they create.
    stage::AutoreleasePool::getInstance().clear();
  }

  // Plain joining with no separator, so the writable path has to end in one.
  std::string pathOf(const std::string& name) const { return engine_.writablePath() + name; }
  std::string write(const std::string& name, const std::string& text) const {
    const std::string path = pathOf(name);
    EXPECT_TRUE(stage::FileUtils::getInstance()->writeStringToFile(text, path));
    return path;
  }
  std::string read(const std::string& path) const {
    return stage::FileUtils::getInstance()->getStringFromFile(path);
  }
  // Finds a part of any line logged since the test began or since logLines_ was last cleared.
  bool logged(const std::string& part) const {
    for (const std::string& line : logLines_) {
      if (line.find(part) != std::string::npos) return true;
    }
    return false;
  }
  // Files of the writable folder whose names begin with the prefix.
  std::vector<std::string> filesStartingWith(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& name :
         stage::FileUtils::getInstance()->listFiles(engine_.writablePath())) {
      // Matches at position 0 only. The results are bare names, so pass them through pathOf before
      // reading.
      if (name.rfind(prefix, 0) == 0) found.push_back(name);
    }
    return found;
  }

  stage::harness::EngineHarness engine_;
  std::vector<std::string> logLines_;
};
