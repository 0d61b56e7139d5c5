#include "Speech/TTSEnvironment.h"

#include "Kestrova/Localization/VQLocalization.h"
#include "Kestrova/Text/VQHelp.h"
#include "platform/engine/platform/FileUtils.h"
#include "platform/host/registry/HostMethods.h"
#include "platform/host/registry/HostRegistry.h"

namespace {

std::string hostText(const host::HostMethodId& id, host::HostArgs args, bool withActivity) {
  host::HostRegistry& registry = host::HostRegistry::get();
  if (withActivity) {
    if (!registry.hasActivity()) return "";
    host::HostArgs full{host::HostValue(registry.activity())};
    full.insert(full.end(), args.begin(), args.end());
    args.swap(full);
  }
  const auto answer = registry.call(id, args);
  return answer ? host::asText(*answer) : std::string();
}

}  // namespace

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

bool TTSEnvironment::addAPointAtTheEndAutomatically() const { return false; }
std::string TTSEnvironment::getMinusReplacementWord() const {
  return VQLocalization::getString(" minus ");
}
std::string TTSEnvironment::getProfanityReplacementToSay() const { return "oops!"; }
int TTSEnvironment::getVoiceRateDefault() const {
  switch (getSpeaker()) {
    case 3: return 170;
    case 2: return 140;
    case 22: return 160;
    default: return 135;
  }
}
std::string TTSEnvironment::getLocaleForVersion() const { return "en"; }

void TTSEnvironment::playLong(const std::string& name, float volume, bool addExtension,
                              bool hostFlag) {
  std::string path = VQHelp::stringContains(name, getUserRoot()) ? name : "base/" + name;
  if (addExtension) path += ".3gp";
  host::HostRegistry& registry = host::HostRegistry::get();
  if (!registry.hasActivity()) return;
  registry.call(host::methods::kPlaySound,
                {host::HostValue(registry.activity()), host::HostValue(path),
                 host::HostValue(static_cast<double>(volume)), host::HostValue(hostFlag),
                 host::HostValue(false)});
}

std::string TTSEnvironment::getUserRoot() const {
  return stage::FileUtils::getInstance()->getWritablePath();
}

std::string TTSEnvironment::userDirectory() const {
  return hostText(host::methods::kUserDirectory, {}, true);
}

std::string TTSEnvironment::folderSeparator() const {
  const std::string separator = hostText(host::methods::kFileSep, {}, false);
  return separator.empty() ? "/" : separator;
}

std::string TTSEnvironment::listFileAndDirectory(const std::string& path) const {
  return hostText(host::methods::kListFileAndDirectory, {host::HostValue(path)}, false);
}

std::string TTSEnvironment::resourcePath(const std::string& name) const {
  return stage::FileUtils::getInstance()->fullPathForFilename(name);
}

std::vector<std::string> speechFileLines(const std::string& path) {
  const std::string text = stage::FileUtils::getInstance()->getStringFromFile(path);
  return VQHelp::split(VQHelp::replace(text, "\r", "\n"), "\n");
}
