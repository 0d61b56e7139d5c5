// LetterBO: the record of one letter of the keyboard. `_letter` is the text a
// key or tile shows and speaks: one character ("a", "?", a digit, an accented
// letter) or two for a digraph ("ch"). `_imageName` is the name given at
// creation ("a.png" from the keyboard, empty for the grid's filler tile);
// tiles never read it, they name their pictures from `_letter`.
//
// A record is shared: the keyboard keeps one per letter and every key and
// tile made from it retains it. The board reads both members directly.
//
//   LetterBO* record = LetterBO::create("ch", "ch.png");
#pragma once

#include <string>

#include "platform/engine/base/Ref.h"

class LetterBO : public stage::Ref {
 public:
  // Autoreleased; holds copies of both texts.
  static LetterBO* create(const std::string& letter, const std::string& imageName);

  // Sets both texts; always true.
  bool initLBO(const std::string& letter, const std::string& imageName);

  std::string _letter;
  std::string _imageName;

 private:
  LetterBO() = default;
};
