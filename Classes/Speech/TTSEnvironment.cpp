/*
 * Answers the speech code's questions by forwarding them to the model, the locale helper and the
 * device, sound and file services. It stores nothing, so a changed setting counts from the next
 * call. The members are virtual, so a substitute given to TTSInstance::setEnvironment can override
 * any of them, while the free function at the end always goes to the file helper.
 */
#include "Speech/TTSEnvironment.h"

#include "App/LocaleHelper.h"
#include "Kestrova/Audio/VQSound.h"
#include "Kestrova/Device/VQDevice.h"
#include "Kestrova/Files/VQFileHelper.h"
#include "Kestrova/Host/VQSystem.h"
#include "Kestrova/Host/VQSystemContext.h"
#include "Model/TTSModel.h"

namespace {
// Asked for at each call instead of stored, so creating an environment does not touch the model.
TTSModel* model() { return TTSModel::getInstance(); }
}  // namespace

int TTSEnvironment::getSpeaker() const { return model()->getSpeaker(); }
bool TTSEnvironment::getAbbreviations() const { return model()->getAbbreviations(); }
bool TTSEnvironment::getProfanityRemover() const { return model()->getProfanityRemover(); }
bool TTSEnvironment::getLetterASaysUh() const { return model()->getLetterASaysUh(); }
float TTSEnvironment::getVoiceRate() const { return model()->getVoiceRate(); }
bool TTSEnvironment::getUsePhonics() const { return model()->getUsePhonics(); }
bool TTSEnvironment::getDisablePhonicsOnBoard() const {
  return model()->getDisablePhonicsOnBoard();
}

bool TTSEnvironment::checkForProfanitySound(const std::string& text) const {
  return model()->checkForProfanitySound(text);
}
// No file is tested, so a true answer does not prove that the recording can be opened.
bool TTSEnvironment::isAudioException(const std::string& word) const {
  return model()->isAudioException(word, false);
}
std::string TTSEnvironment::getFilePathForExistingAudioException(const std::string& word) const {
  return model()->getFilePathForExistingAudioException(word);
}
std::string TTSEnvironment::getUserExceptionFilePath() const {
  return model()->getUserExceptionFilePath();
}
void TTSEnvironment::notifyEvent(const std::string& name) { model()->notifyEvent(name); }

// TTSInstance asks this for words and board text; single letters and phonics are spoken without an
// added point whatever it says.
bool TTSEnvironment::addAPointAtTheEndAutomatically() const {
  return LocaleHelper::addAPointAtTheEndAutomatically();
}
std::string TTSEnvironment::getMinusReplacementWord() const {
  return LocaleHelper::getMinusReplacementWord();
}
std::string TTSEnvironment::getProfanityReplacementToSay() const {
  return LocaleHelper::getProfanityReplacementToSay();
}
int TTSEnvironment::getVoiceRateDefault() const { return LocaleHelper::getVoiceRateDefault(); }
std::string TTSEnvironment::getLocaleForVersion() const {
  return LocaleHelper::getLocaleForVersion();
}

void TTSEnvironment::playLong(const std::string& name, float volume, bool addExtension,
                              bool hostFlag) {
  VQSound::getInstance()->playLong(name, volume, addExtension, hostFlag);
}

std::string TTSEnvironment::getUserRoot() const { return VQDevice::getInstance()->getUserRoot(); }

// Comes from the system context, while getUserRoot asks the device, so the two are not
// interchangeable when building paths.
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

// Not a member, so replacing the environment does not redirect these reads.
std::vector<std::string> speechFileLines(const std::string& path) {
  return VQFileHelper::getFileLinesAsArray(path);
}
