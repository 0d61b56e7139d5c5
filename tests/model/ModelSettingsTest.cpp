/*
 * Checks how TTSModel loads, caches, limits and stores settings held in two property lists of the
 * user folder. updateModelWithVQSetting reloads VQSettingsCurrent.plist, and initUserData loads
 * userData-en-0.plist. Most tests write a list, trigger its load, then compare the getters, the
 * file read back and the events a listener recorded. The order matters: a cached getter does not
 * see a newly written file until its load runs again. The high contrast mode and the
 * getHeavyProcess readers go to the file at each call instead.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "App/AppConstants.h"
#include "App/FirstUseTime.h"
#include "Kestrova/Settings/VQSettingsStore.h"
#include "Model/TTSModel.h"
#include "ModelTestSupport.h"

namespace {

using modeltest::EventRecorder;
using stage::Value;
using stage::ValueMap;

class ModelSettingsTest : public modeltest::ModelFixture {
 protected:
  // The model reads user 0's data (no users store yet) and the settings in force.
  void loadUserData(const ValueMap& data) {
    // ASSERT returns from the function it stands in, so a failed write skips the load but does not
    // end the calling test.
    ASSERT_TRUE(writePlist("userData-en-0.plist", data));
    model.initUserData();
  }
  // Each test has its own model rather than the shared TTSModel::getInstance(), so values cached
  // in it do not carry over. As a member of the derived fixture it is built after the base's
  // engine and host, but before SetUp has set the paths, and it is destroyed before them.
  TTSModel model;
};

TEST_F(ModelSettingsTest, RefreshSendsExactlyFiveEventsInOrder) {
  EventRecorder* screen = EventRecorder::create();
  model.addModelListener(screen);
  model.updateModelWithVQSetting();
  // The whole list is compared, so order and repeats count: TTSNOTIF_LETTERS_SHOWN has to come
  // twice, on both sides of the letter size.
  EXPECT_EQ(screen->events,
            (std::vector<std::string>{"TTSNOTIF_WORD_HIGHLIGHT", "TTSNOTIF_LETTERS_SHOWN",
                                      "TTSNOTIF_LETTER_SIZE", "TTSNOTIF_LETTERS_SHOWN",
                                      "TTSNOTIF_LETTERS_COLOR"}));
}

TEST_F(ModelSettingsTest, RefreshReadsTheSettingsInForceWithDefaults) {
  ASSERT_TRUE(writePlist("VQSettingsCurrent.plist",
                         {{"abbreviations", Value(false)},
                          {"letterSize", Value(3)},
                          {"WordCompletedAnimationDuration", Value("4")},
                          {"speakOnMoving", Value("0")},
                          {"selectedLettersToShow", Value("abc")}}));
  model.updateModelWithVQSetting();
  EXPECT_FALSE(model.getAbbreviations());
  EXPECT_EQ(model.getLetterSize(), 3);
  EXPECT_EQ(model.getWordCompletedAnimationDuration(), 4);  // text "4" from the settings screen
  EXPECT_FALSE(model.getSpeakOnMoving());                   // switch written as "0"
  EXPECT_EQ(model.getSelectedLettersToShow(), "abc");
  // Missing keys take the readers' defaults.
  EXPECT_TRUE(model.getProfanityRemover());
  EXPECT_EQ(model.getQuizCompletedAnimationDuration(), 1);

  // A cached-only setter lasts until the next refresh, and writes nothing.
  model.setAbbreviations(true);
  EXPECT_TRUE(model.getAbbreviations());
  // The file still holds false after the setter, which is why the refresh below brings false back
  // into the cache.
  EXPECT_FALSE(readPlist("VQSettingsCurrent.plist").at("abbreviations").asBool());
  model.updateModelWithVQSetting();
  EXPECT_FALSE(model.getAbbreviations());
}

// The model's cache reads a stored value exactly as the settings screen's
// store reads the same file.
TEST_F(ModelSettingsTest, TheCacheReadsStoredTextsAsTheSettingsStoreDoes) {
  struct Case {
    Value stored;
    bool asSwitch;
    int asNumber;
  };
  // As a switch, a text is false just for an exact "0" or "false"; the empty text, "False" and
  // "00" all read true. As a number, the leading integer is taken, so "4abc" gives 4 and " -2"
  // gives -2, a text without leading digits gives 0, and 2.9 is cut to 2.
  const Case cases[] = {
      {Value(""), true, 0},      {Value("0"), false, 0},    {Value("false"), false, 0},
      {Value("False"), true, 0}, {Value("00"), true, 0},    {Value("1"), true, 1},
      {Value("4abc"), true, 4},  {Value(" -2"), true, -2},  {Value(2), true, 2},
      {Value(0), false, 0},      {Value(true), true, 1},    {Value(2.9), true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored.getDescription());
    // Both keys get the same stored value, so one row tests the switch reading and the number
    // reading together.
    ASSERT_TRUE(writePlist("VQSettingsCurrent.plist",
                           {{"speakOnMoving", c.stored}, {"letterSize", c.stored}}));
    model.updateModelWithVQSetting();
    EXPECT_EQ(model.getSpeakOnMoving(), c.asSwitch);
    EXPECT_EQ(model.getLetterSize(), c.asNumber);
    EXPECT_EQ(model.getHeavyProcessBoolVQSetting("speakOnMoving"), c.asSwitch);
    VQSettingsStore* store = VQSettingsStore::create(userPath("VQSettingsCurrent.plist"));
    EXPECT_EQ(store->boolForKey("speakOnMoving"), model.getSpeakOnMoving());
    EXPECT_EQ(store->integerForKey("letterSize"), model.getLetterSize());
  }
}

TEST_F(ModelSettingsTest, HighContrastModeIsReadAtEachCall) {
  struct Case {
    const char* name;
    ValueMap settings;
    int mode;
  };
  // The edge lies between 4 and 5: 4 is returned as it is, while 5 and above fall to 0 instead of
  // being held at 4. There is no such limit below, as -2 passes unchanged, and a missing key reads
  // 1.
  const Case cases[] = {
      {"missing", {}, 1},
      {"4", {{"highContrastMode", Value(4)}}, 4},
      {"5", {{"highContrastMode", Value(5)}}, 0},
      {"9", {{"highContrastMode", Value(9)}}, 0},
      {"negative", {{"highContrastMode", Value(-2)}}, -2},
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(writePlist("VQSettingsCurrent.plist", c.settings));
    EXPECT_EQ(model.getHighContrastMode(), c.mode) << c.name;
  }
  // The new file holds this one key, so the two other reads below show the defaults for missing
  // keys, true and 1.
  ASSERT_TRUE(writePlist("VQSettingsCurrent.plist", {{"ExitParentalGate", Value(false)}}));
  EXPECT_FALSE(model.getHeavyProcessBoolVQSetting("ExitParentalGate"));
  EXPECT_TRUE(model.getHeavyProcessBoolVQSetting("WordListParentalGate"));
  EXPECT_EQ(model.getHeavyProcessIntVQSetting("letterCaseInPractice"), 1);
}

TEST_F(ModelSettingsTest, UserDataIsSeededFromTheResources) {
  model.initUserData();
  // The seed plist of the edition.
  EXPECT_EQ(model.getSpeaker(), 0);
  // A newly built model holds speaker 1 and rate 1, so speaker 0 and rate 135 show that the seed
  // was really loaded.
  EXPECT_FLOAT_EQ(model.getVoiceRate(), 135.f);
  EXPECT_FLOAT_EQ(model.getVoiceShaping(), 100.f);
  EXPECT_EQ(model.getBackground(), 1);
  EXPECT_EQ(model.getLetterType(), kLetterLowerCase);
  // The seed stores false here; a file that lacks the key reads true instead, as a later test
  // shows.
  EXPECT_FALSE(model.getQwertyLayout());
  EXPECT_TRUE(readPlist("userData-en-0.plist").count("sessionNumber"));
}

TEST_F(ModelSettingsTest, UnreadableUserDataIsBackedUpBeforeTheDefaultsReplaceIt) {
  // The text breaks off inside the speaker's value, so a reader that accepted the partial 16 would
  // fail the speaker check below.
  const std::string damaged = "<plist><dict><key>speaker</key><integer>16";
  // The backup's name ends in the clock's seconds, so the engine's clock must still show this
  // second when initUserData makes the copy.
  const std::string backup = userPath("userData-en-0.plist." + std::to_string(engine.clock().secondsSince1970()));
  auto* files = stage::FileUtils::getInstance();
  for (bool blocked : {false, true}) {
    SCOPED_TRACE(blocked ? "no backup possible" : "backed up");
    // The second round reuses the same name, so the first round's backup has to go or it would be
    // taken for a new one.
    std::filesystem::remove_all(backup);
    ASSERT_TRUE(files->writeStringToFile(damaged, userPath("userData-en-0.plist")));
    // A folder standing under the backup's name keeps a file from being written there, which makes
    // the backup fail.
    if (blocked) std::filesystem::create_directories(backup);
    model.initUserData();
    EXPECT_EQ(model.getSpeaker(), 0);  // the edition's seed either way
    // Changing a setting makes the model try to store its data, the moment at which the damaged
    // file could be overwritten.
    model.setInnerSettingInt("shouldHaveRateAlert", 0);
    if (blocked) {
      // Without a backup the damaged text is the sole copy of the user's data, so it must stay
      // unchanged even after the setter.
      EXPECT_EQ(files->getStringFromFile(userPath("userData-en-0.plist")), damaged);
    } else {
      EXPECT_EQ(files->getStringFromFile(backup), damaged);
      // The damaged text had no "sessionNumber", so finding it shows that the seed was written
      // along with the new value.
      EXPECT_TRUE(readPlist("userData-en-0.plist").count("sessionNumber"));
      EXPECT_EQ(readPlist("userData-en-0.plist").at("shouldHaveRateAlert"), Value(0));
    }
  }
}

TEST_F(ModelSettingsTest, RateAndShapingNeverStoredReadTheEditionDefault) {
  loadUserData({{"speaker", Value(0)}});
  EXPECT_FLOAT_EQ(model.getVoiceRate(), 135.f);
  EXPECT_FLOAT_EQ(model.getVoiceShaping(), 100.f);
  // Stored values outside the voice's range are brought back into it.
  loadUserData({{"voiceRate", Value(1)}, {"voiceShaping", Value(500)}});
  // 1 is raised to the rate's lower limit of 60, and 500 is lowered to the shaping's upper limit
  // of 140.
  EXPECT_FLOAT_EQ(model.getVoiceRate(), 60.f);
  EXPECT_FLOAT_EQ(model.getVoiceShaping(), 140.f);
  // Defaults of the other keys.
  EXPECT_EQ(model.getBackground(), 1);
  EXPECT_EQ(model.getLetterType(), kLetterLowerCase);
  EXPECT_TRUE(model.getUsePhonics());
  EXPECT_TRUE(model.getQwertyLayout());
  // The second load replaced the whole file, so the speaker 0 of the first one is gone and the
  // default 1 applies.
  EXPECT_EQ(model.getSpeaker(), 1);
}

TEST_F(ModelSettingsTest, RateAndShapingAreClamped) {
  loadUserData({});
  struct Case {
    float asked;
    float cached;
    int stored;
  };
  // The limit is applied first, then the cache keeps the fraction while the file gets a whole
  // number, cut and not rounded: 250.7 stays 250.7 in the model and is stored as 250.
  const Case rates[] = {{59.f, 60.f, 60}, {1000.f, 300.f, 300}, {250.7f, 250.7f, 250}};
  for (const Case& c : rates) {
    model.setVoiceRate(c.asked);
    EXPECT_FLOAT_EQ(model.getVoiceRate(), c.cached) << c.asked;
    EXPECT_EQ(readPlist("userData-en-0.plist").at("voiceRate"), Value(c.stored)) << c.asked;
  }
  model.setNormalizedVoiceRate(0.5f);
  // The normalized rate runs from 60 to 300, so 0.5 gives 60 + 0.5 * 240 = 180.
  EXPECT_FLOAT_EQ(model.getVoiceRate(), 180.f);

  const Case shapings[] = {{69.9f, 70.f, 70}, {141.f, 140.f, 140}, {99.5f, 99.5f, 99}};
  for (const Case& c : shapings) {
    model.setVoiceShaping(c.asked);
    EXPECT_FLOAT_EQ(model.getVoiceShaping(), c.cached) << c.asked;
    EXPECT_EQ(readPlist("userData-en-0.plist").at("voiceShaping"), Value(c.stored)) << c.asked;
  }
  model.setNormalizedVoiceShaping(1.f);
  EXPECT_FLOAT_EQ(model.getVoiceShaping(), 140.f);
  model.setVoiceShaping(105.f);
  // The shaping runs from 70 to 140, so 105 normalizes to (105 - 70) / 70 = 0.5.
  EXPECT_FLOAT_EQ(model.getNormalizedVoiceShaping(), 0.5f);
}

TEST_F(ModelSettingsTest, SettersStoreAndTell) {
  loadUserData({});
  EventRecorder* screen = EventRecorder::create();
  model.addModelListener(screen);

  model.setLetterType(kLetterLowerCase);  // the type in force: nothing at all
  EXPECT_TRUE(screen->events.empty());
  EXPECT_FALSE(readPlist("userData-en-0.plist").count("letterType"));

  model.setLetterType(kLetterCapital);
  model.setQwertyLayout(false);
  model.setBackground(2);
  model.setUsePhonics(false);
  model.setUseGrid(false);
  model.setSpeaker(16);
  model.setAutoPlacement(true);
  // Calls and events do not pair one to one: two letter setters run before setBackground, yet
  // three letter events come before TTSNOTIF_BACKGROUND, and no event names phonics.
  EXPECT_EQ(screen->events,
            (std::vector<std::string>{"TTSNOTIF_LETTER_TYPE", "TTSNOTIF_LETTER_TYPE",
                                      "TTSNOTIF_LETTER_SIZE", "TTSNOTIF_BACKGROUND",
                                      "TTSNOTIF_USE_GRID", "TTSNOTIF_VOICE_SPEAKER",
                                      "TTSNOTIF_LETTER_TYPE"}));
  const ValueMap stored = readPlist("userData-en-0.plist");
  EXPECT_EQ(stored.at("letterType"), Value(0));
  EXPECT_EQ(stored.at("qwertyLayout"), Value(false));
  EXPECT_EQ(stored.at("background"), Value(2));
  EXPECT_EQ(stored.at("usePhonics"), Value(false));
  EXPECT_EQ(stored.at("useGrid"), Value(false));
  EXPECT_EQ(stored.at("speaker"), Value(16));
  EXPECT_TRUE(model.getUseGrid());  // the board always uses its grid
}

TEST_F(ModelSettingsTest, InnerSettingsAndBackgroundPicture) {
  // A missing key reads 1 as well, so this first check alone proves little; the change to 0 below
  // shows that a value is held and stored.
  loadUserData({{"educateuserrecordaudio", Value(1)}});
  EXPECT_EQ(model.getInnerSettingInt("educateuserrecordaudio"), 1);
  model.setInnerSettingInt("educateuserrecordaudio", 0);
  EXPECT_EQ(model.getInnerSettingInt("educateuserrecordaudio"), 0);
  EXPECT_EQ(readPlist("userData-en-0.plist").at("educateuserrecordaudio"), Value(0));
  EXPECT_EQ(model.getInnerSettingInt("missing"), 1);
  EXPECT_TRUE(model.getInnerSettingBool("missing"));
  EXPECT_FLOAT_EQ(model.getInnerSettingFloat("missing"), 1.f);

  for (int background : {0, 1, 2}) {
    model.setBackground(background);
    EXPECT_EQ(model.getFileForBackground(), background == 1 ? "ui/paper-bg.png" : "ui/colors-bg.png");
  }
}

TEST_F(ModelSettingsTest, SessionsAndTheRateStar) {
  // No "sessionNumber": the count stays 1 and nothing is written.
  loadUserData({});
  model.incrementSessionNumber();
  EXPECT_FALSE(readPlist("userData-en-0.plist").count("sessionNumber"));
  EXPECT_FALSE(model.shouldHaveStarButton());

  loadUserData({{"sessionNumber", Value(4)}});
  model.incrementSessionNumber();
  EXPECT_EQ(readPlist("userData-en-0.plist").at("sessionNumber"), Value(5));
  // From the fifth session on the app's age decides: 20 days after first use.
  const int64_t firstUse = engine.clock().secondsSince1970();
  FirstUseTime::start();
  EXPECT_FALSE(model.shouldHaveStarButton());
  // Exactly 20 days, 20 * 86400 = 1728000 seconds, are already enough.
  engine.clock().setEpoch(firstUse + 20 * 86400);
  engine.clock().setMonotonic(0);
  EXPECT_TRUE(model.shouldHaveStarButton());
  // A stored 0 hides the star even though the session count and the app's age both allow it.
  model.setInnerSettingInt("shouldHaveRateAlert", 0);
  EXPECT_FALSE(model.shouldHaveStarButton());
}

TEST_F(ModelSettingsTest, VoiceSlots) {
  loadUserData({});
  EventRecorder* screen = EventRecorder::create();
  model.addModelListener(screen);
  model.updateVoiceAndLanguageForVoice3();
  EXPECT_EQ(model.getSpeaker(), 16);
  EXPECT_EQ(model.getCurrentVoiceName(), "Will");
  EXPECT_EQ(model.getOneLetterSpellingOK().size(), 16u);
  EXPECT_EQ(screen->events, std::vector<std::string>{"TTSNOTIF_VOICE_SPEAKER"});
  EXPECT_EQ(readPlist("userData-en-0.plist").at("speaker"), Value(16));

  // Each slot's voice, written out: slot, speaker stored.
  const std::pair<void (TTSModel::*)(), int> slots[] = {
      {&TTSModel::updateVoiceAndLanguageForVoice1, 0}, {&TTSModel::updateVoiceAndLanguageForVoice2, 4},
      {&TTSModel::updateVoiceAndLanguageForVoice3, 16}, {&TTSModel::updateVoiceAndLanguageForVoice4, 1},
      {&TTSModel::updateVoiceAndLanguageForVoice5, 15}};
  // Each slot is called through a member pointer. Neighbouring rows differ, and the first differs
  // from the 16 set above, so a slot that changed nothing would fail.
  for (const auto& [select, speaker] : slots) {
    (model.*select)();
    EXPECT_EQ(model.getSpeaker(), speaker);
    EXPECT_EQ(readPlist("userData-en-0.plist").at("speaker"), Value(speaker));
  }

  // The stored speaker selects its slot again (an unknown one gives slot 1).
  loadUserData({{"speaker", Value(4)}});
  model.updateLanguageBasedOnSpeaker();
  EXPECT_EQ(model.getSpeaker(), 4);
  loadUserData({{"speaker", Value(99)}});
  model.updateLanguageBasedOnSpeaker();
  // 99 belongs to none of the five slots, so slot 1's speaker, 0, takes its place.
  EXPECT_EQ(model.getSpeaker(), 0);
}

}  // namespace
