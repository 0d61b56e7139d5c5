/*
 * Compares the static lookups of LocaleHelper with literal values: voices, letters, file names and
 * word lists. The expected values are written out here and not derived from the helper, so
 * changing an entry there means changing it here too. Tests run on the bridge fixture under their
 * own suite name, and the voice table below feeds just the slot test.
 */
#include <string>
#include <vector>

#include "App/LocaleHelper.h"
#include "BridgeFixture.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/base/Log.h"

namespace {

using LocaleHelperTest = BridgeTest;

TEST_F(LocaleHelperTest, UnknownSpeakersLogTwiceAndGiveHeather) {
  for (int speaker : {10, 23, -1}) {
    std::vector<std::string> logged;
    // The sink holds a reference to logged, which dies at the end of each pass, so it is removed
    // before then.
    stage::setLogSink([&](const std::string& line) { logged.push_back(line); });
    EXPECT_EQ(LocaleHelper::getAcapelaVoiceName(speaker), "Heather");
    stage::setLogSink(nullptr);
    EXPECT_EQ(logged.size(), 2u) << speaker;
  }
  EXPECT_EQ(LocaleHelper::getAcapelaVoiceName(16), "Will");
  EXPECT_EQ(LocaleHelper::getAcapelaVoiceName(22), "Louise");
}

// The edition's five voices, written out.
struct VoiceSlot {
  // Counted from 1, while the arrays in the test count from 0.
  int slot;
  int speaker;
  const char* voice;
  const char* spellLanguage;
};
const VoiceSlot kVoiceSlots[] = {
    {1, 0, "Heather", "en_US"}, {2, 4, "Tracy", "en_US"}, {3, 16, "Will", "en_US"},
    {4, 1, "Rachel", "en_GB"},  {5, 15, "Tyler", "en_AU"},
};

// Checks both directions: slot 3 reads speakers[2], expects 16, and getVoiceIndex(16) must give 3
// again.
TEST_F(LocaleHelperTest, EverySlotsSpeakerMapsBackToItsSlot) {
  const int speakers[] = {LocaleHelper::getVoice1(), LocaleHelper::getVoice2(),
                          LocaleHelper::getVoice3(), LocaleHelper::getVoice4(),
                          LocaleHelper::getVoice5()};
  const std::string languages[] = {
      LocaleHelper::getSpellLanguageForVoice1(), LocaleHelper::getSpellLanguageForVoice2(),
      LocaleHelper::getSpellLanguageForVoice3(), LocaleHelper::getSpellLanguageForVoice4(),
      LocaleHelper::getSpellLanguageForVoice5()};
  EXPECT_EQ(LocaleHelper::numberOfVoices(), 5);
  for (const VoiceSlot& v : kVoiceSlots) {
    SCOPED_TRACE(v.slot);
    EXPECT_EQ(speakers[v.slot - 1], v.speaker);
    EXPECT_EQ(languages[v.slot - 1], v.spellLanguage);
    EXPECT_EQ(LocaleHelper::getAcapelaVoiceName(v.speaker), v.voice);
    EXPECT_EQ(LocaleHelper::getVoiceIndex(v.speaker), v.slot);
  }
  // An unknown speaker falls back to slot 1.
  EXPECT_EQ(LocaleHelper::getVoiceIndex(99), 1);
  EXPECT_EQ(LocaleHelper::getVoiceIndex(16), 3);
}

TEST_F(LocaleHelperTest, CharacterTestsIgnoreCase) {
  EXPECT_EQ(LocaleHelper::getAuthorizedLetters().size(), 68u);
  EXPECT_EQ(LocaleHelper::getVowels().size(), 27u);
  EXPECT_TRUE(LocaleHelper::isAVowel("Y"));
  // Two UTF-8 bytes forming one character, so length in bytes cannot decide what counts as a
  // single letter.
  EXPECT_TRUE(LocaleHelper::isAVowel("\xC3\x89"));  // É
  EXPECT_FALSE(LocaleHelper::isAVowel("b"));
  EXPECT_FALSE(LocaleHelper::isAutorizedLetter("\xC3\xA9"));  // é
  EXPECT_TRUE(LocaleHelper::isAutorizedLetter(" "));
  EXPECT_FALSE(LocaleHelper::isAutorizedLetter("ab"));
}

TEST_F(LocaleHelperTest, FileNames) {
  // A user number of -1 leaves the number out of the name; 3 adds "-3".
  EXPECT_EQ(LocaleHelper::localizedUserDataFilename(-1), "userData-en.plist");
  EXPECT_EQ(LocaleHelper::localizedUserDataFilename(3), "userData-en-3.plist");
  EXPECT_EQ(LocaleHelper::getLettersXMLFile(), "data/lettersList-en.xml");
  EXPECT_EQ(LocaleHelper::pngByTag(19900004), "ui/default.png");
  EXPECT_EQ(LocaleHelper::pngByTag(19900007), "menu/magicwand.png");
  // The fixture does not reset this singleton, so it is cleared here to keep texts loaded earlier
  // from affecting the names below.
  VQSingleton<VQLocalization>::getInstance()->clear();
  EXPECT_EQ(LocaleHelper::getAllUserQuizzesZipFileName(), "Tavrello Word Lists.tvqen.zip");
  EXPECT_EQ(LocaleHelper::localizeHTML("html/policy-en.html"), "html/policy-en.html");
}

TEST_F(LocaleHelperTest, ProfanityListsAreLowerCaseWordsAndDistinct) {
  const auto& written = LocaleHelper::getProfanityList();
  const auto& sounds = LocaleHelper::getProfanitySoundList();
  EXPECT_EQ(written.size(), 35u);
  EXPECT_EQ(sounds.size(), 8u);
  // Both lists are joined so that a word present in each of them also counts as a duplicate.
  std::vector<std::string> all(written);
  all.insert(all.end(), sounds.begin(), sounds.end());
  for (size_t i = 0; i < all.size(); ++i) {
    // Whole words of letters: the lists are compared with the words a child types.
    EXPECT_EQ(all[i].find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << all[i];
    // Starting at i + 1 compares each pair once and never a word with itself.
    for (size_t j = i + 1; j < all.size(); ++j) EXPECT_NE(all[i], all[j]);
  }
}

}  // namespace
