// The store the settings screen reads and writes through.
#include <gtest/gtest.h>

#include "Kestrova/Settings/VQSettingsStore.h"
#include "SettingsTestSupport.h"

namespace {

// Runs a settings store against a real plist in the test's user folder. The tests seed or omit
// that file, change values through the store, then compare what the getters return with what the
// file holds before and after synchronize. A change handler counts its calls and reads the file
// back as it runs, so a test can tell whether the write came before the notice. The handler is set
// through a static function and not on one store, so it is installed before a store exists and
// removed again after each test.
class StoreTest : public SettingsTest {
 protected:
  void SetUp() override {
    SettingsTest::SetUp();
    VQSettingsStore::setChangeHandler([this] {
      ++changes_;
      fileAtChange_ = files_->getValueMapFromFile(path_);
    });
  }
  void TearDown() override {
    // The handler captures this, so it has to go before the fixture is destroyed; a later
    // synchronize would otherwise call into a dead object.
    VQSettingsStore::setChangeHandler({});
    SettingsTest::TearDown();
  }

  std::string path_ = userFile("VQSettingsCurrent.plist");
  int changes_ = 0;
  ValueMap fileAtChange_;
};

TEST_F(StoreTest, GettersReadTheFileByTheSettingsRules) {
  ASSERT_TRUE(files_->writeValueMapToFile(
      {{"hintButton", Value(true)}, {"nextWord", Value("0")}, {"letterSize", Value("3")}},
      path_));
  VQSettingsStore* store = VQSettingsStore::create(path_);
  EXPECT_TRUE(store->boolForKey("hintButton"));
  EXPECT_FALSE(store->boolForKey("nextWord"));
  EXPECT_EQ(store->integerForKey("letterSize"), 3);
  EXPECT_EQ(store->stringForKey("hintButton"), "true");
  // A missing key reads as false, 0 and the empty text.
  EXPECT_FALSE(store->boolForKey("absent"));
  EXPECT_EQ(store->integerForKey("absent"), 0);
  EXPECT_EQ(store->stringForKey("absent"), "");
}

TEST_F(StoreTest, SettingChangesMemoryOnlyUntilSynchronize) {
  ASSERT_TRUE(files_->writeValueMapToFile({{"hintButton", Value(true)}}, path_));
  VQSettingsStore* store = VQSettingsStore::create(path_);

  // The setter stores text whatever kind was there before: the boolean true becomes the text "0",
  // which reads as false.
  store->setStringAndForKey("0", "hintButton");
  store->setStringAndForKey("2", "letterSize");
  EXPECT_FALSE(store->boolForKey("hintButton"));
  EXPECT_EQ(files_->getValueMapFromFile(path_), (ValueMap{{"hintButton", Value(true)}}));
  EXPECT_EQ(changes_, 0);

  EXPECT_TRUE(store->synchronize());
  // The file keeps the texts as they were set, so hintButton is now "0" and not a boolean.
  const ValueMap expected{{"hintButton", Value("0")}, {"letterSize", Value("2")}};
  EXPECT_EQ(files_->getValueMapFromFile(path_), expected);
  // The app is told once, after the file holds the new values.
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(fileAtChange_, expected);
}

TEST_F(StoreTest, AFailedWriteStillTellsTheAppAndKeepsTheOldFile) {
  // A plain file stands where a folder is needed, so no path below it can be written and
  // synchronize has to fail.
  const std::string blocked = userFile("not-a-folder");
  ASSERT_TRUE(files_->writeStringToFile("x", blocked));
  VQSettingsStore* store = VQSettingsStore::create(blocked + "/VQSettingsCurrent.plist");
  store->setStringAndForKey("1", "hintButton");
  EXPECT_FALSE(store->synchronize());
  EXPECT_EQ(changes_, 1);
  EXPECT_EQ(files_->getStringFromFile(blocked), "x");
}

TEST_F(StoreTest, MissingFileGivesAnEmptyStoreThatCreatesIt) {
  VQSettingsStore* store = VQSettingsStore::create(path_);
  EXPECT_TRUE(store->getValues().empty());
  store->setStringAndForKey("1", "nextWord");
  EXPECT_TRUE(store->synchronize());
  EXPECT_EQ(files_->getValueMapFromFile(path_), (ValueMap{{"nextWord", Value("1")}}));
}

}  // namespace
