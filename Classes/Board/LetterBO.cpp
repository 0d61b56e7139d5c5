#include "Board/LetterBO.h"

LetterBO* LetterBO::createWithLetter(const std::string& letter) {
  auto* record = new LetterBO();
  record->letter_ = letter;
  return stage::finishCreate(record, true);
}
