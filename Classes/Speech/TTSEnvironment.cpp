#include "Speech/TTSEnvironment.h"

#include "App/LocaleHelper.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Kestrova/Text/VQHelp.h"

// Model settings: the values the model holds before it has loaded anything.
int TTSEnvironment::getSpeaker() const { return 1; }
bool TTSEnvironment::getAbbreviations() const { return false; }
bool TTSEnvironment::getProfanityRemover() const { return false; }
bool TTSEnvironment::getLetterASaysUh() const { return false; }
float TTSEnvironment::getVoiceRate() const { return 1.f; }
bool TTSEnvironment::getUsePhonics() const { return false; }
bool TTSEnvironment::getDisablePhonicsOnBoard() const { return false; }

bool TTSEnvironment::checkForProfanitySound(const std::string&) const { return false; }
bool TTSEnvironment::isAudioException(const std::string&) const { return false; }
std::string TTSEnvironment::getFilePathForExistingAudioException(const std::string&) const {
  return "";
}
std::string TTSEnvironment::getUserExceptionFilePath() const {
  return getUserRoot() + "userExceptions.txt";
}
void TTSEnvironment::notifyEvent(const std::string&) {}

bool TTSEnvironment::addAPointAtTheEndAutomatically() const {
  return LocaleHelper::addAPointAtTheEndAutomatically();
}
std::string TTSEnvironment::getMinusReplacementWord() const {
  return LocaleHelper::getMinusReplacementWord();
}
std::string TTSEnvironment::getProfanityReplacementToSay() const {
  return LocaleHelper::getProfanityReplacementToSay();
}
int TTSEnvironment::getVoiceRateDefault() const {
  switch (getSpeaker()) {
    case 3: return 170;
    case 2: return 140;
    case 22: return 160;
    default: return 135;
  }
}
std::string TTSEnvironment::getLocaleForVersion() const {
  return LocaleHelper::getLocaleForVersion();
}

void TTSEnvironment::playLong(const std::string& name, float volume, bool addExtension,
                              bool hostFlag) {
  // The sound service's long-sound rule: "base/" + name unless the name lies
  // in the user root.
  std::string path = VQHelp::stringContains(name, getUserRoot()) ? name : "base/" + name;
  if (addExtension) path += ".3gp";
  VQSystemContext::getInstance()->playSound(path, volume, hostFlag, false);
}

std::string TTSEnvironment::getUserRoot() const { return VQDevice::getInstance()->getUserRoot(); }

std::string TTSEnvironment::userDirectory() const {
  return VQSystemContext::getInstance()->userDirectory();
}

std::string TTSEnvironment::folderSeparator() const { return VQSystem::folderSeparator(); }

std::string TTSEnvironment::listFileAndDirectory(const std::string& path) const {
  return VQSystem::listFileAndDirectory(path);
}

std::string TTSEnvironment::resourcePath(const std::string& name) const {
  return VQFileHelper::pathForFileAndInUserDir(name, false);
}

std::vector<std::string> speechFileLines(const std::string& path) {
  return VQFileHelper::getFileLinesAsArray(path);
}
