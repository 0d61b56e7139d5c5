#include "Board/AbstractView.h"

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
  // The edition plays its recorded letter sounds rather than engine phonics.
  TTSInstance::environment().playLong("element/" + VQHelp::toLower(text) + "-eng", 1.f, true, false);
}

void AbstractView::newNotification(const std::string&) {}

void AbstractView::modelChanged(const std::string&) {}
