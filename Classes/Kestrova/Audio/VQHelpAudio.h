// VQHelpAudio: the names of a word's sound files. One rule names them all
// (recorder, exceptions, lookups): the lower-cased NFC word through
// VQFileHelper::replaceAccents.
//
//   VQHelpAudio::soundFileForName("Café", true)   // "element/caf__eacute__.3gp"
//   std::string path = VQHelpAudio::getSoundPathForWord(word);   // "" when none
#pragma once

#include <string>

class VQHelpAudio {
 public:
  VQHelpAudio() = delete;

  // The word's file name without extension ("caf__eacute__" for "Café").
  static std::string wordFileName(const std::string& word);
  // ["element/"] + wordFileName + ".3gp".
  static std::string soundFileForName(const std::string& word, bool inElementFolder);
  // wordFileName + ".user.3gp": the description recording's name.
  static std::string descriptionFileForName(const std::string& word);
  // The full resource path of the app's sound of the word, or "".
  static std::string bundlePathForFile(const std::string& word);
  // The user's recording of the word in the user root (existing or not).
  static std::string userPathForFile(const std::string& word);
  static bool isUserSoundForWord(const std::string& word);
  // The user's recording when it exists, else the app's sound, else "".
  static std::string getSoundPathForWord(const std::string& word);
};
