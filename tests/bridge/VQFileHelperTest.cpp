/*
 * Checks the text and file helpers of VQFileHelper: turning words into file name tokens, splitting
 * files into lines, synchronizing property lists, moving, saving and building paths. The file
 * tests work on real files under userRoot() and read them back to judge the result. The
 * synchronize tests share a fixture that writes the default map, and each of them except the one
 * for missing defaults adds its own target beside it. Failures are expected as return values,
 * empty results or log lines, not as exceptions.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "BridgeFixture.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "platform/engine/base/Log.h"

namespace {

using VQFileHelperTest = BridgeTest;

// Both strings are UTF-8 bytes. They are written as escapes where the exact byte form matters.
struct AccentCase {
  const char* word;
  const char* expected;
};

// replaceAccents works on its argument alone, so no host or folder is set up.
class ReplaceAccentsTest : public ::testing::TestWithParam<AccentCase> {};

TEST_P(ReplaceAccentsTest, GivesTheTokenForm) {
  EXPECT_EQ(VQFileHelper::replaceAccents(GetParam().word), GetParam().expected);
}

// A precomposed é and an e with a combining accent must give the same token, or one word would
// lead to two file names. Slashes become tokens while dots stay, so "../../etc" keeps no
// separator. A character outside the table passes through unchanged. The literal for "straße" is
// split because a hex escape takes every hex digit that follows, and the e would become part of
// it.
INSTANTIATE_TEST_SUITE_P(
    Words, ReplaceAccentsTest,
    ::testing::Values(AccentCase{"caf\xC3\xA9", "caf__eacute__"},    // precomposed é
                      AccentCase{"cafe\xCC\x81", "caf__eacute__"},   // e + combining acute
                      AccentCase{"\xC5\x92", "__edanslo__-maj"},     // Œ
                      AccentCase{"stra\xC3\x9F" "e", "stra__eszett__e"},
                      AccentCase{"why?", "why__qqmark__"},
                      AccentCase{"\xE3\x81\x97", "Hir-SI"},          // し
                      AccentCase{"\xE3\x82\x93", "Hir-N"},           // ん
                      AccentCase{"\xE3\x81\x83", "\xE3\x81\x83"},    // small ぃ: not in the table
                      AccentCase{"a/b", "a__slash__b"},
                      AccentCase{"../../etc", "..__slash__..__slash__etc"},
                      AccentCase{"a\\b", "a__backslash__b"},
                      AccentCase{"1+1=2", "1__plus__1__equal__2"},
                      AccentCase{"plain", "plain"}));

// "\r\n", "\n" and a lone "\r" each end a line, and empty lines are dropped. A line of two spaces
// is not empty and stays. The last line counts without a line end, and a missing file gives no
// lines.
TEST_F(VQFileHelperTest, FileLinesAreTheNonEmptyLinesWhateverTheLineEnds) {
  const std::string path =
      writeFile(userRoot() + "lines.txt", "one\r\ntwo\r\n\r\n\r\n\n  \nthree\rfour\n\n\n\nfive");
  EXPECT_EQ(VQFileHelper::getFileLinesAsArray(path),
            (std::vector<std::string>{"one", "two", "  ", "three", "four", "five"}));
  EXPECT_TRUE(VQFileHelper::getFileLinesAsArray(userRoot() + "missing.txt").empty());
}

class ValueMapSynchronizeTest : public BridgeTest {
 protected:
  // The default map is keep = 1 and added = true. The target is left to each test, because its
  // state is what varies.
  void SetUp() override {
    defaults_ = userRoot() + "defaults.plist";
    target_ = userRoot() + "target.plist";
    stage::ValueMap defaults;
    defaults.emplace("keep", stage::Value(1));
    defaults.emplace("added", stage::Value(true));
    files()->writeValueMapToFile(defaults, defaults_);
  }
  static stage::FileUtils* files() { return stage::FileUtils::getInstance(); }

  std::string defaults_;
  std::string target_;
};

// Without overwriting, the defaults decide which keys exist but not their values: keep stays 5
// though its default is 1, added arrives with its default, and extra goes.
TEST_F(ValueMapSynchronizeTest, AddsMissingKeysRemovesExtraOnesAndKeepsValues) {
  stage::ValueMap target;
  target.emplace("keep", stage::Value(5));
  target.emplace("extra", stage::Value("x"));
  files()->writeValueMapToFile(target, target_);

  VQFileHelper::valueMapSynchronize(defaults_, target_, false);
  const stage::ValueMap result = files()->getValueMapFromFile(target_);
  EXPECT_EQ(result.size(), 2u);
  EXPECT_EQ(result.at("keep").asInt(), 5);
  EXPECT_TRUE(result.at("added").asBool());
  EXPECT_EQ(result.count("extra"), 0u);
}

// With the last argument true the default wins over a value already there, so keep goes from 5 to
// 1.
TEST_F(ValueMapSynchronizeTest, OverwriteTakesTheDefaultValues) {
  stage::ValueMap target;
  target.emplace("keep", stage::Value(5));
  target.emplace("added", stage::Value(false));
  files()->writeValueMapToFile(target, target_);

  VQFileHelper::valueMapSynchronize(defaults_, target_, true);
  EXPECT_EQ(files()->getValueMapFromFile(target_).at("keep").asInt(), 1);
}

// Both values differ from the defaults (9 against 1, false against true), yet without overwriting
// this is no reason to write.
TEST_F(ValueMapSynchronizeTest, ATargetEqualInKeysIsNotRewritten) {
  // Same keys, another layout: a rewrite would change the bytes.
  const std::string text =
      "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>keep</key><integer>9"
      "</integer><key>added</key><false/></dict></plist>";
  writeFile(target_, text);
  VQFileHelper::valueMapSynchronize(defaults_, target_, false);
  EXPECT_EQ(readFile(target_), text);
}

// Against an empty default map every key of the target would count as extra and be removed. A
// missing or empty map therefore means that there is nothing to synchronize, even when overwriting
// is asked for.
TEST_F(ValueMapSynchronizeTest, MissingOrEmptyDefaultsNeverStripTheTarget) {
  stage::ValueMap target;
  target.emplace("keep", stage::Value(5));
  files()->writeValueMapToFile(target, target_);
  // Comparing the bytes shows that the file was not rewritten at all, not just that its values
  // survived.
  const std::string before = readFile(target_);

  VQFileHelper::valueMapSynchronize(userRoot() + "none.plist", target_, false);
  EXPECT_EQ(readFile(target_), before);
  files()->writeValueMapToFile(stage::ValueMap(), defaults_);
  VQFileHelper::valueMapSynchronize(defaults_, target_, true);
  EXPECT_EQ(readFile(target_), before);
}

// The target is checked as well, since a failed move must not leave an empty file behind.
TEST_F(VQFileHelperTest, MoveOfAMissingSourceFailsAndCreatesNothing) {
  const std::string to = userRoot() + "moved.3gp";
  EXPECT_FALSE(VQFileHelper::moveFile(userRoot() + "missing.3gp", to));
  EXPECT_FALSE(std::filesystem::exists(to));
}

// The target exists beforehand: the move has to replace its content rather than fail or append.
TEST_F(VQFileHelperTest, MoveReplacesTheTargetAndRemovesTheSource) {
  const std::string from = writeFile(userRoot() + "tmp.3gp", "new");
  const std::string to = writeFile(userRoot() + "word.3gp", "old");
  EXPECT_TRUE(VQFileHelper::moveFile(from, to));
  EXPECT_EQ(readFile(to), "new");
  EXPECT_FALSE(std::filesystem::exists(from));
}

TEST_F(VQFileHelperTest, FailedSavesLogAndReturnFalse) {
  std::vector<std::string> logged;
  stage::setLogSink([&](const std::string& line) { logged.push_back(line); });
  // The parent folder does not exist, so the file cannot be opened and neither save creates the
  // folder.
  const std::string path = userRoot() + "no-such-folder/file.txt";
  EXPECT_FALSE(VQFileHelper::saveStringFile(path, "x"));
  EXPECT_FALSE(VQFileHelper::saveFile(path, "x"));
  stage::setLogSink(nullptr);
  // Contains is used because other lines may be logged too. The path follows on a line of its own,
  // and the message names the method that failed.
  EXPECT_THAT(logged, ::testing::Contains(
                          "\n## VQERROR::VQFileHelper::saveStringFile: can not create file \n" + path));
  EXPECT_THAT(logged, ::testing::Contains(
                          "\n## VQERROR::VQFileHelper::saveFile: can not create file \n" + path));
}

TEST_F(VQFileHelperTest, SaveFileStopsAtTheFirstNul) {
  const std::string path = userRoot() + "c.txt";
  // The explicit length keeps all five bytes in the string, as a plain literal would already end
  // at the NUL. The file then gets the two bytes before it.
  EXPECT_TRUE(VQFileHelper::saveFile(path, std::string("ab\0cd", 5)));
  EXPECT_EQ(readFile(path), "ab");
}

// Each of these characters becomes one underscore, so the length stays the same but different
// names can meet: "a/b" and "a?b" both give "a_b". replaceAccents keeps them apart with tokens.
TEST_F(VQFileHelperTest, CleanPathElementNameReplacesSlashQuestionMarkAndStar) {
  EXPECT_EQ(VQFileHelper::cleanPathElementName("my/list?*"), "my_list__");
}

// A user path is built whether or not the file exists, and an empty name gives the folder itself.
// A resource path is looked up: folder and name may come apart or joined, and a file that is not
// found gives an empty string.
TEST_F(VQFileHelperTest, PathsOfTheUserFolderAndOfTheResources) {
  addResource("data/words.xml", "<x/>");
  EXPECT_EQ(VQFileHelper::userPathForFile("users.xml"), userRoot() + "users.xml");
  EXPECT_EQ(VQFileHelper::pathForFileAndInUserDir("", true), userRoot());
  EXPECT_EQ(VQFileHelper::bundlePathForFile("words.xml", "data"), resourceRoot_ + "data/words.xml");
  EXPECT_EQ(VQFileHelper::bundlePathForFile("data/words.xml"), resourceRoot_ + "data/words.xml");
  EXPECT_EQ(VQFileHelper::bundlePathForFile("none.xml", "data"), "");
}

}  // namespace
