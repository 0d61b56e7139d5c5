/*
 * Fills a pronunciation exception and turns its replacement into the form the speech engine's
 * dictionary takes. setReplaceBy keeps the phonetic flag in step with the text, and
 * getReplaceByForAcapelaDico trusts that flag, so the text must only change through the setter.
 */
#include "Model/UserException.h"

#include "Kestrova/Text/VQStr.h"

UserException* UserException::create(const std::string& word, const std::string& replaceBy,
                                      bool isAudio) {
  auto* exception = new UserException();
  return stage::finishCreate(exception, exception->initExcep(word, replaceBy, isAudio));
}

bool UserException::initExcep(const std::string& word, const std::string& replaceBy,
                              bool isAudio) {
  setWord(word);
  setReplaceBy(replaceBy);
  setIsAudio(isAudio);
  return true;
}

void UserException::setReplaceBy(const std::string& replaceBy) {
  replaceBy_ = replaceBy;
  isPhonetic_ = VQStr::contains(replaceBy, kPhoneticMarker);
}

std::string UserException::getReplaceByForAcapelaDico() const {
  if (!isPhonetic_) return "#" + replaceBy_;
  std::string phonetic = replaceBy_;
  VQStr::replaceDirect(phonetic, kPhoneticMarker, "");
  return phonetic;
}

bool UserException::canBeStored() const {
  // "ice cream" is refused as a word, since its first blank would end the word on the line; as a
  // replacement it is fine.
  return word_.find_first_of(" \t\r\n") == std::string::npos &&
         replaceBy_.find_first_of("\r\n") == std::string::npos;
}
