/*
 * Turns a word into sound file names and paths. Each name starts from wordFileName, so a recording
 * is looked up under the same spelling it was saved with. The lookups then check the disk, and the
 * user's recording wins over the app's own sound.
 */
#include "Kestrova/Audio/VQHelpAudio.h"

#include "App/AppMapper.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Text/VQHelp.h"

std::string VQHelpAudio::wordFileName(const std::string& word) {
  // With case preserved, "Café" reaches replaceAccents with its capital C; otherwise it arrives as
  // "café".
  std::string name = AppMapper::preserveCaseForAudio() ? VQStr::nfc(word) : VQHelp::toLower(word);
  return VQFileHelper::replaceAccents(name) + AppMapper::getLangSuffixForAudio();
}

std::string VQHelpAudio::soundFileForName(const std::string& word, bool inElementFolder) {
  return (inElementFolder ? "element/" : "") + wordFileName(word) + ".3gp";
}

std::string VQHelpAudio::descriptionFileForName(const std::string& word) {
  // The suffix goes before the extension, which keeps this name apart from the word's sound file
  // whenever the suffix is not empty.
  return wordFileName(word) + AppMapper::getDescriptionSuffixForAudio() + ".3gp";
}

std::string VQHelpAudio::bundlePathForFile(const std::string& word) {
  const std::string path = VQFileHelper::pathForFileAndInUserDir(soundFileForName(word, true), false);
  // An empty path counts as not found without a file check.
  return !path.empty() && VQFileHelper::fileExistAtPath(path) ? path : std::string();
}

std::string VQHelpAudio::userPathForFile(const std::string& word) {
  return VQFileHelper::userPathForFile(soundFileForName(word, false));
}

bool VQHelpAudio::isUserSoundForWord(const std::string& word) {
  return VQFileHelper::fileExistAtPath(userPathForFile(word));
}

std::string VQHelpAudio::getSoundPathForWord(const std::string& word) {
  const std::string user = userPathForFile(word);
  if (VQFileHelper::fileExistAtPath(user)) return user;
  return bundlePathForFile(word);
}
