/*
 * Writes text files into the user's folder, has TTSModel load them, and compares the exceptions it
 * holds and the file it writes back with what is expected. A line of the exceptions file is a
 * word, blanks, then either # and a plain replacement or bare phonetic symbols, which the model
 * holds with a "phonetic-" prefix. Entries handed out by getUserExceptions carry a reference that
 * the caller releases. The last tests look up recordings by word and check the profanity lists.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Text/VQHelp.h"
#include "Model/TTSModel.h"
#include "Model/UserException.h"
#include "ModelTestSupport.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

class ExceptionStoreTest : public modeltest::ModelFixture {
 protected:
  // Binary mode keeps line ends as given, which matters for the \r\n in the profanity test. Write
  // the file before the model is told to load it.
  void writeUserFile(const std::string& name, const std::string& text) {
    std::ofstream(userPath(name), std::ios::binary) << text;
  }
  std::string readUserFile(const std::string& name) {
    return stage::FileUtils::getInstance()->getStringFromFile(userPath(name));
  }
  // Word, replacement, phonetic flag of each exception of the model.
  struct Row {
    std::string word, replaceBy;
    bool phonetic;
    // Lets whole vectors of rows be compared, order included.
    bool operator==(const Row& o) const {
      return word == o.word && replaceBy == o.replaceBy && phonetic == o.phonetic;
    }
  };
  std::vector<Row> rows() {
    std::vector<Row> out;
    for (UserException* e : model.getUserExceptions()) {
      out.push_back({e->getWord(), e->getReplaceBy(), e->getIsPhonetic()});
      // The strings are copied into the row first, so the entry can be let go here.
      e->release();
    }
    return out;
  }
  TTSModel model;
};

TEST_F(ExceptionStoreTest, ReadsTheLinesItCan) {
  // Blanks around the word and the replacement are dropped, and so is every # in "##ab#c", leaving
  // "abc". A word with nothing after it is skipped, as is a blank line, but "empty #" counts: its
  // # announces an empty replacement.
  writeUserFile("userExceptions.txt",
                "  cat   #k a t  \n"
                "dog d O g\n"
                "lonely\n"
                "alone   \n"
                "\n"
                "empty #\n"
                "two  ##ab#c\n");
  model.initUserExceptions();
  EXPECT_EQ(rows(), (std::vector<Row>{{"cat", "k a t", false},
                                      {"dog", "phonetic-d O g", true},
                                      {"empty", "", false},
                                      {"two", "abc", false}}));
}

TEST_F(ExceptionStoreTest, WriteThenReadKeepsEveryException) {
  // The flag passed is false even for dog; the prefix of its replacement makes it phonetic. In the
  // file the prefix is gone, and the missing # tells the reader to put it back.
  for (const auto& [word, replacement] : std::vector<std::pair<std::string, std::string>>{
           {"cat", "kat"}, {"dog", "phonetic-d O g"}, {"empty", ""}}) {
    model.addUserException(UserException::create(word, replacement, false));
  }
  model.addUserException(nullptr);  // ignored
  model.userExceptionsUpdated();
  EXPECT_EQ(readUserFile("userExceptions.txt"), "cat #kat\ndog d O g\nempty #\n");
  const auto written = rows();

  // A second model, so the rows can come from the file alone and not from the first model's
  // memory.
  TTSModel reader;
  reader.initUserExceptions();
  std::vector<Row> read;
  for (UserException* e : reader.getUserExceptions()) {
    read.push_back({e->getWord(), e->getReplaceBy(), e->getIsPhonetic()});
    e->release();
  }
  EXPECT_EQ(read, written);
}

TEST_F(ExceptionStoreTest, NoExceptionComesBackAsAnotherOne) {
  struct Case {
    std::string word, replaceBy;
    bool kept;
  };
  // A word ends at its first blank when read, so "ice cream" would come back as "ice". A line feed
  // in a replacement would add a second exception, fox in this case. Both sorts are refused when
  // added, while blanks inside a replacement are fine.
  const std::vector<Case> cases = {
      {"ice cream", "nice dream", false}, {"tab\tbed", "tabbed", false}, {"two\nlines", "x", false},
      {" cat", "kat", false},             {"dog", "dawg\nfox #fawks", false},
      {"cow", "k ow", true},              {"eel", "phonetic-i: l", true},
  };
  for (const Case& c : cases) model.addUserException(UserException::create(c.word, c.replaceBy, false));
  std::vector<Row> expected;
  for (const Case& c : cases) {
    if (c.kept) expected.push_back({c.word, c.replaceBy, c.replaceBy.find("phonetic-") == 0});
  }
  EXPECT_EQ(rows(), expected);

  // The editor changes a listed exception in place: a blank it gains keeps
  // it out of the file, never written as a different exception.
  auto held = model.getUserExceptions();
  // held[0] is cow, the first one kept. The object is shared with the model, so the new word is in
  // its list at once and the writer has to leave it out.
  held[0]->setWord("brown cow");
  for (UserException* e : held) e->release();
  model.userExceptionsUpdated();
  EXPECT_EQ(readUserFile("userExceptions.txt"), "eel i: l\n");
  TTSModel reader;
  reader.initUserExceptions();
  auto read = reader.getUserExceptions();
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0]->getWord(), "eel");
  for (UserException* e : read) e->release();
}

TEST_F(ExceptionStoreTest, EmptyListWritesOneLineFeed) {
  // The lone line feed is a blank line to the reader, so loading it gives no exceptions.
  model.userExceptionsUpdated();
  EXPECT_EQ(readUserFile("userExceptions.txt"), "\n");
  model.initUserExceptions();
  EXPECT_TRUE(rows().empty());
}

TEST_F(ExceptionStoreTest, RemovingAnUnknownExceptionStillRewritesTheFile) {
  model.addUserException(UserException::create("cat", "kat", false));
  UserException* stranger = UserException::create("dog", "dawg", false);
  model.removeUserExceptions(stranger);
  EXPECT_EQ(readUserFile("userExceptions.txt"), "cat #kat\n");
  auto held = model.getUserExceptions();
  ASSERT_EQ(held.size(), 1u);
  // The reference held from the list keeps cat alive while the model removes it, and is released
  // afterwards.
  UserException* cat = held[0];
  model.removeUserExceptions(cat);
  cat->release();
  EXPECT_EQ(readUserFile("userExceptions.txt"), "\n");
}

TEST_F(ExceptionStoreTest, ReplacementDecidesThePhoneticFlag) {
  UserException* e = UserException::create("dog", "phonetic-d O g", false);
  EXPECT_TRUE(e->getIsPhonetic());
  // This is the form the file uses after the word: the prefix cut off for a phonetic replacement,
  // a # put in front of a plain one.
  EXPECT_EQ(e->getReplaceByForAcapelaDico(), "d O g");
  e->setReplaceBy("dawg");
  EXPECT_FALSE(e->getIsPhonetic());
  EXPECT_EQ(e->getReplaceByForAcapelaDico(), "#dawg");
}

TEST_F(ExceptionStoreTest, SortLowerCasesAndFindsRecordingsIgnoringCase) {
  writeUserFile("Cat.3gp", "rec");
  model.addUserException(UserException::create("Zebra", "zeebra", false));
  model.addUserException(UserException::create("Cat", "kat", false));
  model.addUserException(UserException::create("ca", "kah", false));
  // Sorting also rewrites the words in lower case and sets the audio flag read below.
  model.sortUserExceptions();
  auto held = model.getUserExceptions();
  ASSERT_EQ(held.size(), 3u);
  EXPECT_EQ(held[0]->getWord(), "ca");
  EXPECT_EQ(held[1]->getWord(), "cat");
  EXPECT_EQ(held[2]->getWord(), "zebra");
  // Cat.3gp begins with "ca", but the whole name has to match.
  EXPECT_FALSE(held[0]->getIsAudio());
  EXPECT_TRUE(held[1]->getIsAudio());  // Cat.3gp, found through the listing
  for (UserException* e : held) e->release();

  EXPECT_TRUE(model.isAudioException("CAT", false));
  EXPECT_TRUE(model.isAudioException("cat", true));
  EXPECT_FALSE(model.isAudioException("zebra", false));
  EXPECT_TRUE(model.isAnException("ZEBRA"));
  EXPECT_FALSE(model.isAnException("horse"));
}

TEST_F(ExceptionStoreTest, AccentedWordsFindTheirRecording) {
  // The recorder names the file after the lower-cased NFC word.
  const std::string precomposed = "\xC3\x89" "cole";   // capital E acute
  const std::string decomposed = "e\xCC\x81" "cole";  // e + combining acute
  writeUserFile(VQFileHelper::replaceAccents(VQHelp::toLower(precomposed)) + ".3gp", "rec");
  EXPECT_FALSE(model.getFilePathForExistingAudioException(decomposed).empty());
  EXPECT_FALSE(model.getFilePathForExistingAudioException(precomposed).empty());
  // Accents count: the plain spelling must not find the accented word's recording.
  EXPECT_TRUE(model.getFilePathForExistingAudioException("ecole").empty());
}

TEST_F(ExceptionStoreTest, ProfanityListsIgnoreCaseAndGrowFromTheUserFile) {
  TTSModel fresh;
  // The first line ends in \r\n, and the carriage return must not stay part of the word, or BLIMEY
  // would not match.
  writeUserFile("profanities.txt", "Blimey\r\ncrikey\n");
  fresh.updateProfanities();
  EXPECT_TRUE(fresh.checkForProfanity("BLIMEY"));
  EXPECT_TRUE(fresh.checkForProfanitySound("Crikey"));
  EXPECT_FALSE(fresh.checkForProfanity("cat"));
  fresh.updateProfanities();  // appended again: answers do not change
  EXPECT_TRUE(fresh.checkForProfanity("crikey"));
}

}  // namespace
