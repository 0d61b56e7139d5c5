/*
 * Fills a string table three ways and looks words up in it: from JSON text, from lang/ files
 * picked by a language code, and through the shared singleton. The fixture points the engine's
 * file search at its own folder and collects log lines, so a test can check both the table and
 * what was reported. Search paths and log sink are process-wide, so they are put back after each
 * test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Kestrova/Core/VQSingleton.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/testing/EngineHarness.h"

namespace {

// Each test writes its own lang/ folder and makes it the only search path.
class VQLocalizationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* files = stage::FileUtils::getInstance();
    // Read before setSearchPaths below replaces them, otherwise TearDown would restore the test's
    // own folder.
    savedPaths_ = files->getOriginalSearchPaths();
    std::filesystem::create_directories(engine_.writablePath() + "lang");
    files->setSearchPaths({engine_.writablePath()});
    stage::setLogSink([this](const std::string& line) { logs_.push_back(line); });
  }
  void TearDown() override {
    // The sink's lambda holds this, so it has to go before the fixture object is destroyed.
    stage::setLogSink({});
    stage::FileUtils::getInstance()->setSearchPaths(savedPaths_);
  }
  void write(const std::string& name, const std::string& text) {
    std::ofstream(engine_.writablePath() + "lang/" + name) << text;
  }
  // Counts matching lines, not matches: a line that holds the part twice adds 1.
  int logsContaining(const std::string& part) const {
    int count = 0;
    for (const auto& line : logs_) count += line.find(part) != std::string::npos ? 1 : 0;
    return count;
  }

  stage::harness::EngineHarness engine_;
  std::vector<std::string> savedPaths_;
  std::vector<std::string> logs_;
  VQLocalization loc_;
};

TEST_F(VQLocalizationTest, LookupOrder) {
  loc_.addTableFromJson(R"({"Yes":"Oui"})");
  EXPECT_EQ(loc_.getStringForKey("Yes", ""), "Oui");
  EXPECT_EQ(loc_.getStringForKey("Yes", "Si"), "Oui");
  EXPECT_EQ(loc_.getStringForKey("Hello", ""), "Hello");
  EXPECT_EQ(loc_.getStringForKey("Hello", "Hi"), "Hi");
  EXPECT_EQ(loc_.getStringForKey("", ""), "");
  EXPECT_EQ(loc_.getStringForKey("", "Hi"), "Hi");
}

TEST_F(VQLocalizationTest, FirstFileAndFirstOccurrenceWin) {
  // Cancel is stored with its empty value, and that still blocks "Stop" from the second file. Done
  // appears twice in one file and keeps "Finished".
  write("en.json", R"({"Cancel":"", "Done":"Finished", "Done":"Second", "Play":"Go"})");
  write("com.en.json", R"({"Cancel":"Stop", "Play":"Start", "Help":"Help me"})");
  loc_.loadLanguage("en");
  EXPECT_EQ(loc_.getStringForKey("Cancel", ""), "Cancel");  // empty value shows the key
  EXPECT_EQ(loc_.getStringForKey("Done", ""), "Finished");
  EXPECT_EQ(loc_.getStringForKey("Play", ""), "Go");
  EXPECT_EQ(loc_.getStringForKey("Help", ""), "Help me");
  EXPECT_TRUE(logs_.empty());
}

TEST_F(VQLocalizationTest, SyntaxErrorInFirstFileStopsTheLoad) {
  write("en.json", R"({"Cancel":"Stop",)");
  write("com.en.json", R"({"Help":"Help me"})");
  loc_.loadLanguage("en");
  // The second file is valid, so a size of 0 shows that it was not read after the first one
  // failed.
  EXPECT_EQ(loc_.size(), 0u);
  ASSERT_EQ(logs_.size(), 1u);
  EXPECT_NE(logs_[0].find("read json file lang/en.json failed because of"), std::string::npos);
}

TEST_F(VQLocalizationTest, MissingFirstFileStillReadsTheSecond) {
  write("com.en.json", R"({"Help":"Help me"})");
  loc_.loadLanguage("en");
  EXPECT_EQ(logsContaining("loadLanguage file does not exist at path"), 1);
  EXPECT_EQ(loc_.getStringForKey("Help", ""), "Help me");
}

TEST_F(VQLocalizationTest, LoadingReplacesTheTable) {
  loc_.addTableFromJson(R"({"Old":"Stale"})");
  write("en.json", R"({"New":"Fresh"})");
  loc_.loadLanguage("en");
  EXPECT_EQ(loc_.getStringForKey("Old", ""), "Old");
  EXPECT_EQ(loc_.getStringForKey("New", ""), "Fresh");
  EXPECT_EQ(logsContaining("does not exist"), 1);  // no com.en.json
}

TEST_F(VQLocalizationTest, OddDocumentsAreSkippedNotFatal) {
  struct Case {
    const char* json;
    bool parses;
    size_t entries;
  };
  // Only string members become entries: in the third case 1, null and the nested object are passed
  // over, which leaves "f". In the last case the object itself is complete, yet the text after it
  // fails the parse and nothing is kept.
  const Case cases[] = {
      {"", false, 0},
      {"[1,2]", true, 0},
      {R"({"a":1,"b":null,"c":{"d":"e"},"f":"g"})", true, 1},
      {"{\"bad\":\"\xC3\"}", true, 1},  // bytes are kept as they are
      {R"({"a":"b"} trailing)", false, 0},
  };
  for (const Case& c : cases) {
    VQLocalization loc;
    // Starts as non-zero so that a successful parse has to write 0 itself.
    int error = -1;
    EXPECT_EQ(loc.addTableFromJson(c.json, &error), c.parses) << c.json;
    EXPECT_EQ(error != 0, !c.parses) << c.json;
    EXPECT_EQ(loc.size(), c.entries) << c.json;
  }
}

TEST_F(VQLocalizationTest, StaticGetStringUsesTheOneInstance) {
  // The instance is shared by the whole process. It is reset here so no earlier entries answer,
  // and again at the end so "Bonjour" does not reach later tests.
  VQSingleton<VQLocalization>::resetForTesting();
  EXPECT_EQ(VQLocalization::getString("Hello"), "Hello");
  VQSingleton<VQLocalization>::getInstance()->addTableFromJson(R"({"Hello":"Bonjour"})");
  EXPECT_EQ(VQLocalization::getString("Hello", "Hi"), "Bonjour");
  VQSingleton<VQLocalization>::resetForTesting();
}

}  // namespace
