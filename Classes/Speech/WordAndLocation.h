// WordAndLocation: one spoken word of the board and the character offset
// (UTF-8 characters) of its first character in the spoken text.
#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/base/Ref.h"

class WordAndLocation : public stage::Ref {
 public:
  // Autoreleased.
  static WordAndLocation* createWithWordAndLocation(const std::string& word, int32_t location);
  bool initWithWordAndLocation(const std::string& word, int32_t location);
  ~WordAndLocation() override;

  std::string getWord() const { return word_; }
  int32_t getLocation() const { return location_; }
  // False for null; true for the same record or an equal word (NFC) at the
  // same location.
  bool isEqual(const WordAndLocation* other) const;

 private:
  WordAndLocation() = default;
  std::string word_;
  int32_t location_ = -1;
};
