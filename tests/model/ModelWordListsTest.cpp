#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "Kestrova/Services/VQAppHelper.h"
#include "Kestrova/Users/VQProfilesActivities.h"
#include "Kestrova/Users/VQProfilesReports.h"
#include "Model/TTSModel.h"
#include "ModelTestSupport.h"
#include "Quiz/QuizList.h"
#include "Quiz/QuizWordList.h"
#include "Reports/ActivityResult.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

using modeltest::EventRecorder;

class ModelWordListsTest : public modeltest::ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    ASSERT_TRUE(model.initAll());
    screen = EventRecorder::create();
    model.addModelListener(screen);
  }
  void writeUserFile(const std::string& name, const std::string& text) {
    std::ofstream(userPath(name), std::ios::binary) << text;
  }
  std::vector<std::string> userListNames() {
    std::vector<std::string> names;
    for (QuizWordList* list : model.getUserQuiz()->getWordLists()) names.push_back(list->getName());
    return names;
  }
  std::string lastAlertMessage() const {
    return model.getShownAlerts().empty() ? "" : model.getShownAlerts().back().message;
  }

  TTSModel model;
  EventRecorder* screen = nullptr;
};

TEST_F(ModelWordListsTest, ImportOfOneFilePutsItsListsFirst) {
  const auto before = userListNames();
  writeUserFile("three.xml",
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quizzes>"
                "<words name=\"first\"><word name=\"cat\"/></words>"
                "<words name=\"second\"><word name=\"dog\"/></words>"
                "<words name=\"third\"><word name=\"hen\"/></words>"
                "</quizzes>");
  EXPECT_TRUE(model.createNewUserQuizFromURL(userPath("three.xml"), ""));
  const auto after = userListNames();
  ASSERT_EQ(after.size(), before.size() + 3);
  EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 3),
            (std::vector<std::string>{"third", "second", "first"}));
  ASSERT_EQ(model.getShownAlerts().size(), 1u);
  EXPECT_EQ(model.getShownAlerts()[0].title, "Import");
  EXPECT_EQ(lastAlertMessage(), "Word List first was imported successfully !");

  // The lists were saved: a fresh model reads them back.
  TTSModel reader;
  reader.initAll();
  EXPECT_EQ(reader.getUserQuiz()->getWordLists().at(0)->getName(), "third");
}

TEST_F(ModelWordListsTest, ImportDispatch) {
  struct Case {
    const char* file;
    const char* hint;
    const char* text;
    bool answer;
    const char* alert;
  };
  const Case cases[] = {
      // Archives (by extension or by the host's hint); the test host unpacks nothing.
      {"x.zip", "", "PK", false, "Sorry, there was an error when importing the word list"},
      {"download", "application/zip", "PK", false,
       "Sorry, there was an error when importing the word list"},
      // A word file that yields nothing.
      {"empty.xml", "", "<?xml version=\"1.0\"?><quizzes></quizzes>", false,
       "Sorry, there was an error when importing the word list"},
  };
  for (const Case& c : cases) {
    const auto before = userListNames();
    writeUserFile(c.file, c.text);
    EXPECT_EQ(model.createNewUserQuizFromURL(userPath(c.file), c.hint), c.answer) << c.file;
    EXPECT_EQ(lastAlertMessage(), c.alert) << c.file;
    EXPECT_EQ(model.getShownAlerts().back().title, "Error") << c.file;
    EXPECT_EQ(userListNames(), before) << c.file;
  }
}

TEST_F(ModelWordListsTest, ProfanityFileIsCopiedAndAppended) {
  std::filesystem::create_directories(userPath("incoming"));
  writeUserFile("incoming/profanities.txt", "blimey\ncrikey\n");
  const auto before = userListNames();
  EXPECT_FALSE(model.createNewUserQuizFromURL(userPath("incoming/profanities.txt"), ""));
  EXPECT_TRUE(stage::FileUtils::getInstance()->isFileExist(userPath("profanities.txt")));
  EXPECT_TRUE(model.checkForProfanity("Blimey"));
  EXPECT_TRUE(model.checkForProfanitySound("CRIKEY"));
  EXPECT_EQ(userListNames(), before);
  EXPECT_TRUE(model.getShownAlerts().empty());
}

TEST_F(ModelWordListsTest, ExportNamesAreFileSafe) {
  std::filesystem::create_directories(VQAppHelper::getExportPath());  // the host makes it
  QuizWordList* list = QuizWordList::create();
  list->setName("a/b?c*");
  list->addWord("cat");
  const std::string path = model.exportUserQuiz(list);
  ASSERT_FALSE(path.empty());
  EXPECT_EQ(path.substr(path.rfind('/') + 1), "a_b_c_.tvqen.xml");
  EXPECT_TRUE(stage::FileUtils::getInstance()->isFileExist(path));
}

TEST_F(ModelWordListsTest, RenameUpdatesMatchingRunsAndSavesOnce) {
  VQProfilesReports* store = model.getProfiles();
  VQProfilesActivities* activities = store->getActivities("Spelling Quiz");
  const auto addRun = [&](const std::string& name, std::vector<std::string> words) {
    ActivityResult* run = ActivityResult::create();
    run->name = name;
    for (const auto& word : words) run->addResultAndResultAndDetails(word, "Done (no hint)", "");
    activities->addActivityResult(run);
    return run;
  };
  ActivityResult* match = addRun("Animals", {"cat", "dog"});
  ActivityResult* stranger = addRun("Animals", {"cat", "cow"});  // cow left the list
  ActivityResult* other = addRun("Colours", {"red"});
  const std::string reports = store->getReportsFilePathForCurrentUser();
  stage::FileUtils::getInstance()->removeFile(reports);

  QuizWordList* list = QuizWordList::create();
  list->setName("Animals");
  list->addWord("cat");
  list->addWord("dog");
  model.updateReportsWithQuizNameChanged(list, "Pets");
  EXPECT_EQ(match->name, "Pets");
  EXPECT_EQ(stranger->name, "Animals");
  EXPECT_EQ(other->name, "Colours");
  EXPECT_TRUE(stage::FileUtils::getInstance()->isFileExist(reports));

  // Nothing matches any more: the reports file is not written.
  stage::FileUtils::getInstance()->removeFile(reports);
  model.updateReportsWithQuizNameChanged(list, "Pets");
  EXPECT_FALSE(stage::FileUtils::getInstance()->isFileExist(reports));
}

TEST_F(ModelWordListsTest, ExportAllWithoutListsBuildsNothing) {
  while (!model.getUserQuiz()->getWordLists().empty()) model.getUserQuiz()->eraseInWordList(0);
  EXPECT_EQ(model.exportAllUserQuizzes(), "");
}

}  // namespace
