/*
 * Puts exception and abbreviation files under the test's root, starts the pipeline and compares
 * the rebuilt exceptions.userdico byte for byte, along with the lookups that answer from the
 * lists. Files for the start have to be written before the first speech() call, because that call
 * makes the pipeline and runs its first rebuild. Later edits reach the dictionary through
 * userDicoUpdated(), which also tells the host and the environment. The last test swaps the
 * environment's root and makes the pipeline again to see that nothing is written.
 */
#include "SpeechFixture.h"

#include <algorithm>

#include "platform/engine/base/Log.h"
#include "platform/testing/FailingWrites.h"

namespace speechtest {
namespace {

// A line "cat #kat" yields two entries after the header, "cat." and "cat". Blanks around and
// between the parts shrink to single ones, a trailing \r goes, and a word with no pronunciation
// ("alone") gives no entry.
TEST_F(SpeechTest, UserDictionaryBytes) {
  struct Case {
    const char* exceptions;  // null: no exceptions file yet
    const char* dictionary;
    std::vector<std::string> words;
  };
  const Case cases[] = {
      {nullptr, "exceptions.\n", {}},
      {"\n", "exceptions.\n", {}},
      {"cat #kat\n", "exceptions.\ncat.\t13\t#kat\ncat\t13\t#kat\n", {"cat"}},
      {"  tomato   #tom  ah toe  \r\ndog d O g\nalone\nalone   \n",
       "exceptions.\ntomato.\t13\t#tom ah toe\ntomato\t13\t#tom ah toe\n"
       "dog.\t13\td O g\ndog\t13\td O g\n",
       {"tomato", "dog"}},
      {"caf\xC3\xA9 #kafay\n", "exceptions.\ncaf\xC3\xA9.\t13\t#kafay\ncaf\xC3\xA9\t13\t#kafay\n",
       {"caf\xC3\xA9"}},
  };
  speech();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.exceptions == nullptr ? "(no file)" : c.exceptions);
    // The rebuild creates a missing exceptions file, so the one left by the start or the case
    // before has to go first.
    std::filesystem::remove(engine_.writablePath() + "userExceptions.txt");
    if (c.exceptions != nullptr) writeFile("userExceptions.txt", c.exceptions);
    // Drops the calls of earlier rebuilds, so the count of one below belongs to this update.
    hostStub_.clearCalls();
    TTSInstance::getInstance()->userDicoUpdated();
    EXPECT_EQ(readFile("exceptions.userdico"), c.dictionary);
    EXPECT_EQ(TTSInstance::getInstance()->getUserDicoWords(), c.words);
    if (c.exceptions == nullptr) {
      EXPECT_EQ(readFile("userExceptions.txt"), "\n");
    }
    const auto handed = hostStub_.callsTo(host::methods::kUpdateAndroidExceptionsFiles);
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(host::asText(handed[0].args.at(0)), engine_.writablePath() + "exceptions.userdico");
    EXPECT_EQ(host::asText(handed[0].args.at(1)), "exceptions.userdico");
    EXPECT_EQ(env_->events.back(), "TTSNOTIF_VOICE_SPEAKER");
  }
  // The last case left café in the dictionary. The lookup matches its composed and decomposed
  // forms, but a capital C misses.
  EXPECT_TRUE(TTSInstance::getInstance()->isWordInUserDico("caf\xC3\xA9"));
  EXPECT_TRUE(TTSInstance::getInstance()->isWordInUserDico("cafe\xCC\x81"));  // decomposed
  EXPECT_FALSE(TTSInstance::getInstance()->isWordInUserDico("Caf\xC3\xA9"));
}

// With no exceptions file the start's rebuild leaves just the header line, so the old entries are
// gone, and the event is raised once.
TEST_F(SpeechTest, AStaleDictionaryIsReplacedAtStart) {
  writeFile("exceptions.userdico", "exceptions.\nold.\t13\t#x\nold\t13\t#x\n");
  speech();
  EXPECT_EQ(readFile("exceptions.userdico"), "exceptions.\n");
  EXPECT_EQ(env_->events, (std::vector<std::string>{"TTSNOTIF_VOICE_SPEAKER"}));
}

// The rebuild must not empty or cut the old file before the new content is written. Writes fail
// while `full` lives; once its block ends, the same userExceptions.txt gives the new dictionary.
TEST_F(SpeechTest, AFailedRebuildKeepsTheOldDictionary) {
  const std::string old = "exceptions.\nold.\t13\t#x\nold\t13\t#x\n";
  writeFile("exceptions.userdico", old);
  writeFile("userExceptions.txt", "cat #kat\n");
  {
    stage::harness::FailingWrites full;
    speech();  // the start's rebuild
    EXPECT_EQ(readFile("exceptions.userdico"), old);
    TTSInstance::getInstance()->userDicoUpdated();  // after an edit
    EXPECT_EQ(readFile("exceptions.userdico"), old);
  }
  TTSInstance::getInstance()->userDicoUpdated();
  EXPECT_EQ(readFile("exceptions.userdico"), "exceptions.\ncat.\t13\t#kat\ncat\t13\t#kat\n");
}

TEST_F(SpeechTest, AbbreviationLists) {
  // Spell lines are kept as they stand: "UK " with its blank matches "UK " and not "UK". The
  // listed "c" is refused because it is one letter.
  writeFile("res/abbrev/Abbrev-force-spell-en.txt", "TV\nUK \n\nc\n");
  writeFile("res/abbrev/Abbrev-change-en.txt",
            "/ comment\n  / indented comment\nDr doctor\nDr drive\nlonely\n"
            "St   saint   street\nvib \\Prn=vAIEb\\\n");
  TTSInstance* pipeline = speech();
  struct SpellCase {
    const char* text;
    bool spelled;
  };
  for (const SpellCase& c : {SpellCase{"TV", true}, SpellCase{"tv", false}, SpellCase{"UK", false},
                             SpellCase{"UK ", true}, SpellCase{"c", false}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(pipeline->handleAbbreviationsToSpell(c.text), c.spelled);
  }
  EXPECT_EQ(pipeline->handleGenericAbbreviations("Dr"), "doctor");  // the first line wins
  EXPECT_EQ(pipeline->handleGenericAbbreviations("dr"), "dr");
  EXPECT_EQ(pipeline->handleGenericAbbreviations("lonely"), "lonely");
  EXPECT_EQ(pipeline->handleGenericAbbreviations("/"), "/");
  EXPECT_EQ(pipeline->handleGenericAbbreviations("St"), "saint street");
  // The speaker is read at each lookup, not when the lists load: the same entry changes its answer
  // without a new pipeline.
  env_->speaker = 0;
  EXPECT_EQ(pipeline->handleGenericAbbreviations("vib"), "\\Prn=vAIEb\\");
  env_->speaker = 1;
  EXPECT_EQ(pipeline->handleGenericAbbreviations("vib"), "\\Prn=vaIe1b\\");
}

TEST_F(SpeechTest, MissingAbbreviationFilesGiveEmptyLists) {
  TTSInstance* pipeline = speech();
  EXPECT_FALSE(pipeline->handleAbbreviationsToSpell("TV"));
  EXPECT_EQ(pipeline->handleGenericAbbreviations("Dr"), "Dr");
}

TEST_F(SpeechTest, TheShippedAbbreviationFilesRead) {
  // The scripted environment looks for resources under the test root's res/, so the shipped files
  // are copied there before the pipeline starts.
  for (const char* name : {"abbrev/Abbrev-force-spell-en.txt", "abbrev/Abbrev-change-en.txt"}) {
    std::ifstream in(std::string(TB_SOURCE_DIR) + "/resources/" + name, std::ios::binary);
    writeFile(std::string("res/") + name,
              std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
  }
  TTSInstance* pipeline = speech();
  EXPECT_TRUE(pipeline->handleAbbreviationsToSpell("TV"));
  EXPECT_TRUE(pipeline->handleAbbreviationsToSpell("USA"));
  EXPECT_FALSE(pipeline->handleAbbreviationsToSpell("cat"));
  EXPECT_EQ(pipeline->handleGenericAbbreviations("Mr"), "mister");
  EXPECT_EQ(pipeline->handleGenericAbbreviations("w"), "double you");
  EXPECT_EQ(pipeline->handleGenericAbbreviations("a"), "a");
  EXPECT_EQ(pipeline->handleGenericAbbreviations("Sun"), "Sun");
}

}  // namespace
}  // namespace speechtest

namespace speechtest {
namespace {

TEST_F(SpeechTest, NothingIsWrittenWhileTheUserRootIsUnknown) {
  // The working directory is where files would land with an empty or a
  // relative root.
  const std::string here = engine_.writablePath() + "cwd/";
  std::filesystem::create_directories(here);
  const auto saved = std::filesystem::current_path();
  std::filesystem::current_path(here);
  for (const char* root : {"", "relative/"}) {
    SCOPED_TRACE(root);
    env_->root = root;
    // Drops the pipeline so that the next getInstance() starts again with the new root.
    TTSInstance::resetForTesting();
    std::vector<std::string> lines;
    // Set before getInstance() so the start's message is caught, and cleared before `lines`, which
    // the sink holds by reference, goes out of scope.
    stage::setLogSink([&lines](const std::string& line) { lines.push_back(line); });
    TTSInstance* pipeline = TTSInstance::getInstance();
    pipeline->userDicoUpdated();
    stage::setLogSink({});

    EXPECT_TRUE(std::filesystem::is_empty(here));
    EXPECT_TRUE(pipeline->getUserDicoWords().empty());
    EXPECT_TRUE(hostStub_.callsTo(host::methods::kUpdateAndroidExceptionsFiles).empty());
    // Once for the start's rebuild, once for the update.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "\n## VQError no user root for the user dico/exceptions"), 2);
  }
  // The working directory belongs to the whole process, so it is put back for the tests that
  // follow.
  std::filesystem::current_path(saved);
}

}  // namespace
}  // namespace speechtest
