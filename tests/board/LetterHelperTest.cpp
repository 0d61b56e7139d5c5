// Letter records and what LetterHelper names for a letter: its tile
// background by width class, its sound name, and the background sprite.
#include <fstream>

#include "Board/LetterBO.h"
#include "Board/LetterHelper.h"
#include "BoardFixture.h"
#include "platform/testing/TestPictures.h"

namespace {

using boardtest::BoardFixture;

// The letter is changed after creation to show that the record keeps its own copy of the text.
// Calling initLBO on a live record overwrites both fields, and an empty image name is accepted.
// The retain gives the test a reference beside the pool's, so the record must be released before
// the pool is cleared to let it go.
TEST(LetterBOTest, HoldsCopiesOfBothTextsUntilInitialisedAgain) {
  std::string letter = "ch";
  LetterBO* record = LetterBO::create(letter, "ch.png");
  record->retain();
  letter = "x";
  EXPECT_EQ(record->_letter, "ch");
  EXPECT_EQ(record->_imageName, "ch.png");
  EXPECT_TRUE(record->initLBO("a", ""));
  EXPECT_EQ(record->_letter, "a");
  EXPECT_EQ(record->_imageName, "");
  record->release();
  stage::AutoreleasePool::getInstance().clear();
}

// The letter is a std::string, so the comparison with name below is by text and not by pointer.
struct BackgroundCase {
  std::string letter;
  const char* name;  // the name at size 115
};

// The character count is decided first: exactly two characters give the digraph file under
// keyboard/, whatever the letters are. Other texts are looked up in the M, S and XL lists, and
// what is in none of them gets L. So the empty text and "abc" end as L, just like "e" or "7".
TEST(LetterHelperTest, BackgroundNameFollowsTheCharacterCountThenTheWidthLists) {
  std::vector<BackgroundCase> cases;
  for (const char* m : {"a", "à", "â", "c", "ç", "f", "k", "n", "r", "s", "t", "z", "á", "ä", "é", "?", "+", "="}) {
    cases.push_back({m, "fond-115-M.png"});
  }
  for (const char* s : {"i", "ï", "î", "j", "l", "'", ".", "-"}) cases.push_back({s, "fond-115-S.png"});
  for (const char* xl : {"m", "w", "œ"}) cases.push_back({xl, "fond-115-XL.png"});
  // "aé" is three bytes but two characters, so it fixes that the count is of characters. A count
  // of bytes would send it to L and would turn a plain "é" into a digraph.
  const BackgroundCase others[] = {
      {"e", "fond-115-L.png"},
      {"E", "fond-115-L.png"},  // byte for byte: capitals are not folded
      {"A", "fond-115-L.png"},
      {"M", "fond-115-L.png"},
      {"É", "fond-115-L.png"},
      {"è", "fond-115-L.png"},
      {"ê", "fond-115-L.png"},
      {"0", "fond-115-L.png"},
      {"7", "fond-115-L.png"},
      {"", "fond-115-L.png"},
      {"abc", "fond-115-L.png"},
      {"ch", "keyboard/fond-115-digraph.png"},
      {"Ch", "keyboard/fond-115-digraph.png"},
      {"aé", "keyboard/fond-115-digraph.png"},
      // A decomposed é is two characters; a cut UTF-8 sequence is one.
      {"e\xCC\x81", "keyboard/fond-115-digraph.png"},
      {"\xC3", "fond-115-L.png"},
  };
  cases.insert(cases.end(), std::begin(others), std::end(others));
  for (const BackgroundCase& c : cases) {
    SCOPED_TRACE(c.letter);
    EXPECT_EQ(LetterHelper::computeFilenameBackground(c.letter, 115, false), c.name);
    // The last argument does not change the name: a selected tile uses the same picture as a plain
    // one.
    EXPECT_EQ(LetterHelper::computeFilenameBackground(c.letter, 115, true), c.name);
  }
  // The size goes into the name as given, for frames and digraph files alike, so 80 turns
  // "fond-115-XL.png" into "fond-80-XL.png".
  EXPECT_EQ(LetterHelper::computeFilenameBackground("m", 80, false), "fond-80-XL.png");
  EXPECT_EQ(LetterHelper::computeFilenameBackground("sh", 80, true), "keyboard/fond-80-digraph.png");
}

// The case is folded before the shared sounds are looked up, so "PH" becomes "ph" and then "f".
// The match is on the whole text: "phe" starts with "ph" but keeps its own name. Digraphs without
// a shared sound, such as "sh" and "oa", come back as they are. Folding covers accents too, "É" to
// "é", unlike the background names.
TEST(LetterHelperTest, SoundNameIsTheLowerCasedLetterWithSharedDigraphSounds) {
  const std::pair<std::string, std::string> cases[] = {
      {"ph", "f"},   {"PH", "f"},   {"ck", "k"},     {"gn", "n"},    {"kn", "n"},   {"ay", "ai"},
      {"ei", "ai"},  {"aw", "au"},  {"ea", "ii"},    {"ee", "ii"},   {"ie", "ii"},  {"ey", "ii"},
      {"ue", "you"}, {"eu", "you"}, {"ew", "you"},   {"ou", "aou"},  {"Ou", "aou"}, {"ow", "aou"},
      {"oy", "oi"},  {"oa", "oa"},  {"sh", "sh"},    {"ai", "ai"},   {"A", "a"},    {"b", "b"},
      {"É", "é"},    {"?", "?"},    {"", ""},        {"phe", "phe"},
  };
  for (const auto& [letter, sound] : cases) {
    SCOPED_TRACE(letter);
    EXPECT_EQ(LetterHelper::accentRemover(letter), sound);
  }
  // Broken text still gets a name.
  EXPECT_NO_FATAL_FAILURE(LetterHelper::accentRemover("\xC3\x28"));
}

// A small sheet of its own: a frame for "a" at size 40 and the digraph file.
class BackgroundSpriteTest : public BoardFixture {
 protected:
  // The base set-up comes first because the writable folder is taken from engine_. A failed ASSERT
  // here keeps the test body from running on a half-built sheet.
  void SetUp() override {
    BoardFixture::SetUp();
    const std::string dir = engine_.writablePath();
    ASSERT_TRUE(stage::harness::writePng(dir + "fixture.png", 64, 40));
    // The stream is a temporary, closed at the end of this statement, so the plist is complete on
    // disk before addSpriteFramesWithFile reads it below.
    std::ofstream(dir + "fixture.plist")
        << "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
           "<key>frames</key><dict><key>fond-40-M.png</key><dict>"
           "<key>frame</key><string>{{0,0},{30,40}}</string><key>offset</key><string>{0,0}</string>"
           "<key>rotated</key><false/><key>sourceColorRect</key><string>{{0,0},{30,40}}</string>"
           "<key>sourceSize</key><string>{30,40}</string></dict></dict>"
           "<key>metadata</key><dict><key>format</key><integer>2</integer>"
           "<key>textureFileName</key><string>fixture.png</string></dict></dict></plist>";
    ASSERT_TRUE(stage::FileUtils::getInstance()->createDirectory(dir + "keyboard"));
    // The file is 56 wide and the frame 30, so the width of a sprite tells which of the two
    // pictures it came from.
    ASSERT_TRUE(stage::harness::writePng(dir + "keyboard/fond-40-digraph.png", 56, 40));
    auto* files = stage::FileUtils::getInstance();
    std::vector<std::string> paths = files->getOriginalSearchPaths();
    // The fixture folder goes in front of the original paths, so its digraph file is found before
    // one of the same name in the assets.
    paths.insert(paths.begin(), dir);
    files->setSearchPaths(paths);
    ASSERT_TRUE(stage::SpriteFrameCache::getInstance()->addSpriteFramesWithFile(dir + "fixture.plist"));
  }
};

TEST_F(BackgroundSpriteTest, OneCharacterIsAFrameTwoAreAFileAndAMissingOneIsNull) {
  stage::Sprite* a = LetterHelper::haveLetterSpriteFrom("a", 40, false);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->getContentSize().width, 30.f);
  EXPECT_EQ(a->getContentSize().height, 40.f);
  stage::Sprite* selected = LetterHelper::haveLetterSpriteFrom("a", 40, true);
  ASSERT_NE(selected, nullptr);
  EXPECT_NE(selected, a);
  // The selected flag gives a second sprite, not the same one again, but both draw from one
  // texture.
  EXPECT_EQ(selected->getTexture(), a->getTexture());
  stage::Sprite* ch = LetterHelper::haveLetterSpriteFrom("ch", 40, false);
  ASSERT_NE(ch, nullptr);
  EXPECT_EQ(ch->getContentSize().width, 56.f);
  EXPECT_TRUE(logs.empty());
  // "b" is large, and the sheet has no large tile of 40; a file of a frame's
  // name does not count for a one-character letter.
  EXPECT_EQ(LetterHelper::haveLetterSpriteFrom("b", 40, false), nullptr);
  EXPECT_EQ(logsContaining("LetterHelper::haveLetterSpriteFrom::Error nullptr"), 1);
  // Three characters give the L name, which is looked up as a frame like a single letter's. The
  // logs are not cleared in between, so the count goes from 1 to 2.
  EXPECT_EQ(LetterHelper::haveLetterSpriteFrom("abc", 40, false), nullptr);
  EXPECT_EQ(logsContaining("LetterHelper::haveLetterSpriteFrom::Error nullptr"), 2);
}

}  // namespace
