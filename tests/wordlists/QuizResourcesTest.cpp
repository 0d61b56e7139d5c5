// The word lists shipped with the app.
#include <gtest/gtest.h>

#include <set>

#include "QuizTestSupport.h"
#include "Quiz/QuizWordList.h"
#include "Quiz/QuizXMLHelper.h"

namespace {

const std::string kData = std::string(TB_SOURCE_DIR) + "/resources/data/";

void collectLists(const QuizContainer* folder, std::vector<const QuizWordList*>& lists) {
  for (const QuizContainer* sub : folder->getContainers()) collectLists(sub, lists);
  for (const QuizWordList* list : folder->getWordLists()) lists.push_back(list);
}

// Every list holds words a child can build on the board, and the file is
// exactly what saving its tree writes, so the first save changes no list.
void expectShippedFile(const std::string& path, size_t atLeastLists, const std::string& copy) {
  QuizList* tree = QuizXMLHelper::loadQuizList(path, false);
  std::vector<const QuizWordList*> lists;
  for (const QuizContainer* folder : tree->getContainers()) collectLists(folder, lists);
  for (const QuizWordList* list : tree->getWordLists()) lists.push_back(list);
  EXPECT_GE(lists.size(), atLeastLists) << path;
  // A run's results are found by the list's name, so no two lists share one.
  std::set<std::string> names;
  for (const QuizWordList* list : lists) {
    EXPECT_TRUE(names.insert(list->getName()).second) << list->getName();
    const std::vector<std::string> words = list->getWords();
    EXPECT_EQ(std::set<std::string>(words.begin(), words.end()).size(), words.size())
        << list->getName();
    EXPECT_TRUE(QuizXMLHelper::validateTitleCharacters(list->getName())) << list->getName();
    EXPECT_EQ(list->wordCount(), 10u) << list->getName();
    EXPECT_EQ(list->getCompletedNoHint() + list->getCompletedWithHints(), 0) << list->getName();
    for (const std::string& word : list->getWords()) {
      EXPECT_TRUE(QuizWordList::validateWordsList(word)) << word;
      EXPECT_EQ(word, QuizWordList::cleanWordListString(word).substr(1)) << word;
    }
  }
  ASSERT_TRUE(QuizXMLHelper::saveBuiltInQuiz(tree, copy));
  EXPECT_EQ(stage::FileUtils::getInstance()->getStringFromFile(copy),
            stage::FileUtils::getInstance()->getStringFromFile(path));
}

TEST_F(QuizTest, BuiltInListsAreCompleteAndStable) {
  expectShippedFile(kData + "Built-In-Quizzes-en.xml", 20, pathOf("copy.xml"));
  EXPECT_FALSE(logged("Error"));
}

TEST_F(QuizTest, DefaultUserListsAreCompleteAndStable) {
  expectShippedFile(kData + "My Tavrello Quizzes.xml", 1, pathOf("copy.xml"));
}

}  // namespace
