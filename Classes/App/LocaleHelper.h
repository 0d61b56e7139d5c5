// LocaleHelper: the facts of this edition of the app rather than of its
// code: the language ("en"), the five voices and their spell-check
// languages, the data file names, the menu pictures, the characters a word
// may hold, the vowels, the profanity lists and the feature switches. The
// model, the speech pipeline, the board and the screens ask here instead of
// holding such constants themselves.
//
//   std::string file = LocaleHelper::getLettersXMLFile();   // data/lettersList-en.xml
//   int slot = LocaleHelper::getVoiceIndex(model->getSpeaker());
#pragma once

#include <string>
#include <vector>

class LocaleHelper {
 public:
  LocaleHelper() = delete;

  // ---- Language ----
  static std::string getLocaleForVersion() { return "en"; }
  static std::string getDeviceLocaleForVersion() { return "en"; }
  // The host's device language is English.
  static bool isEnglishLanguageSet();
  static std::vector<std::string> getAllLocales();
  // Never called in this edition: logs and gives "".
  static std::string getNotEnglishExtension();
  static std::string getAppTitle() { return "Tavrello"; }
  // Where parents write to (a setting of the build).
  static std::string getSupportEmail();

  // ---- Voices: slots 1..5 ----
  static int getVoice1() { return 0; }
  static int getVoice2() { return 4; }
  static int getVoice3() { return 16; }
  static int getVoice4() { return 1; }
  static int getVoice5() { return 15; }
  static std::string getSpellLanguageForVoice1() { return "en_US"; }
  static std::string getSpellLanguageForVoice2() { return "en_US"; }
  static std::string getSpellLanguageForVoice3() { return "en_US"; }
  static std::string getSpellLanguageForVoice4() { return "en_GB"; }
  static std::string getSpellLanguageForVoice5() { return "en_AU"; }
  // The one-character words accepted on their own (the same for each slot).
  static std::vector<std::string> getoneLetterSpellingOKForVoice1();
  static std::vector<std::string> getoneLetterSpellingOKForVoice2();
  static std::vector<std::string> getoneLetterSpellingOKForVoice3();
  static std::vector<std::string> getoneLetterSpellingOKForVoice4();
  static std::vector<std::string> getoneLetterSpellingOKForVoice5();
  static int numberOfVoices() { return 5; }
  // The speech engine's name of a speaker id; "Heather" (logged) when unknown.
  static std::string getAcapelaVoiceName(int speaker);
  // The slot of a speaker id; 1 for any speaker of no slot.
  static int getVoiceIndex(int speaker);
  // The default rate of the model's current speaker.
  static int getVoiceRateDefault();
  static int getVoiceShapingDefault() { return 100; }

  // ---- Menu pictures ----
  static std::string pngByTag(int tag);

  // ---- Characters ----
  // The 68 characters a word of a word list may hold.
  static const std::vector<std::string>& getAuthorizedLetters();
  // Equal to one typeable character, ignoring case.
  static bool isAutorizedLetter(const std::string& letter);
  static const std::vector<std::string>& getVowels();
  // Equal to one vowel, ignoring case.
  static bool isAVowel(const std::string& letter);

  // ---- Profanity ----
  // Written forms that are not to be spoken, lower case.
  static const std::vector<std::string>& getProfanityList();
  // Further spellings that sound like those when spoken.
  static const std::vector<std::string>& getProfanitySoundList();
  static std::string getProfanityReplacementToSay() { return "oops!"; }
  static std::string getProfanityReplacementToWrite() { return "oops!"; }

  // ---- Switches ----
  static bool includeCursive() { return false; }
  static bool useGermanCursive() { return false; }
  static bool useTTSForPhonics() { return false; }
  static bool addAPointAtTheEndAutomatically() { return false; }
  static bool spellCheckAvailable() { return true; }
  static bool forceLowerCaseToConvertToString() { return true; }
  static bool hasSecondKeyboard() { return true; }
  static bool hasDigraphKeyBoards() { return true; }
  static bool hasMenuV4() { return true; }
  static bool isEnglishLocalizationSupported() { return true; }
  static bool isFullLocalizationSupported() { return true; }

  // ---- File names and paths ----
  static std::string getLettersXMLFile();
  // The file name of the user's own word lists (from the language tables).
  static std::string localizedUserQuizListFile();
  static std::string bundleUserQuizListFile();
  static std::string userUserQuizListFile();
  // "userData-en.plist" for -1, else "userData-en-<id>.plist".
  static std::string localizedUserDataFilename(int id);
  static std::string localizedUserDataPathInUserDir(bool inUserDir, int id);
  static std::string localizedQuizListFilename();
  static std::string localizedQuizListBundlePath();
  static std::string localizedProfanityFilename() { return "profanities.txt"; }
  static std::string getUserQuizFileExtension() { return "tvqen"; }
  static std::string getUserQuizFileMimeType() { return "do not use"; }
  static std::string getSchemeToOpenApp() { return "tavrelloen"; }
  static std::string getQuizzesZipFileExtension();
  static std::string getAllUserQuizzesZipFileName();

  // ---- Localising ----
  static std::string localizePNG(const std::string& name) { return name; }
  static std::string localizeHelpFile(const std::string& name) { return name; }
  static std::string localizeSpokenString(const std::string& text) { return text; }
  static std::string localizeSpecialString(const std::string& text) { return text; }
  // Every "en.html" in the path becomes "<language>.html".
  static std::string localizeHTML(const std::string& path);
  // What the speech pipeline says for a minus sign.
  static std::string getMinusReplacementWord();
};
