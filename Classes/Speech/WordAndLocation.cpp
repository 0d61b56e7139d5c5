/*
 * Builds and compares records of a word and its offset; the factory allocates a record, fills it
 * through init and returns it autoreleased.
 */
#include "Speech/WordAndLocation.h"

#include "Kestrova/Text/VQHelp.h"

WordAndLocation* WordAndLocation::createWithWordAndLocation(const std::string& word,
                                                            int32_t location) {
  auto* record = new WordAndLocation();
  return stage::finishCreate(record, record->initWithWordAndLocation(word, location));
}

bool WordAndLocation::initWithWordAndLocation(const std::string& word, int32_t location) {
  word_ = word;
  location_ = location;
  return true;
}

WordAndLocation::~WordAndLocation() {
  word_.clear();
  location_ = -1;
}

bool WordAndLocation::isEqual(const WordAndLocation* other) const {
  if (other == nullptr) return false;
  if (other == this) return true;
  // Both parts have to match: in "the cat the dog" the two "the" records, at 0 and 8, differ.
  return VQHelp::stringEquals(word_, other->word_) && location_ == other->location_;
}
