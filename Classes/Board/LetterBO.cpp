/*
 * Builds the shared letter record: create allocates it and initLBO copies both texts into it
 * without checking them.
 */
#include "Board/LetterBO.h"

LetterBO* LetterBO::create(const std::string& letter, const std::string& imageName) {
  auto* record = new LetterBO();
  return stage::finishCreate(record, record->initLBO(letter, imageName));
}

bool LetterBO::initLBO(const std::string& letter, const std::string& imageName) {
  _letter = letter;
  _imageName = imageName;
  return true;
}
