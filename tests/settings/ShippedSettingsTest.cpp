// The settings lists and defaults shipped with the app agree with each other
// and give every key the model reads.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "App/AppConstants.h"
#include "Kestrova/Settings/VQSettingsHelper.h"
#include "Kestrova/Settings/VQSettingsReader.h"
#include "SettingsTestSupport.h"

namespace {

// Every key the model reads from the settings in force, with the kind it
// reads it as.
const std::vector<std::pair<std::string, Value::Type>> kModelKeys = {
    {AppConstants::profanityRemover, Value::Type::BOOLEAN},
    {AppConstants::abbreviations, Value::Type::BOOLEAN},
    {AppConstants::letterASaysUh, Value::Type::BOOLEAN},
    {AppConstants::disablePhonicsOnBoard, Value::Type::BOOLEAN},
    {AppConstants::autoPlacement, Value::Type::BOOLEAN},
    {AppConstants::speakOnMoving, Value::Type::BOOLEAN},
    {AppConstants::speakOnlyOnTouch, Value::Type::BOOLEAN},
    {AppConstants::WordCompletedAnimationDuration, Value::Type::INTEGER},
    {AppConstants::QuizCompletedAnimationDuration, Value::Type::INTEGER},
    {AppConstants::nextWord, Value::Type::BOOLEAN},
    {AppConstants::CheckLetterCaseInQuizKey, Value::Type::BOOLEAN},
    {AppConstants::hintButton, Value::Type::BOOLEAN},
    {AppConstants::randomOrderForList, Value::Type::BOOLEAN},
    {AppConstants::showOnlyLetterContainedInWord, Value::Type::BOOLEAN},
    {AppConstants::backgroundAudio, Value::Type::BOOLEAN},
    {AppConstants::useBlackLetters, Value::Type::BOOLEAN},
    {AppConstants::alwaysContour, Value::Type::BOOLEAN},
    {AppConstants::letterSize, Value::Type::INTEGER},
    {AppConstants::animateWrongContour, Value::Type::BOOLEAN},
    {AppConstants::selectedLettersToShow, Value::Type::STRING},
    {AppConstants::highContrastMode, Value::Type::INTEGER},
    {"ComplexParentalGate", Value::Type::BOOLEAN},
    {"ProfilesParentalGateiOS8", Value::Type::BOOLEAN},
    {"WordListParentalGate", Value::Type::BOOLEAN},
    {"ExitParentalGate", Value::Type::BOOLEAN},
    {"SettingsParentalGate", Value::Type::BOOLEAN},
    {"letterCaseInPractice", Value::Type::INTEGER},
    {"showOnlyNeededLettersInPractice", Value::Type::INTEGER},
};

// Points the settings fixture at the shipped resource folder, while user files still go to the
// test's own folder. The tests therefore check the real lists and defaults without writing beside
// them.
class ShippedSettingsTest : public SettingsTest {
 protected:
  // The order matters: the base set-up saves the old root and selects the private folder, and only
  // then is the shipped folder put in its place.
  void SetUp() override {
    SettingsTest::SetUp();
    useShippedResources();
  }
  // Every specifier of the main list and of the panes it leads to.
  std::vector<ValueMap> allSpecifiers() {
    // Walks the panes depth first and puts their specifiers into one flat vector, copied because
    // each loaded list is gone when its call returns.
    std::vector<ValueMap> all;
    std::set<std::string> seen;
    std::function<void(const std::string&)> walk = [&](const std::string& name) {
      // A name is visited once, so panes that point to each other can't recurse without end, and a
      // pane reached by two ways isn't counted twice.
      if (!seen.insert(name).second) return;
      const std::string path = VQSettingsHelper::bundlePathForPlist(name);
      EXPECT_TRUE(files_->isFileExist(path)) << name;
      const ValueMap list = files_->getValueMapFromFile(path);
      auto specifiers = list.find("PreferenceSpecifiers");
      // A file that is missing or has no specifier list adds nothing; the check above has already
      // reported a missing file, and the walk goes on with the other panes.
      if (specifiers == list.end()) return;
      for (const Value& element : specifiers->second.asValueVector()) {
        const ValueMap& map = element.asValueMap();
        all.push_back(map);
        auto file = map.find("File");
        // A specifier with a File entry leads to another list, which is loaded by that name in the
        // same way.
        if (file != map.end()) walk(file->second.asString());
      }
    };
    walk("VQSettings");
    return all;
  }
};

TEST_F(ShippedSettingsTest, FlatDefaultsAndSpecifierListsAgree) {
  const ValueMap structure = VQSettingsHelper::valueMapFromStructure(true);
  const ValueMap flat = VQSettingsHelper::valueMapFromFlat();
  // Compared in both orders, so the result doesn't depend on which of the two maps the helper goes
  // through.
  EXPECT_TRUE(VQSettingsHelper::compareDefaultValuesForTesting(structure, flat));
  EXPECT_TRUE(VQSettingsHelper::compareDefaultValuesForTesting(flat, structure));
  VQSettingsHelper::flatVersusStructCheck();
  // Agreement must also be silent: no log line contains "issue", and no file of rebuilt defaults
  // appears in the user folder.
  EXPECT_FALSE(logged("issue"));
  EXPECT_FALSE(files_->isFileExist(userFile("VQSettings-defaultValues.fromBase.plist")));
}

TEST_F(ShippedSettingsTest, EveryKeyTheModelReadsHasADefaultOfItsKind) {
  const ValueMap flat = VQSettingsHelper::valueMapFromFlat();
  // With no key repeated in the table, equal sizes and every key found below mean that the
  // defaults hold no key beyond the table. A new setting therefore needs a row there as well as a
  // default.
  EXPECT_EQ(flat.size(), kModelKeys.size());
  for (const auto& [key, kind] : kModelKeys) {
    auto it = flat.find(key);
    // Stops the test here, since the next line would dereference the end iterator.
    ASSERT_NE(it, flat.end()) << key;
    EXPECT_EQ(it->second.getType(), kind) << key;
  }
}

TEST_F(ShippedSettingsTest, SingleChoicesAreNumericAndHoldTheirDefault) {
  // Counts the lists examined, so the test can't pass just because the walk found none.
  int choices = 0;
  for (const ValueMap& specifier : allSpecifiers()) {
    if (specifier.at("Type").asString() != "PSMultiValueSpecifier") continue;
    ++choices;
    const std::string key = specifier.at("Key").asString();
    // Using at makes a specifier without one of these entries throw, which fails the test.
    const ValueVector& values = specifier.at("Values").asValueVector();
    // Titles and values are separate arrays of the same length, one title for each value.
    EXPECT_EQ(values.size(), specifier.at("Titles").asValueVector().size()) << key;
    bool holdsDefault = false;
    for (const Value& value : values) {
      EXPECT_EQ(value.getType(), Value::Type::INTEGER) << key;
      // The default must equal one of the offered values, or the screen would start with no choice
      // matching the setting.
      holdsDefault = holdsDefault || value == specifier.at("DefaultValue");
    }
    EXPECT_TRUE(holdsDefault) << key;
  }
  EXPECT_GE(choices, 6);
}

TEST_F(ShippedSettingsTest, MainListOffersTheScoresResetButtonAndBuildsRows) {
  VQSettingsReader* reader = VQSettingsReader::create("VQSettings");
  bool resetRow = false;
  for (unsigned long i = 0; i < reader->numberOfMappedRows(); ++i) {
    // Both parts must hold for the same row; the button's row answers with its specifier type as
    // the key.
    resetRow = resetRow || (reader->keyAtIndex(i) == "VQButtonSpecifier" &&
                            reader->titleAtIndex(i) == "Reset Quizzes Scores");
  }
  EXPECT_TRUE(resetRow);
  for (const char* pane : {"VQSettingsQuiz", "VQSettingsPractice", "VQSettingsParents"}) {
    // The literal is unsigned to match the row count's type.
    EXPECT_GT(VQSettingsReader::create(pane)->numberOfMappedRows(), 2u) << pane;
  }
}

// Starts with no user or current file written by the test, runs the start-up steps for user 0 in
// order, and expects the values in force to be exactly the flat defaults.
TEST_F(ShippedSettingsTest, AFirstStartCreatesTheUserAndCurrentFilesFromTheDefaults) {
  VQSettingsHelper::flatVersusStructCheck();
  VQSettingsHelper::initSystem(0);
  VQSettingsHelper::doUpdateSettingFileWithUser(0);
  EXPECT_EQ(VQSettingsHelper::currentPlistValues(), VQSettingsHelper::valueMapFromFlat());
}

}  // namespace
