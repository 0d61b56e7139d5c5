/*
 * Checks how word lists get into a TTSModel and out again: import from text, XML and archive
 * files, export, renaming, and the loading and saving of the list files. An import goes through
 * createNewUserQuizFromURL(), which picks its route from the path and the hint and reports by its
 * return value and an alert, so tests compare both with the lists in getUserQuiz(). Packing and
 * unpacking belong to the host, for whose methods the tests install answers. The last fixtures
 * plant damaged or empty list files and check what is shown, saved or kept.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <set>

#include "App/LocaleHelper.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Files/VQZipHelp.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Services/VQAppHelper.h"
#include "Kestrova/Text/VQHelp.h"
#include "Kestrova/Users/VQProfilesActivities.h"
#include "Kestrova/Users/VQProfilesReports.h"
#include "Model/TTSModel.h"
#include "ModelTestSupport.h"
#include "Quiz/QuizList.h"
#include "Quiz/QuizWordList.h"
#include "Quiz/QuizXMLHelper.h"
#include "Reports/ActivityResult.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/desktop/ZipArchiver.h"

namespace {

using modeltest::EventRecorder;

// Starts a loaded model with a recorder as its listener. Tests that need files in place before
// loading use a fixture of their own further down, since initAll() has already run here.
class ModelWordListsTest : public modeltest::ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    ASSERT_TRUE(model.initAll());
    screen = EventRecorder::create();
    model.addModelListener(screen);
  }
  void writeUserFile(const std::string& name, const std::string& text) {
    // Binary mode keeps the bytes as given on each platform, and the temporary stream is closed at
    // the end of the statement, so the file is complete when the import opens it.
    std::ofstream(userPath(name), std::ios::binary) << text;
  }
  // Names in store order, front first; the import tests rely on that order, not just on the set of
  // names.
  std::vector<std::string> userListNames() {
    std::vector<std::string> names;
    for (QuizWordList* list : model.getUserQuiz()->getWordLists()) names.push_back(list->getName());
    return names;
  }
  // The host context holds an activity for the calls that need one.
  void useActivity() {
    host.startActivity();
    VQSystemContext::getInstance()->setActivity(host::Activity{1});
  }
  void TearDown() override {
    // The context is a singleton and outlives the test, so an activity set by useActivity() has to
    // be taken out again for the next one.
    VQSystemContext::getInstance()->setActivity(host::Activity{});
    ModelFixture::TearDown();
  }
  std::string lastAlertMessage() const {
    // Gives an empty text while no alert was shown, because back() on an empty vector is
    // undefined.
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
  // Stops the test if lists are missing, since begin() + 3 below would otherwise run past the end.
  ASSERT_EQ(after.size(), before.size() + 3);
  // Each list read goes to the front, so the file's order comes out reversed: first, then second
  // before it, then third before both.
  EXPECT_EQ(std::vector<std::string>(after.begin(), after.begin() + 3),
            (std::vector<std::string>{"third", "second", "first"}));
  ASSERT_EQ(model.getShownAlerts().size(), 1u);
  EXPECT_EQ(model.getShownAlerts()[0].title, "Import");
  // The message names the first list of the file, although that one now stands third in the store.
  EXPECT_EQ(lastAlertMessage(), "Word List first was imported successfully !");

  // The lists were saved: a fresh model reads them back.
  TTSModel reader;
  reader.initAll();
  EXPECT_EQ(reader.getUserQuiz()->getWordLists().at(0)->getName(), "third");
}

TEST_F(ModelWordListsTest, ImportDispatch) {
  // One refused import: the file name and hint that choose the route, the file's text, and the
  // expected return value and alert.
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
  // All cases share one model, so alerts pile up and each case looks at the last one, while the
  // lists must stay as they were before it.
  for (const Case& c : cases) {
    const auto before = userListNames();
    writeUserFile(c.file, c.text);
    EXPECT_EQ(model.createNewUserQuizFromURL(userPath(c.file), c.hint), c.answer) << c.file;
    EXPECT_EQ(lastAlertMessage(), c.alert) << c.file;
    EXPECT_EQ(model.getShownAlerts().back().title, "Error") << c.file;
    EXPECT_EQ(userListNames(), before) << c.file;
  }
}

TEST_F(ModelWordListsTest, WordFileWhoseNameHoldsZipIsNoArchive) {
  writeUserFile("zipcodes.xml",
                "<?xml version=\"1.0\"?><quizzes><words name=\"Zips\"><word name=\"zip\"/>"
                "</words></quizzes>");
  // The hint is the file name here and also holds "zip", so a plain search for these letters in
  // the path or the hint would send the file down the archive route.
  EXPECT_TRUE(model.createNewUserQuizFromURL(userPath("zipcodes.xml"), "zipcodes.xml"));
  EXPECT_EQ(lastAlertMessage(), "Word List Zips was imported successfully !");
  EXPECT_EQ(userListNames().at(0), "Zips");
}

// The test host unpacks an archive by writing the files it is given.
class ArchiveImportTest : public ModelWordListsTest {
 protected:
  // Installs answers for the three host calls an archive import makes: create the folder, clear
  // it, unpack into it. The entries are written whatever the answer is, so passing false with
  // entries would stand for an archive that fails after some files came out.
  void hostUnpacks(bool answer, std::vector<std::pair<std::string, std::string>> entries) {
    namespace methods = host::methods;
    useActivity();
    host.answer(methods::kCreateSubFolders, [](const host::HostArgs& args) -> host::HostValue {
      // The folder is the second and third argument joined as they come, with no separator added.
      std::filesystem::create_directories(host::asText(args.at(1)) + host::asText(args.at(2)));
      return true;
    });
    host.answer(methods::kClearDirectory, [](const host::HostArgs& args) -> host::HostValue {
      // With an error code, a folder that does not exist gives an empty loop instead of an
      // exception.
      std::error_code ec;
      for (const auto& entry : std::filesystem::directory_iterator(host::asText(args.at(1)), ec)) {
        std::filesystem::remove_all(entry.path(), ec);
      }
      return true;
    });
    // Answer and entries are captured by value, because the host calls the lambda later, when the
    // parameters of hostUnpacks() are gone.
    host.answer(methods::kUnzipFilePaths, [answer, entries](const host::HostArgs& args) -> host::HostValue {
      const std::string folder = host::asText(args.at(2));
      for (const auto& [name, text] : entries) std::ofstream(folder + "/" + name) << text;
      return answer;
    });
  }
};

TEST_F(ArchiveImportTest, ListsOfTheArchiveAreImported) {
  // One entry of each kind: a word file with a list, a text file that adds no list and no alert,
  // and a word file without lists that raises the error.
  hostUnpacks(true, {{"animals.tvqen.xml",
                      "<?xml version=\"1.0\"?><quizzes><words name=\"Animals\"><word name=\"cat\"/>"
                      "</words></quizzes>"},
                     {"notes.txt", "cat, dog"},
                     {"broken.xml", "<?xml version=\"1.0\"?><quizzes></quizzes>"}});
  writeUserFile("lists.zip", "PK");
  const auto before = userListNames();
  // One good entry is enough for true, even though another one failed.
  EXPECT_TRUE(model.createNewUserQuizFromURL(userPath("lists.zip"), ""));
  const auto after = userListNames();
  ASSERT_EQ(after.size(), before.size() + 1);
  EXPECT_EQ(after.front(), "Animals");
  // One error for the entry without a list, then the success alert on top.
  ASSERT_EQ(model.getShownAlerts().size(), 2u);
  EXPECT_EQ(model.getShownAlerts()[0].message, "Sorry, there was an error when importing the word list");
  EXPECT_EQ(lastAlertMessage(), "Word Lists imported successfully");
  // The unpacked files are cleared away after the import, so they can not be taken for part of the
  // next archive.
  EXPECT_TRUE(std::filesystem::is_empty(VQZipHelp::pathForUnzipping()));
}

TEST_F(ArchiveImportTest, RefusedArchiveImportsNothingAndSaysSo) {
  hostUnpacks(false, {});
  writeUserFile("evil.zip", "PK");
  const auto before = userListNames();
  // The host answers false and writes nothing; the import must pass that on as false with a single
  // error alert.
  EXPECT_FALSE(model.createNewUserQuizFromURL(userPath("evil.zip"), ""));
  EXPECT_EQ(userListNames(), before);
  ASSERT_EQ(model.getShownAlerts().size(), 1u);
  EXPECT_EQ(lastAlertMessage(), "Sorry, there was an error when importing the word list");
}

TEST_F(ModelWordListsTest, ExportOfAllListsGivesEachItsOwnFile) {
  std::filesystem::create_directories(VQAppHelper::getExportPath());
  useActivity();
  std::string zipped;
  // The lambda fills the local string, so zipped has to live until the export has run. It receives
  // the paths to pack as one text, joined by "<||>".
  host.answer(host::methods::kZipFilePaths, [&zipped](const host::HostArgs& args) -> host::HostValue {
    zipped = host::asText(args.at(1));
    return true;
  });
  while (!model.getUserQuiz()->getWordLists().empty()) model.getUserQuiz()->eraseInWordList(0);
  // Two lists with the same name but different words. File names come from list names, so without
  // a distinction the second would overwrite the first.
  for (const char* word : {"cat", "dog"}) {
    QuizWordList* list = QuizWordList::create();
    list->setName("Pets");
    list->addWord(word);
    model.getUserQuiz()->pushToWordLists(list);
  }
  const std::string archive = model.exportAllUserQuizzes();
  EXPECT_NE(archive.find("Tavrello Word Lists.tvqen.zip"), std::string::npos);
  const auto paths = VQHelp::split(zipped, "<||>");
  ASSERT_EQ(paths.size(), 2u);
  EXPECT_NE(paths[0], paths[1]);
  // The host answer packs nothing, so this shows that the export wrote both files itself before it
  // asked for the archive.
  for (const auto& path : paths) EXPECT_TRUE(std::filesystem::exists(path)) << path;
}

// The archive of every list goes through the desktop host's archiver both
// ways; names with ".." inside ("Mr." gives "Mr..tvqen.xml") are no parent steps.
TEST_F(ModelWordListsTest, ExportOfAllListsImportsAgainWhole) {
  std::filesystem::create_directories(VQAppHelper::getExportPath());
  useActivity();
  // Passes the paths and the target to the real archiver, so the round trip works on an actual
  // archive instead of a recorded call.
  host.answer(host::methods::kZipFilePaths, [](const host::HostArgs& args) -> host::HostValue {
    return host::ZipArchiver::zip(VQHelp::split(host::asText(args.at(1)), "<||>"), host::asText(args.at(2)));
  });
  host.answer(host::methods::kUnzipFilePaths, [](const host::HostArgs& args) -> host::HostValue {
    return host::ZipArchiver::unzipFlat(host::asText(args.at(1)), host::asText(args.at(2)));
  });
  while (!model.getUserQuiz()->getWordLists().empty()) model.getUserQuiz()->eraseInWordList(0);
  // Each list has a word of its own, which lets the two "Pets" lists be told apart after the
  // import. The name ".." alone is the hardest case: it must become a plain file name and come
  // back unchanged.
  const std::vector<std::pair<std::string, std::string>> lists = {
      {"Mr.", "cat"}, {"my..list", "dog"}, {"..", "hen"}, {"Pets", "fox"}, {"Pets", "owl"}};
  for (const auto& [name, word] : lists) {
    QuizWordList* list = QuizWordList::create();
    list->setName(name);
    list->addWord(word);
    model.getUserQuiz()->pushToWordLists(list);
  }
  // The export is kept as a file while the store is emptied below, so what comes back can only
  // stem from the archive.
  const std::string archive = model.exportAllUserQuizzes();
  ASSERT_TRUE(std::filesystem::exists(archive)) << archive;
  EXPECT_TRUE(std::filesystem::exists(VQAppHelper::getExportPath() + "/Mr..tvqen.xml"));

  while (!model.getUserQuiz()->getWordLists().empty()) model.getUserQuiz()->eraseInWordList(0);
  EXPECT_TRUE(model.createNewUserQuizFromURL(archive, ""));
  // A multiset of name and word pairs, because an import does not keep the order and equal names
  // must both be counted.
  std::multiset<std::pair<std::string, std::string>> imported;
  for (QuizWordList* list : model.getUserQuiz()->getWordLists()) {
    // Guards front() below and shows that no words of two lists were mixed into one.
    ASSERT_EQ(list->getWords().size(), 1u) << list->getName();
    imported.emplace(list->getName(), list->getWords().front());
  }
  EXPECT_EQ(imported, (std::multiset<std::pair<std::string, std::string>>(lists.begin(), lists.end())));
  EXPECT_EQ(lastAlertMessage(), "Word Lists imported successfully");
}

// A file far over the size limit (sparse, so the test writes nothing) gets
// the import error at once, without being read whole; nothing is kept.
TEST_F(ModelWordListsTest, OversizeImportsGiveTheErrorAtOnce) {
  std::filesystem::create_directories(userPath("incoming"));
  // The three routes a file can take: plain text, word-list XML and the profanity file. The limit
  // has to hold on each.
  const std::vector<std::string> names = {"huge.txt", "huge.tvqen.xml", "profanities.txt"};
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const std::string path = userPath("incoming/" + name);
    writeUserFile("incoming/" + name, "<?xml version=\"1.0\"?><quizzes><words name=\"big\"><word name=\"cat\"/>");
    // Grows the file to 115,343,360 bytes; its start stays the text written above, and the rest
    // reads as zeros.
    std::filesystem::resize_file(path, 110ull * 1024 * 1024);
    const auto before = userListNames();
    // The model is shared by the three names, so the count is taken anew and each import has to
    // add exactly one alert.
    const size_t alerts = model.getShownAlerts().size();
    EXPECT_FALSE(model.createNewUserQuizFromURL(path, ""));
    EXPECT_EQ(userListNames(), before);
    ASSERT_EQ(model.getShownAlerts().size(), alerts + 1);
    EXPECT_EQ(lastAlertMessage(), "Sorry, there was an error when importing the word list");
  }
  // The profanity route copies its file into the user folder, so the size has to be checked before
  // the copy.
  EXPECT_FALSE(std::filesystem::exists(userPath("profanities.txt")));
  // Just within the limit is still read.
  writeUserFile("incoming/edge.txt", "cat, dog\n");
  // Exactly the limit is accepted. The zeros that fill the file after "cat, dog" must not turn
  // into further words, as the comparison below shows.
  std::filesystem::resize_file(userPath("incoming/edge.txt"), VQFileHelper::kMaxOutsideFileBytes);
  EXPECT_TRUE(model.createNewUserQuizFromURL(userPath("incoming/edge.txt"), ""));
  EXPECT_EQ(model.getUserQuiz()->getWordLists().at(0)->getWords(), (std::vector<std::string>{"cat", "dog"}));
}

TEST_F(ModelWordListsTest, ProfanityFileIsCopiedAndAppended) {
  // The source lies in a subfolder, because the import copies it to profanities.txt in the user
  // folder itself and the two must not be the same file.
  std::filesystem::create_directories(userPath("incoming"));
  writeUserFile("incoming/profanities.txt", "blimey\ncrikey\n");
  const auto before = userListNames();
  // False here means that no list was made, not that the import failed: the file is copied, its
  // words count at once and no alert is shown.
  EXPECT_FALSE(model.createNewUserQuizFromURL(userPath("incoming/profanities.txt"), ""));
  EXPECT_TRUE(stage::FileUtils::getInstance()->isFileExist(userPath("profanities.txt")));
  // The file holds "blimey" and "crikey" in small letters, so both lookups ignore case.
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
  // Each character that is unfit for a file name becomes one underscore: the slash, the question
  // mark and the star of "a/b?c*" give "a_b_c_".
  EXPECT_EQ(path.substr(path.rfind('/') + 1), "a_b_c_.tvqen.xml");
  EXPECT_TRUE(stage::FileUtils::getInstance()->isFileExist(path));
}

TEST_F(ModelWordListsTest, RenameUpdatesMatchingRunsAndSavesOnce) {
  VQProfilesReports* store = model.getProfiles();
  VQProfilesActivities* activities = store->getActivities("Spelling Quiz");
  // Builds a finished run with one result per word and files it under the activity; the pointer is
  // handed back so that its name can be read after the rename.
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
  // With the file removed, its presence later proves that the update saved the reports.
  stage::FileUtils::getInstance()->removeFile(reports);

  QuizWordList* list = QuizWordList::create();
  list->setName("Animals");
  list->addWord("cat");
  list->addWord("dog");
  // The list still carries its old name and the new one is passed beside it. A run is renamed if
  // its name is the old one and its words are all in the list: {cat, dog} fits, {cat, cow} does
  // not.
  model.updateReportsWithQuizNameChanged(list, "Pets");
  EXPECT_EQ(match->name, "Pets");
  EXPECT_EQ(stranger->name, "Animals");
  EXPECT_EQ(other->name, "Colours");
  EXPECT_TRUE(stage::FileUtils::getInstance()->isFileExist(reports));

  // Nothing matches any more: the reports file is not written.
  stage::FileUtils::getInstance()->removeFile(reports);
  // The matching run is called "Pets" by now, and the one still called "Animals" has the word cow,
  // so a second pass finds nothing to change.
  model.updateReportsWithQuizNameChanged(list, "Pets");
  EXPECT_FALSE(stage::FileUtils::getInstance()->isFileExist(reports));
}

TEST_F(ModelWordListsTest, ExportAllWithoutListsBuildsNothing) {
  while (!model.getUserQuiz()->getWordLists().empty()) model.getUserQuiz()->eraseInWordList(0);
  // An empty path is the sign that there was nothing to export; no host answer is installed for
  // this test.
  EXPECT_EQ(model.exportAllUserQuizzes(), "");
}

}  // namespace

namespace {

// Does not load a model in SetUp(), so the test can put the broken file in place before initAll()
// reads it.
class UserListsFileTest : public modeltest::ModelFixture {};

// A user lists file the reader cannot make sense of is kept as it is: an
// import then reports the failed save instead of writing over the file.
TEST_F(UserListsFileTest, UnreadableUserListsAreNeverSavedOver) {
  const std::string listsPath = LocaleHelper::userUserQuizListFile();
  const std::string broken = "<<<< not a word-list file \x01\x02";
  std::ofstream(listsPath, std::ios::binary) << broken;
  TTSModel model;
  ASSERT_TRUE(model.initAll());
  model.addModelListener(modeltest::EventRecorder::create());
  std::ofstream(userPath("one.xml"), std::ios::binary)
      << "<?xml version=\"1.0\"?><quizzes><words name=\"Pets\"><word name=\"cat\"/></words>"
         "</quizzes>";
  // The list is taken from a good file, so the error comes from the save that follows and not from
  // reading the import.
  model.createNewUserQuizFromURL(userPath("one.xml"), "one.xml");
  // (The reader's repair may rewrite the lines; the text stays the user's.)
  const std::string kept = stage::FileUtils::getInstance()->getStringFromFile(listsPath);
  // rfind() with position 0 asks whether the text starts with the broken content, which still
  // allows lines added after it.
  EXPECT_EQ(kept.rfind(broken, 0), 0u) << kept;
  EXPECT_FALSE(VQHelp::contains(kept, "Pets"));
  ASSERT_FALSE(model.getShownAlerts().empty());
  EXPECT_EQ(model.getShownAlerts().front().title, "Error");
}

}  // namespace

namespace {

class BuiltInListsFileTest : public modeltest::ModelFixture {
 protected:
  std::string savedCopyPath() const {
    return userPath(LocaleHelper::localizedQuizListFilename() + ".xml");
  }
  static std::string read(const std::string& path) {
    return stage::FileUtils::getInstance()->getStringFromFile(path);
  }
  // A tree counts as filled if it has word lists of its own or containers; a null tree, as from a
  // failed load, counts as empty.
  static bool treeHoldsLists(const QuizList* tree) {
    return tree != nullptr && (!tree->getWordLists().empty() || !tree->getContainers().empty());
  }
  // Reads the file back through the loader, so a copy that was written but can not be parsed does
  // not pass.
  static bool holdsLists(const std::string& path) {
    return treeHoldsLists(QuizXMLHelper::loadQuizList(path, false));
  }
};

const char kDamaged[] = "<<<< not a word-list file \x01\x02";

// A damaged saved copy leaves the child the edition's lists, and the next save
// writes a good copy over it once the loader has backed it up.
TEST_F(BuiltInListsFileTest, DamagedSavedCopyFallsBackToTheEditionLists) {
  // Planted before initAll(), which reads the saved copy; the same order is needed in the tests
  // below.
  std::ofstream(savedCopyPath(), std::ios::binary) << kDamaged;
  TTSModel model;
  ASSERT_TRUE(model.initAll());
  EXPECT_TRUE(treeHoldsLists(model.getBuiltInQuiz()));
  EXPECT_TRUE(model.getBuiltInQuiz()->getIsBuiltInQuiz());
  // Loading alone must not replace the damaged text; that is left to the save that follows.
  EXPECT_EQ(read(savedCopyPath()).rfind(kDamaged, 0), 0u);

  EXPECT_TRUE(model.saveBuiltInQuizList());
  EXPECT_TRUE(holdsLists(savedCopyPath()));
  // The name is built from the clock here a second time, so it fits the loader's backup while the
  // clock has not moved since the load.
  const std::string backup = savedCopyPath() + "." + std::to_string(VQHelp::timeSinceZero());
  EXPECT_EQ(read(backup), kDamaged);
}

// Without a backup of the damaged copy, no save ever replaces it.
TEST_F(BuiltInListsFileTest, DamagedSavedCopyWithoutBackupIsNeverSavedOver) {
  std::ofstream(savedCopyPath(), std::ios::binary) << kDamaged;
  // The backup's place is taken, so the loader cannot copy the file there.
  const std::string backup = savedCopyPath() + "." + std::to_string(VQHelp::timeSinceZero());
  std::filesystem::create_directories(backup);
  // The file inside keeps the folder from being removed as an empty one to make room for the
  // backup.
  std::ofstream(backup + "/taken") << "x";
  TTSModel model;
  ASSERT_TRUE(model.initAll());
  EXPECT_TRUE(treeHoldsLists(model.getBuiltInQuiz()));
  // The edition's lists are shown all the same; the refusal concerns the file, and false tells the
  // caller that nothing was saved.
  EXPECT_FALSE(model.saveBuiltInQuizList());
  EXPECT_EQ(read(savedCopyPath()).rfind(kDamaged, 0), 0u);
}

// An empty saved copy holds nothing to keep: the edition's lists are shown
// and saved over it.
TEST_F(BuiltInListsFileTest, EmptySavedCopyFallsBackAndIsRewritten) {
  // Well-formed XML without a single list, so the fallback has to look at the content and not just
  // at whether parsing worked.
  std::ofstream(savedCopyPath(), std::ios::binary)
      << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quizlist>\n</quizlist>\n";
  TTSModel model;
  ASSERT_TRUE(model.initAll());
  EXPECT_TRUE(treeHoldsLists(model.getBuiltInQuiz()));
  EXPECT_TRUE(model.saveBuiltInQuizList());
  EXPECT_TRUE(holdsLists(savedCopyPath()));
}

// Without a user lists file the template is copied into the user folder and
// read there, so a repair never writes into the resources.
TEST_F(BuiltInListsFileTest, UnreadableTemplateIsRepairedOnlyInTheUserFolder) {
  // Loads with the normal resources first; the broken template comes into play for
  // loadUserQuizzes() alone.
  TTSModel model;
  ASSERT_TRUE(model.initAll());
  const std::filesystem::path resources =
      std::filesystem::temp_directory_path() /
      ("tb_model_resources_" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
  std::filesystem::create_directories(resources / "data");
  const std::filesystem::path templateFile = resources / "data" / LocaleHelper::localizedUserQuizListFile();
  // The quote after Pets is missing, so the text can not be parsed before a repair, and the name
  // checked at the end proves that the repair worked.
  const std::string broken = "<quizzes>\n<words name=\"Pets>\n<word name=\"cat\"/>\n</words>\n</quizzes>\n";
  std::ofstream(templateFile, std::ios::binary) << broken;
  stage::FileUtils::getInstance()->setResourceRoot(resources.string() + "/");
  const std::string userLists = LocaleHelper::userUserQuizListFile();
  // While this file exists the template is not used, so it has to go before the reload.
  stage::FileUtils::getInstance()->removeFile(userLists);

  model.loadUserQuizzes();

  // The template keeps its exact bytes, and the count below finds no second file, such as a
  // backup, beside it.
  EXPECT_EQ(read(templateFile.string()), broken);
  size_t resourceFiles = 0;
  for (const auto& entry : std::filesystem::directory_iterator(resources / "data")) {
    (void)entry;
    ++resourceFiles;
  }
  // Cleaned up before the checks that follow, so a failed assertion there does not leave the
  // folder behind.
  std::filesystem::remove_all(resources);
  EXPECT_EQ(resourceFiles, 1u);
  EXPECT_TRUE(stage::FileUtils::getInstance()->isFileExist(userLists));
  ASSERT_EQ(model.getUserQuiz()->getWordLists().size(), 1u);
  EXPECT_EQ(model.getUserQuiz()->getWordLists().at(0)->getName(), "Pets");
}

}  // namespace
