/*
 * Answers questions about this edition from fixed tables and from names built around
 * getLocaleForVersion. Lists are function-local statics, built on the first call and shared
 * afterwards; those returned by reference stay valid for the rest of the run. Letter and vowel
 * checks go through one case-blind search. File helpers first form a name, then VQFileHelper
 * places it in the bundle or the user root, so a bundled file and the user's copy can share a
 * name. Translated names come from VQLocalization.
 */
#include "App/LocaleHelper.h"

#include <cstdio>

#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/base/Log.h"

namespace {

// Compares whole entries, never parts: "ab" does not match "a".
bool equalsOneIgnoringCase(const std::vector<std::string>& list, const std::string& text) {
  for (const std::string& entry : list) {
    if (VQHelp::stringEqualsIgnoreCase(entry, text)) return true;
  }
  return false;
}

// One table serves all five voice getters, which return copies, so a caller may change its list
// without touching the others.
const std::vector<std::string>& oneLetterWords() {
  static const std::vector<std::string> words{"a", "i", "0", "1", "2", "3", "4", "5",
                                              "6", "7", "8", "9", ".", "'", "-", "?"};
  return words;
}

}  // namespace

// ---- Language ----

bool LocaleHelper::isEnglishLanguageSet() { return VQSystem::deviceIsoLanguage() == "en"; }

std::vector<std::string> LocaleHelper::getAllLocales() {
  return {"en", "fr", "es", "de", "fi", "sv", "nl", "no"};
}

std::string LocaleHelper::getSupportEmail() { return TB_SUPPORT_EMAIL; }

std::string LocaleHelper::getNotEnglishExtension() {
  stage::log("ERROR - getNotEnglishExtension should not be call in the english version !!!");
  return "";
}

// ---- Voices ----

std::vector<std::string> LocaleHelper::getoneLetterSpellingOKForVoice1() {
  return oneLetterWords();
}
std::vector<std::string> LocaleHelper::getoneLetterSpellingOKForVoice2() {
  return oneLetterWords();
}
std::vector<std::string> LocaleHelper::getoneLetterSpellingOKForVoice3() {
  return oneLetterWords();
}
std::vector<std::string> LocaleHelper::getoneLetterSpellingOKForVoice4() {
  return oneLetterWords();
}
std::vector<std::string> LocaleHelper::getoneLetterSpellingOKForVoice5() {
  return oneLetterWords();
}

std::string LocaleHelper::getAcapelaVoiceName(int speaker) {
  // The position in this table is the speaker id, so the order must not change: slot 3 uses id 16,
  // which is Will. The null at 10 holds an unused place, without which Erik and all after him
  // would move down by one.
  static const char* const kNames[] = {
      "Heather", "Rachel", "Claire", "Antoine", "Tracy", "Rosa",   "Maria",  "Antonio",
      "Julia",   "Klaus",  nullptr,  "Erik",    "Elin",  "Jasmijn", "Daan",  "Tyler",
      "Will",    "Manon",  "Bente",  "Olav",    "Kari",  "Claudia", "Louise"};
  constexpr int kCount = static_cast<int>(sizeof kNames / sizeof kNames[0]);
  // The null check is needed because a std::string must not be built from a null pointer. Ids run
  // from 0 to 22; 10, 23 and -1 are all logged and get the default voice.
  if (speaker >= 0 && speaker < kCount && kNames[speaker] != nullptr) return kNames[speaker];
  for (int i = 0; i < 2; ++i) {
    stage::log("  > Voice not found for speaker = %i !!!!!!!!!!!!", speaker);
  }
  return "Heather";
}

// Slot 1 has no test of its own: id 0 ends there, and so does an id without a slot, such as 7. Id
// 15 gives 5.
int LocaleHelper::getVoiceIndex(int speaker) {
  if (speaker == getVoice2()) return 2;
  if (speaker == getVoice3()) return 3;
  if (speaker == getVoice4()) return 4;
  if (speaker == getVoice5()) return 5;
  return 1;
}

// ---- Menu pictures ----

std::string LocaleHelper::pngByTag(int tag) {
  // Several tags share a picture, and an unknown tag still gets a usable file name, so callers
  // need no check for an empty one.
  switch (tag) {
    case 19800003:
    case 19900001: return "ui/colors-bg.png";
    case 19890003: return "menu/menu-alphabet.png";
    case 19890004: return "menu/menu-practice.png";
    case 19890005: return "menu/menu-quiz.png";
    case 19890006: return "menu/menu-scrambled.png";
    case 19890007:
    case 19900007: return "menu/magicwand.png";
    case 19900002: return "menu/menu-title.png";
    case 19900003: return "ui/star_rate.png";
    case 19900005: return "menu/menu-contact.png";
    case 19900009: return "menu/menu-moreApps.png";
    default: return "ui/default.png";
  }
}

// ---- Characters ----

const std::vector<std::string>& LocaleHelper::getAuthorizedLetters() {
  // The lambda runs once, on the first call. It adds 26 small letters, 26 capitals, 6 signs, the
  // digits 1 to 9 and then 0, which makes 68; the zero comes last, after the nine.
  static const std::vector<std::string> letters = [] {
    std::vector<std::string> list;
    for (char c = 'a'; c <= 'z'; ++c) list.emplace_back(1, c);
    for (char c = 'A'; c <= 'Z'; ++c) list.emplace_back(1, c);
    for (const char* sign : {"'", " ", ",", ".", "-", "?"}) list.emplace_back(sign);
    for (char c = '1'; c <= '9'; ++c) list.emplace_back(1, c);
    list.emplace_back("0");
    return list;
  }();
  return letters;
}

bool LocaleHelper::isAutorizedLetter(const std::string& letter) {
  return equalsOneIgnoringCase(getAuthorizedLetters(), letter);
}

const std::vector<std::string>& LocaleHelper::getVowels() {
  // Entries are strings and not chars because accented letters take more than one byte in UTF-8.
  // Here y counts as a vowel.
  static const std::vector<std::string> vowels{"a", "e", "i", "o", "u", "y", "à", "é", "è",
                                               "ê", "ï", "î", "â", "ë", "ô", "œ", "ù", "ü",
                                               "û", "á", "í", "ó", "ú", "ä", "ö", "ü", "å"};
  return vowels;
}

bool LocaleHelper::isAVowel(const std::string& letter) {
  return equalsOneIgnoringCase(getVowels(), letter);
}

// ---- Profanity ----

const std::vector<std::string>& LocaleHelper::getProfanityList() {
  // Plurals and other endings are entries of their own, so a new word needs each of its forms
  // added, in lower case.
  static const std::vector<std::string> words{
      "fuck",    "fucks",    "fucker",  "fuckers",  "fucking", "fuckin",   "fuk",
      "fucked",  "motherfucker", "shit", "shits",   "shitty",  "bullshit", "shite",
      "bitch",   "bitches",  "biatch",  "bastard",  "bastards", "asshole", "assholes",
      "arsehole", "ass",     "arse",    "dick",     "dicks",   "cock",     "cocks",
      "cunt",    "cunts",    "piss",    "pissed",   "wanker",  "twat",     "slut"};
  return words;
}

const std::vector<std::string>& LocaleHelper::getProfanitySoundList() {
  static const std::vector<std::string> words{"phuck", "fuhk",    "shiit", "biotch",
                                              "beetch", "azzhole", "kunt", "dikk"};
  return words;
}

// ---- File names and paths ----

std::string LocaleHelper::getLettersXMLFile() {
  // This path is relative; unlike the bundle and user helpers below, it has not been through
  // VQFileHelper.
  return "data/lettersList-" + getLocaleForVersion() + ".xml";
}

std::string LocaleHelper::localizedUserQuizListFile() {
  // The file name is itself a translated text. The bundle and user paths both use it, so changing
  // the table entry changes where both are looked up.
  return VQLocalization::getString("My Tavrello Quizzes.xml", "");
}

std::string LocaleHelper::bundleUserQuizListFile() {
  return VQFileHelper::bundlePathForFile("data/" + localizedUserQuizListFile());
}

std::string LocaleHelper::userUserQuizListFile() {
  return VQFileHelper::userPathForFile(localizedUserQuizListFile());
}

std::string LocaleHelper::localizedUserDataFilename(int id) {
  // -1 stands for no particular user and leaves the id out of the name.
  if (id == -1) return "userData-" + getLocaleForVersion() + ".plist";
  return "userData-" + getLocaleForVersion() + "-" + std::to_string(id) + ".plist";
}

std::string LocaleHelper::localizedUserDataPathInUserDir(bool inUserDir, int id) {
  if (inUserDir) return VQFileHelper::userPathForFile(localizedUserDataFilename(id));
  // The id plays no part here: the bundle path is the same for all users, so (false, 3) and
  // (false, -1) both give settings/userData-en.plist.
  return VQFileHelper::bundlePathForFile("settings/userData-" + getLocaleForVersion() + ".plist");
}

std::string LocaleHelper::localizedQuizListFilename() {
  // Without folder or extension; localizedQuizListBundlePath spells the same stem again, so change
  // the two together.
  return "Built-In-Quizzes-" + getLocaleForVersion();
}

std::string LocaleHelper::localizedQuizListBundlePath() {
  return VQFileHelper::bundlePathForFile("data/Built-In-Quizzes-" + getLocaleForVersion() +
                                         ".xml");
}

std::string LocaleHelper::getQuizzesZipFileExtension() {
  // Gives "tvqen.zip" with no leading dot; getAllUserQuizzesZipFileName adds the dot itself.
  return getUserQuizFileExtension() + ".zip";
}

std::string LocaleHelper::getAllUserQuizzesZipFileName() {
  return VQLocalization::getString("Tavrello Word Lists", "") + "." + getQuizzesZipFileExtension();
}

// ---- Localising ----

std::string LocaleHelper::localizeHTML(const std::string& path) {
  const std::string localized = getLocaleForVersion() + ".html";
  // For English the path is already right. With "fr", html/policy-en.html would become
  // html/policy-fr.html, and a path without en.html would come back unchanged.
  if (localized == "en.html") return path;
  return VQHelp::replace(path, "en.html", localized);
}

std::string LocaleHelper::getMinusReplacementWord() {
  // The spaces around the word are part of the lookup key and must stay, or the table entry is not
  // found.
  return VQLocalization::getString(" minus ", "");
}
