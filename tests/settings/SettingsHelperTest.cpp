// The settings files: the defaults walk over the specifier lists, the check
// against the flat defaults, and the user files kept in step with them.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "Kestrova/Settings/VQSettingsHelper.h"
#include "Kestrova/Settings/VQSettingsStore.h"
#include "SettingsTestSupport.h"

namespace {

// Tests put property lists in place, call the static functions of VQSettingsHelper, then judge the
// returned map, the log or the files left behind. The first ones gather defaults from the
// "VQSettings" list and the panes it names, and the next compare that result with the flat
// "VQSettings-defaultValues". The rest work on numbered user files and the current file, checking
// what is kept, added, dropped, copied or backed up. Resources and user files have to be in place
// before the call that reads them.
TEST_F(SettingsTest, DefaultsWalkTakesTheFirstDefinitionOfEachKeyDepthFirst) {
  putResource("VQSettings",
              specifierList({fields({{"Type", Value("PSGroupSpecifier")}, {"Title", Value("A")}}),
                             toggle("first", Value(true)),
                             // A key without a default gives nothing.
                             fields({{"Type", Value("PSTextFieldSpecifier")}, {"Key", Value("noDefault")}}),
                             childPane("Pane"),
                             toggle("shared", Value(false)),
                             Value("not a dictionary"),
                             toggle("first", Value(false))}));
  putResource("Pane", specifierList({toggle("shared", Value(true)), toggle("inPane", Value(3))}));

  // The pane is walked where it stands in the list, so its shared = true is met before the top
  // level's shared = false and wins. In the same way "first" stays true although a later toggle
  // says false.
  const ValueMap walked = VQSettingsHelper::valueMapFromStructure(true);
  EXPECT_EQ(walked, (ValueMap{{"first", Value(true)}, {"shared", Value(true)},
                              {"inPane", Value(3)}}));
  // The plain string among the specifiers is logged and adds no key.
  EXPECT_TRUE(logged("  > not map continue getType not map"));
  // Without the top level only the panes' keys are gathered.
  EXPECT_EQ(VQSettingsHelper::valueMapFromStructure(false),
            (ValueMap{{"shared", Value(true)}, {"inPane", Value(3)}}));
}

TEST_F(SettingsTest, WebPanesEmptyFilesAndOtherTypesAreNotWalked) {
  Value web = childPane("Web");
  // This entry is the only difference from a plain child pane, so it alone must keep the "web" key
  // out of the result.
  web.asValueMap()["VQViewControllerClass"] = Value("VQAppSettingsWebViewController");
  Value emptyFile = childPane("");
  // The file named here does exist as a resource, so the absent "other" key shows that the
  // specifier's type, not a File entry, decides whether a list is opened.
  Value notAPane = fields({{"Type", Value("PSTitleValueSpecifier")}, {"File", Value("Other")}});
  putResource("VQSettings", specifierList({web, emptyFile, notAPane, toggle("main", Value(1))}));
  putResource("Web", specifierList({toggle("web", Value(true))}));
  putResource("Other", specifierList({toggle("other", Value(true))}));

  EXPECT_EQ(VQSettingsHelper::valueMapFromStructure(true), (ValueMap{{"main", Value(1)}}));
}

TEST_F(SettingsTest, PanesLeadingBackToEachOtherAreWalkedOnce) {
  putResource("VQSettings", specifierList({childPane("A"), toggle("root", Value(true))}));
  putResource("A", specifierList({toggle("a", Value(1)), childPane("B")}));
  // B leads back both to A and to the top list. A walk that did not remember where it had been
  // would go round A and B without end, so this test also guards against a hang.
  putResource("B", specifierList({toggle("b", Value(2)), childPane("A"), childPane("VQSettings")}));

  EXPECT_EQ(VQSettingsHelper::valueMapFromStructure(true),
            (ValueMap{{"a", Value(1)}, {"b", Value(2)}, {"root", Value(true)}}));
}

TEST_F(SettingsTest, ListsWithoutSpecifiersGiveNothing) {
  putResource("VQSettings", ValueMap{{"Other", Value(1)}});
  EXPECT_TRUE(VQSettingsHelper::valueMapFromStructure(true).empty());
  EXPECT_TRUE(logged("\n## ERROR:: defaultFromStructurePath has no specifiers !!"));
  // Here the list has its specifiers entry, but with no elements. The result is empty as before;
  // only the logged message tells the two cases apart.
  putResource("VQSettings", specifierList({}));
  EXPECT_TRUE(VQSettingsHelper::valueMapFromStructure(true).empty());
  EXPECT_TRUE(logged("\n## ERROR: specifier list is empty !!"));
}

// The comparison runs one way: each key of the first map must be in the second with the same kind
// and content, while extra keys in the second do not count. An empty first map therefore matches
// anything, and finding the differences on both sides takes two calls with the maps swapped.
TEST(CompareDefaultsTest, ComparesKindAndContentOfEveryKey) {
  const ValueMap a{{"x", Value(1)}, {"y", Value("t")}};
  EXPECT_TRUE(VQSettingsHelper::compareDefaultValuesForTesting(a, a));
  EXPECT_TRUE(VQSettingsHelper::compareDefaultValuesForTesting({}, a));
  EXPECT_TRUE(VQSettingsHelper::compareDefaultValuesForTesting(
      a, {{"x", Value(1)}, {"y", Value("t")}, {"z", Value(0)}}));
  EXPECT_FALSE(VQSettingsHelper::compareDefaultValuesForTesting(a, {{"x", Value(1)}}));
  // x is an integer in one map and a boolean in the other, which counts as different even though
  // both could be read as true.
  EXPECT_FALSE(VQSettingsHelper::compareDefaultValuesForTesting(
      a, {{"x", Value(true)}, {"y", Value("t")}}));
}

TEST_F(SettingsTest, CheckWritesTheGatheredDefaultsOnlyOnAMismatch) {
  const std::string report = userFile("VQSettings-defaultValues.fromBase.plist");
  putResource("VQSettings", specifierList({toggle("sound", Value(true)), toggle("size", Value(2))}));
  putResource("VQSettings-defaultValues", {{"sound", Value(true)}, {"size", Value(2)}});

  VQSettingsHelper::flatVersusStructCheck();
  EXPECT_FALSE(files_->isFileExist(report));
  // This has to be checked before the second run below, which logs issues of its own.
  EXPECT_FALSE(logged("issue"));

  // The integer 1 is not the boolean true.
  putResource("VQSettings-defaultValues", {{"sound", Value(1)}, {"size", Value(2)}});
  VQSettingsHelper::flatVersusStructCheck();
  // A value of another kind fails the comparison in both directions, so both files are reported.
  EXPECT_TRUE(logged("  > flat file has issue !! "));
  EXPECT_TRUE(logged("  > struct file has issue !! "));
  EXPECT_TRUE(logged("  > please check file: >" + report + "<"));
  // The report holds what the structure gave, with sound as the boolean true, not the flat list's
  // integer 1.
  EXPECT_EQ(files_->getValueMapFromFile(report),
            (ValueMap{{"sound", Value(true)}, {"size", Value(2)}}));
}

// The one gathered key, sound, is found in the flat list, so the flat file has no issue; "extra"
// has no partner in the structure. A difference on this side alone is logged but writes no report.
TEST_F(SettingsTest, AKeyOnlyTheFlatDefaultsHoldIsAStructureIssue) {
  putResource("VQSettings", specifierList({toggle("sound", Value(true))}));
  putResource("VQSettings-defaultValues", {{"sound", Value(true)}, {"extra", Value(0)}});
  VQSettingsHelper::flatVersusStructCheck();
  EXPECT_FALSE(logged("  > flat file has issue !! "));
  EXPECT_TRUE(logged("  > struct file has issue !! "));
  EXPECT_FALSE(files_->isFileExist(userFile("VQSettings-defaultValues.fromBase.plist")));
}

// Adds flat defaults for three keys, the set that the user files below are brought in line with.
// Tests that need the flat defaults to be absent use SettingsTest directly.
class UserFileTest : public SettingsTest {
 protected:
  void SetUp() override {
    // The override hides the base set-up, so it must be called here or the fixture would not be
    // prepared.
    SettingsTest::SetUp();
    putResource("VQSettings-defaultValues",
                {{"hintButton", Value(true)}, {"letterSize", Value(3)}, {"nextWord", Value(false)}});
  }
};

TEST_F(UserFileTest, SynchronisingAddsMissingKeysRemovesOthersAndKeepsValues) {
  const std::string path = VQSettingsHelper::userVQSettingsFilePath(3);
  EXPECT_EQ(path, userFile("VQSettings3.plist"));
  ASSERT_TRUE(files_->writeValueMapToFile(
      {{"hintButton", Value("0")}, {"letterSize", Value(1)}, {"retired", Value(true)}}, path));

  // Each key takes its own path: "retired" is not among the defaults and goes, nextWord is missing
  // and arrives as false, and hintButton and letterSize keep "0" and 1 against defaults of true
  // and 3. The text "0" is not turned into a boolean either, so only the set of keys is corrected.
  VQSettingsHelper::initSystem(3);

  EXPECT_EQ(files_->getValueMapFromFile(path),
            (ValueMap{{"hintButton", Value("0")}, {"letterSize", Value(1)}, {"nextWord", Value(false)}}));
}

TEST_F(UserFileTest, AnEqualFileIsNotWrittenAgain) {
  const std::string path = userFile("VQSettings2.plist");
  ASSERT_TRUE(files_->writeValueMapToFile(
      {{"hintButton", Value("1")}, {"letterSize", Value(4)}, {"nextWord", Value(true)}}, path));
  // Equal text would not reveal a rewrite, because the same values give the same text. The inode
  // shows whether the file was replaced by a new one.
  const ino_t before = inodeOf(path);
  const std::string text = files_->getStringFromFile(path);

  VQSettingsHelper::checkAndCorrectExistingUserValues(path, false);

  EXPECT_EQ(inodeOf(path), before);
  EXPECT_EQ(files_->getStringFromFile(path), text);
}

TEST_F(UserFileTest, OverwriteGivesEveryKeyItsDefault) {
  const std::string path = userFile("VQSettings2.plist");
  ASSERT_TRUE(files_->writeValueMapToFile({{"hintButton", Value("0")}}, path));
  // With true as the second argument the user's "0" is lost as well: hintButton becomes the
  // default true, and the two missing keys are added.
  VQSettingsHelper::checkAndCorrectExistingUserValues(path, true);
  EXPECT_EQ(files_->getValueMapFromFile(path),
            (ValueMap{{"hintButton", Value(true)}, {"letterSize", Value(3)}, {"nextWord", Value(false)}}));
}

TEST_F(UserFileTest, AMissingUserFileStartsFromTheDefaults) {
  VQSettingsHelper::initSystem(0);
  EXPECT_EQ(files_->getValueMapFromFile(userFile("VQSettings0.plist")),
            (ValueMap{{"hintButton", Value(true)}, {"letterSize", Value(3)}, {"nextWord", Value(false)}}));
}

// The plain fixture is used because UserFileTest would supply the flat defaults. If their absence
// were treated as an empty set, every key of the user would be removed as unknown.
TEST_F(SettingsTest, WithoutFlatDefaultsAUserFileKeepsItsValues) {
  const std::string path = userFile("VQSettings1.plist");
  const ValueMap values{{"hintButton", Value("0")}, {"letterSize", Value(2)}};
  ASSERT_TRUE(files_->writeValueMapToFile(values, path));

  VQSettingsHelper::checkAndCorrectExistingUserValues(path, false);

  EXPECT_TRUE(logged("NO DEFAULT VALUES !!"));
  EXPECT_EQ(files_->getValueMapFromFile(path), values);
}

TEST_F(UserFileTest, TheUsersFileBecomesTheCurrentOneUnlessItIsEmpty) {
  const std::string current = VQSettingsHelper::currentUserVQSettingsFilePath();
  EXPECT_EQ(current, userFile("VQSettingsCurrent.plist"));
  EXPECT_TRUE(VQSettingsHelper::currentPlistValues().empty());
  EXPECT_TRUE(logged("  > VQSettingsHelper::currentPlistValues: file does not exist **** Fatal error ??"));

  ASSERT_TRUE(files_->writeValueMapToFile({{"letterSize", Value(4)}}, userFile("VQSettings5.plist")));
  VQSettingsHelper::doUpdateSettingFileWithUser(5);
  // The user's file is taken over as it is: only letterSize arrives, and the other defaults are
  // not filled in by this step.
  EXPECT_EQ(VQSettingsHelper::currentPlistValues(), (ValueMap{{"letterSize", Value(4)}}));

  ASSERT_TRUE(files_->writeValueMapToFile({}, userFile("VQSettings6.plist")));
  // User 6 has a file with no keys and user 7 has none; in both cases the current file must go on
  // holding user 5's letterSize of 4.
  VQSettingsHelper::doUpdateSettingFileWithUser(6);
  VQSettingsHelper::doUpdateSettingFileWithUser(7);  // no file at all
  EXPECT_TRUE(logged("NO USER VALUE : NO COPY TO CURRENT"));
  EXPECT_EQ(VQSettingsHelper::currentPlistValues(), (ValueMap{{"letterSize", Value(4)}}));
}

TEST_F(UserFileTest, StepByStepGivesThePanesKeysTheirFlatDefaults) {
  putResource("VQSettings", specifierList({toggle("hintButton", Value(false)), childPane("Pane")}));
  putResource("Pane", specifierList({toggle("letterSize", Value(9)), toggle("unknown", Value(1))}));
  // The top level's hintButton is left out, and a pane supplies only its keys: letterSize gets the
  // flat 3, not the pane's 9. A key the flat list does not know stays in the map with a null
  // value.
  EXPECT_EQ(VQSettingsHelper::stepByStepDefaultValues(),
            (ValueMap{{"letterSize", Value(3)}, {"unknown", Value()}}));
}

// A settings file that does not read as a dictionary is kept as
// "<file>.<seconds>" before anything takes its place; when that copy can not
// be made (a folder stands at the backup's name) the file stays as it was.
TEST_F(UserFileTest, AnUnreadableSettingsFileIsBackedUpBeforeItIsReplaced) {
  // The text breaks off before the key's value and the closing tags, so it can not be read as a
  // dictionary.
  const std::string damaged = "<plist><dict><key>hintButton</key>";
  const ValueMap defaults{{"hintButton", Value(true)}, {"letterSize", Value(3)}, {"nextWord", Value(false)}};
  // The handler belongs to the class, not to one store, so it is cleared again at the end to keep
  // it from reaching later tests.
  VQSettingsStore::setChangeHandler([] {});
  // One way of replacing a settings file: "file" is the one that gets damaged, "write" the action
  // that would replace it, and "written" its expected content once the backup has succeeded.
  struct Writer {
    const char* label;
    const char* file;
    std::function<void()> write;
    ValueMap written;
  };
  const std::vector<Writer> writers = {
      {"a user's file brought in line with the defaults", "VQSettings3.plist",
       [] { VQSettingsHelper::initSystem(3); }, defaults},
      {"the current file brought in line with the defaults", "VQSettingsCurrent.plist",
       [] { VQSettingsHelper::checkAndCorrectExistingUserValues(VQSettingsHelper::currentUserVQSettingsFilePath(), false); },
       defaults},
      {"the current file replaced by a user's", "VQSettingsCurrent.plist",
       [this] {
         // A failed ASSERT leaves only this lambda; the loop below still goes on to its checks.
         ASSERT_TRUE(files_->writeValueMapToFile({{"letterSize", Value(4)}}, userFile("VQSettings5.plist")));
         VQSettingsHelper::doUpdateSettingFileWithUser(5);
       },
       {{"letterSize", Value(4)}}},
      {"the settings screen's store", "VQSettingsCurrent.plist",
       [this] {
         VQSettingsStore* store = VQSettingsStore::create(userFile("VQSettingsCurrent.plist"));
         store->setStringAndForKey("1", "nextWord");
         // The damaged file gives the store no earlier values, so the one key set here is all that
         // gets written.
         store->synchronize();
       },
       {{"nextWord", Value("1")}}},
  };
  // The backup's name carries the clock's seconds. It is worked out once, so the checks hold only
  // while the engine's clock stays at this second.
  const std::string stamp = "." + std::to_string(engine_.clock().secondsSince1970());
  for (const Writer& writer : writers) {
    for (bool blocked : {false, true}) {
      SCOPED_TRACE(std::string(writer.label) + (blocked ? ", no backup possible" : ", backed up"));
      const std::string path = userFile(writer.file);
      // Several rows damage the same current file and so share one backup name. Without this, the
      // folder left by one row's blocked run would block the next row too.
      std::filesystem::remove_all(path + stamp);
      ASSERT_TRUE(files_->writeStringToFile(damaged, path));
      if (blocked) std::filesystem::create_directories(path + stamp);
      writer.write();
      if (blocked) {
        // Without a backup the old bytes must survive, even though the new values are then not
        // stored.
        EXPECT_EQ(files_->getStringFromFile(path), damaged);
      } else {
        EXPECT_EQ(files_->getStringFromFile(path + stamp), damaged);
        EXPECT_EQ(files_->getValueMapFromFile(path), writer.written);
      }
    }
  }
  VQSettingsStore::setChangeHandler({});
}

}  // namespace
