// The model's settings cache, inner user data and voices.
#include <algorithm>
#include <cmath>

#include "App/AppConstants.h"
#include "App/LocaleHelper.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Settings/VQSettingsHelper.h"
#include "Kestrova/Text/VQHelp.h"
#include "Reports/ProfilesReports.h"
#include "Model/TTSModel.h"
#include "platform/engine/base/Log.h"
#include "platform/engine/platform/FileUtils.h"

namespace {

// The normalized getters and setters below use the widths of these ranges as literals, 300 - 60 =
// 240 and 140 - 70 = 70. A changed bound needs its width changed there too.
constexpr float kMinRate = 60.f;
constexpr float kMaxRate = 300.f;
constexpr float kMinShaping = 70.f;
constexpr float kMaxShaping = 140.f;

const char* const kCurrentSettingsFile = "VQSettingsCurrent.plist";


}  // namespace

// ---- Settings in force ----

stage::ValueMap TTSModel::currentSettingsValues() const {
  return VQSettingsHelper::currentPlistValues();
}

// Needs the users store, since the current user's id selects the settings. The refresh comes last
// so that the cache and its events reflect what the helper calls left in force.
void TTSModel::initVQSettings() {
  if (profiles_ == nullptr) return;
  const int id = profiles_->getCurrentUserId();
  VQSettingsHelper::flatVersusStructCheck();
  VQSettingsHelper::initSystem(id);
  VQSettingsHelper::doUpdateSettingFileWithUser(id);
  updateModelWithVQSetting();
}

// Reads the file once for the whole cache. A missing key reads as true, 1 or an empty string,
// which differs from the values many fields hold before the first refresh.
void TTSModel::updateModelWithVQSetting() {
  using namespace AppConstants;
  const stage::ValueMap settings = currentSettingsValues();
  profanityRemover_ = VQHelp::boolFromValueMap(settings, profanityRemover, true);
  abbreviations_ = VQHelp::boolFromValueMap(settings, abbreviations, true);
  letterASaysUh_ = VQHelp::boolFromValueMap(settings, letterASaysUh, true);
  disablePhonicsOnBoard_ = VQHelp::boolFromValueMap(settings, disablePhonicsOnBoard, true);
  autoPlacement_ = VQHelp::boolFromValueMap(settings, autoPlacement, true);
  speakOnMoving_ = VQHelp::boolFromValueMap(settings, speakOnMoving, true);
  speakOnlyOnTouch_ = VQHelp::boolFromValueMap(settings, speakOnlyOnTouch, true);
  wordCompletedAnimationDuration_ =
      VQHelp::intFromValueMap(settings, WordCompletedAnimationDuration, 1);
  quizCompletedAnimationDuration_ =
      VQHelp::intFromValueMap(settings, QuizCompletedAnimationDuration, 1);
  nextWord_ = VQHelp::boolFromValueMap(settings, nextWord, true);
  checkLetterCaseInQuiz_ = VQHelp::boolFromValueMap(settings, CheckLetterCaseInQuizKey, true);
  showHintButton_ = VQHelp::boolFromValueMap(settings, hintButton, true);
  randomOrderForList_ = VQHelp::boolFromValueMap(settings, randomOrderForList, true);
  showOnlyLettersContainedInWord_ =
      VQHelp::boolFromValueMap(settings, showOnlyLetterContainedInWord, true);
  backgroundAudio_ = VQHelp::boolFromValueMap(settings, backgroundAudio, true);
  useBlackLetters_ = VQHelp::boolFromValueMap(settings, useBlackLetters, true);
  alwaysContour_ = VQHelp::boolFromValueMap(settings, alwaysContour, true);
  letterSize_ = VQHelp::intFromValueMap(settings, letterSize, 1);
  animateWrongContour_ = VQHelp::boolFromValueMap(settings, animateWrongContour, true);
  selectedLettersToShow_ = VQHelp::stringFromValueMap(settings, selectedLettersToShow, "");

  // The events go out only after every field is set, so a listener that reads the cache while
  // answering never sees a mix of old and new settings.
  notifyEvent(TTSNOTIF_WORD_HIGHLIGHT);
  notifyEvent(TTSNOTIF_LETTERS_SHOWN);
  notifyEvent(TTSNOTIF_LETTER_SIZE);
  notifyEvent(TTSNOTIF_LETTERS_SHOWN);
  notifyEvent(TTSNOTIF_LETTERS_COLOR);
}

// Brings the cache up to date, then carries the changed settings over to the current user's own
// file, so that they are still there when this user is selected again.
void TTSModel::vqSettingsHasBeenUpdated() {
  updateModelWithVQSetting();
  copyVQUserSettingsFromBundle();
}

// Works on the settings file in force: the helper checks it, then it is copied to the current
// user's file. Without a user root nothing is touched.
void TTSModel::copyVQUserSettingsFromBundle() {
  const std::string current = keptFilePath(VQFileHelper::userPathForFile(kCurrentSettingsFile));
  if (current.empty()) return;
  VQSettingsHelper::checkAndCorrectExistingUserValues(current, false);
  doUpdateCurrentUserFileWithSettingFile();
}

void TTSModel::doUpdateCurrentUserFileWithSettingFile() {
  if (profiles_ == nullptr) return;
  const std::string current = keptFilePath(VQFileHelper::userPathForFile(kCurrentSettingsFile));
  const std::string userFile = keptFilePath(userSettingsPath(profiles_->getCurrentUserId()));
  // The user path is empty for a negative user id as well as without a user root. In both cases
  // there is nowhere to copy to.
  if (current.empty() || userFile.empty()) return;
  // An unreadable current file would copy as an empty one over the user's.
  if (VQFileHelper::isDamagedValueMapFile(current)) {
    stage::log("\n## VQERROR::TTSModel settings in force unreadable, user file kept: %s",
               userFile.c_str());
    return;
  }
  VQFileHelper::saveValueMapFile(stage::FileUtils::getInstance()->getValueMapFromFile(current),
                                 userFile);
}

// Lasts until the next updateModelWithVQSetting, which reads the stored value back over it.
void TTSModel::setAutoPlacement(bool value) {
  autoPlacement_ = value;
  notifyEvent(AppConstants::TTSNOTIF_LETTER_TYPE);
}

// Loads the settings file at every call, so it sees a stored change before the cache does, but it
// is costly in a loop or a per-frame update. A missing key reads as true.
bool TTSModel::getHeavyProcessBoolVQSetting(const std::string& key) const {
  return VQHelp::boolFromValueMap(currentSettingsValues(), key, true);
}

int TTSModel::getHeavyProcessIntVQSetting(const std::string& key) const {
  return VQHelp::intFromValueMap(currentSettingsValues(), key, 1);
}

int TTSModel::getHighContrastMode() const {
  const int mode = getHeavyProcessIntVQSetting(AppConstants::highContrastMode);
  // A stored 4 stays 4 and a stored 5 becomes 0. A missing key gives 1 through the reader's
  // default, and a negative value passes unchanged.
  return mode > 4 ? 0 : mode;
}

// ---- Inner user data ----

void TTSModel::initUserData() {
  using namespace AppConstants;
  // Loads the current user's file into userData_ and the cached fields. It sends no event itself,
  // and user 0 stands in while there is no users store.
  const int id = profiles_ != nullptr ? profiles_->getCurrentUserId() : 0;
  userDataPath_ = keptFilePath(LocaleHelper::localizedUserDataPathInUserDir(true, id));
  // On first use for this user, the file is seeded from the edition's default. A failed copy is
  // only logged, and the readers' defaults below then fill in for missing keys.
  if (!userDataPath_.empty() && !VQFileHelper::fileExistAtPath(userDataPath_)) {
    const std::string seed = LocaleHelper::localizedUserDataPathInUserDir(false, -1);
    if (!VQFileHelper::copyFileAsDataFromFullPath(seed, userDataPath_)) {
      stage::log("  > error while file copy ");
    }
  }
  bool damaged = false;
  userData_ = VQFileHelper::valueMapFromFile(userDataPath_, &damaged);
  if (damaged) {
    // The defaults take the damaged file's place once it is backed up; every
    // later save keeps to that rule, so without a backup it is never replaced.
    userData_ = VQFileHelper::defaultFromFlatFilePath(
        LocaleHelper::localizedUserDataPathInUserDir(false, -1));
    if (!VQFileHelper::saveValueMapFile(userData_, userDataPath_)) {
      stage::log("\n## VQERROR::TTSModel::initUserData unreadable user data kept: %s",
                 userDataPath_.c_str());
    }
  }

  background_ = VQHelp::intFromValueMap(userData_, background, 1);
  letterType_ = static_cast<LetterType>(VQHelp::intFromValueMap(userData_, letterType, 1));
  usePhonics_ = VQHelp::boolFromValueMap(userData_, usePhonics, true);
  // Presence is tested apart from the value because the readers' fallback of 1 is no usable rate
  // or shaping: clamped, it would become 60 and 70, the lowest settings, in place of the edition's
  // defaults.
  const bool hasRate = VQHelp::valueMapHasKey(userData_, voiceRate);
  const bool hasShaping = VQHelp::valueMapHasKey(userData_, voiceShaping);
  const float storedRate = VQHelp::floatFromValueMap(userData_, voiceRate, 1.f);
  const float storedShaping = VQHelp::floatFromValueMap(userData_, voiceShaping, 1.f);
  speaker_ = VQHelp::intFromValueMap(userData_, speaker, 1);
  qwertyLayout_ = VQHelp::boolFromValueMap(userData_, qwertyLayout, true);
  // A rate or shaping never stored takes the edition's default (for the
  // speaker just read); every value is kept inside what the voice accepts.
  const float rate = hasRate ? storedRate : static_cast<float>(LocaleHelper::getVoiceRateDefault());
  const float shaping =
      hasShaping ? storedShaping : static_cast<float>(LocaleHelper::getVoiceShapingDefault());
  // The file may hold values outside the ranges: a stored rate of 20 becomes 60, one of 180 stays.
  // Only the cached value is corrected here; userData_ keeps what was read.
  voiceRate_ = std::clamp(rate, kMinRate, kMaxRate);
  voiceShaping_ = std::clamp(shaping, kMinShaping, kMaxShaping);
}

// The typed setters and the cached-field setters below all end here. Each call rewrites the whole
// file, so a value that changes continuously, such as a dragged slider, costs one write per step.
void TTSModel::setInnerSettingValue(const std::string& key, const stage::Value& value) {
  userData_[key] = value;
  saveInnerSettingsOnDisk();
}

void TTSModel::setInnerSettingBool(const std::string& key, bool value) {
  setInnerSettingValue(key, stage::Value(value));
}

void TTSModel::setInnerSettingInt(const std::string& key, int value) {
  setInnerSettingValue(key, stage::Value(value));
}

void TTSModel::setInnerSettingFloat(const std::string& key, float value) {
  setInnerSettingValue(key, stage::Value(value));
}

void TTSModel::setInnerSettingString(const std::string& key, const std::string& value) {
  setInnerSettingValue(key, stage::Value(value));
}

// Reads userData_ without touching the disk. A key never stored is true, so a caller that needs
// "false until set" must store false first.
bool TTSModel::getInnerSettingBool(const std::string& key) const {
  return VQHelp::boolFromValueMap(userData_, key, true);
}

int TTSModel::getInnerSettingInt(const std::string& key) const {
  return VQHelp::intFromValueMap(userData_, key, 1);
}

float TTSModel::getInnerSettingFloat(const std::string& key) const {
  return VQHelp::floatFromValueMap(userData_, key, 1.f);
}

void TTSModel::saveInnerSettingsOnDisk() {
  // Without a path the change lives in memory only and is lost at the next initUserData.
  if (userDataPath_.empty()) return;
  VQFileHelper::saveValueMapFile(userData_, userDataPath_);
}

// The field and the file are updated before the event, so a listener that asks for
// getFileForBackground while answering gets the new picture.
void TTSModel::setBackground(int value) {
  background_ = value;
  setInnerSettingInt(AppConstants::background, value);
  notifyEvent(AppConstants::TTSNOTIF_BACKGROUND);
}

void TTSModel::setLetterType(LetterType type) {
  // Choosing the type already in force costs no file write and no event.
  if (type == letterType_) return;
  letterType_ = type;
  setInnerSettingInt(AppConstants::letterType, type);
  notifyEvent(AppConstants::TTSNOTIF_LETTER_TYPE);
}

// Sends no event, unlike the setters around it; the new value is seen when getUsePhonics is next
// called.
void TTSModel::setUsePhonics(bool value) {
  usePhonics_ = value;
  setInnerSettingBool(AppConstants::usePhonics, value);
}

void TTSModel::setQwertyLayout(bool value) {
  qwertyLayout_ = value;
  setInnerSettingBool(AppConstants::qwertyLayout, value);
  // Two events go out, because a listener may handle the letters' type and their size separately.
  // Both follow the write, so the new layout can already be read.
  notifyEvent(AppConstants::TTSNOTIF_LETTER_TYPE);
  notifyEvent(AppConstants::TTSNOTIF_LETTER_SIZE);
}

void TTSModel::setUseGrid(bool value) {
  useGrid_ = value;
  setInnerSettingBool(AppConstants::useGrid, value);
  notifyEvent(AppConstants::TTSNOTIF_USE_GRID);
}

std::string TTSModel::getFileForBackground() const {
  return background_ == 1 ? "ui/paper-bg.png" : "ui/colors-bg.png";
}

// ---- Voices ----

void TTSModel::setSpeaker(int value) {
  // Set before the event, so getCurrentVoiceName already answers for the new speaker.
  speaker_ = value;
  setInnerSettingInt(AppConstants::speaker, value);
  notifyEvent(AppConstants::TTSNOTIF_VOICE_SPEAKER);
}

// The field keeps the fraction and the file does not: 187.6 stays 187.6 in memory, is stored as
// 187, and reads back as 187 at the next initUserData. A rate of 400 is clamped to 300 in both.
void TTSModel::setVoiceRate(float rate) {
  voiceRate_ = std::clamp(rate, kMinRate, kMaxRate);
  setInnerSettingInt(AppConstants::voiceRate, static_cast<int>(std::trunc(voiceRate_)));
  notifyEvent(AppConstants::TTSNOTIF_VOICE);
}

void TTSModel::setVoiceShaping(float shaping) {
  voiceShaping_ = std::clamp(shaping, kMinShaping, kMaxShaping);
  setInnerSettingInt(AppConstants::voiceShaping, static_cast<int>(std::trunc(voiceShaping_)));
  notifyEvent(AppConstants::TTSNOTIF_VOICE);
}

// Maps 60..300 onto 0..1: a rate of 180 gives (180 - 60) / 240 = 0.5.
float TTSModel::getNormalizedVoiceRate() const { return (voiceRate_ - kMinRate) / 240.f; }

// The inverse mapping: 0.25 gives 60 + 240 * 0.25 = 120. A position outside 0..1 is caught by the
// clamp in setVoiceRate, so 1.5 gives 420 and then 300.
void TTSModel::setNormalizedVoiceRate(float value) { setVoiceRate(kMinRate + 240.f * value); }

float TTSModel::getNormalizedVoiceShaping() const {
  // Same mapping for shaping, over 70..140: 105 gives 35 / 70 = 0.5.
  return (voiceShaping_ - kMinShaping) / 70.f;
}

void TTSModel::setNormalizedVoiceShaping(float value) {
  setVoiceShaping(kMinShaping + 70.f * value);
}

std::string TTSModel::getCurrentVoiceName() const {
  return LocaleHelper::getAcapelaVoiceName(speaker_);
}

// Sets the speaker and its accepted one-letter words together, so the two stay matched. Through
// setSpeaker each call also writes the user data and sends the speaker event, even when the slot
// is the one already in use.
void TTSModel::selectVoiceSlot(int slot) {
  // With two voices in the edition, slot 4 falls back to 1. So does a slot outside 1..5, which
  // keeps the switch's default case for slot 1 alone.
  if (slot < 1 || slot > 5 || LocaleHelper::numberOfVoices() < slot) slot = 1;
  switch (slot) {
    case 2:
      setSpeaker(LocaleHelper::getVoice2());
      oneLetterSpellingOK_ = LocaleHelper::getoneLetterSpellingOKForVoice2();
      break;
    case 3:
      setSpeaker(LocaleHelper::getVoice3());
      oneLetterSpellingOK_ = LocaleHelper::getoneLetterSpellingOKForVoice3();
      break;
    case 4:
      setSpeaker(LocaleHelper::getVoice4());
      oneLetterSpellingOK_ = LocaleHelper::getoneLetterSpellingOKForVoice4();
      break;
    case 5:
      setSpeaker(LocaleHelper::getVoice5());
      oneLetterSpellingOK_ = LocaleHelper::getoneLetterSpellingOKForVoice5();
      break;
    default:
      setSpeaker(LocaleHelper::getVoice1());
      oneLetterSpellingOK_ = LocaleHelper::getoneLetterSpellingOKForVoice1();
      break;
  }
}

void TTSModel::updateVoiceAndLanguageForVoice1() { selectVoiceSlot(1); }
void TTSModel::updateVoiceAndLanguageForVoice2() { selectVoiceSlot(2); }
void TTSModel::updateVoiceAndLanguageForVoice3() { selectVoiceSlot(3); }
void TTSModel::updateVoiceAndLanguageForVoice4() { selectVoiceSlot(4); }
void TTSModel::updateVoiceAndLanguageForVoice5() { selectVoiceSlot(5); }

// Needed after initUserData, which reads the speaker but not the one-letter words. If the
// speaker's index is outside the edition's slots, slot 1 is selected and its speaker replaces the
// stored one.
void TTSModel::updateLanguageBasedOnSpeaker() {
  selectVoiceSlot(LocaleHelper::getVoiceIndex(speaker_));
}
