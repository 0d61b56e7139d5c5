// LetterHelper names what belongs to a letter: the picture of its tile
// background (by width class) and the name its recorded sound is kept under.
//
//   LetterHelper::computeFilenameBackground("m", 115, false)  // "fond-115-XL.png"
//   LetterHelper::computeFilenameBackground("ch", 80, false)  // "keyboard/fond-80-digraph.png"
//   LetterHelper::accentRemover("PH")                         // "f"
#pragma once

#include <string>

#include "platform/engine/2d/Sprite.h"

class LetterHelper {
 public:
  LetterHelper() = delete;

  // The sound name: the letter lower-cased, with the digraphs that sound
  // like another one mapped onto it ("ph" -> "f", "ea" -> "ii", ...).
  static std::string accentRemover(const std::string& letter);

  // The background picture of a letter of the size number `imageSize`. Two
  // characters give the digraph tile; any other text is matched byte for
  // byte (no case folding, no normalisation) against the medium, small and
  // extra-large letters, else it is large. `selected` never changes the name.
  static std::string computeFilenameBackground(const std::string& letter, int imageSize, bool selected);

  // A new autoreleased sprite of that background: a sheet frame for fewer
  // than two characters, a picture file otherwise. Null, with a log line,
  // when neither exists.
  static stage::Sprite* haveLetterSpriteFrom(const std::string& letter, int imageSize, bool selected);
};
