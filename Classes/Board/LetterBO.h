// LetterBO: the record of one letter of the edition's keyboard: the letter
// text a tile shows and speaks (one character, or two for a digraph).
// The rest of the record (its images and keyboard place) comes with the
// letters and tiles of the board.
#pragma once

#include <string>

#include "platform/engine/base/Ref.h"

class LetterBO : public stage::Ref {
 public:
  // Autoreleased; never null.
  static LetterBO* createWithLetter(const std::string& letter);

  const std::string& getLetter() const { return letter_; }
  void setLetter(const std::string& letter) { letter_ = letter; }

 private:
  LetterBO() = default;
  std::string letter_;
};
