#include "Board/AbstractView.h"

#include "App/LocaleHelper.h"
#include "Kestrova/Text/VQHelp.h"
#include "Speech/TTSInstance.h"

bool AbstractView::initAbstractView() { return init(); }

bool AbstractView::isAPhonic(const std::string& text) {
  if (VQHelp::isDigit(text) || VQHelp::isPunctuation(text)) return false;
  for (const std::string& letter : keyLetters_) {
    if (VQHelp::stringEqualsIgnoreCase(letter, text)) return true;
  }
  return false;
}

void AbstractView::playPhonic(const std::string& text) {
  TTSInstance* speech = TTSInstance::getInstance();
  const TTSEnvironment& environment = TTSInstance::environment();
  if (environment.isAudioException(text)) {
    speech->speakAndAddEndPointAndUseRateFromModel(text, false, true);
    return;
  }
  if (LocaleHelper::useTTSForPhonics()) {
    speech->speakPhonicsUsingTTS(text);
    return;
  }
  // The letter's recorded sound, "element/<letter>-eng" under "base/".
  TTSInstance::environment().playLong("element/" + VQHelp::toLower(text) + "-eng", 1.f, true, false);
}

void AbstractView::newNotification(const std::string&) {}

void AbstractView::modelChanged(const std::string&) {}
